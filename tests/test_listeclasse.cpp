// SPDX-License-Identifier: GPL-3.0-or-later
// Class lists as teachers bring them: a plain list, the school register's
// export, a spreadsheet's CSV; then what registering them would do.
#include "rules/players/listeclasse.h"

#include <QTest>

using listeClasse::Sort;

class TestListeClasse : public QObject {
    Q_OBJECT
private slots:
    void lecture_data();
    void lecture();
    void prevision();
};

void TestListeClasse::lecture_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("sures");
    QTest::addColumn<QStringList>("noms");
    QTest::addRow("un nom par ligne, fins mêlées") << QByteArray("L\xc3\xa9"
                                                                 "a Martin\r\n\r\n  Inaya   Diallo \nNo\xc3\xa9\r")
                                                   << true << QStringList{"Léa Martin", "Inaya Diallo", "Noé"};
    // The register's export: a byte-order mark, semicolons, capitals, a
    // parent's name column that is not the pupil's.
    QTest::addRow("registre, UTF-8, points-virgules")
        << QByteArray("\xef\xbb\xbfNom du responsable;Nom d'usage;Pr\xc3\xa9nom;Pr\xc3\xa9nom 2;Date\r\n"
                      "Dupont;DUPONT-MARTIN;LOUIS;Paul;01/02/2018\r\n"
                      "Diallo;\"DIALLO\";Inaya;;03/04/2018\r\n")
        << true << QStringList{"Louis Dupont-Martin", "Inaya Diallo"};
    QTest::addRow("Windows-1252, tabulations")
        << QByteArray("NOM\tPr\xe9nom\r\nL\x8cUVRE\tZo\xe9\r\nO'NEIL\tL\xe9o\r\n") << true
        << QStringList{"Zoé Lœuvre", "Léo O'Neil"};
    QTest::addRow("virgules et guillemets")
        << QByteArray("Prénom,Nom de famille\n\"Anne, Marie\",Roy\n\"Jo \"\"Jo\"\"\",Ba\n") << true
        << QStringList{"Anne, Marie Roy", "Jo \"Jo\" Ba"};
    // No header to go by: every line is kept for the teacher's choice.
    QTest::addRow("sans en-tête") << QByteArray("MARTIN;Léa\nROY;Tom\n") << false << QStringList{};
    QTest::addRow("vide") << QByteArray("\r\n \n") << true << QStringList{};
}

void TestListeClasse::lecture()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, sures);
    QFETCH(QStringList, noms);
    const listeClasse::Lecture l = listeClasse::lire(listeClasse::decoder(octets));
    QCOMPARE(l.colonnesSures(), sures);
    if (sures) {
        QCOMPARE(listeClasse::noms(l, l.colonneNom, l.colonnePrenom), noms);
    } else {
        QCOMPARE(l.entetes, (QStringList{"Colonne 1", "Colonne 2"}));
        QCOMPARE(listeClasse::noms(l, 0, 1), (QStringList{"Léa Martin", "Tom Roy"}));
    }
}

void TestListeClasse::prevision()
{
    // One list, every fate: registered, there already (in either Unicode
    // form), the same name in other capitals (registered, or earlier in
    // the list), twice, too long, not storable on a USB key.
    const QStringList inscrits{"Léa Martin", QStringLiteral("Noe\u0301"), "Tom Roy"};
    const QStringList lus{"Inaya Diallo", "Léa Martin",   QStringLiteral("No\u00e9"), "TOM ROY",
                          "Inaya Diallo", "INAYA DIALLO", QString(250, u'a'),         "Zoé?",
                          "CON",          "null"};
    const QList<listeClasse::Nom> plan = listeClasse::prevoir(lus, inscrits);
    const QList<Sort> attendu{Sort::AInscrire, Sort::DejaInscrit, Sort::DejaInscrit, Sort::Refuse, Sort::Refuse,
                              Sort::Refuse,    Sort::Refuse,      Sort::Refuse,      Sort::Refuse, Sort::Refuse};
    QCOMPARE(plan.size(), attendu.size());
    for (qsizetype i = 0; i < plan.size(); ++i) {
        QCOMPARE(plan[i].sort, attendu[i]);
        QCOMPARE(plan[i].raison.isEmpty(), attendu[i] != Sort::Refuse);
    }
    QVERIFY(plan[3].raison.contains(QStringLiteral("«\u00A0Tom Roy\u00A0»")));
    QCOMPARE(plan[4].raison, QStringLiteral("deux fois dans la liste"));
    QVERIFY(plan[5].raison.contains(QStringLiteral("«\u00A0Inaya Diallo\u00A0»")));
    QCOMPARE(plan[6].raison, QStringLiteral("nom trop long"));
    QVERIFY(plan[7].raison.contains(QStringLiteral("clé USB")));
    QVERIFY(plan[8].raison.contains(QStringLiteral("clé USB")));
    QCOMPARE(plan[9].raison, QStringLiteral("nom réservé par le programme"));
}

QTEST_APPLESS_MAIN(TestListeClasse)
#include "test_listeclasse.moc"
