# SPDX-FileCopyrightText: 2026 The Torvinka authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Torvinka: `make run` sets up a fresh Debian machine, builds and starts the program;
# `make test` sets up, builds and runs the whole suite headless.

BUILD      ?= build
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
SHOTS      ?= $(BUILD)/shots-out
# `make shots SHOTS_LANGUAGE=TRK.L01` takes the pictures in that language (a file of the run folder).
SHOTS_LANGUAGE ?=

PACKAGES = g++ cmake make pkg-config qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev \
           libfontconfig-dev libx11-dev libxdamage-dev libxtst-dev \
           fonts-liberation2 xvfb xauth librsvg2-bin desktop-file-utils appstream dpkg-dev
FUZZ_PACKAGES = clang libclang-rt-14-dev
# What only the test suite needs beyond the build (the licence check; pdfinfo
# and pdftotext read the worksheet PDFs back).
TEST_PACKAGES = reuse poppler-utils
# What make bench compares the start-up with, and the instruction counter.
BENCH_PACKAGES = kbruch valgrind
# Alternating runs of the pupil's actions on the X server (bench/x_actions.sh).
BENCH_RUNS ?= 3

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

FUZZ_JOBS  ?= 4
ASAN_BUILD ?= build-asan

PREFIX     ?= /usr/local
PACKAGE_PACKAGES = lintian

.PHONY: install package all deps test-deps fuzz-deps configure build build-all run test bench fuzz fuzz-build fuzz-long fuzz-corpus asan shots clean

all: build-all

# Installs only what is missing; apt-get update runs only when something is.
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

fuzz-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"

test-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(TEST_PACKAGES)"

# Any compiler warning fails the build.
configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRV_WERROR=ON >/dev/null

# The program, trvtool and the packed data files: what make run needs.
build: configure
	cmake --build $(BUILD) -j $(JOBS) --target torvinka trvtool run_files

# Everything: tests, benchmarks, the screenshot tool and the gallery too.
build-all: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "There is no display here. To try the program without one: cd $(BUILD)/run && xvfb-run ../torvinka"; \
	  exit 1; \
	fi
	cd $(BUILD)/run && ../torvinka

