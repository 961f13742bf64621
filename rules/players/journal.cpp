// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/journal.h"

#include <algorithm>
#include <array>

namespace journal {

namespace {

// Moving the date to a fixed offset makes Qt::ISODate print that offset; a plain local time would
// be written without one. This form has no milliseconds, so a date read back is cut to the second.
QString isoAvecDecalage(const QDateTime &d) { return d.toOffsetFromUtc(d.offsetFromUtc()).toString(Qt::ISODate); }

// Each tab, CR or LF becomes one space, a CR LF therefore two, so free text can neither add a
// field nor end the line early.
QString propre(QString texte)
{
    for (QChar &c : texte) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return texte;
}

// The whole lines of a content, their ends taken off; what follows the
// last LF (an append cut short) is no line.
QList<QByteArray> lignesEntieres(const QByteArray &contenu)
{
    QList<QByteArray> lignes = contenu.split('\n');
    // split gives at least one piece, even for empty content, so there is one to remove: the empty
    // text after a final LF, or the unfinished line.
    lignes.removeLast();
    for (QByteArray &ligne : lignes) {
        while (ligne.endsWith('\r'))
            ligne.chop(1);
    }
    return lignes;
}

} // namespace

QString entete()
{
    QStringList noms;
    for (const char16_t *champ : champs)
        noms << QString::fromUtf16(champ);
    return noms.join(separateurChamps);
}

QByteArray ecrireLigne(const Ligne &l)
{
    // The cells stand in the order of `champs`; lireLigne reads them back by position, so the two
    // change together.
    const QStringList cellules{isoAvecDecalage(l.date),
                               isoAvecDecalage(l.partie),
                               QString::number(l.niveau),
                               propre(l.exercice),
                               QString::number(l.nombre),
                               propre(l.reponse),
                               propre(l.boules),
                               QString::number(l.temps),
                               QString::fromUtf16(l.aide ? aideOui : aideNon),
                               propre(l.erreurs.join(QString::fromUtf16(separateurErreurs))),
                               QString::fromUtf16(resultats[std::size_t(l.resultat)])};
    return cellules.join(separateurChamps).toUtf8() + "\r\n";
}

std::optional<Ligne> lireLigne(QStringView texte)
{
    const QList<QStringView> c = texte.split(separateurChamps);
    // Empty cells count in the split, so a line with no beads or no errors still has its 11
    // fields.
    if (c.size() != qsizetype(champs.size()))
        return std::nullopt;
    Ligne l;
    l.date = QDateTime::fromString(c[0].toString(), Qt::ISODate);
    l.partie = QDateTime::fromString(c[1].toString(), Qt::ISODate);
    bool niveau = false;
    bool nombre = false;
    bool temps = false;
    l.niveau = c[2].toInt(&niveau);
    l.exercice = c[3].toString();
    l.nombre = c[4].toInt(&nombre);
    l.reponse = c[5].toString();
    l.boules = c[6].toString();
    l.temps = c[7].toInt(&temps);
    // The header has the right number of fields but is turned away here, since "date" does not
    // parse as a date.
    if (!l.date.isValid() || !l.partie.isValid() || !niveau || !nombre || !temps
        || (c[8] != aideOui && c[8] != aideNon))
        return std::nullopt;
    l.aide = c[8] == aideOui;
    // Splitting an empty text would give a list holding one empty error instead of an empty list.
    if (!c[9].isEmpty())
        l.erreurs = c[9].toString().split(QString::fromUtf16(separateurErreurs));
    const auto r = std::find_if(resultats.begin(), resultats.end(), [&](const char16_t *t) { return c[10] == t; });
    if (r == resultats.end())
        return std::nullopt;
    l.resultat = Resultat(r - resultats.begin());
    return l;
}

QList<Ligne> lire(const QByteArray &contenu)
{
    QList<Ligne> lignes;
    for (const QByteArray &octets : lignesEntieres(contenu)) {
        if (const auto l = lireLigne(QString::fromUtf8(octets)))
            lignes.append(*l);
    }
    return lignes;
}

QString texteDesBoules(const BoulesBoulier &boules)
{
    QStringList tiges;
    for (auto t = boules.rbegin(); t != boules.rend(); ++t)
        tiges << QString::number(t->hautes) + QChar(separateurBoules) + QString::number(t->basses);
    return tiges.join(separateurTiges);
}

QByteArray raccourcir(const QByteArray &contenu, qint64 garder)
{
    const QByteArray debut = entete().toUtf8() + "\r\n";
    const QList<QByteArray> lignes = lignesEntieres(contenu);
    QList<QByteArray> gardees;
    qint64 taille = debut.size();
    // Goes from the newest line back and stops at the first that does not fit, so the lines kept
    // have no gap between them. The header's 79 bytes count too: with `garder` at 300 and lines of
    // 98 bytes plus CR LF, the total goes 179, 279, 379, and two are kept.
    for (qsizetype i = lignes.size() - 1; i >= 0; --i) {
        // A fragment an append left, once ended, and the header are no
        // answer: they go.
        if (!lireLigne(QString::fromUtf8(lignes[i])))
            continue;
        taille += lignes[i].size() + 2;
        if (taille > garder)
            break;
        gardees.prepend(lignes[i]);
    }
    QByteArray resultat = debut;
    for (const QByteArray &l : gardees)
        resultat += l + "\r\n";
    return resultat;
}

QString chemin(const QString &dossierParam, const QString &nom)
{
    // Nothing is put between folder and name, so `dossierParam` must already end with its
    // separator.
    return dossierParam + nom + QString::fromUtf16(extension);
}

} // namespace journal
