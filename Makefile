# The front door. The build itself is CMake's; PRESET picks one of CMakePresets.json.
PRESET ?= release
BUILD = build/$(PRESET)
SOURCES = $(shell git ls-files '*.cpp' '*.h')

.PHONY: all run test test-threads bench fuzz format check-format tidy configure packages clean

all: configure
	cmake --build --preset $(PRESET)

# The first example is to be accepted (status 0), the second rejected (status 1).
run: all
	$(BUILD)/bin/norv process examples/small-firm.xml --pdf $(BUILD)/small-firm.pdf
	@echo "The printed declaration is $(BUILD)/small-firm.pdf"
	$(BUILD)/bin/norv process examples/mistakes.xml; test $$? -eq 1

test: configure
	cmake --build --preset $(PRESET) --target all tests
	ctest --preset $(PRESET) -j $(shell nproc)

# The test of eight threads, under ThreadSanitizer.
test-threads: override PRESET = tsan
test-threads: configure
	cmake --build --preset $(PRESET) --target test_host
	$(BUILD)/tests/test_host --gtest_filter='*EightThreads*'

# ROWS=write measures only the rows that match.
bench: configure
	cmake --build --preset $(PRESET) --target norv_bench
	$(BUILD)/bin/norv_bench --benchmark_filter="$(ROWS)"

# The fuzzers side by side, each for FUZZ_SECONDS.
FUZZERS ?= envelope template value
FUZZ_SECONDS ?= 900
fuzz: packages
	@cmake/install-packages.sh cmake/debian-packages-fuzz.txt
	$(MAKE) PRESET=fuzz all
	printf '%s\n' $(FUZZERS) | xargs -P 0 -n 1 tests/fuzz/run.sh build/fuzz/bin build/fuzz/runs $(FUZZ_SECONDS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

# Builds first, as some sources include what the build embeds.
tidy: all
	git ls-files '*.cpp' ':!tests' ':!bench' | xargs -P $(shell nproc) -n 4 \
	    clang-tidy --quiet -p $(BUILD) --extra-arg=-Wno-unknown-warning-option

configure: packages
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)

packages:
	@cmake/install-packages.sh

clean:
	rm -rf build
