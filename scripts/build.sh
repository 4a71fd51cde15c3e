#!/usr/bin/env bash
# Configures and builds into build/: everything (the game data folder build/data
# included), or only the targets named, e.g. `bash scripts/build.sh vuroduv-server`.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -gt 0 ]; then
  cmake --build build -j "$(nproc)" --target "$@"
else
  cmake --build build -j "$(nproc)"
fi
