# Movira 4.0: build, test, install and start.
#   make run     install the program into Movira/ and start it
#   make test    build and run the tests
#   make bench   build and run the benchmarks
#   make lan-test  stress test of desks saving at once into a folder shared over SMB (root;
#                  DESKS=2 INSTANCES=2 CARDS=25 RUNS=1, LOCAL=1 for a local folder instead,
#                  BLOCKED=1 to check that saves against a held lock fail as they should)
#   make install copy the built program into Movira/ (archives and settings there are kept)
#   make clean   remove the build folder

BUILD       := build
PROGRAM_DIR := Movira
JOBS        := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build test run install bench lan-test clean

all: build

deps:
	@bash scripts/deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	QT_QPA_PLATFORM=offscreen cmake --build $(BUILD) --parallel $(JOBS)

# Tests and benchmarks draw offscreen, with or without a display.
test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure --no-tests=error \
	  --parallel $(JOBS)

# The program file and the manual are replaced; other shipped files are added only where missing; archives,
# settings and pictures already in the folder are never touched. The first password is
# written only when there is no password file yet.
install:
	@test -x $(BUILD)/movira -a -x $(BUILD)/movira-setup -a -f $(BUILD)/Guida.pdf || \
	  { echo "Nothing built yet: run 'make run' or 'make test' first." >&2; exit 1; }
	mkdir -p $(PROGRAM_DIR)
	rm -f $(PROGRAM_DIR)/movira.new
	cp $(BUILD)/movira $(PROGRAM_DIR)/movira.new
	mv -f $(PROGRAM_DIR)/movira.new $(PROGRAM_DIR)/movira
	cp $(BUILD)/Guida.pdf $(PROGRAM_DIR)/Guida.pdf.new
	mv -f $(PROGRAM_DIR)/Guida.pdf.new $(PROGRAM_DIR)/Guida.pdf
	@for f in dist/*; do \
	  name=$${f##*/}; \
	  if [ -f "$$f" ] && [ ! -e "$(PROGRAM_DIR)/$$name" ]; then \
	    echo "cp $$f $(PROGRAM_DIR)/"; cp "$$f" "$(PROGRAM_DIR)/$$name" || exit 1; \
	  fi; \
	done
	$(BUILD)/movira-setup $(PROGRAM_DIR)

run: build
	$(MAKE) --no-print-directory install
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  cd $(PROGRAM_DIR) && exec ./movira; \
	else \
	  echo "No display: starting under a virtual X server (xvfb-run)."; \
	  cd $(PROGRAM_DIR) && exec xvfb-run -a ./movira; \
	fi

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/bench_startup && $(BUILD)/bench/bench_criteria_search

# Not part of `make test`: it needs root, a Samba server and FUSE mounts of its own.
DESKS     ?= 2
INSTANCES ?= 2
CARDS     ?= 25
RUNS      ?= 1
LOCAL     ?= 0
BLOCKED   ?= 0
SMBNETFS_CONF ?=
lan-test:
	DESKS=$(DESKS) INSTANCES=$(INSTANCES) CARDS=$(CARDS) RUNS=$(RUNS) LOCAL=$(LOCAL) BLOCKED=$(BLOCKED) \
	  SMBNETFS_CONF='$(SMBNETFS_CONF)' BUILD=$(BUILD) JOBS=$(JOBS) bash scripts/lan-test.sh

clean:
	rm -rf $(BUILD)
