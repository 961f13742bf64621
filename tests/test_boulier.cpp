// SPDX-License-Identifier: GPL-3.0-or-later
// The abacus on the exercise screen: the 21 beads laid over the frame, the
// pupil's clicks on them, the reading of the rods, the rod counters and the
// showing of a given number.
#include "rules/abacus/tables.h"
#include "tests/fixture.h"
#include "window/ressources.h"
#include "window/toolkit/recherche.h"

#include <QAction>
#include <QDir>
#include <QPointer>
#include <QResource>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWindow>

using toolkit::TImage;

namespace {

const char *const lesTiges[] = {"centa", "dizai", "unite"};

// Left of each rod's beads with the frame picture where the window puts it.
int gaucheDeTige(const QString &prefixe)
{
    if (prefixe == QLatin1String("centa"))
        return 93;
    if (prefixe == QLatin1String("dizai"))
        return 263;
    return 433;
}

TImage *perle(const Banc &b, const QString &prefixe, int numero)
{
    return b->findChild<TImage *>(prefixe + QString::number(numero));
}

// The index in the abacus of the rod whose beads' names start with `prefixe`.
int indiceDeTige(const QString &prefixe)
{
    for (int t = 0; t < Boulier::nombreDeTiges; ++t) {
        if (prefixe == QLatin1String(tiges[std::size_t(t)].prefixe))
            return t;
    }
    return -1;
}

// The rods, by prefix, whose beads stand differently in the two abacuses.
QStringList tigesChangees(const Boulier &avant, const Boulier &apres)
{
    QStringList changees;
    for (int t = 0; t < Boulier::nombreDeTiges; ++t) {
        for (int n = 1; n <= boulesParTige; ++n) {
            if (avant.etat(t, n) != apres.etat(t, n)) {
                changees << QLatin1String(tiges[std::size_t(t)].prefixe);
                break;
            }
        }
    }
    return changees;
}

// Every picture component of the window that is not one of the stored
// window's own: the beads, wherever they were put.
QList<TImage *> toutesLesPerles(const Banc &b)
{
    const QSet<TImage *> fixes{b->Image1, b->Image2, b->Image3, b->Image4, b->Image6, b->CommenceImg, b->ImageReaction};
    QList<TImage *> perles;
    for (TImage *i : b->findChildren<TImage *>()) {
        if (!fixes.contains(i))
            perles << i;
    }
    return perles;
}

// The beads of a rod that touch the beam, as "1267". A bead whose state,
// Top, Left or Tag disagrees with the bead table is written out in brackets,
// so that a comparison shows what is wrong with it.
QString aLaBarre(const Banc &b, const QString &prefixe)
{
    QString r;
    for (int n = 1; n <= 7; ++n) {
        const TImage *p = perle(b, prefixe, n);
        if (!p) {
            r += QStringLiteral("[%1 absente]").arg(n);
            continue;
        }
        const LigneBoule &ligne = tableBoules[n - 1];
        const bool basse = n <= 5;
        const int topBarre = basse ? ligne.haut : ligne.bas;
        const int topRepos = basse ? ligne.bas : ligne.haut;
        const QString etatBarre = QLatin1String(basse ? "bh" : "hb");
        const QString etatRepos = QLatin1String(basse ? "bb" : "hh");
        if (p->Tag != n || p->x() != gaucheDeTige(prefixe))
            r += QStringLiteral("[%1: Tag %2, Left %3]").arg(n).arg(p->Tag).arg(p->x());
        else if (p->y() == topBarre && p->Hint == etatBarre)
            r += QString::number(n);
        else if (p->y() != topRepos || p->Hint != etatRepos)
            r += QStringLiteral("[%1: Top %2, %3]").arg(n).arg(p->y()).arg(p->Hint);
    }
    return r;
}

QStringList compteurs(const Banc &b) { return {b->Label8->caption(), b->Label9->caption(), b->Label10->caption()}; }

// The exercise screen in view, as once the welcome screen is gone, so that a
// click lands where the pupil sees the beads.
void ecranDuJeu(Banc &b)
{
    b->Entree->hide();
    b->CommenceImg->hide();
}

// A pupil's click: press and release of the left button at the middle of the
// bead, delivered to the window like any mouse event. Fails when something
// else lies over the bead at that point.
bool cliquer(Banc &b, const QString &nom)
{
    TImage *p = perle(b, nom.left(5), nom.mid(5).toInt());
    if (!p) {
        qWarning("pas de boule %s", qPrintable(nom));
        return false;
    }
    const QPoint centre = p->mapTo(&b.f(), p->rect().center());
    if (b->childAt(centre) != p) {
        qWarning("la boule %s est cachée", qPrintable(nom));
        return false;
    }
    QTest::mouseClick(b->windowHandle(), Qt::LeftButton, {}, centre);
    return true;
}

// Label2 takes the size of its text and sits in the middle of Shape2.
bool centreSurShape2(const Banc &b)
{
    const QRect l = b->Label2->geometry();
    const QRect s = b->Shape2->geometry();
    return l.size() == b->Label2->sizeHint() && qAbs((l.left() - s.left()) - (s.right() - l.right())) <= 1;
}

// Each counter sits in the middle of the span of its rod.
bool compteursCentres(const Banc &b)
{
    const auto milieu = [](const toolkit::TLabel *l, int debut, int largeur) {
        return qAbs(2 * l->x() + l->width() - (2 * debut + largeur)) <= 2;
    };
    return milieu(b->Label8, 110, 53) && milieu(b->Label9, 288, 40) && milieu(b->Label10, 465, 27);
}

} // namespace

