#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and starts the client
# in its data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build/data
exec ../client/vuroduv
