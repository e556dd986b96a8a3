# Linehaul: `make run` builds and starts the game, `make test` builds and runs every test.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: deps configure build run test bench asan-test fuzz fuzz-smoke clean format hints

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/linehaul $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600
	@$(MAKE) --no-print-directory fuzz-smoke

# A short libFuzzer run of every fuzz target when clang with libFuzzer is installed (the seed
# replays in the tests above run either way).
fuzz-smoke:
	@if scripts/has-libfuzzer; then $(MAKE) --no-print-directory fuzz FUZZ_SECONDS=10; \
	else echo "fuzz-smoke: no clang with libFuzzer here; only the seed replays ran"; fi

bench: build
	$(BUILD)/bench/linehaul_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

asan-test: deps
	cmake -S . -B $(ASAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DLINEHAUL_SANITIZE=ON -DLINEHAUL_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) --timeout 900

# libFuzzer runs of every fuzz target (clang), FUZZ_SECONDS each.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLINEHAUL_FUZZ=ON -DLINEHAUL_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_save_deserialize fuzz_assembly fuzz_level
	for t in fuzz_save_deserialize:save_corpus fuzz_assembly:assembly_corpus fuzz_level:level_corpus; do \
	  name=$${t%%:*}; corpus=$${t#*:}; mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  $(FUZZ_BUILD)/tests/fuzz/$$name -max_total_time=$(FUZZ_SECONDS) $(FUZZ_BUILD)/corpus/$$name tests/fuzz/$$corpus || exit 1; \
	done

# The shipped hint files of the legacy levels, recorded again from their solutions.
hints: build
	scripts/record-hints $(BUILD)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
