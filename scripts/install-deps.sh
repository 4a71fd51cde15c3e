#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with, and any
# further packages named as arguments (scripts/fuzz.sh asks for Clang that way).
# Only packages that are missing are installed, so a second run is quick.
set -euo pipefail

# xfonts-base: the X fonts SDL's message boxes are drawn with (Xvfb alone has none).
# openbox: a real window manager for the window tests of full screen and resizing;
# x11-utils: xprop, to see when it has taken over.
# dpkg-dev: dpkg-shlibdeps, which finds the run-time packages of the Debian package.
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libx11-dev libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xfonts-base openbox xdotool x11-apps x11-utils imagemagick pngcrush unifont
  python3 dpkg-dev
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
