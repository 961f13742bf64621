// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/attente.h"
#include "rules/players/lignes.h"
#include "rules/players/noms.h"
#include "rules/players/parametres.h"

#include <QStringList>

namespace attente {

// Turns ended games into tab-separated lines and back. The reader judges each line on its own, so
// a refused one does not cost the others.
QByteArray ecrire(const std::vector<ResultatPartie> &parties)
{
    QStringList lignes;
    for (const ResultatPartie &r : parties) {
        QStringList champs{r.eleve, QString::number(r.niveauJoue), QString::number(r.points),
                           QString::number(r.niveauSuivant)};
        // The field is left out at the normal pace: the reader tells the two forms apart by their
        // count, four or five.
        if (r.rythme != Rythme::Normal)
            champs << parametrage::valeurDuRythme(r.rythme);
        lignes.append(champs.join(separateur));
    }
    return fichiers::ecrireLignes(lignes);
}

std::vector<ResultatPartie> lire(const QByteArray &contenu)
{
    std::vector<ResultatPartie> parties;
    for (const QString &ligne : fichiers::lireLignes(contenu)) {
        const QStringList champs = ligne.split(separateur);
        if (champs.size() != 4 && champs.size() != 5)
            continue;
        // toInt gives 0 on failure, so these flags tell a real score of 0 from an unreadable
        // field.
        bool ok[3] = {};
        ResultatPartie r{champs[0], champs[1].toInt(&ok[0]), champs[2].toInt(&ok[1]), champs[3].toInt(&ok[2])};
        if (champs.size() == 5) {
            const std::optional<Rythme> rythme = parametrage::rythmeDeValeur(champs[4]);
            // An unknown pace drops the whole game instead of passing it off as normal.
            if (!rythme)
                continue;
            r.rythme = *rythme;
        }
        if (ok[0] && ok[1] && ok[2] && noms::nomDeFichierSur(r.eleve))
            parties.push_back(r);
    }
    return parties;
}

} // namespace attente