class TestBoulier : public QObject {
    Q_OBJECT
private slots:
    void construction();
    void reconstruction();
    void clics_data();
    void clics();
    void cheminsDuClic_data();
    void cheminsDuClic();
    void valeursDUneTige_data();
    void valeursDUneTige();
    void afficherNombre_data();
    void afficherNombre();
    void compteursUnites();
    void imageDuBoulier();
    void clicAussitotVisible();
};

void TestBoulier::construction()
{
    Banc b;
    // Before the first build: no bead, and a rod without beads reads 0.
    QVERIFY(toutesLesPerles(b).isEmpty());
    for (int t = 0; t < Boulier::nombreDeTiges; ++t) {
        for (int n = 1; n <= boulesParTige; ++n)
            QCOMPARE(b->perle(t, n), nullptr);
        QCOMPARE(b->boulier.valeurTige(t), 0);
    }

    b->Label2->setCaption(QStringLiteral("42"));
    b->creerLeBoulier();

    const QList<TImage *> perles = toutesLesPerles(b);
    QCOMPARE(perles.size(), 21);
    QSet<QString> noms;
    for (const TImage *p : perles)
        noms << p->objectName();
    QSet<QString> attendus;
    for (const char *t : lesTiges) {
        for (int n = 1; n <= 7; ++n)
            attendus << QString::fromLatin1(t) + QString::number(n);
    }
    QCOMPARE(noms, attendus);
    // Decoded once and shared (21 decodes for every new number made each
    // proposal late), with the very pixels of a decode of its own.
    QPixmap decodee;
    decodee.loadFromData(QResource(QStringLiteral(":/media/images/boule.png")).uncompressedData(), "PNG");
    const QImage dessin = decodee.toImage();
    const qint64 partagee = media::image(QStringLiteral("boule")).cacheKey();
    for (const TImage *p : perles) {
        QCOMPARE(p->picture().cacheKey(), partagee);
        QCOMPARE(p->parentWidget(), b->Panel2);
        QCOMPARE(p->size(), QSize(90, 62));
        QCOMPARE(p->picture().toImage(), dessin);
        QVERIFY(p->isVisible());
        QVERIFY(p->toolTip().isEmpty()); // the state is never shown to the pupil
        // Laid over the frame: the bead is what lies under its own middle.
        QCOMPARE(b->Panel2->childAt(p->geometry().center()), p);
    }
    for (const char *t : lesTiges)
        QCOMPARE(aLaBarre(b, QString::fromLatin1(t)), QString());
    // The resting places, as the bead table gives them.
    QList<int> tops;
    for (int n = 1; n <= 7; ++n)
        tops << perle(b, QStringLiteral("dizai"), n)->y();
    QCOMPARE(tops, (QList<int>{305, 365, 425, 485, 545, 36, 96}));
    // And against the beam, all seven at once (bead 5 brings the lower deck,
    // bead 6 the upper one).
    b->boulier.cliquer(1, 5);
    b->boulier.cliquer(1, 6);
    b->peindreBoulier();
    tops.clear();
    for (int n = 1; n <= 7; ++n)
        tops << perle(b, QStringLiteral("dizai"), n)->y();
    QCOMPARE(tops, (QList<int>{250, 310, 370, 430, 490, 102, 163}));
    b->creerLeBoulier();

    // Seven beads a rod again, each the window's picture of its rod and
    // number.
    QCOMPARE(toutesLesPerles(b).size(), 21);
    for (const char *t : lesTiges) {
        const QString prefixe = QString::fromLatin1(t);
        for (int n = 1; n <= boulesParTige; ++n) {
            QVERIFY(perle(b, prefixe, n));
            QCOMPARE(b->perle(indiceDeTige(prefixe), n), perle(b, prefixe, n));
        }
    }
    // Found again by name whatever the letter case.
    QCOMPARE(toolkit::trouver<TImage>(&b.f(), u"UNITE3"), perle(b, QStringLiteral("unite"), 3));
    QCOMPARE(toolkit::trouver<TImage>(&b.f(), u"Centa7"), perle(b, QStringLiteral("centa"), 7));
    QCOMPARE(toolkit::trouver<TImage>(&b.f(), u"unite8"), nullptr);
    // The build leaves the number beside the abacus alone.
    QCOMPARE(b->Label2->caption(), QStringLiteral("42"));
}

