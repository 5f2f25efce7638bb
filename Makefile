# Movira 4.0: build, test, install and start.
#   make run     install the program into Movira/ and start it
#   make test    build and run the tests
#   make bench   build and run the benchmarks
#   make sanitize build and run the tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   make lan-test  stress test of desks saving at once into a folder shared over SMB (root;
#                  DESKS=2 INSTANCES=2 CARDS=25 RUNS=1, LOCAL=1 for a local folder instead,
#                  BLOCKED=1 to check that saves against a held lock say the archive is in use,
#                  CASE=stessa-scheda to play one two-desk case between two mounts instead)
#   make install copy the built program into Movira/ (archives and settings there are kept)
#   make clean   remove the build folder

BUILD       := build
PROGRAM_DIR := Movira
JOBS        := $(shell nproc 2>/dev/null || echo 2)
# Continuous integration builds with WERROR=ON: a compiler warning fails the build.
WERROR      ?= OFF

.PHONY: all deps configure build build-program test run install bench sanitize lan-test clean

all: build

deps:
	@bash scripts/deps.sh

# What the program runs and installs: the program, its desktop module, its installer and the manual.
PROGRAM_TARGETS := movira movira_desktop movira-setup guide conditions

# The manual is made by running a tool, which draws offscreen. The build's own make must not
# inherit this one's level and flags (they add "Entering directory" lines and jobserver warnings).
CMAKE_BUILD := env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS QT_QPA_PLATFORM=offscreen \
  cmake --build $(BUILD) --parallel $(JOBS)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOVIRA_WERROR=$(WERROR) \
	  --log-level=WARNING

build: configure
	@echo "Building everything: the program, its tools, the tests and the benchmarks."
	@$(CMAKE_BUILD)

build-program: configure
	@echo "Building the program, its installer and the manual."
	@$(CMAKE_BUILD) --target $(PROGRAM_TARGETS)

# Tests and benchmarks draw offscreen, with or without a display.
test: build
	@bash scripts/deps.sh test
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure --no-tests=error \
	  --parallel $(JOBS)

# The program file and the manual are replaced; other shipped files are added only where missing; archives,
# settings and pictures already in the folder are never touched. The first password is
# written only when there is no password file yet.
install:
	@test -x $(BUILD)/movira -a -f $(BUILD)/movira_desktop.so -a -x $(BUILD)/movira-setup -a -f $(BUILD)/Guida.pdf || \
	  { echo "Nothing built yet: run 'make run' or 'make test' first." >&2; exit 1; }
	@mkdir -p "$(PROGRAM_DIR)"
	@rm -f "$(PROGRAM_DIR)/movira.new"
	@cp $(BUILD)/movira "$(PROGRAM_DIR)/movira.new"
	@mv -f "$(PROGRAM_DIR)/movira.new" "$(PROGRAM_DIR)/movira"
	@cp $(BUILD)/movira_desktop.so "$(PROGRAM_DIR)/movira_desktop.so.new"
	@mv -f "$(PROGRAM_DIR)/movira_desktop.so.new" "$(PROGRAM_DIR)/movira_desktop.so"
	@cp $(BUILD)/Guida.pdf "$(PROGRAM_DIR)/Guida.pdf.new"
	@mv -f "$(PROGRAM_DIR)/Guida.pdf.new" "$(PROGRAM_DIR)/Guida.pdf"
	@# The contract conditions are the firm's to replace: installed only where there are none.
	@if [ -f $(BUILD)/Condizioni_Contrattuali_NSC.pdf ] && \
	  [ ! -e "$(PROGRAM_DIR)/Condizioni_Contrattuali_NSC.pdf" ]; then \
	  cp $(BUILD)/Condizioni_Contrattuali_NSC.pdf "$(PROGRAM_DIR)/Condizioni_Contrattuali_NSC.pdf"; \
	fi
	@for f in dist/*; do \
	  name=$${f##*/}; \
	  if [ -f "$$f" ] && [ ! -e "$(PROGRAM_DIR)/$$name" ]; then \
	    cp "$$f" "$(PROGRAM_DIR)/$$name" || exit 1; \
	  fi; \
	done
	@$(BUILD)/movira-setup "$(PROGRAM_DIR)"
	@echo "Installed into $(PROGRAM_DIR)/."

# Without a display the program runs on a virtual desktop shown in a web browser. Ctrl+C
# (SIGINT) must stop it even when `make run` was started in the background of a script, which
# starts its commands with SIGINT ignored.
run: build-program
	@$(MAKE) --no-print-directory install
	@env --default-signal=INT bash scripts/run-desktop.sh "$(PROGRAM_DIR)"

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/bench_startup && $(BUILD)/bench/bench_list_speed && \
	  $(BUILD)/bench/bench_append && QT_QPA_PLATFORM=offscreen $(BUILD)/bench/bench_planner_board

# The tests built with AddressSanitizer and UndefinedBehaviorSanitizer, in a folder of their own.
SANITIZE_BUILD := build-sanitize
sanitize: deps
	@bash scripts/deps.sh test
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMOVIRA_SANITIZE=ON \
	  -DMOVIRA_BENCHMARKS=OFF --log-level=WARNING
	@# The tools that make the PDF files run during the build: with the tests' leak policy.
	@env -u MAKELEVEL -u MAKEFLAGS -u MFLAGS QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
	  cmake --build $(SANITIZE_BUILD) --parallel $(JOBS)
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure --no-tests=error --parallel $(JOBS)

# Not part of `make test`: it needs root, a Samba server and FUSE mounts of its own.
DESKS     ?= 2
INSTANCES ?= 2
CARDS     ?= 25
RUNS      ?= 1
LOCAL     ?= 0
BLOCKED   ?= 0
CASE      ?=
SMBNETFS_CONF ?=
lan-test:
	DESKS=$(DESKS) INSTANCES=$(INSTANCES) CARDS=$(CARDS) RUNS=$(RUNS) LOCAL=$(LOCAL) BLOCKED=$(BLOCKED) \
	  CASE='$(CASE)' \
	  SMBNETFS_CONF='$(SMBNETFS_CONF)' BUILD=$(BUILD) JOBS=$(JOBS) bash scripts/lan-test.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
