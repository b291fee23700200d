#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Skips apt entirely when every package is already present.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
PKGS="qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev libqt5dbus5 \
      libhidapi-dev libtinyxml-dev libcjson-dev libudev-dev \
      pkg-config cmake ninja-build g++ lld ccache libbenchmark-dev \
      libpulse-dev pulseaudio libkissfft-dev qtmultimedia5-dev libqt5multimedia5-plugins \
      libxtst-dev libx11-dev dbus-daemon xvfb xauth desktop-file-utils fonts-dejavu-core fonts-dejavu-extra fonts-wqy-microhei python3"
if ! dpkg -s $PKGS >/dev/null 2>&1; then
    SUDO=""
    if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update -q
    $SUDO apt-get install -y -q --no-install-recommends $PKGS
fi
