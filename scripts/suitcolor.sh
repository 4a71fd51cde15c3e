#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and starts the suit colour
# tool in the folder that holds the suit folders.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build/data/gfx/suits
exec ../../../suitcolor/suitcolor
