// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's results file: loading it, writing it back at each save event, the
// failures on both sides, and the level and player menus.
#include "rules/erreur.h"
#include "rules/langue.h"
#include "rules/players/fichierresultats.h"
#include "system/fichiers.h"
#include "system/langue.h"
#include "tests/outils_eleves.h"

#include <QAction>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTextBlock>
#include <algorithm>

namespace {

const QString T = QStringLiteral("Tes résultats :");

// The lines of the memo as blocks, untouched by any conversion.
QStringList lignesMemo(const QPlainTextEdit *memo)
{
    QStringList r;
    for (QTextBlock bloc = memo->document()->begin(); bloc.isValid(); bloc = bloc.next())
        r << bloc.text();
    return r;
}

// Starts a game for the pupil chosen ("Jouer", then the start picture); the
// bench's clock ticks only when the test advances it.
void commencerPartie(Banc &b)
{
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    QVERIFY(b->partie.enCours);
}

// Types a line at the end of the results box, as a pupil would; returns
// the line as the file then holds it.
QByteArray ajouterDansLaBoite(Banc &b, const QString &ligne)
{
    b->Memo1->moveCursor(QTextCursor::End);
    QTest::keyClick(b->Memo1, Qt::Key_Return);
    taper(b->Memo1, ligne);
    return ligne.toUtf8() + "\r\n";
}

// Ends the game now: the clock's hundredth tick, delivered as the running
// clock delivers it.
void finirLaPartie(Banc &b)
{
    QVERIFY(b->Timer2->active());
    b->partie.tempsEcoule = 99;
    b.horloge->avancer(1);
    QCOMPARE(b->partie.tempsEcoule, 100);
    QVERIFY(!b->Timer2->active());
}

} // namespace

class TestResultats : public QObject {
    Q_OBJECT
private slots:
    void chargerPuisEnregistrer_data();
    void chargerPuisEnregistrer();
    void niveauxHorsTable_data();
    void niveauxHorsTable();
    void chargementImpossible_data();
    void chargementImpossible();
    void uneSeuleFoisParPartie();
    void memoModifie();
    void corpsGardeALOctet_data();
    void corpsGardeALOctet();
    void boiteEnAnglais_data();
    void boiteEnAnglais();
    void nomSansFichier();
    void nomsHorsDuDossier_data();
    void nomsHorsDuDossier();
    void echecEnregistrement_data();
    void echecEnregistrement();
    void panneAuMilieu();
};

void TestResultats::chargerPuisEnregistrer_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("corps");
    const QStringList habituel{T, "Niveau 3 : 12 points."};
    QTest::addRow("CR LF") << QByteArray("*_*\r\n3\r\nTes résultats :\r\nNiveau 3 : 12 points.\r\n") << 3 << habituel;
    QTest::addRow("LF seul") << QByteArray("*_*\n3\nTes résultats :\nNiveau 3 : 12 points.\n") << 3 << habituel;
    QTest::addRow("CR seul") << QByteArray("*_*\r3\rTes résultats :\rNiveau 3 : 12 points.\r") << 3 << habituel;
    QTest::addRow("mélangés") << QByteArray("*_*\r3\nTes résultats :\r\nNiveau 3 : 12 points.\r") << 3 << habituel;
    QTest::addRow("dernière ligne sans fin") << QByteArray("*_*\r\n3\r\nTes résultats :\r\nNiveau 3 : 12 points.") << 3
                                             << habituel;
    QTest::addRow("ligne vide dans le corps") << QByteArray("*_*\n3\nTes résultats :\n\nNiveau 3 : 12 points.\n") << 3
                                              << QStringList{T, "", "Niveau 3 : 12 points."};
    QTest::addRow("lignes vides en fin de corps") << QByteArray("*_*\r\n3\r\nTes résultats :\r\n\r\n\r\n") << 3
                                                  << QStringList{T, "", ""};
    QTest::addRow("première ligne autre") << QByteArray("Bonjour\r\n3\r\nTes résultats :\r\nNiveau 3 : 12 points.\r\n")
                                          << 3 << habituel;
    QTest::addRow("marque d'ordre des octets")
        << QByteArray("\xEF\xBB\xBF*_*\r\n3\r\nTes résultats :\r\nNiveau 3 : 12 points.\r\n") << 3 << habituel;
    QTest::addRow("sans corps") << QByteArray("*_*\r\n3\r\n") << 3 << QStringList{};
    QTest::addRow("niveau 0") << QByteArray("*_*\r\n0\r\nTes résultats :\r\n") << 0 << QStringList{T};
    QTest::addRow("niveau 30") << QByteArray("*_*\r\n30\r\nTes résultats :\r\n") << 30 << QStringList{T};
    QTest::addRow("niveau négatif") << QByteArray("*_*\r\n-2\r\nTes résultats :\r\n") << -2 << QStringList{T};
    QTest::addRow("zéros en tête") << QByteArray("*_*\r\n007\r\nTes résultats :\r\n") << 7 << QStringList{T};
    // Typography a teacher may have typed: a no-break space before the
    // colon, a tab, a line separator inside a line. All come back as they
    // were.
    QTest::addRow("espace insécable, tabulation, séparateur")
        << QByteArray("*_*\r\n3\r\nTes résultats\xC2\xA0:\r\n\tNiveau 3\xE2\x80\xA8: 12 points.\r\n") << 3
        << QStringList{QStringLiteral("Tes résultats\u00a0:"), QStringLiteral("\tNiveau 3\u2028: 12 points.")};
    // clang-format on
}

