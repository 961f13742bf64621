#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package, of
# the same version as the host's Qt (its moc, rcc and uic run the builds),
# cross-compiled with MinGW-w64 as shared libraries: Core, Gui, Widgets,
# Test, accessibility, the windows, offscreen and minimal platform plugins;
# what Tavelune does not use is left out. The patches of tools/qt-windows/
# are applied to the source first.
#
# The result lives outside the checkout, in a folder named by a hash of the
# recipe (its options, the tool chain file, the patches, the source
# version, the compiler): a later run with the same recipe reuses it at
# once, a changed recipe builds a new one. Prints the folder on its last
# line.
#
#   tools/qt-windows.sh           builds Qt for Windows, unless cached
#   tools/qt-windows.sh --source  only fetches the source package (apt), so
#                                 that the build later needs no apt at all
# The cache folder is /var/cache/tavelune, or TAVELUNE_CACHE.
# Needs: g++-mingw-w64-x86-64-posix, cmake, ninja-build, dpkg-dev,
# qt6-base-dev-tools, a deb-src entry (added when missing, as root).
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${TAVELUNE_CACHE:-/var/cache/tavelune}"

version="$(dpkg-query -W -f '${Version}' qt6-base-dev)"
amont="${version%%+*}"
# What Qt is built with; with the patches, the tool chain file (but its
# comments) and the compiler's version, it makes the recipe's hash.
options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
    -DFEATURE_qmake=OFF
)
recette="$( (
    echo "$version"
    printf '%s\n' "${options[@]}"
    grep -v '^ *#' "$racine/cmake/mingw-w64-x86_64.cmake"
    cat "$racine"/tools/qt-windows/*.patch 2>/dev/null || true
    x86_64-w64-mingw32-g++-posix --version | head -1
) | sha256sum | cut -c1-12)"
# The source package, from the same archive the binary packages come from,
# kept in the cache (46 MB) for later builds.
sources="$cache/source-$version"
chercher_source() {
    [ -f "$sources/.complet" ] && return 0
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
        sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            >/etc/apt/sources.list.d/tavelune-sources.sources
        apt-get update -qq
    fi
    rm -rf "$sources"
    mkdir -p "$sources"
    (cd "$sources" && apt-get source -qq --download-only "qt6-base=$version" >/dev/null)
    touch "$sources/.complet"
}
if [ "${1:-}" = --source ]; then
    mkdir -p "$cache"
    chercher_source
    exit 0
fi

prefixe="$cache/qt-$amont-mingw-x86_64-$recette"
if [ -f "$prefixe/.complet" ]; then
    echo "Qt pour Windows déjà construit : $prefixe" >&2
    echo "$prefixe"
    exit 0
fi

# The build folder is named by the recipe too and kept when a build stops
# (a failure, a machine stopped): the next run goes on where it stopped.
mkdir -p "$cache"
travail="$cache/construction-$recette"
mkdir -p "$travail"

chercher_source
source="$travail/source"
if [ ! -f "$source/.pret" ]; then
    rm -rf "$source" "$travail/qt6-base-"*
    (cd "$travail" && dpkg-source -x "$sources"/qt6-base_*.dsc >"$travail/source.log" 2>&1) ||
        { cat "$travail/source.log" >&2; exit 1; }
    mv "$travail"/qt6-base-*/ "$source"
    for correctif in "$racine"/tools/qt-windows/*.patch; do
        [ -e "$correctif" ] || continue
        patch -d "$source" -p1 --forward --quiet <"$correctif"
    done
    touch "$source/.pret"
fi

# Release: -O2, no debug information; the tests need speed, not Qt's
# symbols.
cmake -G Ninja -S "$source" -B "$travail/construction" \
    -DCMAKE_TOOLCHAIN_FILE="$racine/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefixe" "${options[@]}" \
    >"$travail/configuration.log" 2>&1 || {
    tail -40 "$travail/configuration.log" >&2
    exit 1
}
# -k 0: a file that fails to compile does not stop the others, which the
# next run then finds done.
cmake --build "$travail/construction" --parallel "${TAVELUNE_JOBS:-$(nproc)}" -- -k 0
cmake --install "$travail/construction" >/dev/null
touch "$prefixe/.complet"
rm -rf "$travail"
echo "$prefixe"
