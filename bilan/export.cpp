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
    // The order of the two steps matters: the apostrophe goes in first, so that it ends up inside
    // the quotes. A spreadsheet may take a cell that begins with = for a formula, and the
    // apostrophe keeps it a text. =A1;B1 becomes '=A1;B1 and then "'=A1;B1".
    QString cellule = texte;
    if (!cellule.isEmpty()
        && (cellule[0] == u'=' || cellule[0] == u'+' || cellule[0] == u'-' || cellule[0] == u'@' || cellule[0] == u'\t'
            || cellule[0] == u'\r'))
        cellule.prepend(QLatin1Char('\''));
    if (cellule.contains(QLatin1Char(';')) || cellule.contains(QLatin1Char('"')) || cellule.contains(QLatin1Char('\n'))
        || cellule.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer pair is added, or the outer pair would be
        // doubled too: a"b gives "a""b".
        cellule.replace(QLatin1String("\""), QLatin1String("\"\""));
        cellule = QLatin1Char('"') + cellule + QLatin1Char('"');
    }
    return cellule;
}

// Builds the whole file in memory: one heading line, one line per pupil in list order, then what
// csvDesErreurs adds. A column that has csv sub-columns is replaced by them in the heading and in
// the rows alike, so both loops must walk colonnes in the same way or the cells slip under the
// wrong headings.
QByteArray contenuCsv(const Bilan &bilan)
{
    // The UTF-8 byte order mark, by which a spreadsheet recognises the encoding and shows the
    // accents correctly.
    QByteArray csv("\xEF\xBB\xBF");
    // Joins the cells as they come, without quoting: a text that may hold a semicolon must have
    // gone through celluleCsv before.
    const auto ecrireLigne = [&csv](const QStringList &cellules) {
        csv += cellules.join(QLatin1Char(';')).toUtf8();
        csv += "\r\n";
    };
    QStringList entete;
    for (const Colonne &colonne : colonnes) {
        if (colonne.csv.empty())
            entete << colonne.titre.toString();
        for (const ColonneCsv &csvColonne : colonne.csv)
            entete << csvColonne.titre.toString();
    }
    ecrireLigne(entete);
    for (const Fiche &fiche : bilan.eleves) {
        QStringList cellules;
        for (const Colonne &colonne : colonnes) {
            // Numbers and dates are our own and stay as they are; only texts
            // from the files go through celluleCsv.
            if (colonne.csv.empty())
                cellules << (colonne.sorte == Texte::Propre ? colonne.texte(fiche) : celluleCsv(colonne.texte(fiche)));
            for (const ColonneCsv &csvColonne : colonne.csv)
                cellules << csvColonne.cellule(fiche);
        }
        ecrireLigne(cellules);
    }
    csv += csvDesErreurs(bilan.erreurs, celluleCsv);
    return csv;
}

// --- PDF --------------------------------------------------------------------

namespace {

constexpr int resolutionPdf = 144; // dots per inch of the page's coordinates
constexpr int graphiquesParPage = 5;

// A long text (a remark) runs over at most so many lines of its row.
constexpr int lignesMaxRemarque = 3;

// Measures everything first and paints afterwards, because each footer names the total number of
// pages. The writer and the overview are held by reference and must outlive the object. One object
// serves for one call of peindre(), since numero_ is not set back to 1.
class RapportPdf {
public:
    RapportPdf(QPdfWriter &ecrivain, const Bilan &bilan) : ecrivain_(ecrivain), bilan_(bilan) {}

