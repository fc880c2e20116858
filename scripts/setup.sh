#!/usr/bin/env bash
# Installs the Debian packages the project needs, where missing (Debian 12).
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ lld pkg-config
  qt6-base-dev qt6-websockets-dev qcoro-qt6-dev
  nlohmann-json3-dev libsimdjson-dev libsqlite3-dev libssl-dev
  libavformat-dev libavcodec-dev libavutil-dev libavdevice-dev libswscale-dev libswresample-dev
  libxcb1-dev libxcb-randr0-dev libxcb-xtest0-dev libxcb-keysyms1-dev libxcb-shape0-dev
  libxcb-xfixes0-dev libx11-dev xvfb xcompmgr pulseaudio
  qt6-declarative-dev qt6-declarative-dev-tools libqt6quicktest6
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-shapes qml6-module-qtquick-templates
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qttest
  qt6-multimedia-dev qml6-module-qtmultimedia
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  fonts-jetbrains-mono fonts-inter fonts-material-design-icons-iconfont
  libgtest-dev libgmock-dev libbenchmark-dev
  openssl python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