void TestBoulier::reconstruction()
{
    Banc b;
    ecranDuJeu(b);
    b->partie.exercice = &exercice(TypeExercice::Placer);
    b->creerLeBoulier();
    for (const char *nom : {"unite5", "dizai6", "centa3", "centa7"})
        QVERIFY(cliquer(b, QString::fromLatin1(nom)));
    QCOMPARE(b->Label2->caption(), QStringLiteral("905"));
    QList<QPointer<TImage>> anciennes;
    for (TImage *p : toutesLesPerles(b))
        anciennes << p;

    b->creerLeBoulier();

    for (const QPointer<TImage> &p : anciennes)
        QVERIFY(p.isNull());
    const QList<TImage *> perles = toutesLesPerles(b);
    QCOMPARE(perles.size(), 21);
    QSet<QString> noms;
    for (const TImage *p : perles)
        noms << p->objectName().toLower();
    QCOMPARE(noms.size(), 21);
    for (const char *t : lesTiges) {
        const QString prefixe = QString::fromLatin1(t);
        QCOMPARE(aLaBarre(b, prefixe), QString());
        QCOMPARE(b->boulier.valeurTige(indiceDeTige(prefixe)), 0);
        for (int n = 1; n <= boulesParTige; ++n)
            QCOMPARE(b->perle(indiceDeTige(prefixe), n), perle(b, prefixe, n));
    }
    // The number beside the abacus and the counters are left as they were.
    QCOMPARE(b->Label2->caption(), QStringLiteral("905"));
    QCOMPARE(compteurs(b), (QStringList{"800", "100", "5"}));
    // The new beads take clicks.
    QVERIFY(cliquer(b, QStringLiteral("unite2")));
    QCOMPARE(aLaBarre(b, QStringLiteral("unite")), QStringLiteral("12"));
    QCOMPARE(b->Label2->caption(), QStringLiteral("2"));
}

void TestBoulier::clics_data()
{
    QTest::addColumn<QStringList>("clics");
    QTest::addColumn<QString>("centa");
    QTest::addColumn<QString>("dizai");
    QTest::addColumn<QString>("unite");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QStringList>("lesCompteurs");

    // One row a case, as the table reads.
    // clang-format off
    // Lower deck.
    QTest::addRow("boule 5 d'une tige au repos monte tout le pont")
        << QStringList{"unite5"} << "" << "" << "12345" << "5" << QStringList{"0", "0", "5"};
    QTest::addRow("boule 3 au repos pousse 1 et 2")
        << QStringList{"dizai3"} << "" << "123" << "" << "30" << QStringList{"0", "30", "0"};
    QTest::addRow("boule 1 redescend avec 2 et 3")
        << QStringList{"unite3", "unite1"} << "" << "" << "" << "0" << QStringList{"0", "0", "0"};
    QTest::addRow("boule 3 redescend avec 4 et 5")
        << QStringList{"unite5", "unite3"} << "" << "" << "12" << "2" << QStringList{"0", "0", "2"};
    QTest::addRow("boule 5 redescend seule")
        << QStringList{"unite5", "unite5"} << "" << "" << "1234" << "4" << QStringList{"0", "0", "4"};
    QTest::addRow("boule 4 sous une suite montée")
        << QStringList{"centa2", "centa4"} << "1234" << "" << "" << "400" << QStringList{"400", "0", "0"};
    // Upper deck.
    QTest::addRow("boule 6 au repos descend avec la 7")
        << QStringList{"dizai6"} << "" << "67" << "" << "100" << QStringList{"0", "100", "0"};
    QTest::addRow("boule 7 au repos descend seule")
        << QStringList{"centa7"} << "7" << "" << "" << "500" << QStringList{"500", "0", "0"};
    QTest::addRow("boule 7 remonte avec la 6")
        << QStringList{"dizai6", "dizai7"} << "" << "" << "" << "0" << QStringList{"0", "0", "0"};
    QTest::addRow("boule 6 remonte seule")
        << QStringList{"dizai6", "dizai6"} << "" << "7" << "" << "50" << QStringList{"0", "50", "0"};
    QTest::addRow("boule 6 rejoint la 7 descendue")
        << QStringList{"unite7", "unite6"} << "" << "" << "67" << "10" << QStringList{"0", "0", "10"};
    // Readings.
    QTest::addRow("tige pleine vaut 15")
        << QStringList{"unite5", "unite6"} << "" << "" << "1234567" << "15" << QStringList{"0", "0", "15"};
    QTest::addRow("unités à 12 pèsent 12")
        << QStringList{"unite6", "unite2"} << "" << "" << "1267" << "12" << QStringList{"0", "0", "12"};
    QTest::addRow("trois tiges")
        << QStringList{"centa7", "centa2", "dizai4", "unite6", "unite1"} << "127" << "1234" << "167" << "751"
        << QStringList{"700", "40", "11"};
    QTest::addRow("plus grande valeur 1665")
        << QStringList{"centa5", "centa6", "dizai6", "dizai5", "unite6", "unite5"} << "1234567" << "1234567"
        << "1234567" << "1665" << QStringList{"1500", "150", "15"};
    // clang-format on
}

