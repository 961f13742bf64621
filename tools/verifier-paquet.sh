#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package by the README's steps, in a build folder of its
# own made anew, and runs Debian's checkers on it: lintian on the .deb,
# appstreamcli on the AppStream file and desktop-file-validate on the menu
# entry it installs. Any error or warning (lintian's informational notes
# aside) fails the command. Also checks that the README's install line names
# exactly the build packages of tools/paquets.txt and that the package
# depends on each package once.
#   tools/verifier-paquet.sh           the README's steps, in build-paquet
#   tools/verifier-paquet.sh BUILD     cpack in BUILD, an existing Release
#                                      build (the test command's own): the
#                                      program is compiled there as by the
#                                      README's steps, the tests beside it
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$racine/tools/deps.sh"
construction="$racine/build-paquet"
existante=""
if [ $# -gt 0 ]; then
    existante=1
    construction="$(cd "$1" && pwd)"
fi
for outil in lintian appstreamcli desktop-file-validate dpkg-deb; do
    command -v "$outil" >/dev/null || { echo "Outil manquant : $outil (voir tools/paquets.txt)" >&2; exit 1; }
done

echec=0
signaler() { echo "ÉCHEC : $*" >&2; echec=1; }

# The README's install line against the list.
ligne_readme="$(grep -m1 '^sudo apt-get install build-essential' "$racine/README.md" || true)"
attendus="$(paquets_pour construire | tr ' ' '\n' | sed '/^$/d' | sort)"
lus="$(printf '%s\n' "${ligne_readme#sudo apt-get install }" | tr ' ' '\n' | sed '/^$/d' | sort)"
if [ -z "$ligne_readme" ] || [ "$attendus" != "$lus" ]; then
    signaler "la ligne d'installation du README ne nomme pas les paquets « construire » de tools/paquets.txt"
    diff <(echo "$attendus") <(echo "$lus") >&2 || true
fi

if [ -z "$existante" ]; then
    # The README's steps.
    rm -rf "$construction"
    (cd "$racine" && cmake -S . -B build-paquet -DCMAKE_BUILD_TYPE=Release -DTAVELUNE_TESTS=OFF >/dev/null)
    (cd "$racine" && cmake --build build-paquet -j"$(nproc)" >/dev/null)
else
    # A build the README's steps would compile the same way: this source
    # folder, Release, the default compiler and linker with no flags of
    # its own, no sanitizer. Only the program and the package's documents
    # are brought up to date.
    cache="$construction/CMakeCache.txt"
    [ -f "$cache" ] || { echo "Pas de construction CMake dans $construction" >&2; exit 1; }
    valeur() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }
    [ "$(valeur CMAKE_HOME_DIRECTORY)" = "$racine" ] || signaler "$construction ne construit pas $racine"
    [ "$(valeur CMAKE_BUILD_TYPE)" = Release ] || signaler "$construction n'est pas une construction Release"
    [ "$(valeur TAVELUNE_SANITIZE)" = OFF ] && [ "$(valeur TAVELUNE_FUZZ)" = OFF ] \
        || signaler "$construction est construit avec les sanitizers ou pour le fuzzing"
    [ "$(realpath "$(valeur CMAKE_CXX_COMPILER)")" = "$(realpath "$(command -v c++)")" ] \
        || signaler "$construction n'est pas construit par le compilateur par défaut (c++)"
    [ -z "$(valeur CMAKE_CXX_FLAGS)$(valeur CMAKE_EXE_LINKER_FLAGS)" ] \
        || signaler "$construction a des drapeaux de compilation ou d'édition de liens à lui"
    [ "$(valeur CMAKE_CXX_FLAGS_RELEASE)" = "-O3 -DNDEBUG" ] \
        || signaler "$construction n'a pas les drapeaux Release de CMake (-O3 -DNDEBUG)"
    [ "$echec" = 0 ] || exit 1
    cmake --build "$construction" --target tavelune documents_du_paquet >/dev/null
fi
(cd "$construction" && cpack >/dev/null)
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$construction/CPackConfig.cmake")"
deb="$construction/tavelune_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "Paquet introuvable : $deb" >&2; exit 1; }

echo "== $(basename "$deb") : $(stat -c %s "$deb") octets"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || signaler "version du paquet différente de celle du projet ($version)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
noms="$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')"
doubles="$(sort <<<"$noms" | uniq -d)"
[ -z "$doubles" ] || signaler "dépendances nommées plusieurs fois : $doubles"
for p in $(paquets_pour paquet); do
    grep -qx "$p" <<<"$noms" || signaler "dépendance manquante : $p"
done

echo "== lintian"
sortie="$(lintian --display-info --fail-on error,warning "$deb" 2>&1)" || signaler "lintian"
printf '%s\n' "$sortie"
grep -q '^[EW]: ' <<<"$sortie" && signaler "lintian signale des erreurs ou des avertissements"

contenu="$(mktemp -d)"
trap 'rm -rf "$contenu"' EXIT
dpkg-deb -x "$deb" "$contenu"

echo "== appstreamcli validate"
metainfo=("$contenu"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || signaler "pas de fichier AppStream dans usr/share/metainfo"
sortie="$(appstreamcli validate --no-net --pedantic "${metainfo[@]}" 2>&1)" || signaler "appstreamcli validate"
# The whole tree too: the metadata against the desktop entry and the icons.
sortie+=$'\n'"$(appstreamcli validate-tree --no-net --pedantic "$contenu" 2>&1)" || signaler "appstreamcli validate-tree"
printf '%s\n' "$sortie"
grep -q '^[EW]: ' <<<"$sortie" && signaler "appstreamcli signale des erreurs ou des avertissements"

echo "== desktop-file-validate"
entrees=("$contenu"/usr/share/applications/*.desktop)
[ -f "${entrees[0]}" ] || signaler "pas d'entrée de menu dans usr/share/applications"
for e in "${entrees[@]}"; do
    # The AppStream file is named after the desktop entry's id.
    [ -f "$contenu/usr/share/metainfo/$(basename "$e" .desktop).metainfo.xml" ] \
        || signaler "pas de fichier AppStream au nom de $(basename "$e")"
done
sortie="$(desktop-file-validate "${entrees[@]}" 2>&1)" || signaler "desktop-file-validate"
printf '%s\n' "${sortie:-(rien à signaler)}"
[ -z "$sortie" ] || signaler "desktop-file-validate signale quelque chose"

exit "$echec"
