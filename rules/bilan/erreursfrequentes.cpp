// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/bilan/erreursfrequentes.h"
#include "rules/libelles.h"
#include "rules/players/erreursjournal.h"
#include "rules/players/format.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace bilan {

namespace {

// An error the diagnosis could not name: it says nothing of what to work
// on, so it comes after every named one, whatever its count.
bool sansNom(const QString &ecrite)
{
    // A phrase erreurDuTexte does not recognise gives an empty optional, and so false here: it is
    // sorted by its count among the named errors.
    const std::optional<Erreur> erreur = journal::erreurDuTexte(ecrite);
    return erreur && erreur->sorte == SorteErreur::Autre;
}

// Most frequent first; equal counts in the order of the names, numbers in
// their order, so the lists read the same every time. Errors with no name
// last.
QList<Compte> trier(const QHash<QString, int> &comptes, bool nombres)
{
    // A QHash gives its entries in no fixed order, so the comparison below has to settle every tie
    // by itself.
    QList<Compte> liste;
    for (auto it = comptes.begin(); it != comptes.end(); ++it)
        liste.append({it.key(), it.value()});
    std::sort(liste.begin(), liste.end(), [nombres](const Compte &a, const Compte &b) {
        // Decides only when exactly one of the two has no name; two unnamed errors go on to the
        // counts like two named ones. With A 2, B 2 and an unnamed error 9, the list reads A, B,
        // then the unnamed one.
        if (!nombres && sansNom(a.quoi) != sansNom(b.quoi))
            return sansNom(b.quoi);
        if (a.fois != b.fois)
            return a.fois > b.fois;
        // As text, "10" would come before "9".
        if (nombres)
            return a.quoi.toInt() < b.quoi.toInt();
        // The texts are keys of one hash, so no two are equal: the order is total, and std::sort
        // not being stable changes nothing.
        return a.quoi < b.quoi;
    });
    return liste;
}

// The first `max` errors as the screens show them; counted and sorted by
// what the journal writes, so a rewording changes neither.
QList<Compte> affichees(const QList<Compte> &erreurs, qsizetype max)
{
    // A copy: the counts kept in ErreursClasse stay in the journal's wording, which sansNom and
    // the class's sums rely on.
    QList<Compte> liste = erreurs.mid(0, max);
    for (Compte &c : liste)
        c.quoi = erreurAffichee(c.quoi);
    return liste;
}

// A semicolon separates the cells in csvDesErreurs, so one left in a text would shift the rest of
// its line by a cell.
QString cellule(QString texte)
{
    // Our own names and numbers: no semicolon, quote or formula start.
    return texte.replace(u';', u',');
}

} // namespace

const ErreursEleve *ErreursClasse::de(const QString &nom) const
{
    // The pointer looks into `eleves`: it holds only as long as that list is neither changed nor
    // destroyed. Null means no entry under exactly this name.
    for (const ErreursEleve &e : eleves) {
        if (e.nom == nom)
            return &e;
    }
    return nullptr;
}

ErreursEleve compterEleve(const QString &nom, const QList<journal::Ligne> &lignes, int parties)
{
    ErreursEleve eleve;
    eleve.nom = nom;
    // The games, newest last, as their lines come.
    QList<QDateTime> vues;
    // The lines with the same `partie` make one game, adjacent or not; its first line gives its
    // place. The lines must come oldest first, since the end of the list is taken as the newest
    // games.
    for (const journal::Ligne &l : lignes) {
        if (!vues.contains(l.partie))
            vues.append(l.partie);
    }
    // With 8 games and `parties` 5 the start is 3, which keeps places 3 to 7; with 3 games, 3 - 5
    // = -2 is raised to 0 and all are kept.
    const QList<QDateTime> gardees = vues.mid(std::max<qsizetype>(0, vues.size() - parties));
    eleve.parties = int(gardees.size());
    eleve.partiesJournal = int(vues.size());
    QHash<QString, int> erreurs;
    QHash<QString, int> manques;
    // A second pass, because which games are kept is known only once every line was seen.
    for (const journal::Ligne &l : lignes) {
        // "La réponse" repeats the abacus of the last wrong answer: not
        // counted again.
        if (l.resultat != journal::Resultat::Faux || !gardees.contains(l.partie))
            continue;
        // operator[] starts a missing entry at 0. A wrong answer given two errors adds 1 to each
        // of them, but 1 in all to its number below.
        for (const QString &e : l.erreurs)
            ++erreurs[e];
        ++manques[QString::number(l.nombre)];
    }
    eleve.erreurs = trier(erreurs, false);
    eleve.manques = trier(manques, true);
    return eleve;
}