void TestBoulier::clics()
{
    QFETCH(QStringList, clics);
    QFETCH(QString, centa);
    QFETCH(QString, dizai);
    QFETCH(QString, unite);
    QFETCH(QString, valeur);
    QFETCH(QStringList, lesCompteurs);

    Banc b;
    ecranDuJeu(b);
    b->partie.exercice = &exercice(TypeExercice::Placer);
    b->creerLeBoulier();
    Boulier avantDernier;
    for (const QString &nom : clics) {
        avantDernier = b->boulier;
        QVERIFY(cliquer(b, nom));
    }

    QCOMPARE(aLaBarre(b, QStringLiteral("centa")), centa);
    QCOMPARE(aLaBarre(b, QStringLiteral("dizai")), dizai);
    QCOMPARE(aLaBarre(b, QStringLiteral("unite")), unite);
    QCOMPARE(b->Label2->caption(), valeur);
    QVERIFY(centreSurShape2(b));
    // The counters follow every click even while hidden.
    QCOMPARE(compteurs(b), lesCompteurs);
    QVERIFY(b->Label8->isHidden() && b->Label9->isHidden() && b->Label10->isHidden());
    QVERIFY(compteursCentres(b));
    // The last click moved its own rod and no other.
    QCOMPARE(tigesChangees(avantDernier, b->boulier), QStringList{clics.last().left(5)});
    QVERIFY(b.sons.joues.isEmpty());
}

namespace {
enum Voie {
    ClicFenetre,         // press and release through the window, as the pointer gives them
    AppuiRelacheFenetre, // the same in two separate steps
    ClicWidget,          // press and release handed to the bead itself
    AppuiRelacheWidget,
    BoutonDroit,
    RelacheAilleurs, // pressed on the bead, released over the frame
};
} // namespace

void TestBoulier::cheminsDuClic_data()
{
    // clang-format off
    const Exercice *const aucun = nullptr; // no kind before the first game
    const Exercice *const placer = &exercice(TypeExercice::Placer);
    const Exercice *const lire = &exercice(TypeExercice::Lire);
    QTest::addColumn<const Exercice *>("typeConstruit");
    QTest::addColumn<const Exercice *>("typeAuClic");
    QTest::addColumn<int>("montre"); // number shown by afficherNombre before the click, or -1 for a bare build
    QTest::addColumn<int>("voie");
    QTest::addColumn<QString>("dizai");
    QTest::addColumn<QString>("valeur");

    QTest::addRow("sans genre, clic dans la fenêtre") << aucun << aucun << -1 << int(ClicFenetre) << "12345" << "50";
    QTest::addRow("placer, clic dans la fenêtre") << placer << placer << -1 << int(ClicFenetre) << "12345" << "50";
    QTest::addRow("placer, appui puis relâché") << placer << placer << -1 << int(AppuiRelacheFenetre) << "12345" << "50";
    QTest::addRow("placer, clic sur le widget") << placer << placer << -1 << int(ClicWidget) << "12345" << "50";
    QTest::addRow("placer, appui puis relâché sur le widget") << placer << placer << -1 << int(AppuiRelacheWidget) << "12345"
                                                              << "50";
    QTest::addRow("placer, nombre montré puis clic") << placer << placer << 1234 << int(ClicFenetre) << "12345" << "1254";
    QTest::addRow("placer, bouton droit") << placer << placer << -1 << int(BoutonDroit) << "" << "0";
    QTest::addRow("placer, relâché hors de la boule") << placer << placer << -1 << int(RelacheAilleurs) << "" << "0";
    QTest::addRow("lire, clic dans la fenêtre") << lire << lire << -1 << int(ClicFenetre) << "" << "0";
    QTest::addRow("lire, appui puis relâché") << lire << lire << -1 << int(AppuiRelacheFenetre) << "" << "0";
    QTest::addRow("lire, clic sur le widget") << lire << lire << -1 << int(ClicWidget) << "" << "0";
    QTest::addRow("lire, nombre à lire") << lire << lire << 1234 << int(ClicFenetre) << "123" << "1234";
    // The kind reaches the beads only at the next build.
    QTest::addRow("construit pour placer, cliqué pour lire") << placer << lire << -1 << int(ClicFenetre) << "12345" << "50";
    QTest::addRow("construit pour lire, cliqué pour placer") << lire << placer << -1 << int(ClicFenetre) << "" << "0";
    // clang-format on
}

