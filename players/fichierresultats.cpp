// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/fichierresultats.h"
#include "players/fichiers.h"
#include "players/format.h"
#include "toolkit/erreurs.h"
#include "toolkit/nombres.h"

#include <QHash>

namespace resultats {

namespace {

// montree masks what this test accepts and tientDansLeMemo refuses it: with two different tests, a
// line altered on display could pass for one held unchanged.
bool structureDuMemo(QChar c)
{
    return c == QChar::ParagraphSeparator || c.unicode() == 0xfdd0 || c.unicode() == 0xfdd1;
}

// The line as the box shows it.
QString montree(const QByteArray &ligne)
{
    // Invalid UTF-8 already becomes U+FFFD here; the loop only has valid characters left to
    // replace.
    QString texte = QString::fromUtf8(ligne);
    for (QChar &c : texte) {
        if (structureDuMemo(c))
            c = QChar::ReplacementCharacter;
    }
    return texte;
}

} // namespace

Fichier lire(const QByteArray &contenu, const QString &chemin)
{
    QList<QByteArray> lignes = fichiers::lireLignesOctets(contenu);
    Fichier f;
    f.ligneNiveau = lignes.size() >= 2 ? QString::fromUtf8(lignes[1]) : QString();
    // The size is tested first: with fewer than two lines there is nothing to parse, and the
    // message says « rien ».
    if (lignes.size() < 2 || !toolkit::essayerLireEntier(f.ligneNiveau, f.niveau))
        throw toolkit::Erreur(QStringLiteral("Le fichier de résultats « %1 » est abîmé : sa deuxième ligne devrait "
                                             "donner le niveau en chiffres, mais elle contient « %2 ».")
                                  .arg(chemin, lignes.size() < 2 ? QStringLiteral("rien") : f.ligneNiveau));
    // corps[0] is now the file's third line; a two-line file leaves an empty body.
    lignes.remove(0, 2);
    f.corps = std::move(lignes);
    return f;
}

QByteArray ecrire(int niveau, const QList<QByteArray> &corps)
{
    QByteArray contenu = QString::fromUtf16(format::marqueur).toUtf8() + "\r\n" + QByteArray::number(niveau) + "\r\n";
    for (const QByteArray &ligne : corps)
        contenu += ligne + "\r\n";
    return contenu;
}

QByteArray ecrire(int niveau, const QList<QByteArray> &corps, const QString &nouvelleLigne)
{
    return ecrire(niveau, corps) + nouvelleLigne.toUtf8() + "\r\n";
}

bool tientDansLeMemo(const QByteArray &ligne)
{
    const QString texte = QString::fromUtf8(ligne);
    // Decoding turns a bad byte into U+FFFD, which encodes differently: FF would come back as EF
    // BF BD.
    if (texte.toUtf8() != ligne)
        return false;
    for (const QChar c : texte) {
        if (structureDuMemo(c))
            return false;
    }
    return true;
}

QString texteDuMemo(const QList<QByteArray> &corps)
{
    QStringList lignes;
    lignes.reserve(corps.size());
    for (const QByteArray &ligne : corps)
        lignes.append(montree(ligne));
    return lignes.join(QLatin1Char('\n'));
}

QStringList lignesDuTexteBrut(const QString &texteBrut)
{
    // split would give one empty line for an empty text; here it gives none, even when the body
    // loaded was a single empty line.
    if (texteBrut.isEmpty())
        return {};
    return texteBrut.split(QChar::ParagraphSeparator);
}

QList<QByteArray> corpsDuMemo(const QStringList &lignesMemo, const QList<QByteArray> &corpsCharge)
{
    // Two loaded lines may show alike: each shown line takes the next one
    // in the order loaded.
    QHash<QString, QList<QByteArray>> originaux;
    for (const QByteArray &ligne : corpsCharge) {
        // Only lines the box alters are entered, under the text shown for them.
        if (!tientDansLeMemo(ligne))
            originaux[montree(ligne)].append(ligne);
    }
    QList<QByteArray> corps;
    corps.reserve(lignesMemo.size());
    for (const QString &ligne : lignesMemo) {
        const auto trouve = originaux.find(ligne);
        if (trouve == originaux.end()) {
            corps.append(ligne.toUtf8());
        } else {
            corps.append(trouve->first());
            // The last original stays, so first() has a line to give even for extra copies: with A
            // and B shown alike, three such lines are written A, B, B.
            if (trouve->size() > 1)
                trouve->removeFirst();
        }
    }
    return corps;
}

} // namespace resultats
