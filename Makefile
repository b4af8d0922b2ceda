# Torvinka: `make run` sets up a fresh Debian machine, builds and starts the program;
# `make test` sets up, builds and runs the whole suite headless.

BUILD      ?= build
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
SHOTS      ?= $(BUILD)/shots-out

PACKAGES = g++ cmake make pkg-config qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev \
           fonts-liberation2 xvfb xauth
FUZZ_PACKAGES = clang libclang-rt-14-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps fuzz-deps build run test bench fuzz shots clean

all: build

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

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "There is no display here. To try the program without one: cd $(BUILD)/run && xvfb-run ../torvinka"; \
	  exit 1; \
	fi
	cd $(BUILD)/run && ../torvinka

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/*_bench; do echo "== $$b"; (cd $(BUILD)/run && QT_QPA_PLATFORM=offscreen ../$$(basename $$b)) || exit 1; done

shots: build
	mkdir -p $(SHOTS)
	cd $(BUILD)/run && QT_QPA_PLATFORM=offscreen ../shots $(abspath $(SHOTS))

fuzz: fuzz-deps
	cmake -S . -B $(FUZZ_BUILD) -DTRV_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@for f in $(abspath $(FUZZ_BUILD))/*_fuzz; do \
	  [ -f $$f ] && [ -x $$f ] || continue; \
	  name=$$(basename $$f); seeds=$(CURDIR)/fuzz/corpus/$$name; work=$(abspath $(FUZZ_BUILD))/corpus-$$name; \
	  mkdir -p $$work; \
	  echo "== $$name for $(FUZZ_SECONDS) s"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $$work $$( [ -d $$seeds ] && echo $$seeds ) || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
