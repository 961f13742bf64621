// SPDX-License-Identifier: GPL-3.0-or-later
#include "bilan/export.h"

#include "bilan/dessin.h"
#include "bilan/tableau.h"
#include "players/fichiers.h"
#include "toolkit/erreurs.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace bilan {

// --- CSV --------------------------------------------------------------------

QString celluleCsv(const QString &texte)
{
    QString cellule = texte;
    if (!cellule.isEmpty()
        && (cellule[0] == u'=' || cellule[0] == u'+' || cellule[0] == u'-' || cellule[0] == u'@' || cellule[0] == u'\t'
            || cellule[0] == u'\r'))
        cellule.prepend(QLatin1Char('\''));
    if (cellule.contains(QLatin1Char(';')) || cellule.contains(QLatin1Char('"')) || cellule.contains(QLatin1Char('\n'))
        || cellule.contains(QLatin1Char('\r'))) {
        cellule.replace(QLatin1String("\""), QLatin1String("\"\""));
        cellule = QLatin1Char('"') + cellule + QLatin1Char('"');
    }
    return cellule;
}

QByteArray contenuCsv(const Bilan &bilan)
{
    QByteArray csv("\xEF\xBB\xBF");
    const auto ecrireLigne = [&csv](const QStringList &cellules) {
        csv += cellules.join(QLatin1Char(';')).toUtf8();
        csv += "\r\n";
    };
    ecrireLigne({QStringLiteral("Élève"), QStringLiteral("Niveau"), QStringLiteral("Parties"),
                 QStringLiteral("Dernière partie : niveau"), QStringLiteral("Dernière partie : points"),
                 QStringLiteral("Meilleur score"), QStringLiteral("Parties réussies"),
                 QStringLiteral("Dernière modification"), QStringLiteral("Remarque")});
    for (const Fiche &fiche : bilan.eleves) {
        // Numbers are our own and stay numbers; only texts from the files
        // go through celluleCsv.
        QStringList cellules{celluleCsv(fiche.nom)};
        if (fiche.lisible()) {
            const auto derniere = fiche.derniere();
            const auto meilleur = fiche.meilleurScore();
            cellules << QString::number(fiche.niveau) << QString::number(fiche.parties.size())
                     << (derniere ? QString::number(derniere->niveau) : QString())
                     << (derniere ? QString::number(derniere->points) : QString())
                     << (meilleur ? QString::number(*meilleur) : QString()) << QString::number(fiche.reussies());
        } else {
            cellules << QString() << QString() << QString() << QString() << QString() << QString();
        }
        cellules << dateEnFrancais(fiche.modification) << celluleCsv(fiche.remarque());
        ecrireLigne(cellules);
    }
    return csv;
}

// --- PDF --------------------------------------------------------------------

namespace {

constexpr int resolutionPdf = 144; // dots per inch of the page's coordinates
constexpr int graphiquesParPage = 5;

// The widths of the table's columns, as parts of the page's width.
constexpr std::array<qreal, colonnes.size()> largeursColonnes{0.17, 0.06, 0.07, 0.16, 0.08, 0.08, 0.14, 0.24};

class RapportPdf {
public:
    RapportPdf(QPdfWriter &ecrivain, const Bilan &bilan) : ecrivain_(ecrivain), bilan_(bilan) {}

