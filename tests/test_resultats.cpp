// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's results file: loading it, writing it back at each save event, the
// failures on both sides, and the level and player menus.
#include "app/gamestate.h"
#include "players/fichiers.h"
#include "tests/outils_eleves.h"
#include "toolkit/erreurs.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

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

// Ends the game now: the clock's hundredth tick.
void finirLaPartie(Banc &b)
{
    etat.tempsEcoule = 99;
    b->Timer2->start(1);
    QTRY_COMPARE(etat.tempsEcoule, 100);
}

} // namespace

class TestResultats : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void chargerPuisEnregistrer_data();
    void chargerPuisEnregistrer();
    void niveauxHorsTable_data();
    void niveauxHorsTable();
    void chargementImpossible_data();
    void chargementImpossible();
    void evenements_data();
    void evenements();
    void uneSeuleFoisParPartie();
    void memoModifie();
    void nomSansFichier();
    void nomsHorsDuDossier_data();
    void nomsHorsDuDossier();
    void echecEnregistrement_data();
    void echecEnregistrement();
    void panneAuMilieu();
};

void TestResultats::cleanup()
{
    fichiers::auMilieuDeLEcriture = nullptr;
}

void TestResultats::chargerPuisEnregistrer_data()
{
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
}

void TestResultats::chargerPuisEnregistrer()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, niveau);
    QFETCH(QStringList, corps);
    Banc b([&] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), contenu); });
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QVERIFY(b.boites.erreurs.isEmpty());
    QCOMPARE(etat.joueur, QStringLiteral("Zoé"));
    QCOMPARE(etat.niveau, niveau);
    QCOMPARE(lignesMemo(b->Memo1), corps.isEmpty() ? QStringList{""} : corps);
    QCOMPARE(b->windowTitle(), titrePour(QStringLiteral("Zoé"), niveau));
    QVERIFY(b->BitBtn1->isEnabled());

    // Written back whole: the marker, the level, the body as loaded, the new
    // line; every line with CR LF, no byte-order mark.
    etat.points = 5;
    b->MenuItem6->trigger();
    QVERIFY(b.boites.erreurs.isEmpty());
    const QString ligne = QStringLiteral("Niveau %1 : 5 points.").arg(niveau);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))),
             crlf(QStringList{"*_*", QString::number(niveau)} + corps + QStringList{ligne}));
    QCOMPARE(lignesMemo(b->Memo1), corps + QStringList{ligne});
}

void TestResultats::niveauxHorsTable_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("niveauJoue");
    QTest::addColumn<int>("borneMax");
    QTest::addColumn<QString>("consigne");
    QTest::addRow("0") << 0 << 1 << 9 << QStringLiteral("Place correctement les boules du boulier");
    QTest::addRow("30") << 30 << 24 << 999 << QStringLiteral("Écris le nombre représenté.");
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
    QCOMPARE(etat.niveau, niveau);
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    QCOMPARE(b.boites.messages, QStringList{consigne});
    QCOMPARE(etat.niveau, niveauJoue);
    QCOMPARE(etat.borneMax, borneMax);
    QCOMPARE(b->windowTitle(), titrePour(QStringLiteral("Zoé"), niveau));

    // The next save writes the level played.
    etat.points = 4;
    QVERIFY(b->close());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))),
             crlf({"*_*", QString::number(niveauJoue), T, QStringLiteral("Niveau %1 : 4 points.").arg(niveauJoue)}));
}

