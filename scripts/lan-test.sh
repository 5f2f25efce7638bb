#!/bin/bash
# Shared-folder stress test: several desks save customer cards at once into one program folder
# served over SMB, and the archive is then checked record by record.
#
# A Samba server of its own (own configuration, private and lock folders, user and password,
# bound to 127.0.0.1 only) serves a temporary folder; each desk mounts it with its own smbnetfs
# (FUSE) instance, so each has its own caches, as separate machines would. INSTANCES program
# instances per desk (movira-lan-desk) save CARDS cards each through the customer editor. The
# run counts the cards found in "Clienti.pro", torn records, the saves reported as done and
# those among them that are not there (lost), and lists the folder once every instance has
# ended: a run that leaves anything but the archive and the empty bin ".tolti" fails. RUNS
# repeats with a fresh archive and prints a table. LOCAL=1 runs the same instances on a local
# folder instead, for comparison.
# BLOCKED=1 checks the failure path instead: another desk's lock, kept fresh, stays in the
# folder for the whole run, so every save must end with the message that the archive is in use
# by another desk (not the access error) and write nothing.
# CASE=name plays one case of the two-desk tests (tests/two_desks: "stessa-scheda",
# "numeri-ddt", "planning-guardato", ...) instead, desk A on the first mount and desk B on the
# second, each through its windows, RUNS times.
#
# Options (environment or make variables): DESKS INSTANCES CARDS RUNS BUILD JOBS LOCAL BLOCKED
# CASE KEEP SMBNETFS_CONF.
# Needs root (smbd, FUSE mounts); installs samba, smbnetfs and fuse3 when they are missing.
set -euo pipefail

DESKS=${DESKS:-2}
INSTANCES=${INSTANCES:-2}
CARDS=${CARDS:-25}
RUNS=${RUNS:-1}
BUILD=${BUILD:-build}
JOBS=${JOBS:-4}
LOCAL=${LOCAL:-0}
BLOCKED=${BLOCKED:-0}
CASE=${CASE:-}
KEEP=${KEEP:-0}
# An extra line for each desk's smbnetfs.conf, e.g. SMBNETFS_CONF='neg_cache "false"'.
SMBNETFS_CONF=${SMBNETFS_CONF:-}
# Seconds one instance may take before it counts as hung.
INSTANCE_TIMEOUT=${INSTANCE_TIMEOUT:-900}

cd "$(dirname "$0")/.."
ROOT=$PWD

for n in "$DESKS" "$INSTANCES" "$CARDS" "$RUNS"; do
  [[ $n =~ ^[1-9][0-9]*$ ]] || { echo "DESKS, INSTANCES, CARDS and RUNS are whole numbers from 1." >&2; exit 2; }
done

if [ "$(id -u)" -ne 0 ] && [ "$LOCAL" != 1 ]; then
  echo "lan-test serves the folder with its own smbd and mounts it through FUSE: it needs root." >&2
  exit 2
fi

if [ "$LOCAL" != 1 ]; then
  bash scripts/deps.sh lan
fi

if [ -n "$CASE" ]; then
  [[ $CASE =~ ^[a-z0-9-]+$ ]] || { echo "CASE names a two-desk case, such as stessa-scheda." >&2; exit 2; }
  DESKS=2
  TOOL_TARGET=test_two_desks
  TOOL_PATH=tests/test_two_desks
else
  TOOL_TARGET=movira-lan-desk
  TOOL_PATH=movira-lan-desk
