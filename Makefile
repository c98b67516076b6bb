# Set-up, build and test in one step each; see README.md.
JOBS := $(shell nproc)
export QT_QPA_PLATFORM ?= offscreen

.PHONY: all deps build test run test-asan clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j$(JOBS)

test: build
	ctest --preset default -j$(JOBS)

run: build
	@scripts/run-demo build

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j$(JOBS)
	ctest --preset asan -j$(JOBS)

clean:
	rm -rf build build-asan
