// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/fichierresultats.h"
#include "rules/erreur.h"
#include "rules/libelles.h"
#include "rules/nombres.h"
#include "rules/players/format.h"
#include "rules/players/lignes.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <iterator>

#include <algorithm>

namespace resultats {

namespace {

// A number of at most 9 digits fits an int: reading one never overflows.
constexpr qsizetype chiffresMax = 9;

// A whole number of 1 to chiffresMax digits at `i`, moving `i` past it.
bool lireChiffres(QStringView ligne, qsizetype &i, int &valeur)
{
    const qsizetype debut = i;
    int n = 0;
    while (i < ligne.size() && i - debut < chiffresMax && ligne[i] >= u'0' && ligne[i] <= u'9') {
        n = n * 10 + (ligne[i].unicode() - u'0');
        ++i;
    }
    if (i == debut || (i < ligne.size() && ligne[i] >= u'0' && ligne[i] <= u'9'))
        return false;
    valeur = n;
    return true;
}

bool lireTexte(QStringView ligne, qsizetype &i, QStringView attendu)
{
    if (ligne.mid(i).startsWith(attendu)) {
        i += attendu.size();
        return true;
    }
    return false;
}

bool structureDuMemo(QChar c)
{
    return c == QChar::ParagraphSeparator || c.unicode() == 0xfdd0 || c.unicode() == 0xfdd1;
}

// The line as the box shows it: the header and each results line exactly
// as the program writes them in the words installed (Libelles), any other
// line as it is, a character the box cannot hold shown as U+FFFD.
QString montree(const QByteArray &ligne)
{
    QString texte = QString::fromUtf8(ligne);
    if (texte == QStringView(format::enteteResultats))
        return libelles().enteteDesResultats();
    if (const std::optional<LigneResultats> lu = lireLigne(texte);
        lu && ecrireLigne(lu->niveau, lu->points, lu->rythme) == texte)
        return libelles().ligneDeResultats(*lu);
    for (QChar &c : texte) {
        if (structureDuMemo(c))
            c = QChar::ReplacementCharacter;
    }
    return texte;
}

} // namespace

Contenu decouper(const QByteArray &contenu)
{
    QList<QByteArray> lignes = fichiers::lireLignesOctets(contenu);
    Contenu c;
    if (lignes.size() < 2)
        return c;
    c.ligneNiveau = QString::fromUtf8(lignes[1]);
    c.niveau = lireNiveau(*c.ligneNiveau);
    lignes.remove(0, 2);
    c.corps = std::move(lignes);
    return c;
}

std::optional<int> lireNiveau(const QString &ligne)
{
    if (int niveau = 0; toolkit::essayerLireEntier(ligne, niveau))
        return niveau;
    return std::nullopt;
}

Decoupeur::Decoupeur(qsizetype longueurMax, Rappel rappel) : longueurMax_(longueurMax), rappel_(std::move(rappel))
{
    ligne_.reserve(longueurMax_);
}

void Decoupeur::ajouter(QByteArrayView morceau)
{
    // CR, LF and CR LF each end a line, as lireLignesOctets splits them; a
    // CR LF may straddle two pieces.
    const char *p = morceau.data();
    const char *const fin = p + morceau.size();
    while (p < fin) {
        if (apresCR_) {
            apresCR_ = false;
            if (*p == '\n') {
                ++p;
                continue;
            }
        }
        const char *q = p;
        while (q < fin && *q != '\n' && *q != '\r')
            ++q;
        const qsizetype place = std::max<qsizetype>(0, longueurMax_ - ligne_.size());
        ligne_.append(p, std::min<qsizetype>(q - p, place));
        coupee_ = coupee_ || q - p > place;
        if (q == fin)
            return;
        rappel_(ligne_, coupee_);
        ligne_.resize(0);
        coupee_ = false;
        apresCR_ = *q == '\r';
        p = q + 1;
    }
}

void Decoupeur::finir()
{
    if (!ligne_.isEmpty() || coupee_)
        rappel_(ligne_, coupee_);
    ligne_.resize(0);
    coupee_ = false;
}

Fichier lire(const QByteArray &contenu, const QString &chemin)
{
    Contenu c = decouper(contenu);
    if (!c.niveau)
        throw toolkit::Erreur(
            QCoreApplication::translate("fichierresultats",
                                        "Le fichier de résultats « %1 » est abîmé : sa deuxième ligne devrait "
                                        "donner le niveau en chiffres, mais elle contient « %2 ».")
                .arg(chemin, c.ligneNiveau.value_or(QCoreApplication::translate("fichierresultats", "rien"))));
    return Fichier{*c.ligneNiveau, *c.niveau, std::move(c.corps)};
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

QString ecrireLigne(int niveau, int points, Rythme rythme)
{
    QString ligne;
    ligne.append(avantNiveau).append(QString::number(niveau)).append(avantPoints);
    ligne.append(QString::number(points)).append(apresPoints);
    for (const RythmeEcrit &r : rythmesEcrits) {
        if (r.rythme == rythme)
            ligne.append(avantRythme).append(r.texte).append(apresRythme);
    }
    ligne.append(point);
    return ligne;
}

std::optional<LigneResultats> lireLigne(QStringView ligne)
{
    LigneResultats lu;
    qsizetype i = 0;
    if (!(lireTexte(ligne, i, avantNiveau) && lireChiffres(ligne, i, lu.niveau) && lireTexte(ligne, i, avantPoints)
          && lireChiffres(ligne, i, lu.points) && lireTexte(ligne, i, apresPoints)))
        return std::nullopt;
    if (lireTexte(ligne, i, avantRythme)) {
        const auto ecrit = std::find_if(std::begin(rythmesEcrits), std::end(rythmesEcrits),
                                        [&](const RythmeEcrit &r) { return ligne.mid(i).startsWith(r.texte); });
        if (ecrit == std::end(rythmesEcrits) || !lireTexte(ligne, i, ecrit->texte))
            return std::nullopt;
        lu.rythme = ecrit->rythme;
        if (!lireTexte(ligne, i, apresRythme))
            return std::nullopt;
    }
    if (lireTexte(ligne, i, point) && i == ligne.size())
        return lu;
    return std::nullopt;
}

bool tientDansLeMemo(const QByteArray &ligne)
{
    const QString texte = QString::fromUtf8(ligne);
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
    if (texteBrut.isEmpty())
        return {};
    return texteBrut.split(QChar::ParagraphSeparator);
}

QList<QByteArray> corpsDuMemo(const QStringList &lignesMemo, const QList<QByteArray> &corpsCharge)
{
    // Each line of the box stands for the next loaded line that shows as
    // it does, in the order loaded: a box left as shown gives back the body
    // loaded, byte for byte, the lines shown in other words or with a
    // character the box cannot hold included. A line shown more often than
    // loaded (typed, or copied in the box) is written as it reads, never as
    // one more game; unless the last such loaded line is one the box cannot
    // hold, which is written again as loaded, never through the box.
    struct Charges {
        QList<QByteArray> lignes;
        qsizetype suivante = 0;
    };
    QHash<QString, Charges> parVue;
    for (const QByteArray &ligne : corpsCharge)
        parVue[montree(ligne)].lignes.append(ligne);
    QList<QByteArray> corps;
    corps.reserve(lignesMemo.size());
    for (const QString &ligne : lignesMemo) {
        const auto trouve = parVue.find(ligne);
        if (trouve == parVue.end())
            corps.append(ligne.toUtf8());
        else if (trouve->suivante < trouve->lignes.size())
            corps.append(trouve->lignes[trouve->suivante++]);
        else if (!tientDansLeMemo(trouve->lignes.constLast()))
            corps.append(trouve->lignes.constLast());
        else
            corps.append(ligne.toUtf8());
    }
    return corps;
}

} // namespace resultats
