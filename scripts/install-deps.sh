#!/usr/bin/env bash
# Installs every Debian package Bonefall needs to build, test and run.
# The one place the package list lives; safe to run again.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # the linker the build uses when present (links the game several times faster)
  lld
  # engine libraries
  libsdl2-dev libsdl2-ttf-dev libopenal-dev libsndfile1-dev libstb-dev
  libbox2d-dev libglm-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libsqlite3-dev libssl-dev
  libgl1-mesa-dev libgl1-mesa-dri
  # HTTPS (online time) and the certificates it trusts
  libcurl4-openssl-dev ca-certificates
  fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the fuzz preset: clang and its libFuzzer runtime
  clang libclang-rt-14-dev
  xvfb xauth
  # clicks for the window tests (the advert card's close button)
  xdotool
  # a throw-away certificate for the tests' local HTTPS server
  openssl
  # the desktop's browser opener and notification sender (the game runs without them)
  xdg-utils libnotify-bin
  # content generation (sounds) and the content scripts
  sox espeak-ng python3
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
