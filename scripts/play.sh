#!/usr/bin/env bash
# Installs what is missing, builds the client and its data folder (nothing else,
# so the first start is quick), and starts the client in its data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh vuroduv_play
cd build/data
exec ../client/vuroduv