    void peindre()
    {
        QPainter peintre(&ecrivain_);
        p_ = &peintre;
        page_ = QRectF(0, 0, ecrivain_.width(), ecrivain_.height());
        normale_ = QFont(QStringLiteral("Liberation Sans"));
        normale_.setPointSizeF(9);
        titre_ = normale_;
        titre_.setPointSizeF(16);
        titre_.setBold(true);
        grasse_ = normale_;
        grasse_.setBold(true);
        p_->setFont(normale_);
        ligne_ = QFontMetricsF(normale_, &ecrivain_).height();
        piedDePage_ = ligne_ * 2;
        hauteurRangee_ = ligne_ * 1.35;

        const qreal hauteurResume = peindreResume(false);
        const qreal basDesPages = page_.bottom() - piedDePage_;
        rangeesPremierePage_ = std::max(0, int((basDesPages - hauteurResume) / hauteurRangee_) - 1);
        rangeesParPage_ = int((basDesPages - page_.top()) / hauteurRangee_) - 1;
        const qsizetype n = bilan_.eleves.size();
        const qsizetype suite = std::max<qsizetype>(0, n - rangeesPremierePage_);
        pagesTableau_ = 1 + int((suite + rangeesParPage_ - 1) / rangeesParPage_);
        pagesTotal_ = pagesTableau_ + int((n + graphiquesParPage - 1) / graphiquesParPage);

        // The summary and the table.
        qreal y = peindreResume(true);
        qsizetype i = 0;
        for (int page = 1; page <= pagesTableau_; ++page) {
            if (page > 1) {
                nouvellePage();
                y = page_.top();
            }
            y = peindreEntete(y);
            const int rangees = page == 1 ? rangeesPremierePage_ : rangeesParPage_;
            for (int r = 0; r < rangees && i < n; ++r, ++i)
                y = peindreRangee(y, bilan_.eleves[i], r);
            peindrePiedDePage();
        }

        // The charts, several per page.
        const qreal hauteurGraphique = (basDesPages - page_.top()) / graphiquesParPage;
        for (qsizetype e = 0; e < n; ++e) {
            if (e % graphiquesParPage == 0)
                nouvellePage();
            const QRectF cadre(page_.left(), page_.top() + (e % graphiquesParPage) * hauteurGraphique, page_.width(),
                               hauteurGraphique - ligne_ * 0.8);
            peindreGraphique(cadre, bilan_.eleves[e]);
            if (e % graphiquesParPage == graphiquesParPage - 1 || e == n - 1)
                peindrePiedDePage();
        }
        p_ = nullptr;
    }

private:
    void nouvellePage()
    {
        ecrivain_.newPage();
        ++numero_;
    }

