# Brewhollow: the two commands a newcomer needs are `make run` and `make test`.

PACKAGES := g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
            nlohmann-json3-dev libssl-dev libsdl2-dev libsdl2-ttf-dev libpng-dev libjpeg62-turbo-dev \
            fonts-noto-color-emoji fonts-noto-core fonts-tlwg-loma-otf clang clang-format python3 \
            libcurl4-openssl-dev libexpat1-dev lighttpd lighttpd-mod-webdav lighttpd-mod-openssl openssl \
            libthai-dev libicu-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
PRESET ?= default
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-asan bench format clean

all: build

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -qq && $(SUDO) DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake --preset $(PRESET) $(CMAKE_ARGS)
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./build/$(PRESET)/app/brewhollow $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

test-asan:
	$(MAKE) test PRESET=asan

bench: build
	@for b in build/$(PRESET)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	find engine game app tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