void TestResultats::chargerPuisEnregistrer()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, niveau);
    QFETCH(QStringList, corps);
    Banc b([&] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), contenu); });
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QVERIFY(b.boites.erreurs.isEmpty());
    QCOMPARE(b->eleve.nom, QStringLiteral("Zoé"));
    QCOMPARE(b->eleve.niveau, niveau);
    QCOMPARE(lignesMemo(b->Memo1), corps.isEmpty() ? QStringList{""} : corps);
    QCOMPARE(b->windowTitle(), titrePour(QStringLiteral("Zoé"), niveau));
    QVERIFY(b->BitBtn1->isEnabled());

    // Written back whole: the marker, the level played (the nearest row of
    // the table), the body as loaded, the new line; every line with CR LF, no
    // byte-order mark.
    commencerPartie(b);
    b->partie.points = 5;
    b->MenuItem6->trigger();
    QVERIFY(b.boites.erreurs.isEmpty());
    const int joue = std::clamp(niveau, 1, 24);
    const QString ligne = QStringLiteral("Niveau %1 : 5 points.").arg(joue);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))),
             crlf(QStringList{"*_*", QString::number(joue)} + corps + QStringList{ligne}));
    QCOMPARE(lignesMemo(b->Memo1), corps + QStringList{ligne});
}

void TestResultats::niveauxHorsTable_data()
{
    // clang-format off
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("niveauJoue");
    QTest::addColumn<int>("borneMax");
    QTest::addColumn<QString>("consigne");
    QTest::addRow("0") << 0 << 1 << 9 << QStringLiteral("Place correctement les boules du boulier");
    QTest::addRow("30") << 30 << 24 << 999 << QStringLiteral("Écris le nombre représenté.");
    // clang-format on
}

void TestResultats::niveauxHorsTable()
{
    // Loaded unchanged; the game is prepared on the nearest row of the table.
    QFETCH(int, niveau);
    QFETCH(int, niveauJoue);
    QFETCH(int, borneMax);
    QFETCH(QString, consigne);
    Banc b([&] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), crlf({"*_*", QString::number(niveau), T})); });
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QCOMPARE(b->eleve.niveau, niveau);
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    QCOMPARE(b.boites.messages, QStringList{consigne});
    QCOMPARE(b->eleve.niveau, niveauJoue);
    QCOMPARE(b->partie.borneMax, borneMax);
    QCOMPARE(b->windowTitle(), titrePour(QStringLiteral("Zoé"), niveau));

    // The next save writes the level played.
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    b->partie.points = 4;
    QVERIFY(b->close());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))),
             crlf({"*_*", QString::number(niveauJoue), T, QStringLiteral("Niveau %1 : 4 points.").arg(niveauJoue)}));
}