void TestResultats::chargementImpossible_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addRow("fichier vide") << QByteArray();
    QTest::addRow("une seule ligne") << QByteArray("*_*\r\n");
    QTest::addRow("niveau en lettres") << QByteArray("*_*\r\ndix\r\nTes résultats :\r\n");
    QTest::addRow("niveau vide") << QByteArray("*_*\r\n\r\nTes résultats :\r\n");
    QTest::addRow("niveau décimal") << QByteArray("*_*\r\n3.5\r\nTes résultats :\r\n");
    QTest::addRow("au-delà de 32 bits") << QByteArray("*_*\r\n2147483648\r\nTes résultats :\r\n");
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

    // The error box names the file; only the pupil's name changed.
    QCOMPARE(b.boites.erreurs.size(), 1);
    QVERIFY2(b.boites.erreurs.first().contains(QStringLiteral("Zoé")), qPrintable(b.boites.erreurs.first()));
    QCOMPARE(etat.joueur, QStringLiteral("Zoé"));
    QCOMPARE(b->Memo1->toPlainText(), QString());
    QCOMPARE(etat.niveau, 7);
    QCOMPARE(b->windowTitle(), titrePour(QStringLiteral("Ada"), 7));
    QVERIFY(b->BitBtn1->isEnabled());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))), contenu);
}

void TestResultats::evenements_data()
{
    QTest::addColumn<QString>("evenement");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("choisi");
    QTest::addColumn<bool>("deja");          // the game's result was already recorded
    QTest::addColumn<bool>("apprentissage"); // learning mode on
    QTest::addColumn<QString>("ligne");      // the line written, or none
    QTest::addColumn<int>("niveauFichier");  // line 2 when written
    QTest::addColumn<int>("niveauApres");
    QTest::addColumn<int>("enregistre"); // resultatEnregistre afterwards

    const auto r = [](const char *nom, const char *ev, int niv, int pts, bool choisi, bool deja, bool appr,
                      const char *ligne, int nivFichier, int nivApres, int enr) {
        QTest::addRow("%s", nom) << QString::fromLatin1(ev) << niv << pts << choisi << deja << appr
                                 << QString::fromUtf8(ligne) << nivFichier << nivApres << enr;
    };
    r("fin, 21 points", "fin", 3, 21, true, false, false, "Niveau 3 : 21 points.", 4, 4, 1);
    r("fin, 20 points", "fin", 3, 20, true, false, false, "Niveau 3 : 20 points.", 3, 3, 1);
    r("fin, 0 point", "fin", 3, 0, true, false, false, "", 0, 3, 1);
    r("fin, aucun eleve", "fin", 3, 21, false, false, false, "", 0, 4, 1);

    r("fermeture, 21 points", "fermeture", 3, 21, true, false, false, "Niveau 3 : 21 points.", 4, 4, 1);
    r("fermeture, 20 points", "fermeture", 3, 20, true, false, false, "Niveau 3 : 20 points.", 3, 3, 1);
    r("fermeture, 0 point", "fermeture", 3, 0, true, false, false, "", 0, 3, 1);
    r("fermeture, aucun eleve", "fermeture", 3, 21, false, false, false, "", 0, 4, 1);
    r("fermeture, deja enregistre", "fermeture", 3, 21, true, true, false, "", 0, 4, 1);

    r("Quitter, 21 points", "quitter", 3, 21, true, false, false, "Niveau 3 : 21 points.", 4, 4, 1);
    r("Quitter, 0 point", "quitter", 3, 0, true, false, false, "", 0, 3, 1);
    r("Quitter, deja enregistre", "quitter", 3, 21, true, true, false, "", 0, 4, 1);

    r("Choisir, 21 points", "choisir", 5, 21, true, false, false, "Niveau 5 : 21 points.", 6, 6, 1);
    r("Choisir, 7 points", "choisir", 5, 7, true, false, false, "Niveau 5 : 7 points.", 5, 5, 1);
    r("Choisir, 0 point", "choisir", 5, 0, true, false, false, "", 0, 5, 1);
    r("Choisir, deja enregistre", "choisir", 5, 21, true, true, false, "", 0, 6, 1);
    r("Choisir, aucun eleve", "choisir", 5, 21, false, false, false, "", 0, 5, 0);
    r("Choisir, apprentissage", "choisir", 5, 21, true, false, true, "", 0, 5, 0);

    r("suivant, 7 points", "suivant", 5, 7, true, false, false, "Niveau 6 : 7 points.", 6, 6, 1);
    r("suivant, 0 point", "suivant", 5, 0, true, false, false, "", 0, 6, 1);
    r("suivant, deja enregistre", "suivant", 5, 7, true, true, false, "", 0, 6, 1);
    r("suivant, niveau 24", "suivant", 24, 7, true, false, false, "", 0, 24, 0);
    r("suivant, aucun eleve", "suivant", 5, 7, false, false, false, "", 0, 5, 0);
    r("suivant, apprentissage", "suivant", 5, 7, true, false, true, "", 0, 5, 0);

    r("precedent, 7 points", "precedent", 5, 7, true, false, false, "Niveau 5 : 7 points.", 5, 4, 1);
    r("precedent, 0 point", "precedent", 5, 0, true, false, false, "", 0, 4, 1);
    r("precedent, deja enregistre", "precedent", 5, 7, true, true, false, "", 0, 4, 1);
    r("precedent, niveau 1", "precedent", 1, 7, true, false, false, "", 0, 1, 0);
    r("precedent, aucun eleve", "precedent", 5, 7, false, false, false, "", 0, 5, 0);
    r("precedent, apprentissage", "precedent", 5, 7, true, false, true, "", 0, 5, 0);
}

