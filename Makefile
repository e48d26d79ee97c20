# SPDX-License-Identifier: MIT
# Entry points: `make run` builds and starts the game, `make test` builds and runs every test,
# `make package` makes the Debian package, `make match` plays the master's match.
.PHONY: run test build bench package match clean

run:
	@tools/run.sh

test:
	@tools/test.sh

build:
	@tools/build.sh release

bench:
	@tools/build.sh release && build/release/bin/pelltar_bench
	@build/release/bin/pelltar_startup_bench
	@build/release/bin/pelltar_net_move_bench

# The Debian package, build/release/pelltar_<version>_<arch>.deb.
package:
	@tools/install_deps.sh && tools/build.sh release package

match:
	@tools/build.sh release pelltar_match && build/release/bin/pelltar_match

clean:
	rm -rf build
