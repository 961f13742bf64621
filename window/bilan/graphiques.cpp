// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/bilan/graphiques.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace bilan {

namespace {

// Neighbouring levels get colours far apart, so that a change of level
// shows in a row of bars.
constexpr std::array<QRgb, niveauxAffiches> couleursDesNiveaux{{
    0x4e79a7, 0xf28e2b, 0x59a14f, 0xe15759, 0x76b7b2, 0xedc948, // 1 to 6
    0xb07aa1, 0xff9da7, 0x9c755f, 0x1f77b4, 0xd62728, 0x2ca02c, // 7 to 12
    0x9467bd, 0x8c564b, 0xe377c2, 0x17becf, 0xbcbd22, 0x3b5998, // 13 to 18
    0xff7f0e, 0x006d5b, 0xa0522d, 0x6a3d9a, 0xb15928, 0x33a02c, // 19 to 24
}};

const QColor grisDesAxes(96, 96, 96);
const QColor rougeDuPassage(200, 0, 0);

// At most so many marks on the scale, however big a score read from a file.
constexpr qint64 marquesMax = 8;

struct Echelle {
    qint64 sommet; // the top of the scale, a multiple of `pas`
    qint64 pas;    // between two marks: 5, 10, 20, 50, 100, 200, 500...
};

// The scale of the points: at least up to the line of passing, in steps of
// 5 or 10 for the usual scores, of 1, 2 or 5 times a power of ten beyond.
Echelle echelleDesPoints(const Fiche &fiche)
{
    const qint64 meilleur = fiche.meilleurScore().value_or(0);
    const qint64 haut = std::max<qint64>(meilleur, seuilDePassage + 4);
    qint64 pas = haut > 40 ? 10 : 5;
    for (qint64 puissance = 10; (haut + pas - 1) / pas > marquesMax;) {
        if (pas == puissance)
            pas = 2 * puissance;
        else if (pas == 2 * puissance)
            pas = 5 * puissance;
        else {
            puissance *= 10;
            pas = puissance;
        }
    }
    return {(haut + pas - 1) / pas * pas, pas};
}

void texteAuCentre(QPainter &peintre, const QRectF &zone, const QString &texte)
{
    peintre.drawText(zone, Qt::AlignCenter | Qt::TextWordWrap, texte);
}

} // namespace

QColor couleurDuNiveau(int niveau)
{
    if (niveau == niveauToutReussi)
        return QColor(0xd4, 0xa0, 0x17); // gold: every level passed
    if (niveau < 1 || niveau > niveauxAffiches)
        return QColor(150, 150, 150);
    return QColor::fromRgb(couleursDesNiveaux[std::size_t(niveau - 1)]);
}

void peindreRepartition(QPainter &peintre, const QRectF &zone, const Bilan &bilan)
{
    peintre.save();
    const QFontMetricsF mesure(peintre.font());
    const qreal ligne = mesure.height();
    // Room under the bars for the level numbers and above for the counts.
    const QRectF barres = zone.adjusted(0, ligne * 1.2, 0, -ligne * 1.3);
    // The levels 1 to 24, then the pupils who passed them all.
    constexpr int barresMax = niveauxAffiches + 1;
    std::array<int, barresMax> compte{};
    std::copy(bilan.parNiveau.begin(), bilan.parNiveau.end(), compte.begin());
    compte.back() = bilan.toutReussi;
    const int plusGrand = std::max(1, *std::max_element(compte.begin(), compte.end()));
    const qreal pas = barres.width() / barresMax;
    peintre.setPen(grisDesAxes);
    peintre.drawLine(QPointF(barres.left(), barres.bottom()), QPointF(barres.right(), barres.bottom()));
    for (int n = 1; n <= barresMax; ++n) {
        const int eleves = compte[std::size_t(n - 1)];
        const qreal x = barres.left() + (n - 1) * pas;
        const qreal hauteur = barres.height() * eleves / plusGrand;
        if (eleves > 0) {
            peintre.fillRect(QRectF(x + pas * 0.15, barres.bottom() - hauteur, pas * 0.7, hauteur), couleurDuNiveau(n));
            peintre.setPen(Qt::black);
            peintre.drawText(QRectF(x - pas, barres.bottom() - hauteur - ligne * 1.1, pas * 3, ligne), Qt::AlignCenter,
                             QLocale().toString(eleves));
        }
        peintre.setPen(grisDesAxes);
        peintre.drawText(QRectF(x - pas, barres.bottom() + ligne * 0.15, pas * 3, ligne), Qt::AlignCenter,
                         n == niveauToutReussi ? QCoreApplication::translate("bilan", "tous") : QString::number(n));
    }
    peintre.restore();
}

