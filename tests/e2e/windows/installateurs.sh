#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The two Windows installers as a school deploys them, under Wine (the
# prefix and the X server of tools/windows.sh): each installed silently,
# the installed program started from its folder alone (no build folder on
# its library path) until its window shows, then uninstalled silently, the
# pupils' files left where they were. The program is started as the Start
# menu's shortcut starts it, in its installation folder: its class is then
# the user's Documents\Tavelune, never a folder of Program Files.
#   installateurs.sh tavelune-VERSION-win64.exe tavelune-VERSION-win64.msi
set -euo pipefail
nsis="$(realpath "$1")" msi="$(realpath "$2")"
[ -n "${WINEPREFIX:-}" ] && [ -n "${DISPLAY:-}" ] || { echo "WINEPREFIX et DISPLAY sont à définir" >&2; exit 2; }
echec() {
    echo "ÉCHEC [installateurs] : $*" >&2
    exit 1
}
art="${TAVELUNE_ARTIFACTS:-/tmp}"
dossier="$WINEPREFIX/drive_c/Program Files/Tavelune"
programme="$dossier/bin/tavelune.exe"
journaux="$(mktemp -d /tmp/tavelune-installe.XXXXXX)"
trap 'rm -rf "$journaux"' EXIT
# The user's Documents folder, where Wine puts it (a link to a host folder).
documents="$(readlink -f "$WINEPREFIX/drive_c/users/$(id -un)/Documents")"
classe="$documents/Tavelune/Eleves/MIRVO"

# demarrer NOM: the installed program, alone, until its window shows; a
# screenshot; then it is ended.
demarrer() {
    (cd "$dossier" && env -u WINEPATH wine "C:\\Program Files\\Tavelune\\bin\\tavelune.exe") >"$journaux/$1.log" 2>&1 &
    local pid=$! fenetre="" _
    for _ in $(seq 1 300); do
        fenetre="$(xdotool search --onlyvisible --name '^Tavelune$' 2>/dev/null | head -n 1)" || true
        [ -n "$fenetre" ] && break
        kill -0 "$pid" 2>/dev/null || echec "$1 : le programme installé s'est arrêté : $(cat "$journaux/$1.log")"
        sleep 0.1
    done
    [ -n "$fenetre" ] || echec "$1 : la fenêtre « Tavelune » n'est pas apparue en 30 s"
    sleep 1
    import -window root "$art/windows-$1.png"
    echo "$1 : fenêtre « Tavelune » affichée ($art/windows-$1.png)"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [ ! -e "$dossier/Eleves" ] || echec "$1 : le programme a fait sa classe dans Program Files"
}

[ ! -e "$documents/Tavelune" ] || echec "$documents/Tavelune existe déjà : ce n'est pas le préfixe Wine d'un test"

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
[ -d "$classe" ] || echec "NSIS : la classe n'a pas été faite dans Documents\\Tavelune"
# A pupil's file that an uninstall must leave.
printf '*_*\r\n3\r\nTes résultats :\r\nNiveau 2 : 23 points.\r\n' >"$classe/Zoé"
eleve="$(cat "$classe/Zoé")"
wine "$dossier/Uninstall.exe" /S
# The uninstaller copies itself elsewhere and works from there once the
# first one has ended: its work is over when the program has gone.
partis() { [ ! -e "$programme" ] && [ ! -e "$dossier/Uninstall.exe" ]; }
for _ in $(seq 1 600); do partis && break; sleep 0.1; done
partis || echec "NSIS : le programme est encore là 60 s après la désinstallation"
[ -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Tavelune.lnk')" ] ||
    echec "NSIS : le raccourci est resté après la désinstallation"
[ "$(cat "$classe/Zoé")" = "$eleve" ] || echec "NSIS : le fichier de l'élève a changé"
echo "NSIS : installé, démarré, désinstallé"

echo "MSI : $(basename "$msi")"
wine msiexec /i "Z:$msi" /qn
[ -f "$programme" ] || echec "MSI : $programme absent après l'installation"
[ -n "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Tavelune.lnk')" ] ||
    echec "MSI : pas de raccourci « Tavelune » dans le menu Démarrer"
demarrer msi
wine msiexec /x "Z:$msi" /qn
[ ! -e "$programme" ] || echec "MSI : le programme est encore là après la désinstallation"
[ "$(cat "$classe/Zoé")" = "$eleve" ] || echec "MSI : le fichier de l'élève a changé"
echo "MSI : installé, démarré, désinstallé"
