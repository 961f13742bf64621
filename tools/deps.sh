# SPDX-License-Identifier: GPL-3.0-or-later
# Debian 12 packages the program needs to build, run and be tested, from the
# one list tools/paquets.txt (which the Debian package's dependencies and the
# README's install line follow too). Sourced by tools/run.sh, tools/test.sh
# and the benchmark scripts.

# The packages of tools/paquets.txt marked for one of the given uses.
paquets_pour() {
    local liste
    liste="$(dirname "${BASH_SOURCE[0]}")/paquets.txt"
    [ -r "$liste" ] || { echo "Liste des paquets introuvable : $liste" >&2; return 1; }
    awk -v usages="$*" '
        BEGIN { n = split(usages, u, " "); for (i = 1; i <= n; i++) voulu[u[i]] = 1 }
        /^[[:space:]]*(#|$)/ { next }
        { for (i = 2; i <= NF; i++) if ($i in voulu) { print $1; next } }
    ' "$liste" | tr '\n' ' '
}
TAVELUNE_BUILD_PACKAGES="$(paquets_pour construire paquet)"
TAVELUNE_RUN_PACKAGES="$(paquets_pour paquet lancer)"
TAVELUNE_TEST_PACKAGES="$(paquets_pour tester)"
TAVELUNE_TEST_BUILD_PACKAGES="$(paquets_pour compiler)"
TAVELUNE_BENCH_PACKAGES="$(paquets_pour mesurer)"
TAVELUNE_WINDOWS_PACKAGES="$(paquets_pour windows)"
TAVELUNE_MEDIA_PACKAGES="$(paquets_pour medias)"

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
    # The lists are fetched once per shell: a later call (the test
    # command's packages installed while the program builds) reads them.
    if [ -z "${TAVELUNE_APT_A_JOUR:-}" ]; then
        $sudo apt-get update -qq
        TAVELUNE_APT_A_JOUR=1
    fi
    # What the list names is all that is needed: the packages these merely
    # recommend (a third of the download on a fresh system) are left out.
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
}
