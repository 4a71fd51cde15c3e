#!/usr/bin/env bash
# Runs sdl_window_check in a real window on a private Xvfb display and checks,
# from outside the program, that a 640 x 480 window titled "Vuroduv" appears
# centred on the desktop, shows the drawn picture, and takes typed keys and clicks.
#
#   sdl_window_check.sh PROGRAM OUTPUT_FOLDER
# The screenshot (screen.png) and the program's last frame (frame.png) are left
# in OUTPUT_FOLDER for a person to look at.
set -euo pipefail

program=$1
output=$2
mkdir -p "$output"
rm -f "$output"/screen.png "$output"/frame.png "$output"/report.txt
work=$(mktemp -d)
xvfb_pid=""
program_pid=""

cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; wait "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Xvfb picks a free display number itself and writes it out once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="$work"
chmod 700 "$work"
echo "display $DISPLAY"

"$program" "$work/stop" "$output/report.txt" "$output/frame.png" &
program_pid=$!

window=""
# GL start-up on a software rasteriser can take a few seconds the first time.
for _ in $(seq 300); do
  window=$(xdotool search --name '^Vuroduv$' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window appeared"
  sleep 0.1
done
if [ -z "$window" ]; then
  xwininfo -root -tree >&2 || true
  fail "no window titled Vuroduv"
fi

info=$(xwininfo -id "$window")
echo "$info" | grep -E 'Absolute|Width|Height'
width=$(echo "$info" | awk '/^ *Width:/ {print $2}')
height=$(echo "$info" | awk '/^ *Height:/ {print $2}')
left=$(echo "$info" | awk '/Absolute upper-left X:/ {print $4}')
top=$(echo "$info" | awk '/Absolute upper-left Y:/ {print $4}')
[ "$width" = 640 ] && [ "$height" = 480 ] || fail "window is ${width}x${height}, not 640x480"
[ "$left" = 192 ] && [ "$top" = 144 ] || fail "window at $left,$top, not centred at 192,144"
[ "$(xdotool getwindowname "$window")" = "Vuroduv" ] || fail "window title is not Vuroduv"

# Keys and a click through the X server, as a player would give them.
xdotool windowfocus --sync "$window" || true
sleep 0.3
xdotool type --delay 50 "hi"
xdotool key Return
xdotool mousemove --window "$window" 100 50
sleep 0.2
xdotool click 1
sleep 0.5

import -window root "$output/screen.png"
# A pixel inside the red rectangle the program draws at (10, 10, 100, 50).
pixel=$(convert "$output/screen.png" -crop "1x1+$((left + 20))+$((top + 20))" -depth 8 txt:- | tail -n1)
echo "screen at window (20, 20): $pixel"
echo "$pixel" | grep -qiE '#FF0000' || fail "the drawn red rectangle is not on the screen"

touch "$work/stop"
for _ in $(seq 100); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
wait "$program_pid" || fail "the program failed"
program_pid=""

cat "$output/report.txt"
grep -q "^typed hi"$'\r'"$" "$output/report.txt" || fail "typed keys did not arrive as 'hi' and Enter"
grep -q "^mouse 100 50$" "$output/report.txt" || fail "the pointer is not at 100,50"
grep -q "^clicks 1$" "$output/report.txt" || fail "the click did not arrive"
[ -s "$output/frame.png" ] || fail "no frame was saved"
echo "window check passed"