void TestResultats::evenements()
{
    QFETCH(QString, evenement);
    QFETCH(int, niveau);
    QFETCH(int, points);
    QFETCH(bool, choisi);
    QFETCH(bool, deja);
    QFETCH(bool, apprentissage);
    QFETCH(QString, ligne);
    QFETCH(int, niveauFichier);
    QFETCH(int, niveauApres);
    QFETCH(int, enregistre);

    const QByteArray avant = crlf({"*_*", QString::number(niveau), T});
    Banc b([&] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), avant); });
    const QString fichier = b.fichierEleve(QStringLiteral("Zoé"));
    if (choisi)
        QVERIFY(choisir(b, QStringLiteral("Zoé")));
    else
        etat.niveau = niveau;
    etat.points = points;
    etat.resultatEnregistre = deja ? 1 : 0;
    etat.modeApprentissage = apprentissage ? 1 : 0;

    if (evenement == QLatin1String("fin")) {
        finirLaPartie(b);
        QVERIFY(b->Fini->isVisible());
        QCOMPARE(b.boites.messages.value(0), QStringLiteral("C'est fini pour cette fois."));
    } else {
        b->Timer2->start(100000); // a game is running
        if (evenement == QLatin1String("fermeture")) {
            QVERIFY(b->close());
            QVERIFY(!b->isVisible());
        } else if (evenement == QLatin1String("quitter")) {
            b->MenuItem4->trigger();
            QVERIFY(b->sortieDemandee());
        } else if (evenement == QLatin1String("choisir")) {
            b->Entree->hide();
            b->MenuItem6->trigger();
            QVERIFY(b->Entree->isVisible());
            QVERIFY(b->CommenceImg->isHidden());
            QCOMPARE(b->Timer2->isActive(), !choisi || apprentissage);
        } else {
            (evenement == QLatin1String("suivant") ? b->MenuItem9 : b->MenuItem5)->trigger();
            // The level menus prepare a game at the new level, or do nothing.
            const bool agi = niveauApres != niveau;
            QCOMPARE(b->Entree->isHidden(), agi);
            QCOMPARE(b.boites.messages.size(), agi ? 1 : 0);
            QCOMPARE(b->Timer2->isActive(), !agi);
        }
    }

    QVERIFY(b.boites.erreurs.isEmpty());
    QCOMPARE(etat.niveau, niveauApres);
    QCOMPARE(etat.resultatEnregistre, enregistre);
    const QByteArray apres = ligne.isEmpty() ? avant : crlf({"*_*", QString::number(niveauFichier), T, ligne});
    QCOMPARE(lireTout(fichier), apres);
    if (!ligne.isEmpty()) {
        // Read back at once: the memo ends with the new line and the title
        // names the level written.
        QCOMPARE(lignesMemo(b->Memo1), (QStringList{T, ligne}));
        QCOMPARE(b->windowTitle(), titrePour(QStringLiteral("Zoé"), niveauFichier));
    }
    QCOMPARE(QDir(b.dossier() + QStringLiteral("/Eleves/MIRVO")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Zoé"});

    // Once recorded, a game is not recorded again by a later save event.
    if (enregistre == 1 && evenement != QLatin1String("fermeture")) {
        etat.modeApprentissage = 0;
        b->MenuItem6->trigger();
        QCOMPARE(lireTout(fichier), apres);
    }
}

void TestResultats::uneSeuleFoisParPartie()
{
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), crlf({"*_*", "3", T})); });
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    QCOMPARE(etat.resultatEnregistre, 0);
    etat.points = 21;
    finirLaPartie(b);
    const QByteArray apresPartie = crlf({"*_*", "4", T, "Niveau 3 : 21 points."});
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))), apresPartie);

    // "Continuer" prepares the next game while the points of the last one
    // are still held: closing now must not record them a second time.
    QTest::mouseClick(b->BitBtn2, Qt::LeftButton);
    QVERIFY(b->Entree->isHidden());
    QCOMPARE(etat.points, 21);
    QCOMPARE(etat.resultatEnregistre, 1);
    QVERIFY(b->close());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))), apresPartie);
    QCOMPARE(etat.niveau, 5); // raised in memory all the same

    // The next game, once started, is recorded again.
    b->show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.f()));
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    QCOMPARE(etat.resultatEnregistre, 0);
    QCOMPARE(etat.points, 0);
    etat.points = 3;
    QVERIFY(b->close());
    QVERIFY(b.boites.erreurs.isEmpty());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))),
             crlf({"*_*", "5", T, "Niveau 3 : 21 points.", "Niveau 5 : 3 points."}));
}

