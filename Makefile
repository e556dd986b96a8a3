# Linehaul: `make run` builds and starts the game, `make test` builds and runs every test.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
FUZZ_BUILD ?= build-fuzz
# The fuzz targets, each as target:seed-corpus (a folder in tests/fuzz).
FUZZ_TARGETS := fuzz_save_deserialize:save_corpus fuzz_assembly:assembly_corpus fuzz_level:level_corpus fuzz_snapshot:snapshot_corpus
# The short runs in `make test`: the targets over the save, assembly and snapshot readers.
# fuzz_level builds the whole game instrumented and runs a few inputs a second, so it is fuzzed
# by `make fuzz` only; its seeds replay in the tests like every target's.
FUZZ_SMOKE_TARGETS := fuzz_save_deserialize:save_corpus fuzz_assembly:assembly_corpus fuzz_snapshot:snapshot_corpus

.PHONY: deps configure build run package install uninstall test bench asan-test fuzz fuzz-build fuzz-smoke fuzz-smoke-build clean format hints

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the game: tests and benchmarks are built by `make build` and `make test`.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target linehaul
	$(BUILD)/app/linehaul $(ARGS)

# The Debian package of the game in $(BUILD)/packages (install it with apt install ./FILE.deb).
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target linehaul
	cd $(BUILD) && cpack -G DEB -B packages

# Installs the game under PREFIX (default /usr/local) and keeps the list of what it put there
# for `make uninstall` (CMake's own install_manifest.txt is rewritten by every package build).
PREFIX ?= /usr/local
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target linehaul
	cmake --install $(BUILD) --prefix $(PREFIX)
	cp $(BUILD)/install_manifest.txt $(BUILD)/installed-files.txt

# Removes what the last `make install` put in place.
uninstall:
	@test -f $(BUILD)/installed-files.txt || { echo "uninstall: nothing was installed from $(BUILD)"; exit 1; }
	xargs rm -f < $(BUILD)/installed-files.txt
	rm -f $(BUILD)/installed-files.txt

# Every CTest test, then the short fuzz runs; the last lines give the verdict of both.
test: build
	@MAKE="$(MAKE)" scripts/run-tests $(BUILD) $(JOBS) $(FUZZ_BUILD)

# Builds the smoke targets when clang with libFuzzer is installed; the output goes to
# $(FUZZ_BUILD)/logs/build.log. `make test` runs it in the background while the tests run.
fuzz-smoke-build:
	@mkdir -p $(FUZZ_BUILD)/logs
	@if scripts/has-libfuzzer; then \
	  $(MAKE) --no-print-directory fuzz-build FUZZ_TARGETS="$(FUZZ_SMOKE_TARGETS)" > $(FUZZ_BUILD)/logs/build.log 2>&1; fi

# A short libFuzzer run of the smoke targets when clang with libFuzzer is installed (the seed
# replays of every target run in the tests above either way): the build and libFuzzer's output go to
# $(FUZZ_BUILD)/logs, one line per target comes out here.
fuzz-smoke:
	@mkdir -p $(FUZZ_BUILD)/logs
	@if ! scripts/has-libfuzzer; then echo "fuzz: no clang with libFuzzer here; only the seed replays ran"; \
	elif ! $(MAKE) --no-print-directory fuzz-build FUZZ_TARGETS="$(FUZZ_SMOKE_TARGETS)" > $(FUZZ_BUILD)/logs/build.log 2>&1; then \
	  echo "fuzz: FAILED: the fuzz targets did not build (log: $(FUZZ_BUILD)/logs/build.log)"; exit 1; \
	else scripts/fuzz-run $(FUZZ_BUILD) 10 $(FUZZ_SMOKE_TARGETS); fi

# Every benchmark pair on a private Xvfb display, then each ratio against its goal in
# bench/goals.txt and one line naming the goals missed.
bench: build
	tools/bench-run.sh $(BUILD)

asan-test: deps
	cmake -S . -B $(ASAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DLINEHAUL_SANITIZE=ON -DLINEHAUL_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) --timeout 900

# libFuzzer runs of every fuzz target (clang), FUZZ_SECONDS each; libFuzzer's output goes to
# $(FUZZ_BUILD)/logs/<target>.log.
FUZZ_SECONDS ?= 60
fuzz: fuzz-build
	@scripts/fuzz-run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINEHAUL_FUZZ=ON -DLINEHAUL_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(foreach t,$(FUZZ_TARGETS),$(firstword $(subst :, ,$(t))))

# The shipped hint files of the legacy levels, recorded again from their solutions.
hints: build
	scripts/record-hints $(BUILD)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
