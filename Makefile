# The two commands of the README. Each installs what it needs and configures; `run` builds
# the program alone, `test` builds everything and runs the tests.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test clean tsan asan sanitized

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target quillmere
	./scripts/run-quillmere.sh $(BUILD)

test: build
	./scripts/run-tests.sh $(BUILD)

# Sanitizer builds, each in a build folder of its own (build-tsan, build-asan): every room,
# helper and test built with ThreadSanitizer or AddressSanitizer, then the tests run as
# `make test` runs them. TESTS=regex runs only the tests whose names match, for example
# `make tsan TESTS=app_lost_server`.
TESTS ?= .
SANITIZER_thread = TSAN_OPTIONS="suppressions=$(CURDIR)/scripts/tsan.supp die_after_fork=0 $(TSAN_OPTIONS)"
SANITIZER_address = ASAN_OPTIONS="detect_leaks=0 $(ASAN_OPTIONS)"

tsan: deps
	$(MAKE) sanitized SANITIZER=thread SANITIZED_BUILD=build-tsan

asan: deps
	$(MAKE) sanitized SANITIZER=address SANITIZED_BUILD=build-asan

sanitized:
	cmake -S . -B $(SANITIZED_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMERE_SANITIZER=$(SANITIZER)
	cmake --build $(SANITIZED_BUILD) -j $(JOBS)
	$(SANITIZER_$(SANITIZER)) ./scripts/run-tests.sh $(SANITIZED_BUILD) -R '$(TESTS)'

clean:
	rm -rf $(BUILD)