fi
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target "$TOOL_TARGET" --parallel "$JOBS" >/dev/null
case $BUILD in
  /*) DESK_TOOL=$BUILD/$TOOL_PATH ;;
  *) DESK_TOOL=$ROOT/$BUILD/$TOOL_PATH ;;
esac

WORK=$(mktemp -d /tmp/movira-lan.XXXXXX)
SMBD_PID=
MOUNTS=()
FUSE_PIDS=()
INSTANCE_PIDS=()
BLOCKER_PID=
failed_runs=0
left_runs=0

cleanup() {
  local status=$?
  trap - EXIT INT TERM
  local pid m
  for pid in "${INSTANCE_PIDS[@]}" $BLOCKER_PID; do kill "$pid" 2>/dev/null || true; done
  for m in "${MOUNTS[@]}"; do
    fusermount3 -u "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
  done
  for pid in "${FUSE_PIDS[@]}"; do
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill "$pid" 2>/dev/null || true
  done
  if [ -n "$SMBD_PID" ]; then
    # smbd and its per-connection children form a process group of their own.
    kill -TERM -- "-$SMBD_PID" 2>/dev/null || true
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$SMBD_PID" 2>/dev/null || break; sleep 0.2; done
    kill -KILL -- "-$SMBD_PID" 2>/dev/null || true
  fi
  if [ "$KEEP" = 1 ] || [ "$status" -ne 0 ] || [ "$failed_runs" -ne 0 ]; then
    echo "Logs and archives kept in $WORK"
  else
    rm -rf "$WORK"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

port_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# waits up to $1 tenths of a second for the command after it to succeed
wait_for() {
  local tenths=$1
  shift
  for ((t = 0; t < tenths; t++)); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

SHARE=$WORK/share
mkdir -p "$SHARE"
DESK_FOLDERS=()

if [ "$LOCAL" = 1 ]; then
  for ((d = 1; d <= DESKS; d++)); do DESK_FOLDERS+=("$SHARE"); done
else
  PORT=445
  if port_taken 445; then
    PORT=44500
    while port_taken "$PORT"; do PORT=$((PORT + 1)); done
  fi
  SERVER=127.0.0.1
  [ "$PORT" = 445 ] || SERVER=127.0.0.1:$PORT
  SMB_USER=$(id -un)
  SMB_PASSWORD=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
  mkdir -p "$WORK"/samba/{private,lock,state,cache,run,ncalrpc,log}
  cat >"$WORK/samba/smb.conf" <<EOF
[global]
  server role = standalone server
  workgroup = MOVIRALAN
  netbios name = MOVIRALAN
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = $PORT
  disable netbios = yes
  private dir = $WORK/samba/private
  lock directory = $WORK/samba/lock
  state directory = $WORK/samba/state
  cache directory = $WORK/samba/cache
  pid directory = $WORK/samba/run
  ncalrpc dir = $WORK/samba/ncalrpc
  log file = $WORK/samba/log/smbd.log
  log level = 1
  passdb backend = tdbsam:$WORK/samba/private/passdb.tdb
  load printers = no
  printcap name = /dev/null
  disable spoolss = yes
  map to guest = never
  server min protocol = SMB2_02

[movira]
  path = $SHARE
  read only = no
  valid users = $SMB_USER
EOF
  printf '%s\n%s\n' "$SMB_PASSWORD" "$SMB_PASSWORD" |
    smbpasswd -c "$WORK/samba/smb.conf" -a -s "$SMB_USER" >"$WORK/samba/log/smbpasswd.out" 2>&1
  # In a session of its own: when smbd stops it signals its whole process group.
  setsid smbd --foreground --no-process-group --configfile="$WORK/samba/smb.conf" \
    >"$WORK/samba/log/smbd.out" 2>&1 &
  SMBD_PID=$!
  wait_for 100 port_taken "$PORT" || { echo "smbd did not start: see $WORK/samba/log" >&2; exit 1; }

  for ((d = 1; d <= DESKS; d++)); do
    home=$WORK/desk$d/home
    mnt=$WORK/desk$d/mnt
    mkdir -p "$home/.smb" "$mnt"
    printf '[global]\n  client min protocol = SMB2_02\n' >"$home/.smb/smb.conf"
    (umask 077
     printf 'smb_query_browsers "false"\nuse_libsecret "false"\nauth "%s" "%s"\n%s\n' \
       "$SMB_USER" "$SMB_PASSWORD" "$SMBNETFS_CONF" >"$home/.smb/smbnetfs.conf")
    HOME=$home smbnetfs "$mnt" -f -o "config=$home/.smb/smbnetfs.conf,log_file=$WORK/desk$d/smbnetfs.log" \
      >"$WORK/desk$d/smbnetfs.out" 2>&1 &
    FUSE_PIDS+=($!)
    MOUNTS+=("$mnt")
    wait_for 100 mountpoint -q "$mnt" || { echo "smbnetfs did not mount desk $d" >&2; exit 1; }
    wait_for 200 test -d "$mnt/$SERVER/movira" || { echo "desk $d does not reach the share" >&2; exit 1; }
    DESK_FOLDERS+=("$mnt/$SERVER/movira")
  done
fi

EXPECTED=$((DESKS * INSTANCES * CARDS))
TABLE=$WORK/table.txt
printf '%-4s %6s %8s %5s %14s %5s %7s %5s %6s %10s %9s %9s %9s\n' run found expected torn \
  reported-saved lost failed busy other "not-rep." ms-avg ms-max "smb-died" >"$TABLE"

# Connections that an smbnetfs mount lost to an error it does not expect (it then answers
# EIO for that server for a few seconds): its log names each.
client_deaths() {
  [ "$LOCAL" = 1 ] && { echo -; return; }
  cat "$WORK"/desk*/smbnetfs.log 2>/dev/null | grep -c 'srv([0-9]*)->smb_conn_srv_[a-z]*: errno=' || true
}