void TestBoulier::cheminsDuClic()
{
    QFETCH(const Exercice *, typeConstruit);
    QFETCH(const Exercice *, typeAuClic);
    QFETCH(int, montre);
    QFETCH(int, voie);
    QFETCH(QString, dizai);
    QFETCH(QString, valeur);

    Banc b;
    ecranDuJeu(b);
    b->partie.exercice = typeConstruit;
    if (montre >= 0)
        b->afficherNombre(montre);
    else
        b->creerLeBoulier();
    b->partie.exercice = typeAuClic;
    const QStringList avant = compteurs(b);
    const Boulier boulierAvant = b->boulier;

    TImage *p = perle(b, QStringLiteral("dizai"), 5);
    QVERIFY(p);
    QWindow *w = b->windowHandle();
    const QPoint centre = p->mapTo(&b.f(), p->rect().center());
    QCOMPARE(b->childAt(centre), p);
    switch (voie) {
    case ClicFenetre: QTest::mouseClick(w, Qt::LeftButton, {}, centre); break;
    case AppuiRelacheFenetre:
        QTest::mousePress(w, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(w, Qt::LeftButton, {}, centre);
        break;
    case ClicWidget: QTest::mouseClick(p, Qt::LeftButton); break;
    case AppuiRelacheWidget:
        QTest::mousePress(p, Qt::LeftButton);
        QTest::mouseRelease(p, Qt::LeftButton);
        break;
    case BoutonDroit: QTest::mouseClick(w, Qt::RightButton, {}, centre); break;
    case RelacheAilleurs:
        QTest::mousePress(w, Qt::LeftButton, {}, centre);
        QTest::mouseMove(w, centre - QPoint(100, 0));
        QTest::mouseRelease(w, Qt::LeftButton, {}, centre - QPoint(100, 0));
        break;
    }

    QCOMPARE(aLaBarre(b, QStringLiteral("dizai")), dizai);
    QCOMPARE(b->Label2->caption(), valeur);
    const bool bouge = dizai.contains(QLatin1Char('5'));
    QCOMPARE(tigesChangees(boulierAvant, b->boulier), bouge ? QStringList{"dizai"} : QStringList());
    if (!bouge)
        QCOMPARE(compteurs(b), avant);
    // The other rods do not move.
    const QString unites = montre >= 0 ? QStringLiteral("1234") : QString();
    QCOMPARE(aLaBarre(b, QStringLiteral("unite")), unites);
}

void TestBoulier::valeursDUneTige_data()
{
    // clang-format off
    QTest::addColumn<int>("valeur");
    QTest::addColumn<QString>("centa");
    QTest::addColumn<int>("lue");

    const char *const table[] = {"",     "1",     "12",     "123",     "1234",   "7",     "17",   "127",
                                 "1237", "12347", "67",     "167",     "1267",   "12367", "123467", "1234567"};
    for (int v = 0; v <= 15; ++v)
        QTest::addRow("%d", v) << v << QString::fromLatin1(table[v]) << v;
    // The hundreds rod shows nothing below 0 and at most 15.
    QTest::addRow("-1") << -1 << "" << 0;
    QTest::addRow("16") << 16 << "1234567" << 15;
    QTest::addRow("100") << 100 << "1234567" << 15;
    // clang-format on
}

void TestBoulier::valeursDUneTige()
{
    QFETCH(int, valeur);
    QFETCH(QString, centa);
    QFETCH(int, lue);

    // Every count of a rod, painted: the hundreds rod is the one that holds
    // up to 15.
    Banc b;
    b->creerLeBoulier();
    b->boulier.montrer(valeur * 100);
    b->peindreBoulier();
    QCOMPARE(aLaBarre(b, QStringLiteral("centa")), centa);
    QCOMPARE(b->boulier.valeurTige(indiceDeTige(QStringLiteral("centa"))), lue);
    QCOMPARE(b->Label8->caption(), QString::number(100 * lue));
    QCOMPARE(aLaBarre(b, QStringLiteral("dizai")), QString());
    QCOMPARE(aLaBarre(b, QStringLiteral("unite")), QString());
}

void TestBoulier::afficherNombre_data()
{
    // clang-format off
    QTest::addColumn<QList<int>>("nombres");
    QTest::addColumn<QString>("centa");
    QTest::addColumn<QString>("dizai");
    QTest::addColumn<QString>("unite");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QStringList>("lesCompteurs");

    QTest::addRow("0") << QList<int>{0} << "" << "" << "" << "0" << QStringList{"0", "0", "0"};
    QTest::addRow("5") << QList<int>{5} << "" << "" << "7" << "5" << QStringList{"0", "0", "5"};
    QTest::addRow("10") << QList<int>{10} << "" << "1" << "" << "10" << QStringList{"0", "10", "0"};
    QTest::addRow("999") << QList<int>{999} << "12347" << "12347" << "12347" << "999"
                         << QStringList{"900", "90", "9"};
    QTest::addRow("1234") << QList<int>{1234} << "1267" << "123" << "1234" << "1234"
                          << QStringList{"1200", "30", "4"};
    QTest::addRow("1599") << QList<int>{1599} << "1234567" << "12347" << "12347" << "1599"
                          << QStringList{"1500", "90", "9"};
    QTest::addRow("2000, centaines plafonnées") << QList<int>{2000} << "1234567" << "" << "" << "2000"
                                                << QStringList{"1500", "0", "0"};
    QTest::addRow("négatif") << QList<int>{-1234} << "" << "" << "" << "-1234" << QStringList{"0", "0", "0"};
    QTest::addRow("négatif à un chiffre") << QList<int>{-7} << "" << "" << "" << "-7" << QStringList{"0", "0", "0"};
    QTest::addRow("deux fois de suite") << QList<int>{999, 10} << "" << "1" << "" << "10"
                                        << QStringList{"0", "10", "0"};
    QTest::addRow("puis un négatif") << QList<int>{1599, -5} << "" << "" << "" << "-5" << QStringList{"0", "0", "0"};
    // clang-format on
}

void TestBoulier::afficherNombre()
{
    QFETCH(QList<int>, nombres);
    QFETCH(QString, centa);
    QFETCH(QString, dizai);
    QFETCH(QString, unite);
    QFETCH(QString, valeur);
    QFETCH(QStringList, lesCompteurs);

    Banc b;
    for (int n : nombres)
        b->afficherNombre(n);

    QCOMPARE(toutesLesPerles(b).size(), 21);
    QCOMPARE(aLaBarre(b, QStringLiteral("centa")), centa);
    QCOMPARE(aLaBarre(b, QStringLiteral("dizai")), dizai);
    QCOMPARE(aLaBarre(b, QStringLiteral("unite")), unite);
    QCOMPARE(b->Label2->caption(), valeur);
    QVERIFY(centreSurShape2(b));
    QCOMPARE(compteurs(b), lesCompteurs);
    QVERIFY(compteursCentres(b));
}

void TestBoulier::compteursUnites()
{
    Banc b;
    const QList<toolkit::TLabel *> trois{b->Label8, b->Label9, b->Label10};
    const auto montres = [&trois] {
        int n = 0;
        for (const toolkit::TLabel *l : trois)
            n += l->isVisible() ? 1 : 0;
        return n;
    };
    QCOMPARE(montres(), 0);

    // Chosen on the welcome screen, before any abacus: the rods read 0.
    b->MenuItem10->trigger();
    QCOMPARE(montres(), 3);
    QCOMPARE(compteurs(b), (QStringList{"0", "0", "0"}));
    QVERIFY(compteursCentres(b));

    ecranDuJeu(b);
    b->partie.exercice = &exercice(TypeExercice::Placer);
    b->creerLeBoulier();
    for (const char *nom : {"centa3", "dizai6"})
        QVERIFY(cliquer(b, QString::fromLatin1(nom)));
    QCOMPARE(compteurs(b), (QStringList{"300", "100", "0"}));

    b->MenuItem10->trigger();
    QCOMPARE(montres(), 0);
    QVERIFY(cliquer(b, QStringLiteral("unite5")));
    QCOMPARE(montres(), 0);
    QCOMPARE(compteurs(b), (QStringList{"300", "100", "5"}));

    // A rebuild leaves the counters stale; showing them reads the rods anew.
    b->creerLeBoulier();
    QCOMPARE(compteurs(b), (QStringList{"300", "100", "5"}));
    b->MenuItem10->trigger();
    QCOMPARE(montres(), 3);
    QCOMPARE(compteurs(b), (QStringList{"0", "0", "0"}));
    QVERIFY(compteursCentres(b));

    // Label8 alone decides.
    b->Label9->hide();
    b->Label10->hide();
    b->MenuItem10->trigger();
    QCOMPARE(montres(), 0);
    b->Label9->show();
    b->MenuItem10->trigger();
    QCOMPARE(montres(), 3);

    // The menu item's check mark tells whether the counters show.
    QCOMPARE(b->MenuItem10->text(), QStringLiteral("Compteurs unités"));
    QVERIFY(b->MenuItem10->isChecked());
    b->MenuItem10->trigger();
    QCOMPARE(montres(), 0);
    QVERIFY(!b->MenuItem10->isChecked());
}

namespace {

bool estTige(QRgb c)
{
    // The rods are grey metal: opaque, with no colour cast. Between them the
    // picture is transparent.
    const int r = qRed(c), g = qGreen(c), bl = qBlue(c);
    return qAlpha(c) >= 128 && qAbs(r - g) < 16 && qAbs(g - bl) < 16;
}

// First plus last column of each grey run along one row of the frame
// picture: twice its middle, so that an even width loses nothing.
QList<int> milieuxDesTiges(const QImage &cadre, int y)
{
    QList<int> milieux;
    int debut = -1;
    for (int x = 0; x <= cadre.width(); ++x) {
        const bool gris = x < cadre.width() && estTige(cadre.pixel(x, y));
        if (gris && debut < 0)
            debut = x;
        if (!gris && debut >= 0) {
            milieux << debut + x - 1;
            debut = -1;
        }
    }
    return milieux;
}

bool estBoule(QRgb c)
{
    // The bead is violet: red and blue well above green.
    return qRed(c) > qGreen(c) + 40 && qBlue(c) > qGreen(c) + 60;
}

} // namespace

void TestBoulier::imageDuBoulier()
{
    Banc b;
    ecranDuJeu(b);
    b->partie.exercice = &exercice(TypeExercice::Lire);
    b->afficherNombre(1234);
    // What the window shows once it has handled its pending events: the
    // screen's copy of it, not a fresh rendering of the widgets.
    QCoreApplication::processEvents();
    const QImage vue = b->screen()->grabWindow(b->winId()).toImage();
    QVERIFY(!vue.isNull());
    if (qEnvironmentVariableIsSet("TAVELUNE_ARTIFACTS")) {
        const QString dossier = qEnvironmentVariable("TAVELUNE_ARTIFACTS");
        QDir().mkpath(dossier);
        const QString chemin = QDir(dossier).filePath(QStringLiteral("boulier-1234.png"));
        QVERIFY(vue.save(chemin));
        qInfo("image du boulier : %s", qPrintable(chemin));
    }

    // Where the frame picture puts its rods and its beam, in window
    // coordinates.
    const QImage cadre = media::image(QStringLiteral("boulier")).toImage();
    const QPoint origine = b->Image1->mapTo(&b.f(), QPoint(0, 0));
    QList<int> tiges;
    for (int y : {100, 400}) {
        const QList<int> milieux = milieuxDesTiges(cadre, y);
        QCOMPARE(milieux.size(), 3);
        if (tiges.isEmpty())
            tiges = milieux;
        QCOMPARE(milieux, tiges);
    }
    int hautBarre = -1, basBarre = -1;
    const int xBarre = (tiges[0] + tiges[1]) / 4;
    for (int y = 150; y < 320; ++y) {
        const QRgb c = cadre.pixel(xBarre, y);
        const bool bois = qAlpha(c) > 200 && qRed(c) > qBlue(c) + 40;
        if (bois && hautBarre < 0)
            hautBarre = y;
        if (bois)
            basBarre = y;
    }
    QVERIFY(hautBarre > 0);
    // The inner edges of the frame's top and bottom bars, on the same column.
    const auto opaque = [&cadre, xBarre](int y) { return qAlpha(cadre.pixel(xBarre, y)) >= 128; };
    int hautCadre = hautBarre - 1, basCadre = basBarre + 1;
    while (hautCadre > 0 && !opaque(hautCadre - 1))
        --hautCadre;
    while (basCadre < cadre.height() - 1 && !opaque(basCadre + 1))
        ++basCadre;
    qInfo("cadre : tiges en x = %g, %g, %g ; barre de y = %d à %d ; intérieur de y = %d à %d (coordonnées de l'image)",
          tiges[0] / 2.0, tiges[1] / 2.0, tiges[2] / 2.0, hautBarre, basBarre, hautCadre, basCadre);

    // Each bead is drawn where the table puts it, centred on its rod, and
    // the beads at the beam touch it without covering it.
    const QImage dessin = media::image(QStringLiteral("boule")).toImage();
    for (int t = 0; t < 3; ++t) {
        const QString prefixe = QString::fromLatin1(lesTiges[t]);
        for (int n = 1; n <= 7; ++n) {
            const TImage *p = perle(b, prefixe, n);
            QVERIFY(p);
            const QRect r(p->mapTo(&b.f(), QPoint(0, 0)), p->size());
            QVERIFY2(qAbs(r.left() + r.right() - (2 * origine.x() + tiges[t])) <= 2,
                     qPrintable(QStringLiteral("%1%2 centrée en %3, tige en %4")
                                    .arg(prefixe)
                                    .arg(n)
                                    .arg((r.left() + r.right()) / 2.0)
                                    .arg(origine.x() + tiges[t] / 2.0)));
            QVERIFY2(estBoule(vue.pixel(r.center())), qPrintable(prefixe + QString::number(n)));
            // The picture's own outline: opaque rows of the bead.
            int premiere = -1, derniere = -1;
            for (int y = 0; y < dessin.height(); ++y) {
                if (qAlpha(dessin.pixel(dessin.width() / 2, y)) > 128) {
                    if (premiere < 0)
                        premiere = y;
                    derniere = y;
                }
            }
            const int hautVu = r.top() + premiere - origine.y();
            const int basVu = r.top() + derniere - origine.y();
            // Bead 1 at the beam sits just under it and bead 7 just over
            // it; no bead covers the beam or leaves the frame.
            const QString nom = prefixe + QString::number(n);
            if (n <= 5)
                QVERIFY2(hautVu > basBarre && basVu <= basCadre, qPrintable(nom));
            else
                QVERIFY2(basVu < hautBarre && hautVu >= hautCadre, qPrintable(nom));
            if ((n == 1 && p->Hint == QLatin1String("bh")) || (n == 7 && p->Hint == QLatin1String("hb"))) {
                const int ecart = n == 1 ? hautVu - basBarre : hautBarre - basVu;
                QVERIFY2(ecart <= 8, qPrintable(QStringLiteral("%1 à %2 pixels de la barre").arg(nom).arg(ecart)));
            }
        }
    }
    // Where the hundreds' upper beads rested, the rod shows again: the
    // window draws the beads where they are now.
    const QPoint videCenta(origine.x() + tiges[0] / 2,
                           b->Panel2->mapTo(&b.f(), QPoint(0, tableBoules[5].haut + 20)).y());
    QVERIFY(!estBoule(vue.pixel(videCenta)));
    QVERIFY(estTige(vue.pixel(videCenta)));
    // And the hundreds' rod holds 12 by the table: bead 3 rests low.
    QCOMPARE(aLaBarre(b, QStringLiteral("centa")), QStringLiteral("1267"));
}

void TestBoulier::clicAussitotVisible()
{
    Banc b;
    ecranDuJeu(b);
    b->partie.exercice = &exercice(TypeExercice::Placer);
    b->afficherNombre(1234);
    QCoreApplication::processEvents();
    // Bead 6 of the hundreds goes back up alone; bead 7 stays at the beam.
    QVERIFY(cliquer(b, QStringLiteral("centa6")));
    QCoreApplication::processEvents();
    const QImage vue = b->screen()->grabWindow(b->winId()).toImage();
    const auto point = [&b](int y) {
        return b->Panel2->mapTo(&b.f(), QPoint(gaucheDeTige(QStringLiteral("centa")) + 45, y));
    };
    const LigneBoule &six = tableBoules[5];
    const LigneBoule &sept = tableBoules[6];
    QVERIFY(estBoule(vue.pixel(point(six.haut + 31))));
    QVERIFY(estBoule(vue.pixel(point(sept.bas + 31))));
    // Where bead 6 stood against bead 7, only the rod is left.
    QVERIFY(estTige(vue.pixel(point(six.bas + 31))));
    QCOMPARE(b->Label2->caption(), QStringLiteral("734"));
}

QTEST_MAIN(TestBoulier)
#include "test_boulier.moc"