ErreursClasse compterClasse(const QList<ErreursEleve> &eleves)
{
    ErreursClasse classe;
    classe.eleves = eleves;
    QHash<QString, int> erreurs;
    QHash<QString, int> manques;
    // Adds up the full lists, not the few errors a row shows: an error that is fourth for many
    // pupils can still come first for the class. Two pupils with 3 and 2 of the same error give 5.
    for (const ErreursEleve &e : eleves) {
        for (const Compte &c : e.erreurs)
            erreurs[c.quoi] += c.fois;
        for (const Compte &c : e.manques)
            manques[c.quoi] += c.fois;
    }
    classe.erreurs = trier(erreurs, false);
    classe.manques = trier(manques, true);
    return classe;
}

QString texteDesComptes(const QList<Compte> &comptes, qsizetype max)
{
    // Does not sort: the first `max` are the most frequent only because the lists come out of
    // trier.
    QStringList textes;
    for (const Compte &c : comptes.mid(0, max))
        textes << QStringLiteral("%1 (%2)").arg(c.quoi).arg(c.fois);
    return textes.join(QStringLiteral(", "));
}

QString erreurAffichee(const QString &ecrite)
{
    const auto erreur = journal::erreurDuTexte(ecrite);
    return erreur ? libelles().erreur(*erreur) : ecrite;
}

QString texteEleve(const ErreursClasse &erreurs, const QString &nom)
{
    const ErreursEleve *e = erreurs.de(nom);
    // Null from de() and an empty error list both end as an empty text, which ligneEleve tests to
    // leave its heading out.
    return e ? texteDesComptes(affichees(e->erreurs, erreursParEleve), erreursParEleve) : QString();
}

QString ligneEleve(const ErreursClasse &erreurs, const QString &nom)
{
    const QString texte = texteEleve(erreurs, nom);
    return texte.isEmpty() ? QString() : QCoreApplication::translate("bilan", "Erreurs fréquentes : ") + texte;
}

QString texteDeLaClasse(const ErreursClasse &erreurs)
{
    if (erreurs.erreurs.isEmpty())
        return {};
    // arg(int) fills %1 first; the two texts then go in together, so a percent sign in the first
    // is not taken for the place of the second.
    return QCoreApplication::translate("bilan",
                                       "Erreurs les plus fréquentes (%1 dernières parties de chaque élève) : %2.\n"
                                       "Nombres les plus souvent manqués : %3.")
        .arg(partiesRegardees)
        .arg(texteDesComptes(affichees(erreurs.erreurs, lignesDeLaClasse), lignesDeLaClasse),
             texteDesComptes(erreurs.manques, lignesDeLaClasse));
}

QByteArray csvDesErreurs(const ErreursClasse &erreurs, QString (*celluleTexte)(const QString &))
{
    if (erreurs.erreurs.isEmpty())
        return {};
    QByteArray csv;
    // An empty list joins to nothing and leaves only the line end: that is how ligne({}) writes
    // the blank lines between the blocks.
    const auto ligne = [&csv](const QStringList &cellules) { csv += cellules.join(u';').toUtf8() + "\r\n"; };
    ligne({});
    ligne({QCoreApplication::translate("bilan", "Erreurs fréquentes (%1 dernières parties)").arg(partiesRegardees),
           QCoreApplication::translate("bilan", "Erreur"), QCoreApplication::translate("bilan", "Fois")});
    // The name is repeated on each error's line; a pupil with no error gets no line.
    for (const ErreursEleve &e : erreurs.eleves) {
        for (const Compte &c : affichees(e.erreurs, erreursParEleve))
            ligne({celluleTexte(e.nom), cellule(c.quoi), QString::number(c.fois)});
    }
    ligne({});
    ligne({QCoreApplication::translate("bilan", "Erreurs les plus fréquentes de la classe"),
           QCoreApplication::translate("bilan", "Fois")});
    for (const Compte &c : affichees(erreurs.erreurs, lignesDeLaClasse))
        ligne({cellule(c.quoi), QString::number(c.fois)});
    ligne({});
    ligne({QCoreApplication::translate("bilan", "Nombres les plus souvent manqués"),
           QCoreApplication::translate("bilan", "Fois")});
    // These are digits written by QString::number in compterEleve, so they need no cellule().
    for (const Compte &c : erreurs.manques.mid(0, lignesDeLaClasse))
        ligne({c.quoi, QString::number(c.fois)});
    return csv;
}

} // namespace bilan
