#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, run as its own command runs it, for a test that reads its words.

    orca_prive.py JOURNAL [ORCA ARGUMENTS...]
        Starts Orca with --debug-file JOURNAL and the arguments given. The
        journal is written line by line, so a test sees each utterance
        ("SPEECH OUTPUT: '...'") as soon as Orca speaks it; Orca's command
        writes it by blocks. Run through Python, and kept from renaming
        itself, this Orca is no process named "orca", which Orca's own check
        for another screen reader of the same user would count: two
        scenarios, each with its own buses, listen side by side.
"""
import builtins
import os
import runpy
import shutil
import sys
import types


def main():
    journal = os.path.abspath(sys.argv[1])
    ouvrir = builtins.open

    def ouvrir_ligne_a_ligne(fichier, mode="r", *args, **kwargs):
        if isinstance(fichier, str) and os.path.abspath(fichier) == journal and "w" in mode:
            kwargs["buffering"] = 1
        return ouvrir(fichier, mode, *args, **kwargs)

    builtins.open = ouvrir_ligne_a_ligne
    # Orca names its process "orca" through this module when it has it.
    sys.modules["setproctitle"] = types.SimpleNamespace(setproctitle=lambda nom: None)
    orca = shutil.which("orca")
    if not orca:
        sys.exit("orca introuvable")
    sys.argv = [orca, "--debug-file", journal] + sys.argv[2:]
    runpy.run_path(orca, run_name="__main__")


if __name__ == "__main__":
    main()