void TestResultats::memoModifie()
{
    // The memo is editable: what it holds at the next save is the body.
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), crlf({"*_*", "3", T, "Niveau 2 : 22 points."})); });
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    b->Memo1->moveCursor(QTextCursor::End);
    QTest::keyClick(b->Memo1, Qt::Key_Return);
    taper(b->Memo1, QStringLiteral("Très bien, Zoé !"));
    etat.points = 9;
    QVERIFY(b->close());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))),
             crlf({"*_*", "3", T, "Niveau 2 : 22 points.", "Très bien, Zoé !", "Niveau 3 : 9 points."}));
}

void TestResultats::nomSansFichier()
{
    // A name typed in the list with no file is the pupil all the same: a
    // save creates the file, without the greeting line, and the name is
    // listed from the next start on.
    Banc b;
    b->ComboBox1->setEditText(QStringLiteral("Noé"));
    QCOMPARE(etat.joueur, QStringLiteral("Noé"));
    QVERIFY(!b->BitBtn1->isEnabled());
    QCOMPARE(b->windowTitle(), QStringLiteral("Tavelune"));
    etat.points = 6;
    b->MenuItem6->trigger();
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Noé"))), crlf({"*_*", "1", "Niveau 1 : 6 points."}));
    QVERIFY(b->BitBtn1->isEnabled());
    QCOMPARE(b->windowTitle(), titrePour(QStringLiteral("Noé"), 1));
    b.redemarrer();
    QCOMPARE(elements(b->ComboBox1), QStringList{"Noé"});
}

void TestResultats::nomsHorsDuDossier_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addRow("remonte") << QStringLiteral("../Ada");
    QTest::addRow("..") << QStringLiteral("..");
    QTest::addRow(".") << QStringLiteral(".");
    QTest::addRow("sous-dossier") << QStringLiteral("Param/Ada");
    QTest::addRow("contre-barre") << QStringLiteral("a\\b");
    QTest::addRow("deux-points") << QStringLiteral("Ada:1");
    QTest::addRow("tabulation") << QStringLiteral("Ada\t");
    QTest::addRow("256 octets") << nomDe(256);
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
    QCOMPARE(etat.joueur, nom);
    QCOMPARE(etat.niveau, 1);
    QVERIFY(b->Memo1->toPlainText().isEmpty());
    etat.points = 7;
    QVERIFY(b->close());
    QCOMPARE(contenuDe(b.dossier()), avant);
    QVERIFY(b.boites.erreurs.isEmpty());
}

