#!/usr/bin/env bash
# Builds one fuzz program with Clang (coverage counters and sanitizers in every library
# it reaches) into build-fuzz/ and runs it for SECONDS, starting from a seed corpus made
# from the generated data folder. Findings land in build-fuzz/findings/TARGET/.
#
#   scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
#
# TARGET: settings char_data datagram dispatch server map_loader mapfile pixmap
#         tile_set_config prompt_lines master_list master_input
# The parsers' own messages are kept off the terminal (-close_fd_mask=3); a crash,
# leak or time-out is still reported, with the input that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 2 ]; then
  sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
target=$1
seconds=$2
shift 2
build=build-fuzz

# Clang and its fuzzer and sanitizer run-time libraries.
bash scripts/install-deps.sh clang libclang-rt-dev
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVURODUV_FUZZERS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target "fuzz_$target"
program=$(find "$build/tests" -name "fuzz_$target" -type f -perm -u+x | head -n 1)

# The seeds come from the ordinary build's data folder, made first when it is missing.
data=build/data
case $target in
  datagram | dispatch | server | prompt_lines | master_list | master_input) ;;
  *)
    if [ ! -d "$data/maps" ]; then
      [ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
      cmake --build build -j "$(nproc)" --target vuroduv_data
    fi ;;
esac
corpus=$build/corpus/$target
findings=$build/findings/$target
mkdir -p "$corpus" "$findings"
seed() { [ -f "$1" ] && cp -n "$1" "$corpus/seed-$(basename "$(dirname "$1")")-$(basename "$1")"; return 0; }
case $target in
  map_loader | mapfile)
    for f in "$data"/maps/*.vxm; do seed "$f"; done ;;
  pixmap)
    find "$data/gfx" -name '*.png' -size -64k | head -n 200 | while read -r f; do seed "$f"; done ;;
  char_data)
    for f in "$data"/gfx/suits/*/chardata.cfg; do seed "$f"; done ;;
  settings)
    seed "$data/user.cfg" ;;
  tile_set_config)
    # The first two bytes give the tile count (189, little-endian), the rest is the text.
    for f in "$data"/gfx/tiles/*/*.cfg; do
      [ -f "$f" ] && { printf '\275\000'; cat "$f"; } >"$corpus/seed-$(basename "$f")"
    done ;;
  master_list)
    printf 'HTTP/1.0 200 OK\r\nContent-Length: 37\r\n\r\nAlpha||127.0.0.1\nBeta Base||10.0.0.6\n' >"$corpus/seed-list" ;;
  master_input)
    printf 'GET /list.txt HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n' >"$corpus/seed-request" ;;
esac

exec "$program" -max_total_time="$seconds" -timeout=25 -close_fd_mask=3 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$@" "$corpus"
