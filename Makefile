# make run: install what is missing, build and start the game.
# make test: install what is missing, build and run the tests (no display or sound card needed).
PRESET ?= release
ARGS ?=

.PHONY: deps configure build run test asan fuzz format format-check tidy clean

deps:
	@bash scripts/install-deps.sh

configure:
	@test -f build/$(PRESET)/build.ninja || cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

run: deps build
	./build/$(PRESET)/bin/tessarok $(ARGS)

test: deps build
	@ctest --preset $(PRESET)

# The software GL driver draws on worker threads that live until the process ends; the leak
# checker stops every thread at exit and now and then crashes on one of them. Under the
# sanitizers it draws on the test's own thread.
asan:
	@LP_NUM_THREADS=0 $(MAKE) --no-print-directory test PRESET=asan

# The fuzz targets of the profile, its cloud copy and the settings file (clang), each run for
# FUZZ_SECONDS: `make fuzz FUZZ_SECONDS=600`. Not part of the tests.
FUZZ_SECONDS ?= 60
fuzz: deps
	@test -f build/fuzz/build.ninja || cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)

SOURCES = find src tests tools benchmarks fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null

format:
	@$(SOURCES) | xargs -r clang-format -i

format-check:
	@$(SOURCES) | xargs -r clang-format --dry-run --Werror

# clang-tidy over the compile database of build/tidy, configured without precompiled headers:
# clang cannot read the compiler's. FILES narrows it to the paths that match (a regular
# expression), e.g. make tidy FILES=src/weapons.
TIDY_JOBS ?= $(shell nproc)
FILES ?= /(src|tools|tests|benchmarks)/
tidy:
	@cmake -S . -B build/tidy -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
		-DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
	@run-clang-tidy -p build/tidy -j $(TIDY_JOBS) -quiet '$(FILES)'

clean:
	rm -rf build
