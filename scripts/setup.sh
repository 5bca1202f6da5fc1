#!/usr/bin/env bash
# Installs every Debian package Tessivar needs to build, test, benchmark and run.
# Does nothing when they are all present; stops with a clear message when it cannot.
set -euo pipefail

packages=(
  build-essential g++ clang cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-arphic-uming
  xvfb xauth xdotool xclip x11-utils imagemagick python3
  python3-numpy python3-opencv
  poppler-utils
  desktop-file-utils appstream lintian
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
run_as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    run_as_root=(sudo)
  else
    echo "setup: these packages are missing and installing them needs root (or sudo): ${missing[*]}" >&2
    exit 1
  fi
fi
if ! "${run_as_root[@]}" apt-get update -q; then
  echo "setup: 'apt-get update' failed; check the network connection to the Debian archive." >&2
  exit 1
fi
if ! DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "setup: could not install ${missing[*]}; see apt-get's message above." >&2
  exit 1
fi