void TestResultats::chargementImpossible_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("contenu");
    QTest::addRow("fichier vide") << QByteArray();
    QTest::addRow("une seule ligne") << QByteArray("*_*\r\n");
    QTest::addRow("niveau en lettres") << QByteArray("*_*\r\ndix\r\nTes résultats :\r\n");
    QTest::addRow("niveau vide") << QByteArray("*_*\r\n\r\nTes résultats :\r\n");
    QTest::addRow("niveau décimal") << QByteArray("*_*\r\n3.5\r\nTes résultats :\r\n");
    QTest::addRow("au-delà de 32 bits") << QByteArray("*_*\r\n2147483648\r\nTes résultats :\r\n");
    // clang-format on
}

void TestResultats::chargementImpossible()
{
    QFETCH(QByteArray, contenu);
    Banc b([&] {
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Ada"), crlf({"*_*", "7", T, "Niveau 6 : 23 points."}));
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), contenu);
    });
    QVERIFY(choisir(b, QStringLiteral("Ada")));
    QVERIFY(choisir(b, QStringLiteral("Zoé")));

    // The error box names the file; the pupil's name changed, and "Jouer"
    // is disabled: playing on would write Zoé's file back from an empty
    // history at Ada's level.
    QCOMPARE(b.boites.erreurs.size(), 1);
    QVERIFY2(b.boites.erreurs.first().contains(QStringLiteral("Zoé")), qPrintable(b.boites.erreurs.first()));
    QCOMPARE(b->eleve.nom, QStringLiteral("Zoé"));
    QCOMPARE(b->Memo1->toPlainText(), QString());
    QCOMPARE(b->eleve.niveau, 7);
    QCOMPARE(b->windowTitle(), titrePour(QStringLiteral("Ada"), 7));
    QVERIFY(!b->BitBtn1->isEnabled());
    QVERIFY(b->close());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))), contenu);
}

void TestResultats::uneSeuleFoisParPartie()
{
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), crlf({"*_*", "3", T})); });
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    QVERIFY(b->partie.enCours);
    b->partie.points = 21;
    finirLaPartie(b);
    const QByteArray apresPartie = crlf({"*_*", "4", T, "Niveau 3 : 21 points."});
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))), apresPartie);

    // "Continuer" prepares the next game while the points of the last one
    // are still held: closing now must not record them a second time.
    QTest::mouseClick(b->BitBtn2, Qt::LeftButton);
    QVERIFY(b->Entree->isHidden());
    QCOMPARE(b->partie.points, 21);
    QVERIFY(b->eleve.enAttente.empty());
    QVERIFY(b->close());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))), apresPartie);
    QCOMPARE(b->eleve.niveau, 4); // raised once, by the game

    // The next game, once started, is recorded again.
    b->show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.f()));
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    QVERIFY(b->partie.enCours);
    QCOMPARE(b->partie.points, 0);
    b->partie.points = 3;
    QVERIFY(b->close());
    QVERIFY(b.boites.erreurs.isEmpty());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))),
             crlf({"*_*", "4", T, "Niveau 3 : 21 points.", "Niveau 4 : 3 points."}));
}

void TestResultats::memoModifie()
{
    // The memo is editable: what it holds at the next save is the body.
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), crlf({"*_*", "3", T, "Niveau 2 : 22 points."})); });
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    ajouterDansLaBoite(b, QStringLiteral("Très bien, Zoé !"));
    commencerPartie(b);
    b->partie.points = 9;
    QVERIFY(b->close());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))),
             crlf({"*_*", "3", T, "Niveau 2 : 22 points.", "Très bien, Zoé !", "Niveau 3 : 9 points."}));
}

void TestResultats::corpsGardeALOctet_data()
{
    QTest::addColumn<bool>("modifie");
    QTest::addRow("boîte non modifiée") << false;
    QTest::addRow("ligne ajoutée dans la boîte") << true;
}

