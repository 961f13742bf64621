#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The two Windows installers as a school deploys them, under Wine (the
# prefix and the X server of tools/windows.sh): each installed silently,
# the installed program started from its folder alone (no build folder on
# its library path) until its window shows, then uninstalled silently, the
# pupils' files left where they were.
#   installateurs.sh tavelune-VERSION-win64.exe tavelune-VERSION-win64.msi
set -euo pipefail
nsis="$1" msi="$2"
[ -n "${WINEPREFIX:-}" ] && [ -n "${DISPLAY:-}" ] || { echo "WINEPREFIX et DISPLAY sont à définir" >&2; exit 2; }
echec() {
    echo "ÉCHEC [installateurs] : $*" >&2
    exit 1
}
art="${TAVELUNE_ARTIFACTS:-/tmp}"
dossier="$WINEPREFIX/drive_c/Program Files/Tavelune"
programme="$dossier/bin/tavelune.exe"
eleves="$(mktemp -d /tmp/tavelune-installe.XXXXXX)"
trap 'rm -rf "$eleves"' EXIT

# demarrer NOM: the installed program, alone, until its window shows; a
# screenshot; then it is ended.
demarrer() {
    (cd "$eleves" && env -u WINEPATH wine "C:\\Program Files\\Tavelune\\bin\\tavelune.exe") >"$eleves/$1.log" 2>&1 &
    local pid=$! fenetre="" _
    for _ in $(seq 1 300); do
        fenetre="$(xdotool search --onlyvisible --name '^Tavelune$' 2>/dev/null | head -n 1)" || true
        [ -n "$fenetre" ] && break
        kill -0 "$pid" 2>/dev/null || echec "$1 : le programme installé s'est arrêté : $(cat "$eleves/$1.log")"
        sleep 0.1
    done
    [ -n "$fenetre" ] || echec "$1 : la fenêtre « Tavelune » n'est pas apparue en 30 s"
    sleep 1
    import -window root "$art/windows-$1.png"
    echo "$1 : fenêtre « Tavelune » affichée ($art/windows-$1.png)"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

# A pupil's file that an uninstall must leave.
mkdir -p "$eleves/Eleves/MIRVO"
printf '*_*\r\n3\r\nTes résultats :\r\nNiveau 2 : 23 points.\r\n' >"$eleves/Eleves/MIRVO/Zoé"
eleve="$(cat "$eleves/Eleves/MIRVO/Zoé")"

echo "installateur NSIS : $(basename "$nsis")"
wine "$nsis" /S
[ -f "$programme" ] || echec "NSIS : $programme absent après l'installation"
raccourci="$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Tavelune.lnk' | head -n 1)"
[ -n "$raccourci" ] || echec "NSIS : pas de raccourci « Tavelune » dans le menu Démarrer"
for f in bin/Qt6Core.dll bin/Qt6Widgets.dll bin/qt.conf plugins/platforms/qwindows.dll translations/qtbase_fr.qm \
    LICENSE tavelune.reg Uninstall.exe; do
    [ -f "$dossier/$f" ] || echec "NSIS : $f absent de l'installation"
done
demarrer nsis
# In place (_?=), so the uninstaller ends before the check.
wine "$dossier/Uninstall.exe" /S "_?=C:\\Program Files\\Tavelune"
[ ! -e "$programme" ] || echec "NSIS : le programme est encore là après la désinstallation"
[ -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Tavelune.lnk')" ] ||
    echec "NSIS : le raccourci est resté après la désinstallation"
[ "$(cat "$eleves/Eleves/MIRVO/Zoé")" = "$eleve" ] || echec "NSIS : le fichier de l'élève a changé"
echo "NSIS : installé, démarré, désinstallé"

echo "MSI : $(basename "$msi")"
wine msiexec /i "Z:$msi" /qn
[ -f "$programme" ] || echec "MSI : $programme absent après l'installation"
[ -n "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Tavelune.lnk')" ] ||
    echec "MSI : pas de raccourci « Tavelune » dans le menu Démarrer"
demarrer msi
wine msiexec /x "Z:$msi" /qn
[ ! -e "$programme" ] || echec "MSI : le programme est encore là après la désinstallation"
[ "$(cat "$eleves/Eleves/MIRVO/Zoé")" = "$eleve" ] || echec "MSI : le fichier de l'élève a changé"
echo "MSI : installé, démarré, désinstallé"
