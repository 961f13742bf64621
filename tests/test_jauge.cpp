// SPDX-License-Identifier: GPL-3.0-or-later
// The time gauge as the pupil sees it: the pixels of the tall label, grabbed
// from the real window while the clock is driven tick by tick.
#include "tests/fixture.h"
#include "window/jauge.h"

#include <QScreen>
#include <QTest>

class TestJauge : public QObject {
    Q_OBJECT
private slots:
    void couleur_data();
    void couleur();
    void barre_data();
    void barre();
    void score();
    void dessinConserve();
    void unDessinParTic_data();
    void unDessinParTic();
};

namespace {

const QColor aqua(0, 255, 255);
const QColor rouge(255, 0, 0);
const QColor vert(0, 255, 0);

QImage image(Banc &b) { return b->gauge->grab().toImage(); }

// The gauge as the screen shows it: the window's copy cut to the gauge, not a
// fresh rendering of it.
QImage aLEcran(Banc &b)
{
    const QImage vue = b->screen()->grabWindow(b->winId()).toImage();
    return vue.copy(QRect(b->gauge->mapTo(&b.f(), QPoint(0, 0)), b->gauge->size())).convertToFormat(image(b).format());
}

QColor px(const QImage &im, int x, int y) { return QColor(im.pixel(x, y)); }

// The fill colour of the game, as painted.
QColor enCouleur(const Couleur &c) { return QColor(c.rouge, c.vert, c.bleu); }

bool noir(QColor c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; }
bool gris(QColor c)
{
    return std::abs(c.red() - 128) <= 12 && std::abs(c.green() - 128) <= 12 && std::abs(c.blue() - 128) <= 12;
}

QRect encreNoire(const QImage &im)
{
    QRect r;
    for (int y = 0; y < im.height(); ++y) {
        for (int x = 0; x < im.width(); ++x) {
            if (noir(px(im, x, y)))
                r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

} // namespace

void TestJauge::couleur_data()
{
    // clang-format off
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QColor>("attendue");
    QTest::newRow("avant le premier") << 0 << QColor(0, 255, 250);
    QTest::newRow("1") << 1 << QColor(3, 252, 248);
    QTest::newRow("83") << 83 << QColor(249, 6, 84);
    QTest::newRow("84") << 84 << rouge;
    QTest::newRow("99") << 99 << rouge;
    QTest::newRow("100") << 100 << rouge;
    // clang-format on
}

void TestJauge::couleur()
{
    QFETCH(int, ticks);
    QFETCH(QColor, attendue);
    Banc b;
    // A game before this one leaves its red: the start picture brings the
    // first colour back.
    partie(b, 1);
    avancer(b, 90);
    partie(b, 1);
    avancer(b, ticks);
    QCOMPARE(enCouleur(b->partie.couleur), attendue);
    QCOMPARE(b->partie.tempsEcoule, ticks);
    if (ticks < 100) {
        // Above the bar and away from the score, the gauge shows its fill.
        QCOMPARE(px(image(b), 43, 4), attendue);
    }
}

void TestJauge::barre_data()
{
    // clang-format off
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("haut"); // the bar's top edge, -1: no bar at all
    QTest::newRow("0") << 0 << -1;
    QTest::newRow("1") << 1 << -1;
    QTest::newRow("2") << 2 << 451;
    QTest::newRow("50") << 50 << 231;
    QTest::newRow("99") << 99 << 7;
    QTest::newRow("100") << 100 << 2;
    // clang-format on
}

void TestJauge::barre()
{
    QFETCH(int, ticks);
    QFETCH(int, haut);
    Banc b;
    partie(b, 1);
    avancer(b, ticks);
    const QImage im = image(b);
    const int W = im.width();
    const int H = im.height();
    QCOMPARE(QSize(W, H), QSize(87, 458));
    const QColor fond = enCouleur(b->partie.couleur);

    // The aqua frame shows two pixels on every side.
    for (int y : {H / 2 + 100, H - 10}) {
        for (int x : {0, 1, W - 2, W - 1})
            QCOMPARE(px(im, x, y), aqua);
    }
    for (int x : {10, W / 2, W - 10}) {
        for (int y : {0, 1, H - 2, H - 1})
            QCOMPARE(px(im, x, y), aqua);
    }

    if (haut < 0) {
        QCOMPARE(px(im, 10, H - 3), fond);
        QCOMPARE(px(im, 2, H - 10), fond);
        return;
    }
    // The top edge: fill (or the frame) above it, the red outline on it,
    // green under it.
    QCOMPARE(px(im, 10, haut - 1), haut > 2 ? fond : aqua);
    QCOMPARE(px(im, 10, haut), rouge);
    QCOMPARE(px(im, W - 10, haut), rouge);
    QCOMPARE(px(im, 10, haut + 1), vert);
    // The sides and the bottom: red just inside the frame, green within.
    const int y = H - 4;
    QCOMPARE(px(im, 2, y), rouge);
    QCOMPARE(px(im, 3, y), vert);
    QCOMPARE(px(im, W - 4, y), vert);
    QCOMPARE(px(im, W - 3, y), rouge);
    QCOMPARE(px(im, 10, H - 3), rouge);
}

void TestJauge::score()
{
    Banc b;
    partie(b, 1);
    avancer(b, 10);
    b->partie.points = 48;
    b->lescore(b->partie.points);
    const QImage im = image(b);

    const QRect encre = encreNoire(im); // the black digits
    int nGris = 0;
    for (int y = 0; y < im.height(); ++y) {
        for (int x = 0; x < im.width(); ++x) {
            if (gris(px(im, x, y))) {
                ++nGris;
                // The grey copy lies 5 pixels left of and 3 above the black
                // one: the same point of the glyph, in black, is there.
                QVERIFY2(x + 5 < im.width() && y + 3 < im.height() && noir(px(im, x + 5, y + 3)),
                         qPrintable(QStringLiteral("grey at %1,%2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(nGris > 30);
    QVERIFY(encre.isValid());
    // Centred on the gauge.
    QVERIFY2(std::abs(encre.center().x() - im.width() / 2) <= 3,
             qPrintable(QStringLiteral("x %1").arg(encre.center().x())));
    QVERIFY2(std::abs(encre.center().y() - im.height() / 2) <= 10,
             qPrintable(QStringLiteral("y %1").arg(encre.center().y())));
    // Digits of a 48-point face on a 96-dpi screen stand some 45 pixels tall.
    QVERIFY2(encre.height() >= 38 && encre.height() <= 54, qPrintable(QString::number(encre.height())));

    // The next tick repaints the gauge, then the points over it.
    avancer(b, 1);
    QCOMPARE(encreNoire(image(b)), encre);
}

void TestJauge::dessinConserve()
{
    // Covered by the welcome screen and uncovered again, the gauge shows the
    // same drawing on the screen: the window repaints it from what it kept.
    Banc b;
    partie(b, 1);
    avancer(b, 60);
    b->lescore(7);
    // The window paints what changed when the toolkit gets round to it:
    // each step waits for the screen to show it.
    QVERIFY(QTest::qWaitFor([&b] { return aLEcran(b) == image(b); })); // the screen shows what the gauge draws
    const QImage avant = aLEcran(b);
    b->Entree->show();
    QVERIFY(QTest::qWaitFor([&] { return aLEcran(b) != avant; })); // really covered
    b->Entree->hide();
    QVERIFY(QTest::qWaitFor([&] { return aLEcran(b) == avant; }));
    QCOMPARE(px(avant, 43, avant.height() - 10), vert); // the bar is still there
}

void TestJauge::unDessinParTic_data()
{
    QTest::addColumn<int>("avant"); // ticks gone before the one watched
    QTest::newRow("le premier") << 0;
    QTest::newRow("au milieu") << 49;
    QTest::newRow("le dernier, qui finit la partie") << ticksParPartie - 1;
}

void TestJauge::unDessinParTic()
{
    // Each tick asks the gauge for one drawing, with the time and the points
    // together: a second one would repaint the whole gauge for nothing.
    QFETCH(int, avant);
    Banc b;
    partie(b, 1);
    avancer(b, avant);
    b->partie.points = 7;
    const int dessins = b->gauge->dessins();
    avancer(b, 1);
    QCOMPARE(b->gauge->dessins() - dessins, 1);
    QCOMPARE(b->gauge->ticks(), avant + 1);
    QCOMPARE(b->gauge->score(), std::optional<int>(7));
}

QTEST_MAIN(TestJauge)
#include "test_jauge.moc"