void TestResultats::corpsGardeALOctet()
{
    // Lines the text box cannot hold unchanged: a paragraph separator would
    // split the line, U+FDD0 and U+FDD1 would vanish, bytes that are not
    // UTF-8 would turn into U+FFFD. A save keeps each such line as loaded,
    // byte for byte, whether or not the pupil edited the box.
    const QByteArray corps = QByteArray("Tes résultats :\r\n")
                             + "Niveau 1 : 5 points.\xe2\x80\xa9"
                               "Bravo\r\n" // U+2029
                             + "A\xef\xb7\x90"
                               "B\xef\xb7\x91"
                               "C\r\n" // U+FDD0, U+FDD1
                             + "Octets \xff\xfe pas UTF-8\r\n"
                             + "Ligne\xe2\x80\xa8s\xc3\xa9par\xc3\xa9"
                               "e et\xc2\xa0ins\xc3\xa9"
                               "cable\r\n" // U+2028, U+00A0
                             + "\r\n" + "Niveau 2 : 12 points.\r\n";
    const QByteArray avant = "*_*\r\n2\r\n" + corps;
    QFETCH(bool, modifie);
    Banc b([&] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), avant); });
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    const QByteArray ajout = modifie ? ajouterDansLaBoite(b, QStringLiteral("Bien joué")) : QByteArray();
    commencerPartie(b);
    b->partie.points = 9;
    QVERIFY(b->close());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))),
             "*_*\r\n2\r\n" + corps + ajout + "Niveau 2 : 9 points.\r\n");
    QVERIFY(b.boites.erreurs.isEmpty());
}

void TestResultats::boiteEnAnglais_data()
{
    QTest::addColumn<bool>("modifie");
    QTest::addRow("boîte non modifiée") << false;
    QTest::addRow("ligne ajoutée dans la boîte") << true;
}

void TestResultats::boiteEnAnglais()
{
    // In English the box shows the history in English words; the file keeps
    // its French lines byte for byte, whether or not the pupil typed in the
    // box. A line the program would not write so is shown as it is; a line
    // typed in English that reads as a game shown stays typed text, never a
    // second game.
    langue::installer(QStringLiteral("en"));
    const auto retour = qScopeGuard([] { langue::installer(QString::fromUtf16(langue::francais)); });
    const QByteArray corps = crlf({T, "Niveau 1 : 1 points.", "Niveau 2 : 12 points (rythme × 2).",
                                   "Niveau 2 : 3 points (sans chronomètre).", "Niveau 02 : 5 points.",
                                   "Niveau 2 : 12 points (rythme × 2).", "Niveau 2 : 4 points.", "Level 2: 4 points."});
    QFETCH(bool, modifie);
    Banc b([&] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), "*_*\r\n2\r\n" + corps); });
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QCOMPARE(lignesMemo(b->Memo1),
             (QStringList{"Your results:", "Level 1: 1 point.", "Level 2: 12 points (pace × 2).",
                          "Level 2: 3 points (no timer).", "Niveau 02 : 5 points.", "Level 2: 12 points (pace × 2).",
                          "Level 2: 4 points.", "Level 2: 4 points."}));
    const QByteArray ajout = modifie ? ajouterDansLaBoite(b, QStringLiteral("Well done")) : QByteArray();
    commencerPartie(b);
    b->partie.points = 9;
    QVERIFY(b->close());
    QVERIFY(b.boites.erreurs.isEmpty());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))),
             "*_*\r\n2\r\n" + corps + ajout + "Niveau 2 : 9 points.\r\n");
}

void TestResultats::nomSansFichier()
{
    // A name typed in the list with no file is the pupil all the same: a
    // game prepared from the level menu is recorded in a new file, without
    // the greeting line, and the name is listed from the next start on.
    Banc b;
    b->ComboBox1->setEditText(QStringLiteral("Noé"));
    QCOMPARE(b->eleve.nom, QStringLiteral("Noé"));
    QVERIFY(!b->BitBtn1->isEnabled());
    QCOMPARE(b->windowTitle(), QStringLiteral("Tavelune"));
    b->MenuItem9->trigger(); // "Niveau suivant": no file yet to take the level
    QVERIFY(!QFileInfo::exists(b.fichierEleve(QStringLiteral("Noé"))));
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    b->partie.points = 6;
    b->MenuItem6->trigger();
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Noé"))), crlf({"*_*", "2", "Niveau 2 : 6 points."}));
    QVERIFY(b->BitBtn1->isEnabled());
    QCOMPARE(b->windowTitle(), titrePour(QStringLiteral("Noé"), 2));
    b.redemarrer();
    QCOMPARE(elements(b->ComboBox1), QStringList{"Noé"});
}

