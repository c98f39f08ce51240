# Verbask utilities: `make run` (APP=ostinel|tintrel|gradient) and `make test`.
APP ?= ostinel
SANITIZE ?= 0
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# ccache shares its objects between clones of the tree in other folders (a CI clone, a
# second checkout): paths inside the tree are hashed relative to it.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
CMAKE_FLAGS += -DVERBASK_SANITIZE=ON -DVERBASK_BUILD_BENCH=OFF
else
BUILD_DIR ?= build
endif

.PHONY: all deps configure build run test bench format clean package package-test

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	    cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS); \
	fi

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run-app.sh $(BUILD_DIR) $(APP)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# BENCH_ARGS go to every binary, e.g. BENCH_ARGS=--benchmark_format=csv
bench: build
	@bash scripts/run-bench.sh $(BUILD_DIR) $(BENCH_ARGS)

# The Debian package, built without tests or benchmarks in its own folder.
PACKAGE_DIR ?= build-deb
package: deps
	@if [ ! -f $(PACKAGE_DIR)/build.ninja ]; then \
	    cmake -S . -B $(PACKAGE_DIR) -G Ninja -DVERBASK_BUILD_TESTS=OFF -DVERBASK_BUILD_BENCH=OFF; \
	fi
	@cmake --build $(PACKAGE_DIR) -j $(JOBS)
	@cd $(PACKAGE_DIR) && cpack -G DEB
	@ls $(PACKAGE_DIR)/*.deb

# Installs that package into a fresh Debian 12 chroot and starts each program (root, network).
package-test: package
	@bash scripts/package-test.sh $$(ls -t $(PACKAGE_DIR)/*.deb | head -1)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build build-sanitize $(PACKAGE_DIR)
