#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The short table at the end of bench/run.sh: for each figure its median,
its spread (min–max) and its ratio to its floor or to its aim.

    tableau.py FOLDER

FOLDER holds the JSON results of the benchmark programs (one file each) and
demarrage.tsv, the rows of bench/startup.sh. Prints the table; exits 1 when
a benchmark reported an error.
"""
import glob
import json
import os
import statistics
import sys

# Aims, in the unit shown: (figure name, aim, "≤" means the figure should not exceed it).
BUTS_MS = {
    "BM_creerLeBoulier": 1.0,
    "BM_afficherNombre": 1.0,
    "BM_clicBoule": 0.1,
    "BM_latenceBien": 30.0,
}
NOMS = {
    "BM_creerLeBoulier": "Reconstruire le boulier",
    "BM_afficherNombre": "afficherNombre",
    "BM_clicBoule": "Clic sur une boule (lecture, compteurs)",
    "BM_imageBoule": "Image de la boule (déjà décodée)",
    "BM_decoderBoule": "Décodage PNG de la boule",
    "BM_latenceBien": "Latence du son « bien »",
    "BM_latenceBienNouvelleConnexion": "Latence de « bien », connexion à chaque son",
}
DIVISEURS = {"ns": 1e6, "us": 1e3, "ms": 1.0, "s": 1e-3}


def nombre(v, chiffres=None):
    if chiffres is None:
        chiffres = 3 if abs(v) < 1 else (2 if abs(v) < 10 else 1)
    return f"{v:.{chiffres}f}".replace(".", ",")


def main():
    dossier = sys.argv[1]
    lignes = []
    erreur = False
    for chemin in sorted(glob.glob(os.path.join(dossier, "*.json"))):
        with open(chemin, encoding="utf-8") as f:
            donnees = json.load(f)
        essais = {}
        for b in donnees.get("benchmarks", []):
            if b.get("error_occurred"):
                print(f"ERREUR dans {b['name']} : {b.get('error_message')}", file=sys.stderr)
                erreur = True
                continue
            if b.get("run_type") != "iteration":
                continue
            essais.setdefault(b["run_name"], []).append(b)
        for nom, runs in essais.items():
            base = nom.split("/")[0]
            if base == "partieNiveau1":
                valeurs = [r["mesure_s"] for r in runs]
                m = statistics.median(valeurs)
                lignes.append((f"Partie au niveau 1 (s), {len(runs)} partie(s)", nombre(m, 2),
                               f"{nombre(min(valeurs), 2)}–{nombre(max(valeurs), 2)}",
                               f"{nombre(m / runs[0]['attendu_s'], 4)} × les {nombre(runs[0]['attendu_s'], 1)} s attendues"))
                continue
            if base == "BM_memoirePropositions":
                valeurs = [r["rapport"] for r in runs]
                m = statistics.median(valeurs)
                rss = statistics.median(r["rss_1000_kio"] for r in runs) / 1024
                lignes.append((f"Mémoire après 1 000 propositions ÷ après 10 ({nombre(rss, 1)} Mio)", nombre(m, 3),
                               f"{nombre(min(valeurs), 3)}–{nombre(max(valeurs), 3)}", "but ≤ 1"))
                continue
            valeurs = [r["real_time"] / DIVISEURS[r["time_unit"]] for r in runs]
            m = statistics.median(valeurs)
            but = BUTS_MS.get(base)
            rapport = f"{nombre(m / but, 2)} × le but ({nombre(but)} ms)" if but else "—"
            # On a machine shared with other work the wall clock counts the
            # waits for a processor too; the processor time tells them apart.
            if not runs[0].get("run_name", "").endswith("manual_time") and "manual_time" not in nom:
                cpu = statistics.median(r["cpu_time"] / DIVISEURS[r["time_unit"]] for r in runs)
                rapport += f" ; processeur {nombre(cpu)} ms" + (f" = {nombre(cpu / but, 2)} × le but" if but else "")
            lignes.append((f"{NOMS.get(nom, nom)} (ms)", nombre(m), f"{nombre(min(valeurs))}–{nombre(max(valeurs))}",
                           rapport))
    tsv = os.path.join(dossier, "demarrage.tsv")
    if os.path.exists(tsv):
        with open(tsv, encoding="utf-8") as f:
            for ligne in f:
                champs = ligne.rstrip("\n").split("\t")
                if len(champs) == 4:
                    lignes.append((champs[0], champs[1].replace(".", ","), champs[2].replace(".", ","),
                                   champs[3].replace(".", ",")))
    entetes = ("Mesure", "Médiane", "Min–max", "Rapport au plancher ou au but")
    largeurs = [max(len(l[i]) for l in lignes + [entetes]) for i in range(4)]
    for l in [entetes] + lignes:
        print("  ".join(c.ljust(largeurs[i]) if i != 1 else c.rjust(largeurs[i]) for i, c in enumerate(l)))
    sys.exit(1 if erreur else 0)


if __name__ == "__main__":
    main()