void TestResultats::nomsHorsDuDossier_data()
{
    // clang-format off
    QTest::addColumn<QString>("nom");
    QTest::addRow("remonte") << QStringLiteral("../Ada");
    QTest::addRow("..") << QStringLiteral("..");
    QTest::addRow(".") << QStringLiteral(".");
    QTest::addRow("sous-dossier") << QStringLiteral("Param/Ada");
    QTest::addRow("contre-barre") << QStringLiteral("a\\b");
    QTest::addRow("deux-points") << QStringLiteral("Ada:1");
    QTest::addRow("tabulation") << QStringLiteral("Ada\t");
    QTest::addRow("256 octets") << nomDe(256);
    // clang-format on
}

void TestResultats::nomsHorsDuDossier()
{
    // Such a name may be typed in the list: it becomes the pupil's name, but
    // is never loaded and never saved, even when a results file sits where
    // the path would lead.
    QFETCH(QString, nom);
    Banc b([] {
        ecrireFichier(QStringLiteral("Eleves/Ada"), crlf({"*_*", "9", T}));
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Param/Ada"), crlf({"*_*", "9", T}));
    });
    const auto avant = contenuDe(b.dossier());
    b->ComboBox1->setEditText(nom);
    QCOMPARE(b->eleve.nom, nom);
    QCOMPARE(b->eleve.niveau, 1);
    QVERIFY(b->Memo1->toPlainText().isEmpty());
    b->MenuItem9->trigger(); // a game prepared from the menu, under that name
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    QVERIFY(b->partie.enCours);
    b->partie.points = 7;
    QVERIFY(b->close());
    QCOMPARE(contenuDe(b.dossier()), avant);
    QVERIFY(b.boites.erreurs.isEmpty());
}

void TestResultats::echecEnregistrement_data()
{
    // clang-format off
    QTest::addColumn<QString>("panne");
    QTest::addColumn<QString>("evenement");
    QTest::addRow("fermeture, un dossier à la place du fichier") << QStringLiteral("dossier") << QStringLiteral("fermeture");
    QTest::addRow("fermeture, panne au milieu de l'écriture") << QStringLiteral("crochet") << QStringLiteral("fermeture");
    QTest::addRow("fermeture, dossier en lecture seule") << QStringLiteral("lectureSeule") << QStringLiteral("fermeture");
    QTest::addRow("Quitter, un dossier à la place du fichier") << QStringLiteral("dossier") << QStringLiteral("quitter");
    QTest::addRow("fin de partie, panne au milieu de l'écriture") << QStringLiteral("crochet") << QStringLiteral("fin");
    // clang-format on
}

