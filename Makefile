# The two commands: `make run` and `make test`. Each installs what is missing first.
BUILD_DIR      ?= build
ASAN_BUILD_DIR ?= build-asan
FUZZ_BUILD_DIR ?= fuzz-build
FUZZ_TIME      ?= 60
GENERATOR      := -G Ninja
# our builds hold our code to -Werror, build the benchmarks and must make the step-by-step page;
# a plain cmake build does none of these (it leaves the page out where clang for WebAssembly is missing)
OUR_OPTIONS    := -DSORTDEMO_WERROR=ON -DSORTDEMO_BENCHMARKS=ON -DSORTDEMO_PAGE_REQUIRED=ON
JOBS           ?= $(shell nproc)

# The release build, its tests and the package take the distribution's flags from dpkg-buildflags:
# hardening (PIE, stack protector, _FORTIFY_SOURCE, full RELRO with bindnow) and build paths
# mapped to "." (-ffile-prefix-map). Read when a recipe runs, after `make deps` has installed
# dpkg-dev; a plain cmake build takes none of them.
buildflags      = $(shell command -v dpkg-buildflags >/dev/null && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $(1))
RELEASE_OPTIONS = -DCMAKE_CXX_FLAGS="$(call buildflags,CPPFLAGS) $(call buildflags,CXXFLAGS)" \
                  -DCMAKE_EXE_LINKER_FLAGS="$(call buildflags,LDFLAGS)"
# Every time a build writes down (the package's file times, the manual pages' date) is the
# last commit's, so that two builds of one commit are the same; a SOURCE_DATE_EPOCH given from
# outside wins. (The program's compiled-in resources carry no time at all.)
ifeq ($(origin SOURCE_DATE_EPOCH),undefined)
SOURCE_DATE_EPOCH := $(shell git log -1 --format=%ct 2>/dev/null)
endif
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

.PHONY: all deps build test test-release test-asan lint a11y bench run screenshot package fuzz clean \
	windows-deps windows-configure windows windows-test windows-screenshot

all: build

deps:
	@./scripts/deps.sh packages.txt

# configured again when the Makefile changes, so that a build folder made before keeps up
# with OUR_OPTIONS
$(BUILD_DIR)/build.ninja: Makefile
	cmake -S . -B $(BUILD_DIR) $(GENERATOR) $(OUR_OPTIONS) $(RELEASE_OPTIONS) -DCMAKE_BUILD_TYPE=Release

$(ASAN_BUILD_DIR)/build.ninja: Makefile
	cmake -S . -B $(ASAN_BUILD_DIR) $(GENERATOR) $(OUR_OPTIONS) -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DSORTDEMO_SANITIZE=ON

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: deps
	$(MAKE) --no-print-directory test-release
	$(MAKE) --no-print-directory test-asan

test-release: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error -j $(JOBS)

test-asan: $(ASAN_BUILD_DIR)/build.ninja
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD_DIR) --output-on-failure --no-tests=error -j $(JOBS)

# clang-format, clang-tidy, shellcheck and the page's script (scripts/lint.sh) over the
# release build's translation units; CI runs it after the tests
lint: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)
	./scripts/lint.sh $(BUILD_DIR)

# The program with the screen reader Orca, in German and silent, on a virtual X display:
# after each Enter of the walk Orca must speak the command's result within a second of
# its end, and Alt+U must bring the list to speech within 1.5 s. Not part of `test`: it
# measures how quickly another program answers, which a busy machine can delay.
a11y: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS) --target sortdemo test_locales
	tests/app/orca_test.sh $(BUILD_DIR)/app/sortdemo $(BUILD_DIR)/tests/locales

# Three short repetitions of each timing; the machine may be shared, so look at the
# median and the min lines rather than at one run.
bench: build
	$(BUILD_DIR)/bench/engine_bench --benchmark_repetitions=3 --benchmark_min_time=0.1 \
		--benchmark_display_aggregates_only=true
	$(BUILD_DIR)/bench/forms/forms_bench

run: build
	@./scripts/run.sh $(BUILD_DIR)

# Renders the main window as it opens to docs/main-window.png and the info dialogs
# to docs/dialog-*.png, on a virtual X display
screenshot: build
	@./scripts/screenshot.sh $(BUILD_DIR) docs/main-window.png