void TestResultats::echecEnregistrement_data()
{
    QTest::addColumn<QString>("panne");
    QTest::addColumn<QString>("evenement");
    QTest::addRow("fermeture, un dossier à la place du fichier") << QStringLiteral("dossier") << QStringLiteral("fermeture");
    QTest::addRow("fermeture, panne au milieu de l'écriture") << QStringLiteral("crochet") << QStringLiteral("fermeture");
    QTest::addRow("fermeture, dossier en lecture seule") << QStringLiteral("lectureSeule") << QStringLiteral("fermeture");
    QTest::addRow("Quitter, un dossier à la place du fichier") << QStringLiteral("dossier") << QStringLiteral("quitter");
    QTest::addRow("fin de partie, panne au milieu de l'écriture") << QStringLiteral("crochet") << QStringLiteral("fin");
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
    etat.points = 7;

    if (panne == QLatin1String("dossier")) {
        QVERIFY(QFile::remove(fichier));
        QVERIFY(QDir().mkdir(fichier));
    } else if (panne == QLatin1String("crochet")) {
        fichiers::auMilieuDeLEcriture = [] { throw toolkit::Erreur(QStringLiteral("Le disque est plein.")); };
    } else {
        QVERIFY(QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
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

    // The failure was seen: the error box, the flag still 0, nothing reloaded,
    // and the old file as it was.
    QCOMPARE(b.boites.erreurs.size(), 1);
    if (panne == QLatin1String("crochet"))
        QCOMPARE(b.boites.erreurs.first(), QStringLiteral("Le disque est plein."));
    else
        QVERIFY2(b.boites.erreurs.first().contains(QStringLiteral("Zoé")), qPrintable(b.boites.erreurs.first()));
    QCOMPARE(etat.resultatEnregistre, 0);
    QCOMPARE(lignesMemo(b->Memo1), (QStringList{T, "Niveau 3 : 12 points."}));
    if (panne == QLatin1String("dossier"))
        QVERIFY(QFileInfo(fichier).isDir());
    else
        QCOMPARE(lireTout(fichier), avant);
    QCOMPARE(QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System), (panne == QLatin1String("dossier") ? QStringList{} : QStringList{"Zoé"}));

    // Once the cause is gone, the next save event records the game.
    fichiers::auMilieuDeLEcriture = nullptr;
    if (panne == QLatin1String("dossier"))
        QVERIFY(QDir().rmdir(fichier));
    QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    b->MenuItem6->trigger();
    QCOMPARE(b.boites.erreurs.size(), 1);
    const QByteArray attendu = crlf({"*_*", "3", T, "Niveau 3 : 12 points.", "Niveau 3 : 7 points."});
    QCOMPARE(lireTout(fichier), attendu);
    QCOMPARE(etat.resultatEnregistre, 1);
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
        const auto attendu = contenuDe(b.dossier());
        int appels = 0;
        fichiers::auMilieuDeLEcriture = [&] {
            ++appels;
            surLeDisque = contenuDe(b.dossier());
        };
        etat.points = 21;
        QVERIFY(b->close());
        QCOMPARE(appels, 1);
        QCOMPARE(surLeDisque, attendu);
        QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))),
                 crlf(QStringList{"*_*", "4"} + historique + QStringList{"Niveau 3 : 21 points."}));
    }
    fichiers::auMilieuDeLEcriture = nullptr;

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
    QCOMPARE(etat.niveau, 3);
    QCOMPARE(lignesMemo(apres->Memo1), historique);
}

QTEST_MAIN(TestResultats)
#include "test_resultats.moc"
