// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/bilan/export.h"

#include "rules/bilan/tableau.h"
#include "rules/erreur.h"
#include "system/classe.h"
#include "system/fichiers.h"
#include "window/bilan/graphiques.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <vector>

namespace bilan {

// --- CSV --------------------------------------------------------------------

QString celluleCsv(const QString &texte)
{
    QString cellule = texte;
    // A spreadsheet would take a text starting with one of these characters for a formula; the
    // apostrophe makes it plain text. It is added before the quoting below, so that it ends up
    // inside the quotes: -5;6 becomes "'-5;6".
    if (!cellule.isEmpty()
        && (cellule[0] == u'=' || cellule[0] == u'+' || cellule[0] == u'-' || cellule[0] == u'@' || cellule[0] == u'\t'
            || cellule[0] == u'\r'))
        cellule.prepend(QLatin1Char('\''));
    if (cellule.contains(QLatin1Char(';')) || cellule.contains(QLatin1Char('"')) || cellule.contains(QLatin1Char('\n'))
        || cellule.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would
        // be doubled too: a"b becomes "a""b".
        cellule.replace(QLatin1String("\""), QLatin1String("\"\""));
        cellule = QLatin1Char('"') + cellule + QLatin1Char('"');
    }
    return cellule;
}

QByteArray contenuCsv(const Bilan &bilan)
{
    // The UTF-8 byte order mark, which lets a spreadsheet recognise the encoding of the accented
    // letters.
    QByteArray csv("\xEF\xBB\xBF");
    // Joins the cells as they are: a text that may hold a semicolon, a quote or a line break must
    // have been through celluleCsv() before.
    const auto ecrireLigne = [&csv](const QStringList &cellules) {
        csv += cellules.join(QLatin1Char(';')).toUtf8();
        csv += "\r\n";
    };
    QStringList entete;
    // A column of the table gives one CSV cell when its csv list is empty, otherwise one cell for
    // each entry of the list. The loop over the pupils follows the same rule in the same order,
    // which keeps the cells under their titles.
    for (const Colonne &colonne : colonnes) {
        if (colonne.csv.empty())
            entete << titreAffiche(colonne.titre);
        for (const ColonneCsv &csvColonne : colonne.csv)
            entete << titreAffiche(csvColonne.titre);
    }
    ecrireLigne(entete);
    for (const Fiche &fiche : bilan.eleves) {
        QStringList cellules;
        for (const Colonne &colonne : colonnes) {
            // Numbers and dates are our own and stay as they are; only texts
            // from the files go through celluleCsv.
            if (colonne.csv.empty() && colonne.brut)
                cellules << colonne.brut(fiche);
            else if (colonne.csv.empty())
                cellules << (colonne.sorte == Texte::Propre || colonne.sorte == Texte::Phrase
                                 ? colonne.texte(fiche)
                                 : celluleCsv(colonne.texte(fiche)));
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
// Sets both the page breaks and the height of a chart in RapportPdf::contenu().
constexpr int graphiquesParPage = 5;

// The kinds of text that may wrap between words: their column needs room for the longest word, not
// for the whole text.
bool seRepartit(const Colonne &colonne) { return colonne.sorte == Texte::Long || colonne.sorte == Texte::Phrase; }

// Pages filled from the top down, in two passes: the first measures and
// counts the pages, the second paints them, each numbered "Page n / total".
class Mise {
public:
    Mise(QPdfWriter &ecrivain, QString pied) : ecrivain_(ecrivain), pied_(std::move(pied)) {}
    virtual ~Mise() = default;

    // The order matters. The fonts come first because preparer() measures with them; preparer()
    // comes before the painter is opened because it may still turn the first page; page_ is read
    // after that, so that it has the final orientation.
    void peindre()
    {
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
        preparer();
        QPainter peintre(&ecrivain_);
        p_ = &peintre;
        page_ = QRectF(0, 0, ecrivain_.width(), ecrivain_.height());
        p_->setFont(normale_);
        // Heights are measured against the writer, not the screen: at 144 dots per inch a font of
        // 9 points is 18 units high.
        ligne_ = QFontMetricsF(normale_, &ecrivain_).height();
        lignePetite_ = QFontMetricsF(petite_, &ecrivain_).height();
        // Two lines are kept free at the bottom: the footer takes 1.2 of them, the rest separates
        // it from the content.
        bas_ = page_.bottom() - ligne_ * 2;
        // Both passes run the same contenu(), so it must move y_ and break pages in the same way
        // whether it draws or not. If the first pass breaks the page twice, numero_ ends at 3 and
        // the second pass writes "Page 1 / 3" on its first page.
        for (const bool passe : {false, true}) {
            dessiner_ = passe;
            numero_ = 1;
            y_ = page_.top();
            contenu();
            // nouvellePage() paints the footer of the page it leaves; the last page is left by no
            // one, so its footer is painted here.
            peindrePiedDePage();
            pagesTotal_ = numero_;
        }
        p_ = nullptr;
    }

protected:
    // Before the first page: the page's orientation may still change.
    virtual void preparer() {}
    virtual void contenu() = 0;

    // A new page when fewer than `hauteur` remain on this one (and it is
    // not a fresh page).
    void place(qreal hauteur)
    {
        // At the top of a page there is nothing to gain by moving on: without the second test, a
        // block taller than the page would leave a blank page before it.
        if (y_ + hauteur > bas_ && y_ > page_.top())
            nouvellePage();
    }

    void nouvellePage()
    {
        // The footer goes first, while numero_ and the painter are still on the page being left.
        peindrePiedDePage();
        // The measuring pass only counts: a newPage() there would put blank pages in the document.
        if (dessiner_)
            ecrivain_.newPage();
        ++numero_;
        y_ = page_.top();
    }

    qreal hauteurTexte(const QFont &police, const QString &t, qreal largeur) const
    {
        // The flags are those texte() and the table rows draw with, so that the measured height is
        // the height the wrapped text takes. The result may exceed the page's height.
        return QFontMetricsF(police, &ecrivain_)
            .boundingRect(QRectF(0, 0, largeur, page_.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t)
            .height();
    }

    // A paragraph, on the next page when it does not fit on this one.
    void texte(const QFont &police, const QString &t, qreal retrait = 0)
    {
        const qreal largeur = page_.width() - retrait;
        // Capped at the room of one page, so that after place() the paragraph ends no lower than
        // bas_.
        const qreal hauteur = std::min(hauteurTexte(police, t, largeur), bas_ - page_.top());
        place(hauteur);
        if (dessiner_) {
            p_->setFont(police);
            p_->drawText(QRectF(page_.left() + retrait, y_, largeur, hauteur),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
        }
        // Outside the test on dessiner_: both passes must move down by the same amount.
        y_ += hauteur + ligne_ * 0.3;
    }

    void peindrePiedDePage()
    {
        // During the first pass the total is not known yet.
        if (!dessiner_)
            return;
        p_->setFont(normale_);
        p_->setPen(QColor(96, 96, 96));
        const QRectF pied(page_.left(), page_.bottom() - ligne_ * 1.2, page_.width(), ligne_ * 1.2);
        // The left text wraps within 80 per cent of the width, which leaves the right end to the
        // page number.
        p_->drawText(QRectF(pied.left(), pied.top(), pied.width() * 0.8, pied.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, pied_);
        p_->drawText(pied, Qt::AlignRight | Qt::AlignVCenter,
                     QCoreApplication::translate("bilan", "Page %1 / %2").arg(numero_).arg(pagesTotal_));
        // texte() sets the font but not the pen, so whoever changes the colour must put black
        // back.
        p_->setPen(Qt::black);
    }

    QPdfWriter &ecrivain_;
    QString pied_;
    QPainter *p_ = nullptr;
    // False while measuring: drawing is skipped then, but y_ and numero_ still move.
    bool dessiner_ = false;
    QRectF page_;
    QFont normale_;
    QFont titre_;
    QFont grasse_;
    QFont petite_;
    QFont enteteTableau_;
    // This height and the next are still 0 while preparer() runs.
    qreal ligne_ = 0;
    qreal lignePetite_ = 0;
    // The lowest point content may reach; below it is the footer.
    qreal bas_ = 0;
    // The top of the next block on the current page.
    qreal y_ = 0;
    int pagesTotal_ = 1;
    int numero_ = 1;
};

class RapportPdf final : public Mise {
public:
    RapportPdf(QPdfWriter &ecrivain, const Bilan &bilan)
        : Mise(ecrivain, QCoreApplication::translate("bilan", "Bilan de la classe — %1").arg(dateAffichee(bilan.date))),
          bilan_(bilan)
    {
    }

private:
    void contenu() override
    {
        // Worked out here and not in preparer(), because it needs lignePetite_, which peindre()
        // sets in between.
        hauteurEntete_ = hauteurDeLEntete();
        texte(titre_, QCoreApplication::translate("bilan", "Bilan de la classe"));
        texte(normale_, QCoreApplication::translate("bilan", "Dossier : %1").arg(bilan_.dossier));
        texte(normale_, QCoreApplication::translate("bilan", "Établi le %1").arg(dateAffichee(bilan_.date)));
        y_ += ligne_ * 0.5;
        texte(grasse_, resumeDeLaClasse(bilan_));
        texte(normale_, QCoreApplication::translate("bilan", "Élèves à chaque niveau :"));
        const QRectF graphique(page_.left(), y_, page_.width(), ligne_ * 9);
        if (dessiner_) {
            p_->setFont(normale_);
            peindreRepartition(*p_, graphique, bilan_);
        }
        // Moved on by hand, since the chart does not go through texte().
        y_ += graphique.height() + ligne_ * 0.5;
        // Who may need help, one a line, over as many pages as it takes.
        if (bilan_.aAider.isEmpty()) {
            texte(normale_, texteAide(bilan_, 0));
        } else {
            // The count does not appear in the sentence; it lets the translation choose between
            // singular and plural.
            texte(grasse_, QCoreApplication::translate("bilan", "A (ont) peut-être besoin d'aide :", nullptr,
                                                       int(bilan_.aAider.size())));
            // aAider holds positions in eleves, so the order of eleves must not change once it is
            // filled.
            for (const qsizetype i : bilan_.aAider) {
                const Fiche &f = bilan_.eleves[i];
                texte(normale_,
                      QCoreApplication::translate("bilan", "• %1 (niveau %2, %3) : %4")
                          .arg(f.nom, nombreAffiche(f.niveau),
                               QCoreApplication::translate("bilan", "%Ln partie(s)", nullptr, f.partiesJouees()),
                               f.besoinDAide()),
                      ligne_);
            }
        }
        if (const QString erreurs = texteDeLaClasse(bilan_.erreurs); !erreurs.isEmpty())
            texte(normale_, erreurs);
        y_ += ligne_ * 0.5;

        // The table: its header at the top of each of its pages, each row as
        // high as its remark needs; it begins on a new page when this one has
        // no room for its header and a row.
        const qsizetype n = bilan_.eleves.size();
        // With no pupil, neither the header nor a chart page is made.
        for (qsizetype i = 0; i < n; ++i) {
            const qreal hauteur = hauteurRangee(bilan_.eleves[i]);
            // From the second row on, a row that does not fit also fails the test below, so the
            // header comes again at the top of a new page. For the first row the header may follow
            // the text above. With bas_ at 1000, a header of 40 and a row of 30, the table starts
            // here when y_ is 900 (970 fits) but on the next page when y_ is 950 (1020 does not).
            if (i == 0 || y_ + hauteur > bas_) {
                if (y_ + hauteurEntete_ + hauteur > bas_)
                    nouvellePage();
                peindreEntete();
            }
            peindreRangee(hauteur, bilan_.eleves[i], int(i));
        }

        // The charts, several per page.
        const qreal hauteurGraphique = (bas_ - page_.top()) / graphiquesParPage;
        // The place of a chart comes from its index and not from y_, which stays at the top of the
        // page. With 12 pupils, pages begin at e = 0, 5 and 10, and the pupil at e = 7 takes the
        // third place of the second page.
        for (qsizetype e = 0; e < n; ++e) {
            if (e % graphiquesParPage == 0)
                nouvellePage();
            const QRectF cadre(page_.left(), page_.top() + qreal(e % graphiquesParPage) * hauteurGraphique,
                               page_.width(), hauteurGraphique - ligne_ * 0.8);
            if (dessiner_)
                peindreGraphique(cadre, bilan_.eleves[e]);
        }
    }

    // Each column as wide as its widest text needs, so that no word is
    // cut: a header or a sentence wraps between its words, a name only when
    // very long, a number or a date never. A column empty for every
    // pupil is left out. When the page is too narrow, it turns.
    void preparer() override
    {
        // A column left at 0 is hidden: montree() tests for it, and it takes no room in
        // xColonne().
        largeurs_.assign(colonnes.size(), 0);
        const auto mesurer = [this](const QFont &police, const QString &t) {
            return QFontMetricsF(police, &ecrivain_).horizontalAdvance(t);
        };
        const QRegularExpression blancs(QStringLiteral("\\s+"));
        // Wrapping breaks only at blanks, so the longest word is the least width a wrapped text
        // can do with. An empty text gives 0.
        const auto motLePlusLong = [&](const QFont &police, const QString &t) {
            qreal m = 0;
            for (const QString &mot : t.split(blancs, Qt::SkipEmptyParts))
                m = std::max(m, mesurer(police, mot));
            return m;
        };
        // A function rather than a value, because turning the page changes the answer; page_ is
        // not set yet at this point.
        const auto largeurUtile = [this] {
            return ecrivain_.pageLayout().paintRectPixels(ecrivain_.resolution()).width();
        };
        // A name stays on one line up to a quarter of the page; a longer
        // one wraps between its words.
        const qreal nomMax = largeurUtile() * 0.25;
        std::vector<qreal> souhaits(colonnes.size(), 0);
        qreal minimum = 0;
        qreal souhait = 0;
        // Measured afresh because lignePetite_ is still 0. This margin of 0.8 line covers the half
        // line that placeCellule() takes off, so the longest word keeps some room.
        const qreal marge = QFontMetricsF(petite_, &ecrivain_).height() * 0.8;
        for (std::size_t c = 0; c < colonnes.size(); ++c) {
            qreal plusLong = 0;
            qreal mot = motLePlusLong(enteteTableau_, colonnes[c].titre.toString());
            bool vide = true;
            for (const Fiche &f : bilan_.eleves) {
                const QString t = colonnes[c].texte(f);
                vide = vide && t.isEmpty();
                plusLong = std::max(plusLong, mesurer(petite_, t));
                // mot becomes the least width of the column. Wrapping texts count by their longest
                // word and ordinary ones in full. A Fichier text counts in full up to nomMax: with
                // nomMax at 255, a name 200 wide asks for 200, and one 400 wide whose longest word
                // is 120 asks for 255.
                if (seRepartit(colonnes[c]))
                    mot = std::max(mot, motLePlusLong(petite_, t));
                else if (colonnes[c].sorte == Texte::Fichier)
                    mot = std::max({mot, motLePlusLong(petite_, t), std::min(mesurer(petite_, t), nomMax)});
                else
                    mot = std::max(mot, mesurer(petite_, t));
            }
            // The first column stays even when it is empty for every pupil.
            if (vide && c > 0)
                continue;
            // largeurs_ starts from the least width and souhaits holds the width that would keep
            // every text on one line; the two sums decide how the page is shared out below.
            largeurs_[c] = mot + marge;
            souhaits[c] = std::max(mot, plusLong) + marge;
            minimum += largeurs_[c];
            souhait += souhaits[c];
        }
        if (minimum > largeurUtile())
            ecrivain_.setPageOrientation(QPageLayout::Landscape);
        // Asked again, as the page may just have been turned.
        const qreal largeur = largeurUtile();
        // What is left goes to the columns whose texts wrap, towards what
        // they would need on one line.
        if (souhait > minimum) {
            // With a page of 1000, a minimum of 800 and a wish of 1200, part is 0.5, and a column
            // needing 100 and wishing for 300 gets 200. The clamp keeps a column between its two
            // widths. The test above avoids dividing by zero when no column wishes for more.
            const qreal part = std::clamp((largeur - minimum) / (souhait - minimum), qreal(0), qreal(1));
            for (std::size_t c = 0; c < colonnes.size(); ++c) {
                if (largeurs_[c] > 0)
                    largeurs_[c] += (souhaits[c] - largeurs_[c]) * part;
            }
        }
        qreal total = 0;
        for (const qreal l : largeurs_)
            total += l;
        // Columns narrower than the page spread over its whole width.
        if (total > 0 && total < largeur) {
            // One factor for all keeps the proportions, and a hidden column stays at 0. Widths of
            // 500 in all on a page of 1000 are doubled.
            for (qreal &l : largeurs_)
                l *= largeur / total;
        }
    }

    qreal xColonne(std::size_t c) const
    {
        // Hidden columns add 0, so the ones after them close up.
        qreal x = page_.left();
        for (std::size_t k = 0; k < c; ++k)
            x += largeurs_[k];
        return x;
    }

    QRectF placeCellule(qreal y, std::size_t c, qreal hauteur) const
    {
        // A quarter of a small line is left free on each side. For a hidden column the width would
        // come out negative, so callers test montree() first.
        return QRectF(xColonne(c) + lignePetite_ * 0.25, y, largeurs_[c] - lignePetite_ * 0.5, hauteur);
    }

    bool montree(std::size_t c) const { return largeurs_[c] > 0; }

    // As high as its texts need, each whole.
    qreal hauteurRangee(const Fiche &fiche) const
    {
        // A row whose cells are all empty still takes one line.
        qreal hauteur = lignePetite_;
        for (std::size_t c = 0; c < colonnes.size(); ++c) {
            const QString t = montree(c) ? colonnes[c].texte(fiche) : QString();
            if (!t.isEmpty())
                hauteur = std::max(hauteur, hauteurTexte(petite_, t, placeCellule(0, c, 0).width()));
        }
        // The extra is the space between rows; peindreRangee() puts half of it, 0.175, above the
        // text.
        return hauteur + lignePetite_ * 0.35;
    }

    qreal hauteurDeLEntete() const
    {
        qreal hauteur = lignePetite_;
        for (std::size_t c = 0; c < colonnes.size(); ++c) {
            if (montree(c))
                hauteur = std::max(
                    hauteur, hauteurTexte(enteteTableau_, colonnes[c].titre.toString(), placeCellule(0, c, 0).width()));
        }
        return hauteur + lignePetite_ * 0.6;
    }

    void peindreEntete()
    {
        if (dessiner_) {
            p_->setFont(enteteTableau_);
            p_->fillRect(QRectF(page_.left(), y_, page_.width(), hauteurEntete_), QColor(220, 220, 245));
            for (std::size_t c = 0; c < colonnes.size(); ++c) {
                if (montree(c))
                    p_->drawText(placeCellule(y_, c, hauteurEntete_),
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, titreAffiche(colonnes[c].titre));
            }
            p_->setFont(normale_);
        }
        // Both passes move on, so that the rows below break at the same places.
        y_ += hauteurEntete_;
    }

    void peindreRangee(qreal hauteur, const Fiche &fiche, int rang)
    {
        if (!dessiner_) {
            // Must equal the step at the end of the painting branch, or the two passes would count
            // different pages.
            y_ += hauteur;
            return;
        }
        // The shade follows the pupil's rank in the class and not the place on the page, so it
        // does not start afresh at a page break.
        if (rang % 2 == 1)
            p_->fillRect(QRectF(page_.left(), y_, page_.width(), hauteur), QColor(245, 245, 245));
        p_->setFont(petite_);
        // A pupil whose lisible() is false stands out in dark red.
        p_->setPen(fiche.lisible() ? QColor(Qt::black) : QColor(160, 0, 0));
        const qreal haut = y_ + lignePetite_ * 0.175;
        for (std::size_t c = 0; c < colonnes.size(); ++c) {
            if (montree(c))
                p_->drawText(placeCellule(haut, c, hauteur), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                             colonnes[c].texte(fiche));
        }
        p_->setPen(Qt::black);
        p_->setFont(normale_);
        y_ += hauteur;
    }

    // Called in the painting pass only, so it draws without testing dessiner_. The title and the
    // line of errors are measured first and the chart gets what is left of the frame.
    void peindreGraphique(const QRectF &cadre, const Fiche &fiche)
    {
        p_->setFont(grasse_);
        const QString titre = titreProgression(fiche);
        const qreal hauteurTitre = hauteurTexte(grasse_, titre, cadre.width());
        p_->drawText(QRectF(cadre.left(), cadre.top(), cadre.width(), hauteurTitre),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, titre);
        p_->setFont(normale_);
        // Distance from the top of the frame to the next block. With a title of 40 and a line of
        // 20 it starts at 44; an error text 20 high takes it to 70, where the chart begins.
        qreal haut = hauteurTitre + ligne_ * 0.2;
        if (const QString erreurs = ligneEleve(bilan_.erreurs, fiche.nom); !erreurs.isEmpty()) {
            const qreal h = hauteurTexte(normale_, erreurs, cadre.width());
            p_->drawText(QRectF(cadre.left(), cadre.top() + haut, cadre.width(), h),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, erreurs);
            haut += h + ligne_ * 0.3;
        }
        peindreProgression(*p_, cadre.adjusted(0, haut, 0, 0), fiche);
    }

    // A reference, not a copy: the caller's data must last until peindre() returns.
    const Bilan &bilan_;
    qreal hauteurEntete_ = 0;
    std::vector<qreal> largeurs_; // 0: the column is left out
};

// One pupil's page for the parents: that pupil only.
class FichePdf final : public Mise {
public:
    FichePdf(QPdfWriter &ecrivain, const Fiche &fiche, const QDateTime &date, const ErreursClasse &erreurs)
        : Mise(ecrivain, QStringLiteral("%1 — %2").arg(ficheDe(fiche.nom), dateAffichee(date))), fiche_(fiche),
          date_(date), erreurs_(erreurs)
    {
    }

private:
    void contenu() override
    {
        texte(titre_, fiche_.nom);
        texte(normale_, QCoreApplication::translate("bilan", "Fiche établie le %1").arg(dateAffichee(date_)));
        y_ += ligne_ * 0.5;
        // There are no figures to show for such a pupil: the page holds the name, the date and the
        // remark.
        if (!fiche_.lisible()) {
            texte(normale_, fiche_.remarque());
            return;
        }
        texte(grasse_, fiche_.toutReussi()
                           ? QCoreApplication::translate("bilan", "Tous les niveaux réussis")
                           : QCoreApplication::translate("bilan", "Niveau actuel : %1").arg(fiche_.niveau));
        texte(normale_, sensDuNiveau(fiche_.niveau));
        // The current level is not passed yet: at level 1 none is, at level 5 the sheet says from
        // 1 to 4. The clamp keeps the count within the levels that exist.
        const int passes = std::clamp(fiche_.niveau - 1, 0, nombreDeNiveaux);
        texte(normale_,
              passes == 0 ? QCoreApplication::translate("bilan", "Niveaux réussis : aucun pour l'instant.")
              : passes == 1
                  ? QCoreApplication::translate("bilan", "Niveau réussi : le niveau 1.")
                  : QCoreApplication::translate("bilan", "Niveaux réussis : du niveau 1 au niveau %1.").arg(passes));
        // Each count is a translated phrase of its own, so that each takes its own singular or
        // plural.
        texte(normale_,
              QCoreApplication::translate("bilan", "%1, dont %2 (plus de %3 points).")
                  .arg(QCoreApplication::translate("bilan", "%Ln partie(s) notée(s)", nullptr,
                                                   int(fiche_.parties.size())),
                       QCoreApplication::translate("bilan", "%Ln réussie(s)", nullptr, int(fiche_.reussies())))
                  .arg(seuilDePassage));
        y_ += ligne_ * 0.5;
        texte(grasse_, QCoreApplication::translate("bilan", "Progression"));
        // Only the height is used below: place() may move y_ to a new page, so the rectangle to
        // paint in is built again from y_.
        const QRectF graphique(page_.left(), y_, page_.width(), ligne_ * 16);
        place(graphique.height());
        if (dessiner_) {
            p_->setFont(normale_);
            peindreProgression(*p_, QRectF(page_.left(), y_, page_.width(), graphique.height()), fiche_);
        }
        y_ += graphique.height() + ligne_;
        // What to work on at home: the errors of the last games and the
        // numbers missed most, from the answer journal.
        if (const ErreursEleve *e = erreurs_.de(fiche_.nom); e && !e->erreurs.isEmpty()) {
            texte(grasse_, QCoreApplication::translate("bilan", "Erreurs fréquentes (%Ln dernière(s) partie(s))",
                                                       nullptr, e->parties));
            // mid() stops at the end of a shorter list, so fewer errors than the limit are no
            // special case.
            for (const Compte &c : e->erreurs.mid(0, erreursParEleve))
                texte(normale_, QStringLiteral("• %1 (%2)").arg(erreurAffichee(c.quoi)).arg(c.fois), ligne_);
            if (!e->manques.isEmpty())
                texte(normale_, QCoreApplication::translate("bilan", "Nombres les plus manqués : %1.")
                                    .arg(texteDesComptes(e->manques, lignesDeLaClasse)));
            y_ += ligne_ * 0.5;
        }
        if (fiche_.parties.isEmpty())
            return;
        texte(grasse_, QCoreApplication::translate("bilan", "Parties jouées, de la première à la dernière"));
        // Three columns of games, filled row by row.
        constexpr int colonnesParties = 3;
        const qreal largeur = page_.width() / colonnesParties;
        // Seven games make rows of 1 to 3, 4 to 6 and 7 alone; the min below ends the last row
        // with the list. Room is asked for once a row, so a row stays on one page.
        for (qsizetype i = 0; i < fiche_.parties.size(); i += colonnesParties) {
            place(ligne_);
            for (qsizetype k = i; k < std::min(i + colonnesParties, fiche_.parties.size()); ++k) {
                const Partie &partie = fiche_.parties[k];
                if (dessiner_) {
                    p_->setFont(normale_);
                    p_->drawText(
                        QRectF(page_.left() + qreal(k - i) * largeur, y_, largeur, ligne_),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        QCoreApplication::translate("bilan", "%1. niveau %2 : %3%4")
                            .arg(nombreAffiche(k + 1))
                            .arg(partie.niveau)
                            .arg(QCoreApplication::translate("bilan", "%Ln point(s)", nullptr, partie.points),
                                 partie.reussie() ? QCoreApplication::translate("bilan", " — réussie") : QString()));
                }
            }
            y_ += ligne_;
        }
    }

    // Like erreurs_, a reference that must last until peindre() returns; the date is copied.
    const Fiche &fiche_;
    QDateTime date_;
    const ErreursClasse &erreurs_;
};

QByteArray ecrirePdf(const QString &titre, const std::function<void(QPdfWriter &)> &peindre)
{
    QByteArray contenu;
    {
        // The buffer writes straight into contenu. The inner block ends the writer first and then
        // the buffer, so both are done with contenu before it is returned.
        QBuffer tampon(&contenu);
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter ecrivain(&tampon);
        ecrivain.setCreator(QStringLiteral("Tavelune"));
        ecrivain.setTitle(titre);
        // Set before painting, since every measure in Mise depends on it. The coordinates start
        // inside the margins below, so page_ is the printable area and not the sheet.
        ecrivain.setResolution(resolutionPdf);
        ecrivain.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 12),
                                           QPageLayout::Millimeter));
        peindre(ecrivain);
    }
    return contenu;
}

// The report may not go where it would pass for a pupil, nor through a
// link to anywhere.
void verifierSortie(const QString &chemin, const QString &dossierEleves)
{
    const QFileInfo sortie(chemin);
    // Tests the file itself; links among the folders above it are resolved by canonicalFilePath()
    // below.
    if (sortie.isSymLink())
        throw toolkit::Erreur(QCoreApplication::translate("bilan",
                                                          "« %1 » est un lien symbolique : le bilan ne s'écrit pas "
                                                          "à travers un lien. Choisissez un autre nom.")
                                  .arg(QDir::toNativeSeparators(chemin)));
    // canonicalFilePath() resolves links and ".." so that two spellings of one folder compare
    // equal. It gives an empty text for a path that does not exist; without the test for that, an
    // empty eleves followed by "/" would match any absolute folder. The added "/" keeps a
    // neighbour such as eleves2 from passing for a folder inside eleves.
    const QString eleves = QFileInfo(dossierEleves).canonicalFilePath();
    const QString dossierSortie = QFileInfo(sortie.absolutePath()).canonicalFilePath();
    if (!eleves.isEmpty() && !dossierSortie.isEmpty()
        && (dossierSortie == eleves || dossierSortie.startsWith(eleves + QLatin1Char('/'))))
        throw toolkit::Erreur(QCoreApplication::translate("bilan",
                                                          "Le bilan ne peut pas s'écrire dans le dossier des élèves "
                                                          "(« %1 ») : il y passerait pour un élève. Choisissez un "
                                                          "autre dossier.")
                                  .arg(QDir::toNativeSeparators(eleves)));
}

} // namespace

QByteArray contenuPdf(const Bilan &bilan)
{
    return ecrirePdf(QCoreApplication::translate("bilan", "Bilan de la classe"),
                     [&bilan](QPdfWriter &ecrivain) { RapportPdf(ecrivain, bilan).peindre(); });
}

QByteArray contenuFichePdf(const Fiche &fiche, const QDateTime &date, const ErreursClasse &erreurs)
{
    return ecrirePdf(ficheDe(fiche.nom),
                     [&](QPdfWriter &ecrivain) { FichePdf(ecrivain, fiche, date, erreurs).peindre(); });
}

std::optional<Format> formatDuFichier(const QString &chemin)
{
    // The suffix is what follows the last dot, in any case: bilan.2.PDF is a PDF.
    const QString suffixe = QFileInfo(chemin).suffix().toLower();
    if (suffixe == u"pdf")
        return Format::Pdf;
    if (suffixe == u"csv")
        return Format::Csv;
    return std::nullopt;
}

void enregistrerBilan(const QString &chemin, const Bilan &bilan)
{
    // Both refusals come before anything is written, as a toolkit::Erreur. The whole content is
    // then built in memory before it is handed over to be saved, so an error while building it
    // does not touch the file.
    const auto format = formatDuFichier(chemin);
    if (!format)
        throw toolkit::Erreur(
            QCoreApplication::translate("bilan", "Le bilan s'écrit dans un fichier .pdf ou .csv, pas dans « %1 ».")
                .arg(chemin));
    verifierSortie(chemin, bilan.dossier);
    fichiers::enregistrerAtomique(chemin, *format == Format::Pdf ? contenuPdf(bilan) : contenuCsv(bilan));
}

void enregistrerFiche(const QString &chemin, const Fiche &fiche, const QString &dossierEleves)
{
    // An unknown extension gives an empty optional, which also differs from Pdf: it is refused
    // here just as .csv is.
    if (formatDuFichier(chemin) != Format::Pdf)
        throw toolkit::Erreur(
            QCoreApplication::translate("bilan", "La fiche d'un élève s'écrit dans un fichier .pdf, pas dans « %1 ».")
                .arg(chemin));
    verifierSortie(chemin, dossierEleves);
    // The errors are asked for this one pupil's name, and the sheet bears the moment of saving.
    fichiers::enregistrerAtomique(
        chemin, contenuFichePdf(fiche, QDateTime::currentDateTime(), lireErreurs(dossierEleves, {fiche.nom})));
}

} // namespace bilan
