# SPDX-License-Identifier: GPL-3.0-or-later
# Debian 12 packages the program needs to build, run and be tested.
# Sourced by tools/run.sh and tools/test.sh.
TAVELUNE_BUILD_PACKAGES="build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libpulse-dev fonts-liberation"
TAVELUNE_RUN_PACKAGES="libqt6widgets6 libpulse0 pulseaudio"
TAVELUNE_TEST_PACKAGES="pulseaudio pulseaudio-utils xvfb xauth x11-utils xdotool imagemagick libbenchmark-dev tesseract-ocr tesseract-ocr-eng tesseract-ocr-fra python3 bc"

# Installs whatever of the given packages is missing (needs root on a fresh
# machine; does nothing when all are there).
installer_paquets() {
    local manquants=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            manquants+=("$p")
        fi
    done
    if [ ${#manquants[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installation des paquets manquants : ${manquants[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${manquants[@]}"
}