void TestResultats::echecEnregistrement()
{
    QFETCH(QString, panne);
    QFETCH(QString, evenement);
    const QByteArray avant = crlf({"*_*", "3", T, "Niveau 3 : 12 points."});
    Banc b([&] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), avant); });
    const QString dossier = b.dossier() + QStringLiteral("/Eleves/MIRVO");
    const QString fichier = b.fichierEleve(QStringLiteral("Zoé"));
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    commencerPartie(b);
    b->partie.points = 7;

    if (panne == QLatin1String("dossier")) {
        QVERIFY(QFile::remove(fichier));
        QVERIFY(QDir().mkdir(fichier));
    } else if (panne == QLatin1String("crochet")) {
        b.essai.auMilieu = [] { throw toolkit::Erreur(QStringLiteral("Le disque est plein.")); };
    } else {
        QVERIFY(
            QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
        QFile essai(dossier + QStringLiteral("/essai"));
        if (essai.open(QIODevice::WriteOnly)) {
            essai.remove();
            QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("Permission bits stop no write here (running as root); the other rows make the save fail.");
        }
    }

    if (evenement == QLatin1String("fermeture")) {
        QVERIFY(!b->close()); // the window stays open: nothing is lost
        QVERIFY(b->isVisible());
    } else if (evenement == QLatin1String("quitter")) {
        b->MenuItem4->trigger();
        QVERIFY(!b->sortieDemandee());
    } else {
        finirLaPartie(b);
    }

    // The failure was seen: the error box, the result still waiting, nothing
    // reloaded, and the old file as it was.
    QCOMPARE(b.boites.erreurs.size(), 1);
    if (panne == QLatin1String("crochet"))
        QCOMPARE(b.boites.erreurs.first(),
                 QStringLiteral("Les résultats de Zoé n'ont pas pu être enregistrés. Le disque est plein."));
    else
        QVERIFY2(b.boites.erreurs.first().contains(QStringLiteral("Zoé")), qPrintable(b.boites.erreurs.first()));
    QCOMPARE(b->eleve.enAttente.size(), std::size_t(1));
    QCOMPARE(resultats::ecrireLigne(b->eleve.enAttente.front().niveauJoue, b->eleve.enAttente.front().points),
             QStringLiteral("Niveau 3 : 7 points."));
    QCOMPARE(lignesMemo(b->Memo1), (QStringList{T, "Niveau 3 : 12 points."}));
    if (panne == QLatin1String("dossier"))
        QVERIFY(QFileInfo(fichier).isDir());
    else
        QCOMPARE(lireTout(fichier), avant);
    QCOMPARE(QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System),
             (panne == QLatin1String("dossier") ? QStringList{} : QStringList{"Zoé"}));

    // Once the cause is gone, the next save event records the game.
    b.essai.auMilieu = nullptr;
    if (panne == QLatin1String("dossier"))
        QVERIFY(QDir().rmdir(fichier));
    QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    b->MenuItem6->trigger();
    QCOMPARE(b.boites.erreurs.size(), 1);
    const QByteArray attendu = crlf({"*_*", "3", T, "Niveau 3 : 12 points.", "Niveau 3 : 7 points."});
    QCOMPARE(lireTout(fichier), attendu);
    QVERIFY(b->eleve.enAttente.empty());
    QVERIFY(b->close());
    QCOMPARE(lireTout(fichier), attendu);
}

void TestResultats::panneAuMilieu()
{
    // The program dies in the middle of a save: what is on disk at that
    // moment is what the next start finds. It must be the old file, whole,
    // and nothing else that would be listed as a pupil.
    QStringList historique{T};
    for (int i = 0; i < 500; ++i)
        historique << QStringLiteral("Niveau 3 : %1 points.").arg(i % 40);
    const QByteArray avant = crlf(QStringList{"*_*", "3"} + historique);
    QMap<QString, QByteArray> surLeDisque;
    {
        Banc b([&] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), avant); });
        QVERIFY(choisir(b, QStringLiteral("Zoé")));
        commencerPartie(b);
        const auto attendu = contenuDe(b.dossier());
        int appels = 0;
        b.essai.auMilieu = [&] {
            ++appels;
            surLeDisque = contenuDe(b.dossier());
            // The save's working folder, a folder, the lock and the
            // temporary file in it (where the system names it) are never
            // listed.
            surLeDisque.removeIf([](const auto &entree) {
                return entree.key().startsWith(QLatin1String("Eleves/MIRVO/.enregistrement/"));
            });
        };
        b->partie.points = 21;
        QVERIFY(b->close());
        QCOMPARE(appels, 1);
        QCOMPARE(surLeDisque, attendu);
        QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))),
                 crlf(QStringList{"*_*", "4"} + historique + QStringList{"Niveau 3 : 21 points."}));
    }

    Banc apres([&] {
        for (auto it = surLeDisque.cbegin(); it != surLeDisque.cend(); ++it) {
            if (it.key().endsWith(QLatin1Char('/')))
                QDir().mkpath(it.key());
            else
                ecrireFichier(it.key(), it.value());
        }
    });
    QCOMPARE(elements(apres->ComboBox1), QStringList{"Zoé"});
    QVERIFY(choisir(apres, QStringLiteral("Zoé")));
    QCOMPARE(apres->eleve.niveau, 3);
    QCOMPARE(lignesMemo(apres->Memo1), historique);
}

QTEST_MAIN(TestResultats)
#include "test_resultats.moc"
