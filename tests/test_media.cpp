// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and sounds carried inside the program, checked byte by byte
// where the players that read them are strict about the layout.
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include <cstdlib>

class TestMedia : public QObject {
    Q_OBJECT
private slots:
    void images_data();
    void images();
    void cadreDuBoulier_data();
    void cadreDuBoulier();
    void sons_data();
    void sons();
};

namespace {

QByteArray ressource(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

quint32 be32(const QByteArray &b, int at) { return qFromBigEndian<quint32>(b.constData() + at); }
quint32 le32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

} // namespace

void TestMedia::images_data()
{
    // clang-format off
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QSize>("taille");
    QTest::addRow("commencerh") << "commencerh" << QSize(269, 150);
    QTest::addRow("commencerb") << "commencerb" << QSize(269, 150);
    QTest::addRow("mega1") << "mega1" << QSize(100, 100);
    QTest::addRow("mega2") << "mega2" << QSize(100, 100);
    QTest::addRow("validoS") << "validoS" << QSize(120, 100);
    QTest::addRow("validbaS") << "validbaS" << QSize(120, 100);
    QTest::addRow("boule") << "boule" << QSize(90, 62);
    QTest::addRow("boulier") << "boulier" << QSize(600, 630);
    QTest::addRow("logo") << "logo" << QSize(126, 126);
    QTest::addRow("balleporte") << "balleporte" << QSize(60, 60);
    QTest::addRow("joueurs") << "joueurs" << QSize(60, 60);
    QTest::addRow("sortie") << "sortie" << QSize(60, 60);
    QTest::addRow("niveaux") << "niveaux" << QSize(60, 60);
    QTest::addRow("sourire") << "sourire" << QSize(60, 59);
    QTest::addRow("icone") << "icone" << QSize(99, 99);
    // clang-format on
}

void TestMedia::images()
{
    QFETCH(QString, nom);
    QFETCH(QSize, taille);
    const QByteArray png = ressource(QStringLiteral(":/media/images/%1.png").arg(nom));
    QVERIFY2(png.size() > 33, "picture missing from the resources");

    // The signature, then IHDR first: size, 8 bits per sample, colour type 6
    // (RGBA). The program icon is built from these bytes as 32-bit pixels.
    QCOMPARE(png.left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    QCOMPARE(be32(png, 8), 13u);
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(QSize(int(be32(png, 16)), int(be32(png, 20))), taille);
    QCOMPARE(int(png.at(24)), 8);
    QCOMPARE(int(png.at(25)), 6);

    const QImage image = QImage::fromData(png, "PNG");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), taille);
    QVERIFY(image.hasAlphaChannel());
}

// The frame picture lies under the beads: its rods must run under the bead
// centres, its beam between the two decks, and the rest of its opening must
// stay clear. Points are in the picture, which sits at (8, 7) in its panel.
void TestMedia::cadreDuBoulier_data()
{
    // clang-format off
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("opaque");
    QTest::addRow("hundreds rod") << QPoint(130, 100) << true;
    QTest::addRow("tens rod") << QPoint(300, 400) << true;
    QTest::addRow("units rod") << QPoint(470, 590) << true;
    QTest::addRow("beam, top") << QPoint(200, 219) << true;
    QTest::addRow("beam, bottom") << QPoint(400, 242) << true;
    QTest::addRow("above the beam") << QPoint(200, 214) << false;
    QTest::addRow("below the beam") << QPoint(400, 247) << false;
    QTest::addRow("beside a rod") << QPoint(138, 100) << false;
    QTest::addRow("top-left bead corner") << QPoint(86, 30) << false;
    QTest::addRow("bottom-right bead corner") << QPoint(514, 599) << false;
    QTest::addRow("left bar") << QPoint(20, 300) << true;
    QTest::addRow("right bar") << QPoint(580, 300) << true;
    QTest::addRow("top bar") << QPoint(300, 12) << true;
    QTest::addRow("bottom bar") << QPoint(300, 616) << true;
    // clang-format on
}

void TestMedia::cadreDuBoulier()
{
    QFETCH(QPoint, point);
    QFETCH(bool, opaque);
    const QImage cadre = QImage::fromData(ressource(QStringLiteral(":/media/images/boulier.png")), "PNG");
    QVERIFY(!cadre.isNull());
    const int alpha = qAlpha(cadre.pixel(point));
    if (opaque)
        QCOMPARE_GT(alpha, 200);
    else
        QCOMPARE(alpha, 0);
}

void TestMedia::sons_data()
{
    // clang-format off
    QTest::addColumn<QString>("nom");
    QTest::addColumn<quint32>("echantillons");
    QTest::addRow("bien") << "bien" << 45568u;
    QTest::addRow("encore") << "encore" << 131072u;
    QTest::addRow("consigne1") << "consigne1" << 158208u;
    QTest::addRow("consigne2") << "consigne2" << 223744u;
    // clang-format on
}

void TestMedia::sons()
{
    QFETCH(QString, nom);
    QFETCH(quint32, echantillons);
    const QByteArray wav = ressource(QStringLiteral(":/media/sons/%1.wav").arg(nom));
    QVERIFY2(wav.size() >= 44, "sound missing from the resources");

    // A plain 44-byte header: RIFF, a 16-byte PCM format chunk, the data.
    QCOMPARE(quint32(wav.size()), 44 + 2 * echantillons);
    QCOMPARE(wav.left(4), QByteArray("RIFF"));
    QCOMPARE(le32(wav, 4), quint32(wav.size() - 8));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(le32(wav, 16), 16u);
    QCOMPARE(le16(wav, 20), quint16(1)); // PCM
    QCOMPARE(le16(wav, 22), quint16(1)); // mono
    QCOMPARE(le32(wav, 24), 44100u);
    QCOMPARE(le32(wav, 28), 88200u);     // bytes per second
    QCOMPARE(le16(wav, 32), quint16(2)); // bytes per frame
    QCOMPARE(le16(wav, 34), quint16(16));
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    QCOMPARE(le32(wav, 40), 2 * echantillons);

    // Speech, neither lost in silence nor cut off at full scale.
    int crete = 0;
    for (quint32 i = 0; i < echantillons; ++i)
        crete = std::max(crete, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * i))));
    QCOMPARE_GT(crete, 8000);
    QCOMPARE_LT(crete, 32000);
}

QTEST_GUILESS_MAIN(TestMedia)
#include "test_media.moc"