field() { sed -n "s/.*\b$1=\([0-9.]*\).*/\1/p" <<<"$2"; }

# Everything in a folder, its subfolders included: "Clienti.pro (160701 bytes), .tolti/ (empty)".
folder_listing() {
  local name type size entries=()
  while read -r name type size; do
    if [ "$type" = d ]; then
      if [ -z "$(find "$1/$name" -mindepth 1 -print -quit)" ]; then entries+=("$name/ (empty)"); else entries+=("$name/"); fi
    else
      entries+=("$name ($size bytes)")
    fi
  done < <(find "$1" -mindepth 1 -printf '%P %y %s\n' | LC_ALL=C sort)
  [ ${#entries[@]} -gt 0 ] || { echo "(empty)"; return; }
  local IFS=,
  sed 's/,/, /g' <<<"${entries[*]}"
}

if [ -n "$CASE" ]; then
  # One case, RUNS times, each in a fresh folder of the share; its two desks check what they
  # see and what the files hold, and say so in their test output.
  case_failures=0
  for ((run = 1; run <= RUNS; run++)); do
    RUN_DIR=$WORK/run$run
    mkdir -p "$RUN_DIR/marks" "$SHARE/run$run"
    INSTANCE_PIDS=()
    for d in 1 2; do
      folder=${DESK_FOLDERS[d - 1]}/run$run
      wait_for 100 test -d "$folder" || { echo "desk $d does not see $folder" >&2; exit 1; }
      name=$([ "$d" = 1 ] && echo A || echo B)
      QT_QPA_PLATFORM=offscreen MOVIRA_DESK=$name MOVIRA_DESK_CASE=$CASE MOVIRA_DESK_FOLDER=$folder/ \
        MOVIRA_DESK_MARKS=$RUN_DIR/marks timeout "$INSTANCE_TIMEOUT" "$DESK_TOOL" \
        --gtest_filter=DeskRole.DISABLED_Play --gtest_also_run_disabled_tests \
        >"$RUN_DIR/desk$name.out" 2>&1 &
      INSTANCE_PIDS+=($!)
    done
    outcome=passed
    for k in 0 1; do
      name=$([ "$k" = 0 ] && echo A || echo B)
      if ! wait "${INSTANCE_PIDS[k]}" || ! grep -q '\[  PASSED  \] 1 test' "$RUN_DIR/desk$name.out"; then
        outcome=failed
        echo "run $run: desk $name failed (see $RUN_DIR/desk$name.out)" >&2
      fi
    done
    INSTANCE_PIDS=()
    leftovers=$(find "$SHARE/run$run" -mindepth 1 \( -name '*.lck' -o -name '*.lck.d' \) -printf '%P ' | sed 's/ $//')
    [ -z "$leftovers" ] || { outcome=failed; echo "run $run: locks left behind: $leftovers" >&2; }
    [ "$outcome" = passed ] || case_failures=$((case_failures + 1))
    echo "run $run of $RUNS: case $CASE $outcome; shared folder: $(folder_listing "$SHARE/run$run")"
  done
  where="local folder"
  [ "$LOCAL" = 1 ] || where="SMB share on $SERVER, 2 smbnetfs mounts"
  echo
  if [ "$case_failures" -ne 0 ]; then
    echo "Case $CASE failed in $case_failures of $RUNS runs ($where)."
    failed_runs=$case_failures
    exit 1
  fi
  echo "Case $CASE passed in every one of $RUNS runs ($where)."
  exit 0
fi

for ((run = 1; run <= RUNS; run++)); do
  # Each run writes into a folder of its own: a fresh archive that no desk has cached yet.
  RUN_DIR=$WORK/run$run
  mkdir -p "$RUN_DIR" "$SHARE/run$run"
  if [ "$BLOCKED" = 1 ]; then
    # Written on the server, as another desk that holds the lock, and kept younger than a
    # lock that may be taken over.
    blocker=$SHARE/run$run/Clienti.pro.lck
    printf 'movira altro-pc 4242 abc\n' >"$blocker"
    (while :; do touch "$blocker"; sleep 5; done) &
    BLOCKER_PID=$!
  fi
  INSTANCE_PIDS=()
  names=()
  deaths_before=$(client_deaths)
  for ((d = 1; d <= DESKS; d++)); do
    folder=${DESK_FOLDERS[d - 1]}/run$run
    wait_for 100 test -d "$folder" || { echo "desk $d does not see $folder" >&2; exit 1; }
    for ((i = 1; i <= INSTANCES; i++)); do
      name=d${d}i$i
      QT_QPA_PLATFORM=offscreen timeout "$INSTANCE_TIMEOUT" "$DESK_TOOL" "$folder" "$d" "$i" "$CARDS" \
        "$RUN_DIR/$name.log" >"$RUN_DIR/$name.out" 2>"$RUN_DIR/$name.err" &
      INSTANCE_PIDS+=($!)
      names+=("$name")
    done
  done
  crashed=0
  for k in "${!INSTANCE_PIDS[@]}"; do
    if ! wait "${INSTANCE_PIDS[k]}"; then
      crashed=$((crashed + 1))
      echo "run $run: instance ${names[k]} ended badly (see $RUN_DIR/${names[k]}.err)" >&2
    fi
  done
  INSTANCE_PIDS=()
  if [ -n "$BLOCKER_PID" ]; then
    kill "$BLOCKER_PID"
    wait "$BLOCKER_PID" 2>/dev/null || true
    BLOCKER_PID=
    rm -f "$blocker"
  fi

  failed=0 busy=0 other=0 ms_sum=0 ms_max=0
  for name in "${names[@]}"; do
    line=$(tail -n 1 "$RUN_DIR/$name.out" 2>/dev/null || true)
    f=$(field failed "$line"); b=$(field busy "$line"); o=$(field other "$line")
    failed=$((failed + ${f:-0})); busy=$((busy + ${b:-0})); other=$((other + ${o:-0}))
    avg=$(field ms-avg "$line"); max=$(field ms-max "$line")
    ms_sum=$(awk -v a="$ms_sum" -v b="${avg:-0}" 'BEGIN { print a + b }')
    ms_max=$(awk -v a="$ms_max" -v b="${max:-0}" 'BEGIN { print (b > a) ? b : a }')
  done
  ms_avg=$(awk -v s="$ms_sum" -v n="${#names[@]}" 'BEGIN { printf "%.1f", s / n }')

  logs=("$RUN_DIR"/*.log)
  "$DESK_TOOL" --check "$SHARE/run$run/Clienti.pro" "$EXPECTED" "${logs[@]}" \
    >"$RUN_DIR/check.txt" 2>/dev/null || true
  summary=$(grep '^found=' "$RUN_DIR/check.txt" || echo "found=0")
  found=$(field found "$summary"); torn=$(field torn "$summary")
  saved=$(field reported-saved "$summary"); lost=$(field lost "$summary")
  duplicate=$(field duplicate "$summary"); unreported=$(field found-not-reported "$summary")
  tail_bytes=$(field tail-bytes "$summary")
  # Once every program has ended the folder holds the archive and the bin of what was moved
  # aside, empty; anything else (a lock, a name moved aside, a probe) was left behind.
  listing=$(folder_listing "$SHARE/run$run")
  leftovers=$(find "$SHARE/run$run" -mindepth 1 ! -path "$SHARE/run$run/Clienti.pro" \
    ! \( -path "$SHARE/run$run/.tolti" -type d \) -printf '%P ' | sed 's/ $//')

  deaths=$(client_deaths)
  [ "$deaths" = - ] || deaths=$((deaths - deaths_before))
  row=$(printf '%-4s %6s %8s %5s %14s %5s %7s %5s %6s %10s %9s %9s %9s' "$run" "$found" "$EXPECTED" \
    "${torn:-?}" "${saved:-?}" "${lost:-?}" "$failed" "$busy" "$other" "${unreported:-?}" "$ms_avg" \
    "$ms_max" "$deaths")
  echo "$row" >>"$TABLE"
  notes=()
  [ "$crashed" -eq 0 ] || notes+=("$crashed instances ended badly")
  [ "${duplicate:-0}" -eq 0 ] || notes+=("$duplicate cards stored twice")
  [ "${tail_bytes:-0}" -eq 0 ] || notes+=("$tail_bytes bytes of a partial record at the end")
  [ -z "$leftovers" ] || notes+=("left in the folder: $leftovers")
  if [ ${#notes[@]} -gt 0 ]; then printf '     run %s: %s\n' "$run" "$(IFS=';'; echo "${notes[*]}")" >>"$TABLE"; fi
  printf '     shared folder after run %s: %s\n' "$run" "$listing" >>"$TABLE"
  [ -z "$leftovers" ] || left_runs=$((left_runs + 1))
  sed -n '/^torn\|^lost/p' "$RUN_DIR/check.txt" | head -n 20 | sed 's/^/     /' >>"$TABLE"

  if [ "$BLOCKED" = 1 ]; then
    # Every save refused as held by another desk, none with the access error, nothing written.
    [ "$found" = 0 ] && [ "$busy" = "$EXPECTED" ] && [ "$failed" = 0 ] && [ "$other" = 0 ] &&
      [ "$saved" = 0 ] && [ ${#notes[@]} -eq 0 ] || failed_runs=$((failed_runs + 1))
  elif [ "$found" != "$EXPECTED" ] || [ "${torn:-1}" != 0 ] || [ "${lost:-1}" != 0 ] ||
       [ "$saved" != "$found" ] || [ "$other" != 0 ] || [ ${#notes[@]} -gt 0 ]; then
    failed_runs=$((failed_runs + 1))
  fi
  echo "run $run of $RUNS: $(tr -s ' ' <<<"$row"); shared folder: $listing"
done

where="local folder"
[ "$LOCAL" = 1 ] || where="SMB share on $SERVER, $DESKS smbnetfs mounts"
[ "$BLOCKED" = 1 ] && where="$where, the lock held by another desk throughout"
echo
echo "$DESKS desks x $INSTANCES instances x $CARDS cards, $RUNS runs ($where)"
cat "$TABLE"
if [ "$left_runs" -ne 0 ]; then
  echo "$left_runs of $RUNS runs left something in the shared folder after every program had ended."
fi
if [ "$BLOCKED" = 1 ]; then
  if [ "$failed_runs" -ne 0 ]; then
    echo "$failed_runs of $RUNS runs did not refuse every save as held by another desk."
    exit 1
  fi
  echo "Every save was refused as held by another desk; nothing was written."
  exit 0
fi
if [ "$failed_runs" -ne 0 ]; then
  echo "$failed_runs of $RUNS runs did not store every card intact or left the folder unclean."
  exit 1
fi
echo "Every run stored every card intact and left only the archive and the empty bin."
