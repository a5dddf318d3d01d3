# The README's two commands: `make run` and `make test`. The configurations are
# CMakePresets.json's, warnings as errors in each.
BUILD_DIR ?= build
SAN_DIR ?= build-sanitize
TSAN_DIR ?= build-tsan
FUZZ_DIR ?= build-fuzz
JOBS ?= $(shell nproc)
# Seconds each fuzz target runs, and how many targets run side by side.
FUZZ_SECONDS ?= 1800
FUZZ_JOBS ?= $(JOBS)
CMAKE_FLAGS ?=
# The project `make run` opens.
FILE ?= examples/demo.vtd
# Where `make install` puts the program; DESTDIR stages it elsewhere.
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: all deps run-deps program build run install test fresh-test sanitize tsan fuzz fuzz-corpus screenshot graphs example picture bench clean format format-check tidy

all: build

# The Debian packages: what building and running the program needs, and what
# the tests and CI add to it.
RUN_PACKAGES = tools/debian-packages-run.txt
TEST_PACKAGES = tools/debian-packages-test.txt

deps:
	@bash tools/install-deps.sh $(RUN_PACKAGES) $(TEST_PACKAGES)

run-deps:
	@bash tools/install-deps.sh $(RUN_PACKAGES)

# A new build folder is configured without the tests, which need GoogleTest
# from the test list; make build turns them on in it, so that make run and
# make test share one folder in either order.
$(BUILD_DIR)/build.ninja:
	cmake --preset release -B $(BUILD_DIR) -DVELTRIX_BUILD_TESTS=OFF $(CMAKE_FLAGS)

build: deps $(BUILD_DIR)/build.ninja
	grep -qx 'VELTRIX_BUILD_TESTS:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt || \
	    cmake -S . -B $(BUILD_DIR) -DVELTRIX_BUILD_TESTS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the program and what it links, from the run list's packages: the tests
# are built by make test.
program: run-deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) --target veltrix -j $(JOBS)

run: program
	$(BUILD_DIR)/app/veltrix $(FILE)

# The program, its desktop entry, icon and ".vtd" file type under PREFIX; the
# desktop's file-type and application lists are brought up to date unless the
# install is staged in DESTDIR.
install: program
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"
	if [ -z "$(DESTDIR)" ]; then update-mime-database "$(PREFIX)/share/mime" && \
	    update-desktop-database "$(PREFIX)/share/applications"; fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# In a minimal Debian 12 root that has nothing but make: the program built
# and started with the run list's packages alone, then, with both lists, CMake
# configured and the tests built here run, so that a package this machine
# happens to have hides no missing one.
fresh-test: build
	bash tools/fresh-root-test.sh $(BUILD_DIR) $(JOBS)

# The non-UI layers' tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake --preset sanitize -B $(SAN_DIR) $(CMAKE_FLAGS)
	cmake --build $(SAN_DIR) -j $(JOBS)
	cd $(SAN_DIR) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Under ThreadSanitizer: the framework stand-in's tests, where the progress
# thread and the chunk runner live, and the tests of the variogram pair loop, of
# the kriging runs over the grid and of the simulation's realizations, which run
# on the runner's worker threads.
tsan: deps
	cmake --preset tsan -B $(TSAN_DIR) $(CMAKE_FLAGS)
	cmake --build $(TSAN_DIR) --target test_platform test_core -j $(JOBS)
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/tests/test_platform
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/tests/test_core --gtest_filter='GridRun*:RandomGridRun*:GridRunOnThreads*:GridWalkOnThreads.*:*VariogramPairLoop*:VariogramRun.*:SimulationThreads.*'

# Writes the fuzzer's seed projects again, after a change of the document's layout.
fuzz-corpus: build
	VELTRIX_WRITE_FUZZ_CORPUS=1 QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tests/test_ui --gtest_filter='FuzzCorpus.*'

# A picture of the main window under Xvfb, in $(BUILD_DIR)/main-window.png.
screenshot: build
	bash tools/screenshot.sh $(BUILD_DIR)/main-window.png $(FILE)

# Pictures of the four graphs of the demo project, the cumulative frequency
# on both its scales, on a small and a large screen, in
# $(BUILD_DIR)/graph-<graph>-<screen>.png.
GRAPH_SCREENS ?= 1280x720 1600x1000
graphs: build
	for s in $(GRAPH_SCREENS); do for g in variogram histogram cumulative cumulative-log scattergram; do \
	    SCREEN=$$s VELTRIX_GRAPH=$$g bash tools/screenshot.sh $(BUILD_DIR)/graph-$$g-$$s.png examples/demo.vtd \
	    || exit 1; done; done

# Makes the demo composites and project of examples/ again: the project is the
# one the README's first-project steps make, written by the test that walks
# them through the windows. Then `make picture` for the README's picture.
example: build
	python3 tools/make-example-composites.py
	VELTRIX_WRITE_DEMO=$(CURDIR)/examples/demo.vtd QT_QPA_PLATFORM=offscreen \
	    $(BUILD_DIR)/tests/test_ui --gtest_filter='FirstProjectWalk.*'

# The README's picture, docs/main-window.png: the demo as it ships, opened from
# a projects folder in the build folder, its variogram with the graph tool bar
# on a 1280 x 720 screen. The picture's header names the folder: PICTURE_FOLDER,
# an existing folder of your own, shows that instead; the demo stays in it only
# while the picture is taken, and a demo.vtd already there is never replaced.
PICTURE_FOLDER ?=
picture: build
	bash tools/make-picture.sh docs/main-window.png $(BUILD_DIR)/projects "$(PICTURE_FOLDER)"

# The libFuzzer targets of tests/fuzz, built with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, each run FUZZ_SECONDS from its seed corpus; fails
# when one finds something (tools/run-fuzz.sh says where it is kept).
fuzz: deps
	cmake --preset fuzz -B $(FUZZ_DIR) $(CMAKE_FLAGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	bash tools/run-fuzz.sh $(FUZZ_DIR)/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

# The repository's C++ files, formatted by its .clang-format; format-check fails
# on any file that is not (CI runs it).
FORMATTED = git ls-files '*.h' '*.cpp'

format:
	$(FORMATTED) | xargs clang-format -i

format-check: deps
	$(FORMATTED) | xargs clang-format --dry-run --Werror

# The bug-prone and performance checks of .clang-tidy over the product's
# sources (the build first, for the files it generates); a finding fails.
TIDY_SOURCES = '$(CURDIR)/(platform|data|statistics|kriging|simulation|app|view|dialogs)/.*\.cpp$$'

tidy: build
	run-clang-tidy -p $(BUILD_DIR) -quiet -j $(JOBS) $(TIDY_SOURCES)

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR) $(TSAN_DIR) $(FUZZ_DIR)