void peindreProgression(QPainter &peintre, const QRectF &zone, const Fiche &fiche)
{
    peintre.save();
    peintre.setPen(Qt::black);
    if (!fiche.lisible()) {
        texteAuCentre(peintre, zone, fiche.probleme);
        peintre.restore();
        return;
    }
    if (fiche.parties.isEmpty()) {
        texteAuCentre(peintre, zone, QCoreApplication::translate("bilan", "Aucune partie enregistrée."));
        peintre.restore();
        return;
    }

    const QFontMetricsF mesure(peintre.font());
    const qreal ligne = mesure.height();
    const Echelle echelle = echelleDesPoints(fiche);
    const qint64 sommet = echelle.sommet;
    // Room on the left for the scale, above for the names of the levels.
    const qreal largeurEchelle = mesure.horizontalAdvance(QString::number(sommet)) + ligne * 0.5;
    // Past what bars of a readable width allow, the last games only, and
    // how many came before on a line of its own above them.
    const qsizetype total = fiche.parties.size();
    const qsizetype debut = premierePartieMontree(total, zone.width() - largeurEchelle - ligne * 0.3, ligne);
    const QRectF barres = zone.adjusted(largeurEchelle, ligne * (debut > 0 ? 3.4 : 2.3), -ligne * 0.3, -ligne * 0.3);
    const auto yDe = [&](qint64 points) { return barres.bottom() - barres.height() * qreal(points) / qreal(sommet); };

    // The scale, at most marquesMax marks.
    peintre.setPen(grisDesAxes);
    for (qint64 p = 0; p <= sommet; p += echelle.pas) {
        peintre.drawText(QRectF(zone.left(), yDe(p) - ligne / 2, largeurEchelle - ligne * 0.25, ligne),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(p));
        peintre.drawLine(QPointF(barres.left() - ligne * 0.15, yDe(p)), QPointF(barres.left(), yDe(p)));
    }
    peintre.drawLine(barres.bottomLeft(), barres.topLeft());
    peintre.drawLine(barres.bottomLeft(), barres.bottomRight());

    // One bar a game. With many games the bars touch; a gap only when
    // there is room for it.
    const qsizetype n = total - debut;
    if (debut > 0) {
        peintre.setPen(grisDesAxes);
        peintre.drawText(
            QRectF(barres.left(), zone.top() + ligne * 2.1, barres.width(), ligne), Qt::AlignLeft | Qt::AlignVCenter,
            QCoreApplication::translate("bilan", "← %Ln partie(s) avant, non montrée(s) ici", nullptr, int(debut)));
    }
    // A few games keep bars of a bar's width, not the whole chart's.
    const qreal pas = std::min(barres.width() / qreal(n), ligne * 3);
    const qreal ecart = pas >= 4 ? pas * 0.2 : 0;
    // The names of the levels on two rows above the bars, each put where
    // it does not run over the last one of its row.
    std::array<qreal, 2> finDuDernierNom{barres.left() - 1, barres.left() - 1};
    int niveauPrecedent = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const Partie &partie = fiche.parties[debut + i];
        const qreal x = barres.left() + qreal(i) * pas;
        const qreal haut = yDe(std::min<qint64>(partie.points, sommet));
        peintre.fillRect(QRectF(x + ecart / 2, haut, pas - ecart, barres.bottom() - haut),
                         couleurDuNiveau(partie.niveau));
        if (i == 0 || partie.niveau != niveauPrecedent) {
            peintre.setPen(QPen(grisDesAxes, 0, Qt::DotLine));
            peintre.drawLine(QPointF(x, barres.top() - ligne * 0.2), QPointF(x, barres.bottom()));
            const QString nom = QCoreApplication::translate("bilan", "Niveau %1").arg(partie.niveau);
            const qreal largeur = mesure.horizontalAdvance(nom);
            for (std::size_t rang = 0; rang < finDuDernierNom.size(); ++rang) {
                if (x > finDuDernierNom[rang] && x + largeur <= zone.right()) {
                    peintre.setPen(couleurDuNiveau(partie.niveau).darker(130));
                    peintre.drawText(QRectF(x + 2, zone.top() + qreal(rang) * ligne, largeur + 2, ligne),
                                     Qt::AlignLeft | Qt::AlignVCenter, nom);
                    finDuDernierNom[rang] = x + largeur + ligne * 0.5;
                    break;
                }
            }
            niveauPrecedent = partie.niveau;
        }
    }

    // The line of passing: more than 20 points, so the bar must reach 21.
    const qreal yPassage = yDe(seuilDePassage + 1);
    peintre.setPen(QPen(rougeDuPassage, std::max<qreal>(1, ligne / 10), Qt::DashLine));
    peintre.drawLine(QPointF(barres.left(), yPassage), QPointF(barres.right(), yPassage));
    peintre.setPen(rougeDuPassage);
    const QString legende = QCoreApplication::translate("bilan", "passage au niveau suivant");
    peintre.drawText(QRectF(barres.right() - mesure.horizontalAdvance(legende) - ligne * 0.6, yPassage - ligne * 1.05,
                            mesure.horizontalAdvance(legende) + ligne * 0.5, ligne),
                     Qt::AlignRight | Qt::AlignVCenter, legende);
    peintre.restore();
}

qsizetype premierePartieMontree(qsizetype parties, qreal largeur, qreal ligne)
{
    // A bar a third of a line wide at least: a score stays readable.
    const auto montrables = std::max<qsizetype>(1, qsizetype(largeur / std::max<qreal>(1, ligne / 3)));
    return std::max<qsizetype>(0, parties - montrables);
}

} // namespace bilan
