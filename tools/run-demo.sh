#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and runs the demo host on its sample project.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target kivora-host
exec "$root/build/release/host/kivora-host" --demo "$@"
