# The two set-up commands: `make run` builds and starts the program, `make test` builds and runs every test.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# The sanitized build keeps objects of its own, apart from the plain build's.
SANITIZE_DIR ?= build-sanitize
CMAKE_FLAGS := -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
# ccache is looked for when configuring, after deps has installed it on a bare machine.
CCACHE_FLAGS = $$(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# ccache: precompiled headers are cached only with these sloppiness flags; paths are made
# relative to the clone and its folder is left out of the hash, so every clone shares the cache.
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

# Every configuration goes through here: cmake's build folder, then the options it is given.
CONFIGURE = cmake -S . $(CMAKE_FLAGS) $(CCACHE_FLAGS) $(if $(filter true,$(CI)),-DQVR_CI=ON,) -B
# The tests of the whole suite, in a build folder; a test still running after TEST_TIMEOUT
# seconds is stopped and fails.
TEST_TIMEOUT ?= 600
CTEST = QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout $(TEST_TIMEOUT) -j $(JOBS)

.PHONY: all deps configure build run test bench sanitize clang fuzz clean

all: build

deps:
	@scripts/deps.sh

# Everything, the tests and benchmarks with the program: what CI and the landing build.
# Warnings are errors here (QVR_WERROR): a change that brings one fails.
configure: deps
	@$(CONFIGURE) $(BUILD_DIR) -DQVR_TESTS=ON -DQVR_WERROR=ON >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The program, the quick loader and the files shipped beside them, nothing else. A build folder
# made here has no tests; one that has them keeps them for the next `make test`.
run: deps
	@$(CONFIGURE) $(BUILD_DIR) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target qvr qvrload
	$(BUILD_DIR)/bin/qvr

test: build
	cd $(BUILD_DIR) && $(CTEST)

bench: build
	@for b in $(BUILD_DIR)/bin/bench_*; do echo "== $$b"; $$b; done

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer, but for the tests
# that measure the process's memory (label "memoria"): the sanitizers' allocator changes it.
# The options reach every test, the programs the tests start and the tests' discovery.
sanitize: export LSAN_OPTIONS := suppressions=$(CURDIR)/cmake/lsan-suppressions.txt
sanitize: export UBSAN_OPTIONS := print_stacktrace=1
# The leak check crashed at exit ("Tracer caught signal 11") once libjpeg, which Qt's jpeg
# plugin loads, had its thread-local storage set up: the sanitizer's record of that dynamic
# storage was wrong. Without the record the check scans less, which can add a report, never hide one.
sanitize: export ASAN_OPTIONS := intercept_tls_get_addr=0
# The sanitizers make the programs several times slower: the longest test, the whole season
# driven through the windows, took close to two minutes; the timeout leaves room for a slower machine.
sanitize: TEST_TIMEOUT := 2400
sanitize: deps
	@$(CONFIGURE) $(SANITIZE_DIR) -DQVR_TESTS=ON -DQVR_SANITIZE=ON -DQVR_WERROR=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(CTEST) -LE memoria

# Everything, the tests and benchmarks with the program, built with clang in a build folder of
# its own, warnings errors as in `make build`: CI builds it too, so that code only one of the two
# compilers takes stops where the change lands, and `make fuzz` (clang) keeps reaching every reader.
CLANG_DIR ?= build-clang
clang: deps
	@CC=clang CXX=clang++ $(CONFIGURE) $(CLANG_DIR) -DQVR_TESTS=ON -DQVR_WERROR=ON >/dev/null
	@cmake --build $(CLANG_DIR) -j $(JOBS)

# The fuzz targets of tests/fuzz with clang's libFuzzer, in a build folder of their own: each
# reader of a file that comes from outside, run for FUZZ_SECONDS on a corpus kept there and
# seeded with small files it makes by the program's own code. FUZZ_TARGETS chooses some of them,
# FUZZ_PARALLEL runs that many at once. A finding is kept beside its target's corpus
# (crash-*, timeout-*, oom-*), and stops the run.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_TARGETS ?= prima_riga apertura_lega apertura_archivio voti rose esportazione backup
FUZZ_PARALLEL ?= 1
fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang (apt-get install clang)"; exit 1; }
	@test -n "$$(find "$$(clang++ -print-resource-dir)" -name 'libclang_rt.fuzzer-*.a')" || \
		{ echo "make fuzz needs clang's fuzzer library (apt-get install libclang-rt-dev)"; exit 1; }
	@CC=clang CXX=clang++ cmake -S . $(CMAKE_FLAGS) $(CCACHE_FLAGS) -B $(FUZZ_DIR) -DQVR_FUZZ=ON -DQVR_PCH=OFF -DQVR_WERROR=ON >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@$(MAKE) --no-print-directory -j $(FUZZ_PARALLEL) $(addprefix fuzz-,$(FUZZ_TARGETS))

# The paths are absolute: the opening of a league moves the current folder to the data folder.
fuzz-%: FUZZ_CARTELLA = $(abspath $(FUZZ_DIR))/fuzz/$*
fuzz-%:
	mkdir -p $(FUZZ_CARTELLA)/corpus
	QVR_FUZZ_SEMI=$(FUZZ_CARTELLA)/semi $(abspath $(FUZZ_DIR))/bin/fuzz_$* -max_total_time=$(FUZZ_SECONDS) -timeout=20 \
		-rss_limit_mb=4096 -artifact_prefix=$(FUZZ_CARTELLA)/ $(FUZZ_CARTELLA)/corpus $(FUZZ_CARTELLA)/semi

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(CLANG_DIR) $(FUZZ_DIR)