    void peindre()
    {
        // The painter lives for this call only, and its end completes the PDF. The private methods
        // draw through p_ and rely on the fonts and heights set just below, so they can run only
        // after this setup.
        QPainter peintre(&ecrivain_);
        p_ = &peintre;
        // The origin is the corner inside the margins. At 144 dots per inch, A4 less its margins
        // (180 x 270 mm) comes to about 1020 x 1530 units.
        page_ = QRectF(0, 0, ecrivain_.width(), ecrivain_.height());
        normale_ = QFont(QStringLiteral("Liberation Sans"));
        normale_.setPointSizeF(9);
        titre_ = normale_;
        titre_.setPointSizeF(16);
        titre_.setBold(true);
        grasse_ = normale_;
        grasse_.setBold(true);
        petite_ = normale_;
        petite_.setPointSizeF(7.5);
        enteteTableau_ = petite_;
        enteteTableau_.setBold(true);
        p_->setFont(normale_);
        // Measured for the writer as device, so that the heights are in the page's dots and not in
        // the screen's.
        ligne_ = QFontMetricsF(normale_, &ecrivain_).height();
        lignePetite_ = QFontMetricsF(petite_, &ecrivain_).height();
        piedDePage_ = ligne_ * 2;
        hauteurEntete_ = lignePetite_ * 2.4;

        // The table's pages: each row as high as its remark needs.
        const qreal hauteurResume = peindreResume(false);
        const qreal basDesPages = page_.bottom() - piedDePage_;
        const qsizetype n = bilan_.eleves.size();
        QList<qreal> hauteurs;
        hauteurs.reserve(n);
        for (const Fiche &fiche : bilan_.eleves)
            hauteurs.append(hauteurRangee(fiche));
        QList<qsizetype> debuts{0}; // the first row of each page of the table
        qreal place = basDesPages - hauteurResume - hauteurEntete_;
        for (qsizetype i = 0; i < n; ++i) {
            // A row that does not fit opens a new page, unless it is the first of its page; each
            // page thus takes at least one row and debuts keeps rising. With 100 units left and
            // rows of 40, rows 0 and 1 leave 20, and row 2 starts the next page.
            if (hauteurs[i] > place && i > debuts.last()) {
                debuts.append(i);
                // Pages after the first carry no summary, only the repeated heading, so more
                // height is left for rows.
                place = basDesPages - page_.top() - hauteurEntete_;
            }
            place -= hauteurs[i];
        }
        const int pagesTableau = int(debuts.size());
        // Rounded up: 12 pupils at 5 a page give (12 + 4) / 5 = 3 pages of charts. With no pupil
        // there is no chart page, but debuts still holds its 0, so one page remains for the
        // summary and the table's heading.
        pagesTotal_ = pagesTableau + int((n + graphiquesParPage - 1) / graphiquesParPage);

        // The summary and the table.
        qreal y = peindreResume(true);
        for (int page = 0; page < pagesTableau; ++page) {
            if (page > 0) {
                nouvellePage();
                y = page_.top();
            }
            y = peindreEntete(y);
            const qsizetype fin = page + 1 < pagesTableau ? debuts[page + 1] : n;
            for (qsizetype i = debuts[page]; i < fin; ++i)
                y = peindreRangee(y, hauteurs[i], bilan_.eleves[i], int(i));
            peindrePiedDePage();
        }

        // The charts, several per page.
        const qreal hauteurGraphique = (basDesPages - page_.top()) / graphiquesParPage;
        for (qsizetype e = 0; e < n; ++e) {
            // A page opens before the first chart of each group, and its footer follows the fifth
            // chart or the last pupil's. With 12 pupils, pages open at e = 0, 5 and 10, and
            // footers are painted after e = 4, 9 and 11.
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
        // Both passes go through the same steps and only the drawing depends on dessiner. Whatever
        // is added here must move y in both passes, or the rows shared out from the measured
        // height would no longer fit under the painted summary.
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
        texte(grasse_, resumeDeLaClasse(bilan_));
        texte(normale_, QStringLiteral("Élèves à chaque niveau :"));
        const QRectF graphique(page_.left(), y, page_.width(), ligne_ * 9);
        if (dessiner) {
            p_->setFont(normale_);
            peindreRepartition(*p_, graphique, bilan_);
        }
        y += graphique.height() + ligne_ * 0.5;
        texte(normale_, texteAide(bilan_, bilan_.aAider.size()));
        if (const QString erreurs = texteDeLaClasse(bilan_.erreurs); !erreurs.isEmpty())
            texte(normale_, erreurs);
        y += ligne_ * 0.5;
        p_->setFont(normale_);
        return y;
    }

    // largeurPdf is a fraction of the page's width, so a column starts after the sum of those
    // before it: if the first two were 0.2 and 0.1, column 2 would start at 0.3 of the width.
    qreal xColonne(std::size_t c) const
    {
        qreal x = page_.left();
        for (std::size_t k = 0; k < c; ++k)
            x += colonnes[k].largeurPdf * page_.width();
        return x;
    }

    QRectF placeCellule(qreal y, std::size_t c, qreal hauteur) const
    {
        // A quarter of a small line is left free on each side, hence half a line less in width;
        // texts of neighbouring columns do not touch.
        const qreal largeur = colonnes[c].largeurPdf * page_.width();
        return QRectF(xColonne(c) + lignePetite_ * 0.25, y, largeur - lignePetite_ * 0.5, hauteur);
    }

    // As high as its long texts need, up to lignesMaxRemarque lines.
    qreal hauteurRangee(const Fiche &fiche) const
    {
        // peindreRangee puts half of this margin above the text and half below. A row of short
        // texts is 1.35 small lines high; a remark that wraps to five lines is held to 3, which
        // makes 3.35.
        const qreal marge = lignePetite_ * 0.35;
        std::optional<qreal> hauteur;
        for (std::size_t c = 0; c < colonnes.size(); ++c) {
            const QString texte = colonnes[c].sorte == Texte::Long ? colonnes[c].texte(fiche) : QString();
            if (texte.isEmpty())
                continue;
            // The height of 100 lines only gives the text room to wrap. The width, the font and
            // the flags must match those peindreRangee paints with, or the row is measured for a
            // different wrapping.
            const QRectF place = placeCellule(0, c, lignePetite_ * 100);
            const QFontMetricsF mesure(petite_, &ecrivain_);
            const qreal requise =
                mesure.boundingRect(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texte).height();
            hauteur = std::max(hauteur.value_or(0), std::min(requise, lignePetite_ * lignesMaxRemarque));
        }
        return hauteur.value_or(lignePetite_) + marge;
    }

    qreal peindreEntete(qreal y)
    {
        p_->setFont(enteteTableau_);
        p_->fillRect(QRectF(page_.left(), y, page_.width(), hauteurEntete_), QColor(220, 220, 245));
        for (std::size_t c = 0; c < colonnes.size(); ++c)
            p_->drawText(placeCellule(y, c, hauteurEntete_), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                         colonnes[c].titre.toString());
        p_->setFont(normale_);
        return y + hauteurEntete_;
    }

    qreal peindreRangee(qreal y, qreal hauteur, const Fiche &fiche, int rang)
    {
        // rang is the pupil's place in the whole list, so the grey bands alternate on across a
        // page break.
        if (rang % 2 == 1)
            p_->fillRect(QRectF(page_.left(), y, page_.width(), hauteur), QColor(245, 245, 245));
        p_->setFont(petite_);
        p_->setPen(fiche.lisible() ? QColor(Qt::black) : QColor(160, 0, 0));
        const qreal haut = y + lignePetite_ * 0.175;
        for (std::size_t c = 0; c < colonnes.size(); ++c) {
            if (colonnes[c].sorte == Texte::Long) {
                // A long text wraps; what a row cannot hold is cut.
                p_->save();
                const QRectF place = placeCellule(haut, c, hauteur - lignePetite_ * 0.35);
                // The clip cuts a text longer than its row at the row's edge; the restore below
                // lifts it before the next column is drawn.
                p_->setClipRect(place);
                p_->drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, colonnes[c].texte(fiche));
                p_->restore();
            } else {
                const QRectF place = placeCellule(haut, c, lignePetite_);
                p_->drawText(
                    place, Qt::AlignLeft | Qt::AlignTop,
                    p_->fontMetrics().elidedText(colonnes[c].texte(fiche), Qt::ElideRight, int(place.width())));
            }
        }
        // The red of a damaged file must not carry over: peindreEntete and peindreGraphique draw
        // their texts without setting a pen.
        p_->setPen(Qt::black);
        p_->setFont(normale_);
        return y + hauteur;
    }

