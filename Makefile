# Two entry points: `make run` builds in Release and starts the program,
# `make test` builds and runs every test. Both install what is missing first.
BUILD ?= build
JOBS := $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: run test build deps configure clean

deps:
	@sh tools/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tarvene

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan; the first fault fails the test, leaks included (but for those of
# system libraries listed in tests/sanitizers/lsan.supp). The leak check
# does not follow __tls_get_addr: with this glibc its record of the dynamic TLS
# of Qt's plugins is wrong and the check itself crashes.
.PHONY: test-sanitizers
test-sanitizers:
	@ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:intercept_tls_get_addr=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp \
	UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
	$(MAKE) --no-print-directory test BUILD=build-asan \
		CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVENE_SANITIZE=ON"

# The fuzz target, built with clang++ in build-fuzz, runs for FUZZ_SECONDS on a
# copy of the seeds in tests/fuzz/corpus (the inputs it adds stay in
# build-fuzz/corpus). A finding fails the run and leaves its input in build-fuzz/.
FUZZ_SECONDS ?= 60
.PHONY: fuzz
fuzz: deps
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DTARVENE_BUILD_TESTS=OFF -DTARVENE_FUZZ=ON >/dev/null
	@cmake --build build-fuzz --target calculations_fuzz -j $(JOBS)
	@rm -rf build-fuzz/corpus && cp -R tests/fuzz/corpus build-fuzz/corpus
	./build-fuzz/tests/fuzz/calculations_fuzz build-fuzz/corpus -max_total_time=$(FUZZ_SECONDS) \
		-max_len=4096 -timeout=5 -report_slow_units=2 -artifact_prefix=build-fuzz/ \
		-print_final_stats=1 -verbosity=0

# Start-up time and peak memory of the program against a minimal Qt window
# showing the same picture, BENCH_RUNS runs each under Xvfb and icewm (built in
# build-bench). A measurement, not a test: it checks no limit.
BENCH_RUNS ?= 15
.PHONY: bench
bench: deps
	@bash bench/run $(BENCH_RUNS)

clean:
	rm -rf $(BUILD)