# Debian package of the release build, written to $(BUILD_DIR)/sortdemo_<version>_<arch>.deb
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Fuzzes sortbench's list reader for FUZZ_TIME seconds (libFuzzer, clang, ASan+UBSan);
# the corpus grows in $(FUZZ_BUILD_DIR)/corpus, findings land in $(FUZZ_BUILD_DIR)/.
# Each input's first byte picks the list size, its second the chunk length.
$(FUZZ_BUILD_DIR)/build.ninja:
	cmake -S . -B $(FUZZ_BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DSORTDEMO_WERROR=ON -DSORTBENCH_FUZZ=ON -DSORTDEMO_GUI=OFF -DBUILD_TESTING=OFF

fuzz: deps $(FUZZ_BUILD_DIR)/build.ninja
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target list_reader_fuzz
	@mkdir -p $(FUZZ_BUILD_DIR)/corpus
	@{ printf '\006\377'; seq 1 10000; } > $(FUZZ_BUILD_DIR)/corpus/seed-ascending-10000
	@printf '\003\001 3 1 5 2 4\n' > $(FUZZ_BUILD_DIR)/corpus/seed-five
	@printf '\002\000 1 2 3 4\n' > $(FUZZ_BUILD_DIR)/corpus/seed-one-too-many
	$(FUZZ_BUILD_DIR)/tools/sortbench/list_reader_fuzz -max_total_time=$(FUZZ_TIME) -max_len=65536 \
		-artifact_prefix=$(FUZZ_BUILD_DIR)/ $(FUZZ_BUILD_DIR)/corpus

# --- 64-bit Windows: cross-built here, tested under wine; not part of `test` -------------
# The first run builds Qt for Windows from Debian's source into ~/.cache/sortdemo (30 to 45
# minutes on 2 cores, see scripts/windows/build-qt.sh); later runs reuse it.
WIN_BUILD_DIR ?= build-windows
WIN_PACKAGES  := $(CURDIR)/cmake/windows/packages
WIN_OPTIONS   := -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/windows/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
                 -DSORTDEMO_WERROR=ON -DCLI11_DIR=$(WIN_PACKAGES)/CLI11 \
                 -Dnlohmann_json_DIR=$(WIN_PACKAGES)/nlohmann_json -DGTest_DIR=$(WIN_PACKAGES)/GTest \
                 -DCMAKE_CROSSCOMPILING_EMULATOR=$(abspath $(WIN_BUILD_DIR))/wine-run.sh
VERSION       := $(shell sed -n 's/^project.sortdemo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
WIN_ZIP       := $(WIN_BUILD_DIR)/sortdemo-$(VERSION)-win64.zip
WIN_MSI       := $(WIN_BUILD_DIR)/sortdemo-$(VERSION)-win64.msi
# the window suites' second run: a wine prefix with the raster faces of a real Windows
WIN_RASTER    := SORTDEMO_WINEPREFIX=$(abspath $(WIN_BUILD_DIR))/wine-raster-faces SORTDEMO_RASTER_FACES=1

windows-deps:
	@./scripts/deps.sh packages.txt
	@./scripts/deps.sh packages-windows.txt

# configured on every run: the Qt prefix comes from the cache, which answers at once once built
windows-configure: windows-deps
	@qt=$$(./scripts/windows/build-qt.sh) && \
	cmake -S . -B $(WIN_BUILD_DIR) $(GENERATOR) $(WIN_OPTIONS) -DSORTDEMO_QT_WINDOWS="$$qt"

# sortdemo.exe, sortbench.exe, and the zip and the Windows Installer package with everything
# they need beside them
windows: windows-configure
	cmake --build $(WIN_BUILD_DIR) -j $(JOBS) --target sortdemo sortbench
	cd $(WIN_BUILD_DIR) && cpack -G ZIP
	./scripts/windows/make-msi.sh $(WIN_BUILD_DIR) $(VERSION) $(WIN_MSI)
	@echo "Made $(WIN_ZIP) and $(WIN_MSI)"

# The test suites under wine, on a virtual X server, in the build's own wine prefix; the
# window suites once more in a prefix with Windows' raster faces; and the package's round trip
# (install, run, upgrade to a later version, uninstall) in a new prefix.
windows-test: windows
	cmake --build $(WIN_BUILD_DIR) -j $(JOBS)
	xvfb-run -a -s "-screen 0 1024x768x24" \
		ctest --test-dir $(WIN_BUILD_DIR) --output-on-failure --no-tests=error -j $(JOBS)
	$(WIN_RASTER) xvfb-run -a -s "-screen 0 1024x768x24" \
		ctest --test-dir $(WIN_BUILD_DIR) --output-on-failure --no-tests=error -j $(JOBS) -L window
	./scripts/windows/make-msi.sh $(WIN_BUILD_DIR) 99.0.0 $(WIN_BUILD_DIR)/later-version.msi
	./scripts/windows/msi-test.sh $(WIN_MSI) $(WIN_BUILD_DIR)/later-version.msi

# The zip unpacked into a new wine prefix: sortbench.exe's exchanges beside the Linux build's,
# and the main window after the Enter walk to docs/windows-main-window.png
windows-screenshot: windows build
	@./scripts/windows/screenshot.sh $(WIN_ZIP) $(BUILD_DIR)/tools/sortbench/sortbench docs/windows-main-window.png

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR) $(WIN_BUILD_DIR)
