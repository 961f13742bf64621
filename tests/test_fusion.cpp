// SPDX-License-Identifier: GPL-3.0-or-later
// The merge of a save on a shared class folder, as a table: the file as
// loaded here, the file as another computer left it, what this computer
// adds; the file written. No file and no window.
#include "rules/players/fusion.h"

#include <QTest>

class TestFusion : public QObject {
    Q_OBJECT
private slots:
    void fusionner_data();
    void fusionner();
};

namespace {

// "2|A,B": level 2, body lines A and B; "-": no file.
std::optional<fusion::Etat> etat(const QString &texte)
{
    if (texte == QLatin1String("-"))
        return std::nullopt;
    const QStringList parties = texte.split(QLatin1Char('|'));
    fusion::Etat e;
    e.niveau = parties[0].toInt();
    if (parties.size() > 1 && !parties[1].isEmpty()) {
        for (const QString &ligne : parties[1].split(QLatin1Char(',')))
            e.corps.append(ligne.toUtf8());
    }
    return e;
}

QList<QByteArray> lignes(const QString &texte)
{
    QList<QByteArray> r;
    if (!texte.isEmpty()) {
        for (const QString &ligne : texte.split(QLatin1Char(',')))
            r.append(ligne.toUtf8());
    }
    return r;
}

} // namespace

void TestFusion::fusionner_data()
{
    // Body lines: T the heading, a, b, c results lines of earlier games, n the
    // new line of this computer's game, x a line typed into the box.
    // Levels: valeur, the level passed (0: none), chosen from a menu.
    // clang-format off
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("disque");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("nouvelles");
    QTest::addColumn<int>("valeur");
    QTest::addColumn<int>("passe");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("attendu");
    // Alone on the folder: as before, the body held here and its level.
    QTest::addRow("fichier inchangé") << "3|T,a" << "3|T,a" << "T,a" << "n" << 3 << 0 << false << "3|T,a,n";
    QTest::addRow("fichier inchangé, niveau passé") << "3|T,a" << "3|T,a" << "T,a" << "n" << 4 << 3 << false << "4|T,a,n";
    QTest::addRow("boîte modifiée, fichier inchangé") << "3|T,a,b" << "3|T,a,b" << "T,x,b" << "n" << 3 << 0 << false << "3|T,x,b,n";
    // Another computer's game meanwhile: both games, once each.
    QTest::addRow("partie d'un autre ordinateur") << "3|T,a" << "3|T,a,b" << "T,a" << "n" << 3 << 0 << false << "3|T,a,b,n";
    QTest::addRow("même ligne de part et d'autre") << "3|T,a" << "3|T,a,a" << "T,a" << "a" << 3 << 0 << false << "3|T,a,a,a";
    QTest::addRow("l'autre a passé le niveau") << "3|T,a" << "4|T,a,b" << "T,a" << "n" << 3 << 0 << false << "4|T,a,b,n";
    QTest::addRow("les deux passent le même niveau") << "3|T,a" << "4|T,a,b" << "T,a" << "n" << 4 << 3 << false << "4|T,a,b,n";
    // A teacher's menu elsewhere: kept, unless this game passes that level.
    QTest::addRow("menu ailleurs, partie sans passage") << "1|T" << "2|T" << "T" << "n" << 1 << 0 << false << "2|T,n";
    QTest::addRow("menu ailleurs, partie passe un autre niveau") << "1|T" << "5|T" << "T" << "n" << 2 << 1 << false << "5|T,n";
    QTest::addRow("menu ailleurs, partie passe ce niveau") << "1|T" << "5|T" << "T" << "n" << 6 << 5 << false << "6|T,n";
    QTest::addRow("menu ailleurs abaissé") << "4|T,a" << "2|T,a" << "T,a" << "n" << 4 << 0 << false << "2|T,a,n";
    // A menu here: the newest decision, written whatever the disk says.
    QTest::addRow("menu ici, fichier inchangé") << "3|T,a" << "3|T,a" << "T,a" << "" << 4 << 0 << true << "4|T,a";
    QTest::addRow("menu ici, partie ailleurs") << "3|T,a" << "4|T,a,b" << "T,a" << "" << 2 << 0 << true << "2|T,a,b";
    // The box edited here while the file changed elsewhere: the edits on
    // top of the file as it stands.
    QTest::addRow("ligne tapée, partie ailleurs") << "3|T,a" << "3|T,a,b" << "T,a,x" << "n" << 3 << 0 << false << "3|T,a,b,x,n";
    QTest::addRow("ligne effacée, partie ailleurs") << "3|T,a,b" << "3|T,a,b,c" << "T,b" << "n" << 3 << 0 << false << "3|T,b,c,n";
    QTest::addRow("ligne effacée ailleurs aussi") << "3|T,a,b" << "3|T,b" << "T,b" << "n" << 3 << 0 << false << "3|T,b,n";
    QTest::addRow("doublon effacé une fois") << "3|T,a,a" << "3|T,a,a,b" << "T,a" << "n" << 3 << 0 << false << "3|T,a,b,n";
    // Files never loaded here, or gone.
    QTest::addRow("jamais chargé ici") << "-" << "3|T,a" << "" << "n" << 3 << 0 << false << "3|T,a,n";
    QTest::addRow("jamais chargé, passe le niveau du fichier") << "-" << "3|T,a" << "" << "n" << 4 << 3 << false << "4|T,a,n";
    QTest::addRow("jamais chargé, niveau d'avant") << "-" << "3|T,a" << "" << "n" << 2 << 1 << false << "3|T,a,n";
    QTest::addRow("fichier effacé ailleurs") << "3|T,a" << "-" << "T,a" << "n" << 3 << 0 << false << "3|T,a,n";
    QTest::addRow("ni chargé ni sur le disque") << "-" << "-" << "" << "n" << 1 << 0 << false << "1|n";
    // clang-format on
}

void TestFusion::fusionner()
{
    QFETCH(QString, base);
    QFETCH(QString, disque);
    QFETCH(QString, local);
    QFETCH(QString, nouvelles);
    QFETCH(int, valeur);
    QFETCH(int, passe);
    QFETCH(bool, menu);
    QFETCH(QString, attendu);
    fusion::Niveau niveau{valeur, passe ? std::optional<int>(passe) : std::nullopt, menu};
    const fusion::Etat ecrit = fusion::fusionner(etat(base), etat(disque), lignes(local), lignes(nouvelles), niveau);
    QCOMPARE(ecrit, *etat(attendu));
}

QTEST_GUILESS_MAIN(TestFusion)
#include "test_fusion.moc"
