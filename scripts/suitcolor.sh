#!/usr/bin/env bash
# Installs what is missing, builds the suit colour tool and the game data, and starts
# the tool in the folder that holds the suit folders.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh suitcolor vuroduv_data
cd build/data/gfx/suits
exec ../../../suitcolor/suitcolor
