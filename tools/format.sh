#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ file git knows of with the .clang-format at the root.
#   tools/format.sh           rewrites the files in place
#   tools/format.sh --check   changes nothing; fails and names each file
#                             that is not formatted
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$racine"
outil="${CLANG_FORMAT:-clang-format}"
command -v "$outil" >/dev/null || { echo "clang-format est introuvable : installez le paquet clang-format." >&2; exit 1; }
mapfile -t fichiers < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h')
[ ${#fichiers[@]} -gt 0 ] || { echo "Aucun fichier C++ trouvé sous $racine." >&2; exit 1; }
if [ "${1:-}" = "--check" ]; then
    "$outil" --dry-run --Werror "${fichiers[@]}"
    echo "Mise en forme vérifiée : ${#fichiers[@]} fichiers."
else
    "$outil" -i "${fichiers[@]}"
fi
