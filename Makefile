# SPDX-License-Identifier: MIT
# Entry points: `make run` builds and starts the game, `make test` builds and runs every test.
.PHONY: run test build bench match clean

run:
	@tools/run.sh

test:
	@tools/test.sh

build:
	@tools/build.sh release

bench:
	@tools/build.sh release && build/release/bin/pelltar_bench

match:
	@tools/build.sh release && build/release/bin/pelltar_match

clean:
	rm -rf build
