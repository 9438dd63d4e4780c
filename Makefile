# The two commands: `make run` and `make test`. Each installs what is missing first.
BUILD_DIR      ?= build
ASAN_BUILD_DIR ?= build-asan
GENERATOR      := -G Ninja
JOBS           ?= $(shell nproc)

.PHONY: all deps configure build test test-release test-asan bench run package clean

all: build

deps:
	@./scripts/deps.sh packages.txt

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release

$(ASAN_BUILD_DIR)/build.ninja:
	cmake -S . -B $(ASAN_BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DSORTDEMO_SANITIZE=ON

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: deps
	$(MAKE) --no-print-directory test-release
	$(MAKE) --no-print-directory test-asan

test-release: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-asan: $(ASAN_BUILD_DIR)/build.ninja
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bench/engine_bench

run: build
	@./scripts/run.sh $(BUILD_DIR)

# Debian package of the release build, written to $(BUILD_DIR)/sortdemo_<version>_<arch>.deb
package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR)
