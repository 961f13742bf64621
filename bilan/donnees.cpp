// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilan/donnees.h"

#include "players/fichierresultats.h"
#include "players/format.h"
#include "players/noms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace bilan {

namespace {

// A damaged line quoted in a French sentence: a file of several megabytes
// must not make a row of as many.
QString extrait(const QString &texte)
{
    // The length counts UTF-16 units and the ellipsis comes on top: a text of 40 units is quoted
    // whole, one of 41 becomes its first 40 plus "…".
    constexpr qsizetype longueurMax = 40;
    return texte.size() <= longueurMax ? texte : texte.left(longueurMax) + QStringLiteral("…");
}

} // namespace

std::optional<Partie> Fiche::derniere() const
{
    if (parties.isEmpty())
        return std::nullopt;
    return parties.last();
}

// The first game enters through the empty optional, so a pupil whose best game scored 0 gets 0,
// while a pupil with no game gets no value.
std::optional<int> Fiche::meilleurScore() const
{
    std::optional<int> meilleur;
    for (const Partie &p : parties) {
        if (!meilleur || p.points > *meilleur)
            meilleur = p.points;
    }
    return meilleur;
}

int Fiche::reussies() const
{
    return int(std::count_if(parties.begin(), parties.end(), [](const Partie &p) { return p.reussie(); }));
}

bool Fiche::aBesoinDAide() const
{
    if (parties.isEmpty())
        return false;
    const int niveauEnCours = parties.last().niveau;
    int serie = 0;
    for (qsizetype i = parties.size() - 1; i >= 0; --i) {
        if (parties[i].niveau != niveauEnCours || parties[i].reussie())
            break;
        ++serie;
    }
    return serie >= partiesSansReussiteAvantAide;
}

QString Fiche::remarque() const
{
    if (!lisible())
        return probleme;
    if (lignesIgnorees == 1)
        return QStringLiteral("1 ligne qui n'est pas un résultat a été ignorée.");
    if (lignesIgnorees > 1)
        return QStringLiteral("%1 lignes qui ne sont pas des résultats ont été ignorées.").arg(lignesIgnorees);
    return {};
}

Fiche analyserFichier(const QString &nom, const QByteArray &contenu)
{
    Fiche fiche;
    fiche.nom = nom;
    const resultats::Contenu lu = resultats::decouper(contenu);
    // Tested before the level itself, because the next branch dereferences this line to quote it.
    // Both early returns leave niveau at 0 and parties empty.
    if (!lu.ligneNiveau) {
        fiche.etat = EtatFiche::Abime;
        fiche.probleme = QStringLiteral("Fichier abîmé : la ligne du niveau (deuxième ligne) manque.");
        return fiche;
    }
    if (!lu.niveau) {
        fiche.etat = EtatFiche::Abime;
        fiche.probleme =
            QStringLiteral("Fichier abîmé : la deuxième ligne (« %1 ») devrait donner le niveau en chiffres.")
                .arg(extrait(*lu.ligneNiveau));
        return fiche;
    }
    fiche.niveau = *lu.niveau;
    // The heading is accepted only as the first line of the body; further down it counts as
    // ignored, like other text that is no game. Blank lines are not counted. A heading, "abc", a
    // blank line and one game give one game and one ignored line.
    for (qsizetype i = 0; i < lu.corps.size(); ++i) {
        const QString ligne = QString::fromUtf8(lu.corps[i]);
        if (const auto partie = resultats::lireLigne(ligne))
            fiche.parties.append(Partie{partie->niveau, partie->points});
        else if (!(i == 0 && ligne == QStringView(format::enteteResultats)) && !ligne.trimmed().isEmpty())
            ++fiche.lignesIgnorees;
    }
    return fiche;
}

Fiche lireFiche(const QString &dossier, const QString &nom)
{
    const QString chemin = QDir(dossier).filePath(nom);
    const QFileInfo info(chemin);
    QFile fichier(chemin);
    // ReadOnly: no lock is taken and nothing can be written, so a pupil
    // playing on another computer of a shared folder is never disturbed.
    if (!fichier.open(QIODevice::ReadOnly)) {
        Fiche fiche;
        fiche.nom = nom;
        fiche.etat = EtatFiche::Illisible;
        // Asked only once opening has failed, to tell a file that is there but refused from one
        // that is gone.
        fiche.probleme = info.exists() ? QStringLiteral("Fichier illisible : la lecture en est refusée.")
                                       : QStringLiteral("Fichier disparu pendant la lecture du dossier.");
        return fiche;
    }
    // What the file holds now; lines added while it is read wait for the
    // next overview.
    const QByteArray contenu = fichier.read(fichier.size());
    Fiche fiche = analyserFichier(nom, contenu);
    fiche.modification = info.lastModified();
    return fiche;
}

int Bilan::illisibles() const
{
    return int(std::count_if(eleves.begin(), eleves.end(), [](const Fiche &f) { return !f.lisible(); }));
}

Bilan lireBilan(const QString &dossier)
{
    Bilan bilan;
    bilan.dossier = QDir(dossier).absolutePath();
    bilan.date = QDateTime::currentDateTime();
    const QStringList noms = noms::listerInscrits(dossier);
    bilan.eleves.reserve(noms.size());
    for (const QString &nom : noms) {
        Fiche fiche = lireFiche(dossier, nom);
        // Only readable pupils enter the counts, so parNiveau and horsNiveaux together add up to
        // eleves.size() minus illisibles(). Level 1 goes to index 0 and level 24 to index 23;
        // levels 0 and 25 go to horsNiveaux.
        if (fiche.lisible()) {
            if (fiche.niveau >= 1 && fiche.niveau <= niveauxAffiches)
                ++bilan.parNiveau[std::size_t(fiche.niveau - 1)];
            else
                ++bilan.horsNiveaux;
            if (fiche.aBesoinDAide())
                bilan.aAider.append(nom);
        }
        // Stays last in the loop: after the move, fiche no longer holds the data the tests above
        // read.
        bilan.eleves.append(std::move(fiche));
    }
    bilan.erreurs = lireErreurs(dossier, noms);
    return bilan;
}

} // namespace bilan