test: build-all test-deps
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The offscreen benchmarks, then input to paint of the pupil's actions on Xvfb
# screens of 1280 x 1024 and 1920 x 1080 (each on its own xvfb-run -a), then the
# start to the first painted main menu beside KBruch.
bench: build-all
	@$(MAKE) --no-print-directory deps PACKAGES="$(BENCH_PACKAGES)"
	@for b in $(BUILD)/*_bench; do echo "== $$b"; (cd $(BUILD)/run && QT_QPA_PLATFORM=offscreen ../$$(basename $$b)) || exit 1; done
	@echo "== the pupil's actions on an X server, $(BENCH_RUNS) runs"
	bench/x_actions.sh $(BENCH_RUNS) $(BUILD)
	@echo "== start to the first painted main menu"
	bench/startup_vs.sh $(BUILD) 15

# Everything at the screen's ratio 1, and the high-density pictures again at 1.5 and 2.
shots: build-all
	mkdir -p $(SHOTS)
	cd $(BUILD)/run && QT_QPA_PLATFORM=offscreen ../shots $(if $(SHOTS_LANGUAGE),--language $(SHOTS_LANGUAGE)) $(abspath $(SHOTS))
	cd $(BUILD)/run && for s in 1.5 2; do \
	  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$$s ../shots $(abspath $(SHOTS))/scale-$$s hidpi || exit 1; done

fuzz-build: deps fuzz-deps
	cmake -S . -B $(FUZZ_BUILD) -DTRV_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Each target for FUZZ_SECONDS, one after the other, from the seeds in fuzz/corpus.
fuzz: fuzz-build
	@for f in $(abspath $(FUZZ_BUILD))/*_fuzz; do \
	  [ -f $$f ] && [ -x $$f ] || continue; \
	  name=$$(basename $$f); seeds=$(CURDIR)/fuzz/corpus/$$name; work=$(abspath $(FUZZ_BUILD))/corpus-$$name; \
	  mkdir -p $$work; \
	  echo "== $$name for $(FUZZ_SECONDS) s"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $$work $$( [ -d $$seeds ] && echo $$seeds ) || exit 1; \
	done

# Every target at once (or those of FUZZ_TARGETS), FUZZ_JOBS processes each, for
# FUZZ_SECONDS (set it to hours) or FUZZ_RUNS executions a process, whichever ends first:
#   make fuzz-long FUZZ_SECONDS=14400 FUZZ_JOBS=2
#   make fuzz-long FUZZ_TARGETS="sheet places" FUZZ_JOBS=2 FUZZ_RUNS=5000000 FUZZ_SECONDS=7200
# Logs and crashes go to $(FUZZ_BUILD)/long-NAME/; the grown corpora stay in the build folder.
FUZZ_TARGETS ?=
FUZZ_RUNS ?= -1
FUZZ_BINARIES = $(if $(FUZZ_TARGETS),$(foreach t,$(FUZZ_TARGETS),$(abspath $(FUZZ_BUILD))/$(t)_fuzz),$(abspath $(FUZZ_BUILD))/*_fuzz)
fuzz-long: fuzz-build
	@pids=""; for f in $(FUZZ_BINARIES); do \
	  [ -f $$f ] && [ -x $$f ] || continue; \
	  name=$$(basename $$f); seeds=$(CURDIR)/fuzz/corpus/$$name; work=$(abspath $(FUZZ_BUILD))/corpus-$$name; \
	  out=$(abspath $(FUZZ_BUILD))/long-$$name; mkdir -p $$work $$out; \
	  echo "== $$name: $(FUZZ_JOBS) jobs for $(FUZZ_SECONDS) s, logs in $$out"; \
	  ( cd $$out && $$f -jobs=$(FUZZ_JOBS) -workers=$(FUZZ_JOBS) -max_total_time=$(FUZZ_SECONDS) -runs=$(FUZZ_RUNS) \
	      -print_final_stats=1 -artifact_prefix=$$out/ $$work $$( [ -d $$seeds ] && echo $$seeds ) >$$out/run.log 2>&1 ) & \
	  pids="$$pids $$!"; \
	done; status=0; for p in $$pids; do wait $$p || status=1; done; \
	grep -h "Done [0-9]* runs\|ERROR" $(abspath $(FUZZ_BUILD))/long-*/fuzz-*.log 2>/dev/null | tail -n 40; exit $$status

# Minimises the grown corpora back into the small seed sets kept in fuzz/corpus.
fuzz-corpus: fuzz-build
	@for f in $(abspath $(FUZZ_BUILD))/*_fuzz; do \
	  name=$$(basename $$f); work=$(abspath $(FUZZ_BUILD))/corpus-$$name; [ -d $$work ] || continue; \
	  seeds=$(CURDIR)/fuzz/corpus/$$name; mkdir -p $$seeds.min $$seeds; \
	  $$f -merge=1 $$seeds.min $$seeds $$work >/dev/null 2>&1 && \
	  rm -rf $$seeds && mv $$seeds.min $$seeds; \
	  echo "$$name: $$(ls fuzz/corpus/$$name | wc -l) files"; \
	done

# The whole suite under the address and undefined-behaviour sanitizers. Leaks of
# the system libraries (fontconfig at exit) are suppressed; the program's are not.
asan: deps
	cmake -S . -B $(ASAN_BUILD) -DTRV_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/test/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# The program, its data, menu entry, icon and AppStream data under PREFIX (DESTDIR honoured).
install: build-all
	cmake --install $(BUILD) --prefix $(PREFIX)

# A .deb in $(BUILD), then lintian's opinion of it.
package: build-all
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGE_PACKAGES)"
	cd $(BUILD) && cpack -G DEB
	lintian --no-tag-display-limit $(BUILD)/torvinka_*.deb

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(ASAN_BUILD)
