# The front door. The build itself is CMake's; PRESET picks one of CMakePresets.json.
PRESET ?= release
SOURCES = $(shell git ls-files '*.cpp' '*.h')

.PHONY: all test format check-format configure packages clean

all: configure
	cmake --build --preset $(PRESET)

test: configure
	cmake --build --preset $(PRESET) --target all tests
	ctest --preset $(PRESET) -j $(shell nproc)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

configure: packages
	@test -f build/$(PRESET)/build.ninja || cmake --preset $(PRESET)

packages:
	@cmake/install-packages.sh

clean:
	rm -rf build
