// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and sounds carried inside the program, checked byte by byte
// where the players that read them are strict about the layout. A
// language's own (media/en/) hold the same sounds, those of a game as long
// as their French twins: a game's timing is the same in every language.
#include "system/wav.h"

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
    void sonsEnchaines();
};

namespace {

QByteArray ressource(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "consigne1" is :/media/sons/consigne1.wav, "en/consigne1" the English one.
QString enRessource(const QString &nom, const QString &sorte, const QString &extension)
{
    const QString langue = nom.section(u'/', 0, -2);
    return QStringLiteral(":/media/") + (langue.isEmpty() ? QString() : langue + u'/') + sorte + u'/'
           + nom.section(u'/', -1) + extension;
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
    QTest::addRow("en/commencerh") << "en/commencerh" << QSize(269, 150);
    QTest::addRow("en/commencerb") << "en/commencerb" << QSize(269, 150);
    QTest::addRow("en/validoS") << "en/validoS" << QSize(120, 100);
    QTest::addRow("en/validbaS") << "en/validbaS" << QSize(120, 100);
    // clang-format on
}

void TestMedia::images()
{
    QFETCH(QString, nom);
    QFETCH(QSize, taille);
    const QByteArray png = ressource(enRessource(nom, QStringLiteral("images"), QStringLiteral(".png")));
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
    // The pieces of the end screen's sentence.
    QTest::addRow("tu_as") << "tu_as" << 24832u;
    QTest::addRow("point") << "point" << 23808u;
    QTest::addRow("points") << "points" << 23808u;
    QTest::addRow("encore_n") << "encore_n" << 28160u;
    QTest::addRow("pour_passer") << "pour_passer" << 60928u;
    QTest::addRow("pour_reussir") << "pour_reussir" << 89344u;
    QTest::addRow("tu_passes") << "tu_passes" << 104192u;
    QTest::addRow("dernier_niveau") << "dernier_niveau" << 138752u;
    QTest::addRow("entraine") << "entraine" << 66304u;
    QTest::addRow("nombre0") << "nombre0" << 29696u;
    QTest::addRow("nombre1") << "nombre1" << 18688u;
    QTest::addRow("nombre2") << "nombre2" << 19456u;
    QTest::addRow("nombre3") << "nombre3" << 24832u;
    QTest::addRow("nombre4") << "nombre4" << 21504u;
    QTest::addRow("nombre5") << "nombre5" << 21760u;
    QTest::addRow("nombre6") << "nombre6" << 21504u;
    QTest::addRow("nombre7") << "nombre7" << 20992u;
    QTest::addRow("nombre8") << "nombre8" << 19200u;
    QTest::addRow("nombre9") << "nombre9" << 22272u;
    QTest::addRow("nombre10") << "nombre10" << 18176u;
    QTest::addRow("nombre11") << "nombre11" << 20480u;
    QTest::addRow("nombre12") << "nombre12" << 21248u;
    QTest::addRow("nombre13") << "nombre13" << 25344u;
    QTest::addRow("nombre14") << "nombre14" << 30976u;
    QTest::addRow("nombre15") << "nombre15" << 22784u;
    QTest::addRow("nombre16") << "nombre16" << 23808u;
    QTest::addRow("nombre17") << "nombre17" << 26112u;
    QTest::addRow("nombre18") << "nombre18" << 27648u;
    QTest::addRow("nombre19") << "nombre19" << 31232u;
    QTest::addRow("nombre20") << "nombre20" << 23040u;
    QTest::addRow("nombre30") << "nombre30" << 23040u;
    QTest::addRow("nombre40") << "nombre40" << 27904u;
    QTest::addRow("nombre50") << "nombre50" << 31488u;
    QTest::addRow("nombre60") << "nombre60" << 33024u;
    QTest::addRow("nombre80") << "nombre80" << 37120u;
    QTest::addRow("nombre100") << "nombre100" << 23040u;
    QTest::addRow("et_un") << "et_un" << 25088u;
    QTest::addRow("et_onze") << "et_onze" << 26368u;
    // English: the game's sounds as long as their French twins, so that a
    // game lasts as long; the pieces of the end screen, heard once it is
    // over, as long as their words need.
    QTest::addRow("en/bien") << "en/bien" << 45568u;
    QTest::addRow("en/encore") << "en/encore" << 131072u;
    QTest::addRow("en/consigne1") << "en/consigne1" << 158208u;
    QTest::addRow("en/consigne2") << "en/consigne2" << 223744u;
    QTest::addRow("en/tu_as") << "en/tu_as" << 33536u;
    QTest::addRow("en/point") << "en/point" << 25600u;
    QTest::addRow("en/points") << "en/points" << 31488u;
    QTest::addRow("en/encore_n") << "en/encore_n" << 28160u;
    QTest::addRow("en/pour_passer") << "en/pour_passer" << 60928u;
    QTest::addRow("en/pour_reussir") << "en/pour_reussir" << 89344u;
    QTest::addRow("en/tu_passes") << "en/tu_passes" << 121856u;
    QTest::addRow("en/dernier_niveau") << "en/dernier_niveau" << 144896u;
    QTest::addRow("en/entraine") << "en/entraine" << 66304u;
    QTest::addRow("en/nombre0") << "en/nombre0" << 29696u;
    QTest::addRow("en/nombre1") << "en/nombre1" << 24064u;
    QTest::addRow("en/nombre2") << "en/nombre2" << 21248u;
    QTest::addRow("en/nombre3") << "en/nombre3" << 24832u;
    QTest::addRow("en/nombre4") << "en/nombre4" << 26112u;
    QTest::addRow("en/nombre5") << "en/nombre5" << 29184u;
    QTest::addRow("en/nombre6") << "en/nombre6" << 26112u;
    QTest::addRow("en/nombre7") << "en/nombre7" << 29696u;
    QTest::addRow("en/nombre8") << "en/nombre8" << 20480u;
    QTest::addRow("en/nombre9") << "en/nombre9" << 29184u;
    QTest::addRow("en/nombre10") << "en/nombre10" << 21760u;
    QTest::addRow("en/nombre11") << "en/nombre11" << 31488u;
    QTest::addRow("en/nombre12") << "en/nombre12" << 27392u;
    QTest::addRow("en/nombre13") << "en/nombre13" << 33536u;
    QTest::addRow("en/nombre14") << "en/nombre14" << 35328u;
    QTest::addRow("en/nombre15") << "en/nombre15" << 33280u;
    QTest::addRow("en/nombre16") << "en/nombre16" << 35840u;
    QTest::addRow("en/nombre17") << "en/nombre17" << 40192u;
    QTest::addRow("en/nombre18") << "en/nombre18" << 29184u;
    QTest::addRow("en/nombre19") << "en/nombre19" << 35840u;
    QTest::addRow("en/nombre20") << "en/nombre20" << 30464u;
    QTest::addRow("en/nombre30") << "en/nombre30" << 29696u;
    QTest::addRow("en/nombre40") << "en/nombre40" << 30976u;
    QTest::addRow("en/nombre50") << "en/nombre50" << 31488u;
    QTest::addRow("en/nombre60") << "en/nombre60" << 33024u;
    QTest::addRow("en/nombre70") << "en/nombre70" << 35840u;
    QTest::addRow("en/nombre80") << "en/nombre80" << 37120u;
    QTest::addRow("en/nombre90") << "en/nombre90" << 37120u;
    QTest::addRow("en/nombre100") << "en/nombre100" << 32256u;
    QTest::addRow("en/et") << "en/et" << 22272u;
    // clang-format on
}

void TestMedia::sons()
{
    QFETCH(QString, nom);
    QFETCH(quint32, echantillons);
    const QByteArray wav = ressource(enRessource(nom, QStringLiteral("sons"), QStringLiteral(".wav")));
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

void TestMedia::sonsEnchaines()
{
    // Pieces put end to end play as one sound: one plain header, every
    // sample of each piece in order.
    const QByteArray a = ressource(QStringLiteral(":/media/sons/tu_as.wav"));
    const QByteArray b = ressource(QStringLiteral(":/media/sons/nombre14.wav"));
    const QByteArray phrase = media::enchainerWav({a, b});
    QCOMPARE(phrase.left(4), QByteArray("RIFF"));
    QCOMPARE(phrase.mid(8, 32), a.mid(8, 32)); // the same format, then "data"
    QCOMPARE(le32(phrase, 4), quint32(phrase.size() - 8));
    QCOMPARE(le32(phrase, 40), quint32(a.size() - 44 + b.size() - 44));
    QCOMPARE(phrase.mid(44), a.mid(44) + b.mid(44));
    const std::optional<media::Wav> lu = media::lireWav(phrase);
    QVERIFY(lu);
    QCOMPARE(lu->frequence, 44100u);

    // Nothing rather than noise: no piece, a piece that is no sound, two
    // formats.
    QCOMPARE(media::enchainerWav({}), QByteArray());
    QCOMPARE(media::enchainerWav({a, QByteArray("RIFF....WAVE")}), QByteArray());
    QByteArray stereo = b;
    qToLittleEndian<quint16>(2, stereo.data() + 22);
    qToLittleEndian<quint16>(4, stereo.data() + 32);
    QCOMPARE(media::enchainerWav({a, stereo}), QByteArray());
}

QTEST_GUILESS_MAIN(TestMedia)
#include "test_media.moc"