    // The top of the first page; returns where the table begins. With
    // `dessiner` false, only measures.
    qreal peindreResume(bool dessiner)
    {
        qreal y = page_.top();
        const auto texte = [&](const QFont &police, const QString &t) {
            p_->setFont(police);
            const QRectF place(page_.left(), y, page_.width(), page_.height());
            const QRectF occupe = p_->boundingRect(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
            if (dessiner)
                p_->drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
            y += occupe.height() + ligne_ * 0.3;
        };
        texte(titre_, QStringLiteral("Bilan de la classe"));
        texte(normale_, QStringLiteral("Dossier : %1").arg(bilan_.dossier));
        texte(normale_, QStringLiteral("Établi le %1").arg(dateEnFrancais(bilan_.date)));
        y += ligne_ * 0.5;
        texte(grasse_, resumeEleves());
        texte(normale_, QStringLiteral("Élèves à chaque niveau :"));
        const QRectF graphique(page_.left(), y, page_.width(), ligne_ * 9);
        if (dessiner) {
            p_->setFont(normale_);
            peindreRepartition(*p_, graphique, bilan_);
        }
        y += graphique.height() + ligne_ * 0.5;
        texte(normale_, resumeAide());
        y += ligne_ * 0.5;
        p_->setFont(normale_);
        return y;
    }

    QString resumeEleves() const
    {
        QString t = bilan_.eleves.size() == 1 ? QStringLiteral("1 élève")
                                              : QStringLiteral("%1 élèves").arg(bilan_.eleves.size());
        if (const int illisibles = bilan_.illisibles())
            t += QStringLiteral(", dont %1 dont le fichier ne peut pas être lu").arg(illisibles);
        if (bilan_.horsNiveaux > 0)
            t += QStringLiteral(", %1 à un niveau hors de 1 à 24").arg(bilan_.horsNiveaux);
        return t + QLatin1Char('.');
    }

    QString resumeAide() const
    {
        if (bilan_.aAider.isEmpty())
            return QStringLiteral("Aucun élève ne semble avoir besoin d'aide.");
        return QStringLiteral("Ont peut-être besoin d'aide (3 parties ou plus de suite au même niveau sans le réussir) : %1.")
            .arg(bilan_.aAider.join(QStringLiteral(", ")));
    }

    qreal xColonne(std::size_t c) const
    {
        qreal x = page_.left();
        for (std::size_t k = 0; k < c; ++k)
            x += largeursColonnes[k] * page_.width();
        return x;
    }

    void cellule(qreal y, std::size_t c, const QString &texte)
    {
        const qreal largeur = largeursColonnes[c] * page_.width();
        const QRectF place(xColonne(c) + ligne_ * 0.2, y, largeur - ligne_ * 0.4, hauteurRangee_);
        const QString vu = p_->fontMetrics().elidedText(texte, Qt::ElideRight, int(place.width()));
        p_->drawText(place, Qt::AlignLeft | Qt::AlignVCenter, vu);
    }

    qreal peindreEntete(qreal y)
    {
        p_->setFont(grasse_);
        p_->fillRect(QRectF(page_.left(), y, page_.width(), hauteurRangee_), QColor(220, 220, 245));
        for (std::size_t c = 0; c < colonnes.size(); ++c)
            cellule(y, c, titreColonne(colonnes[c]));
        p_->setFont(normale_);
        return y + hauteurRangee_;
    }

    qreal peindreRangee(qreal y, const Fiche &fiche, int rang)
    {
        if (rang % 2 == 1)
            p_->fillRect(QRectF(page_.left(), y, page_.width(), hauteurRangee_), QColor(245, 245, 245));
        p_->setPen(fiche.lisible() ? QColor(Qt::black) : QColor(160, 0, 0));
        for (std::size_t c = 0; c < colonnes.size(); ++c)
            cellule(y, c, texteCellule(fiche, colonnes[c]));
        p_->setPen(Qt::black);
        return y + hauteurRangee_;
    }

    void peindreGraphique(const QRectF &cadre, const Fiche &fiche)
    {
        p_->setFont(grasse_);
        QString titre = fiche.nom;
        if (fiche.lisible())
            titre += QStringLiteral(" — niveau %1 — %2 parties, %3 réussies")
                         .arg(fiche.niveau)
                         .arg(fiche.parties.size())
                         .arg(fiche.reussies());
        p_->drawText(QRectF(cadre.left(), cadre.top(), cadre.width(), ligne_ * 1.2), Qt::AlignLeft | Qt::AlignVCenter,
                     p_->fontMetrics().elidedText(titre, Qt::ElideRight, int(cadre.width())));
        p_->setFont(normale_);
        peindreProgression(*p_, cadre.adjusted(0, ligne_ * 1.4, 0, 0), fiche);
    }

    void peindrePiedDePage()
    {
        p_->setFont(normale_);
        p_->setPen(QColor(96, 96, 96));
        const QRectF pied(page_.left(), page_.bottom() - ligne_ * 1.2, page_.width(), ligne_ * 1.2);
        const QString texte = QStringLiteral("Bilan de la classe — %1 — %2")
                                  .arg(bilan_.dossier, dateEnFrancais(bilan_.date));
        p_->drawText(pied, Qt::AlignLeft | Qt::AlignVCenter,
                     p_->fontMetrics().elidedText(texte, Qt::ElideMiddle, int(page_.width() * 0.8)));
        p_->drawText(pied, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Page %1 / %2").arg(numero_).arg(pagesTotal_));
        p_->setPen(Qt::black);
    }

    QPdfWriter &ecrivain_;
    const Bilan &bilan_;
    QPainter *p_ = nullptr;
    QRectF page_;
    QFont normale_;
    QFont titre_;
    QFont grasse_;
    qreal ligne_ = 0;
    qreal piedDePage_ = 0;
    qreal hauteurRangee_ = 0;
    int rangeesPremierePage_ = 0;
    int rangeesParPage_ = 1;
    int pagesTableau_ = 1;
    int pagesTotal_ = 1;
    int numero_ = 1;
};

} // namespace

QByteArray contenuPdf(const Bilan &bilan)
{
    QByteArray contenu;
    {
        QBuffer tampon(&contenu);
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter ecrivain(&tampon);
        ecrivain.setCreator(QStringLiteral("Tavelune"));
        ecrivain.setTitle(QStringLiteral("Bilan de la classe"));
        ecrivain.setResolution(resolutionPdf);
        ecrivain.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 12),
                                           QPageLayout::Millimeter));
        RapportPdf(ecrivain, bilan).peindre();
    }
    return contenu;
}

std::optional<Format> formatDuFichier(const QString &chemin)
{
    const QString suffixe = QFileInfo(chemin).suffix().toLower();
    if (suffixe == u"pdf")
        return Format::Pdf;
    if (suffixe == u"csv")
        return Format::Csv;
    return std::nullopt;
}

void enregistrerBilan(const QString &chemin, const Bilan &bilan)
{
    const auto format = formatDuFichier(chemin);
    if (!format)
        throw toolkit::Erreur(QStringLiteral("Le bilan s'écrit dans un fichier .pdf ou .csv, pas dans « %1 ».").arg(chemin));
    fichiers::enregistrerAtomique(chemin, *format == Format::Pdf ? contenuPdf(bilan) : contenuCsv(bilan));
}

} // namespace bilan
