# SPDX-License-Identifier: MIT
# Entry points: `make run` builds and starts the game, `make test` builds and runs every test.
.PHONY: run test build bench clean

run:
	@tools/run.sh

test:
	@tools/test.sh

build:
	@tools/build.sh release

bench:
	@tools/build.sh release && build/release/bin/pelltar_bench

clean:
	rm -rf build