    void peindreGraphique(const QRectF &cadre, const Fiche &fiche)
    {
        p_->setFont(grasse_);
        p_->drawText(QRectF(cadre.left(), cadre.top(), cadre.width(), ligne_ * 1.2), Qt::AlignLeft | Qt::AlignVCenter,
                     p_->fontMetrics().elidedText(titreProgression(fiche), Qt::ElideRight, int(cadre.width())));
        p_->setFont(normale_);
        // The chart starts 1.4 lines below the top of the frame, or 1.4 + 1.3 = 2.7 lines when the
        // pupil has a line of frequent errors; the chart gives up that height.
        qreal haut = ligne_ * 1.4;
        if (const QString erreurs = texteEleve(bilan_.erreurs, fiche.nom); !erreurs.isEmpty()) {
            p_->drawText(QRectF(cadre.left(), cadre.top() + haut, cadre.width(), ligne_ * 1.2),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         p_->fontMetrics().elidedText(QStringLiteral("Erreurs fréquentes : ") + erreurs, Qt::ElideRight,
                                                      int(cadre.width())));
            haut += ligne_ * 1.3;
        }
        peindreProgression(*p_, cadre.adjusted(0, haut, 0, 0), fiche);
    }

    void peindrePiedDePage()
    {
        p_->setFont(normale_);
        p_->setPen(QColor(96, 96, 96));
        const QRectF pied(page_.left(), page_.bottom() - ligne_ * 1.2, page_.width(), ligne_ * 1.2);
        // Both values go into one call of arg, which replaces them together: a folder whose name
        // holds "%2" is printed as it is.
        const QString texte =
            QStringLiteral("Bilan de la classe — %1 — %2").arg(bilan_.dossier, dateEnFrancais(bilan_.date));
        // The folder's path is shortened in the middle to 80% of the width, which leaves the right
        // end of the same line to the page number.
        p_->drawText(pied, Qt::AlignLeft | Qt::AlignVCenter,
                     p_->fontMetrics().elidedText(texte, Qt::ElideMiddle, int(page_.width() * 0.8)));
        p_->drawText(pied, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Page %1 / %2").arg(numero_).arg(pagesTotal_));
        p_->setPen(Qt::black);
    }

    QPdfWriter &ecrivain_;
    const Bilan &bilan_;
    QPainter *p_ = nullptr;
    QRectF page_;
    QFont normale_;
    QFont titre_;
    QFont grasse_;
    QFont petite_;
    QFont enteteTableau_;
    qreal ligne_ = 0;
    qreal lignePetite_ = 0;
    qreal piedDePage_ = 0;
    qreal hauteurEntete_ = 0;
    int pagesTotal_ = 1;
    int numero_ = 1;
};

} // namespace

QByteArray contenuPdf(const Bilan &bilan)
{
    QByteArray contenu;
    {
        // The buffer writes into contenu, so the inner block closes the writer and then the buffer
        // before the bytes are returned. The painter has already ended inside peindre().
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
    // Only the part after the last dot counts, in capitals or not: "classe.2.PDF" gives Pdf,
    // "classe.pdf.txt" gives no format.
    const QString suffixe = QFileInfo(chemin).suffix().toLower();
    if (suffixe == u"pdf")
        return Format::Pdf;
    if (suffixe == u"csv")
        return Format::Csv;
    return std::nullopt;
}

void enregistrerBilan(const QString &chemin, const Bilan &bilan)
{
    // The suffix is checked before anything is built, and the content is complete in memory before
    // enregistrerAtomique is called; an error up to then leaves the target file untouched.
    const auto format = formatDuFichier(chemin);
    if (!format)
        throw toolkit::Erreur(
            QStringLiteral("Le bilan s'écrit dans un fichier .pdf ou .csv, pas dans « %1 ».").arg(chemin));
    fichiers::enregistrerAtomique(chemin, *format == Format::Pdf ? contenuPdf(bilan) : contenuCsv(bilan));
}

} // namespace bilan
