# Top-level entry points. Each subsystem keeps its own build and test
# scripts; this file only wires them together.
#
#   make run      build the site and the server, serve on 127.0.0.1:$${PORT:-3000}
#   make test     every test suite (what CI runs)
#   make site     static export of web/ into site/
#   make server   the server with site/ embedded
#   make devnet   local PulseChain-like chain with the exchange deployed
#   make demo     devnet + site built against it + server
#   make windows  cross-built Velkor.exe

DEPLOYMENT ?= production
export DEPLOYMENT

.PHONY: run test site server devnet demo windows deps bench

run: deps server
	./secure-server/build/release/velkor

site:
	bash web/scripts/build-site.sh

server:
	bash scripts/build-server.sh

test: deps
	bash scripts/test-all.sh

devnet:
	bash devnet/scripts/devnet.sh

demo:
	bash devnet/scripts/demo.sh

windows:
	bash secure-server/windows/build.sh

deps:
	bash scripts/install-deps.sh

bench:
	bash secure-server/bench/run.sh
