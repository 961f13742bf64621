// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a class folder that another computer uses at the same time
// (played here by the save code called directly, as that computer's copy
// would): games and level changes merged, registrations that meet, and
// every way out keeping or asking; a class list registered while another
// computer registers too.
#include "rules/erreur.h"
#include "rules/players/fichierresultats.h"
#include "system/fichiers.h"
#include "system/partage.h"
#include "tests/outils_eleves.h"

#include "window/dialogue_classe.h"
#include "window/toolkit/choixfichier.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QString T = QStringLiteral("Tes résultats :");
const QString lea = QStringLiteral("Léa");
const QString question = QStringLiteral("Les résultats de Léa n'ont pas pu être enregistrés. Quitter quand même ?");

// A game played on the other computer: its results line, merged.
void partieAilleurs(Banc &b, int niveau, int points, int niveauSuivant)
{
    partage::Enregistrement e;
    e.nouvelles = {resultats::ecrireLigne(niveau, points).toUtf8()};
    e.niveau = {niveauSuivant, niveauSuivant > niveau ? std::optional<int>(niveau) : std::nullopt, false};
    partage::enregistrer(b.fichierEleve(lea), e);
}

// "Niveau suivant" or "Niveau précédent" on the other computer.
void menuAilleurs(Banc &b, int niveau)
{
    const QString chemin = b.fichierEleve(lea);
    const resultats::Fichier lu = resultats::lire(lireTout(chemin), chemin);
    partage::Enregistrement e;
    e.base = fusion::Etat{lu.niveau, lu.corps};
    e.corpsLocal = lu.corps;
    e.niveau = {niveau, std::nullopt, true};
    partage::enregistrer(chemin, e);
}

void commencerPartie(Banc &b)
{
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    QVERIFY(b->partie.enCours);
}

void finirLaPartie(Banc &b, int points)
{
    b->partie.points = points;
    b->partie.tempsEcoule = 99;
    b.horloge->avancer(1);
    QVERIFY(!b->Timer2->active());
}

QStringList lignesMemo(const QPlainTextEdit *memo) { return memo->toPlainText().split(QLatin1Char('\n')); }

// Léa's save fails for as long as a folder stands in place of her file.
void bloquer(Banc &b)
{
    QVERIFY(QFile::remove(b.fichierEleve(lea)));
    QVERIFY(QDir().mkdir(b.fichierEleve(lea)));
}

void debloquer(Banc &b, const QByteArray &contenu)
{
    QVERIFY(QDir().rmdir(b.fichierEleve(lea)));
    ecrireFichier(b.fichierEleve(lea), contenu);
}

} // namespace

class TestClasse : public QObject {
    Q_OBJECT
private slots:
    void memeEleveSurDeuxOrdinateurs();
    void niveauChoisiAilleurs_data();
    void niveauChoisiAilleurs();
    void lignesTapeesGardees();
    void sorties_data();
    void sorties();
    void unEchecNeBloquePasLesAutres();
    void inscritAilleurs();
    void listeRafraichie();
    void inscrireUneListe();
};

void TestClasse::memeEleveSurDeuxOrdinateurs()
{
    // 2 points here, 3 on the other computer, then 1 here after
    // "Continuer": all three games are in the file, each once.
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Léa"), crlf({"*_*", "1", T})); });
    QVERIFY(choisir(b, lea));
    commencerPartie(b);
    finirLaPartie(b, 2);
    partieAilleurs(b, 1, 3, 1);
    QTest::mouseClick(b->BitBtn2, Qt::LeftButton);
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    finirLaPartie(b, 1);
    QVERIFY(b.boites.erreurs.isEmpty());
    const QByteArray attendu =
        crlf({"*_*", "1", T, "Niveau 1 : 2 points.", "Niveau 1 : 3 points.", "Niveau 1 : 1 points."});
    QCOMPARE(lireTout(b.fichierEleve(lea)), attendu);
    // What was written is what the welcome screen shows.
    QCOMPARE(lignesMemo(b->Memo1),
             (QStringList{T, "Niveau 1 : 2 points.", "Niveau 1 : 3 points.", "Niveau 1 : 1 points."}));
}

void TestClasse::niveauChoisiAilleurs_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("niveauAilleurs");
    QTest::addColumn<int>("attendu");
    // The teacher's "Niveau suivant" on the other computer stays, whatever
    // the game here led to at the level it was played.
    QTest::addRow("partie sans passage") << 5 << 3 << 3;
    QTest::addRow("partie qui passe le niveau 2") << 21 << 4 << 4;
    QTest::addRow("niveau abaissé ailleurs") << 21 << 1 << 1;
}

void TestClasse::niveauChoisiAilleurs()
{
    QFETCH(int, points);
    QFETCH(int, niveauAilleurs);
    QFETCH(int, attendu);
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Léa"), crlf({"*_*", "2", T})); });
    QVERIFY(choisir(b, lea));
    commencerPartie(b);
    menuAilleurs(b, niveauAilleurs);
    finirLaPartie(b, points);
    const resultats::Fichier lu = resultats::lire(lireTout(b.fichierEleve(lea)), lea);
    QCOMPARE(lu.niveau, attendu);
    QCOMPARE(b->eleve.niveau, attendu);
    QCOMPARE(lu.corps.size(), 2);

    // And this computer's own menu is the newest decision: written over
    // a level changed elsewhere, with the games played meanwhile.
    partieAilleurs(b, attendu, 4, attendu);
    b->MenuItem9->trigger();
    const resultats::Fichier apres = resultats::lire(lireTout(b.fichierEleve(lea)), lea);
    QCOMPARE(apres.niveau, attendu + 1);
    QCOMPARE(apres.corps.size(), 3);
    QVERIFY(b.boites.erreurs.isEmpty());
}

void TestClasse::lignesTapeesGardees()
{
    // A line typed into the results box here, a game saved on the other
    // computer meanwhile: both stay, with this game.
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Léa"), crlf({"*_*", "1", T, "Niveau 1 : 4 points."})); });
    QVERIFY(choisir(b, lea));
    b->Memo1->appendPlainText(QStringLiteral("Bravo Léa !"));
    partieAilleurs(b, 1, 6, 1);
    commencerPartie(b);
    finirLaPartie(b, 2);
    QCOMPARE(lireTout(b.fichierEleve(lea)), crlf({"*_*", "1", T, "Niveau 1 : 4 points.", "Niveau 1 : 6 points.",
                                                  "Bravo Léa !", "Niveau 1 : 2 points."}));
}

void TestClasse::sorties_data()
{
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<bool>("oui");
    for (const char *sortie : {"fermeture", "menu Quitter", "Quitter de l'écran de fin"}) {
        QTest::addRow("%s, on reste", sortie) << QString::fromUtf8(sortie) << false;
        QTest::addRow("%s, on quitte", sortie) << QString::fromUtf8(sortie) << true;
    }
}

void TestClasse::sorties()
{
    // A game that cannot be saved: every way out tries once more, names the
    // pupil, and asks. Quitting all the same keeps the game aside; the next
    // start that can writes it in.
    QFETCH(QString, sortie);
    QFETCH(bool, oui);
    const QByteArray avant = crlf({"*_*", "1", T});
    Banc b([&] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Léa"), avant); });
    QVERIFY(choisir(b, lea));
    commencerPartie(b);
    b->partie.points = 7;
    bloquer(b);
    b.boites.reponse = oui;
    bool quitte = false;
    if (sortie == QLatin1String("fermeture")) {
        quitte = b->close();
    } else if (sortie == QLatin1String("menu Quitter")) {
        b->MenuItem4->trigger();
        quitte = b->sortieDemandee();
    } else {
        finirLaPartie(b, 7);
        QCOMPARE(b.boites.erreurs.size(), 1);
        QVERIFY(b->Fini->isVisible());
        QTest::mouseClick(b->BitBtn4, Qt::LeftButton);
        quitte = b->sortieDemandee();
    }
    QCOMPARE(b.boites.questions, QStringList{question});
    QVERIFY(b.boites.erreurs.last().startsWith(QStringLiteral("Les résultats de Léa n'ont pas pu être enregistrés.")));
    QCOMPARE(quitte, oui);
    const QString travail = b.dossier() + QStringLiteral("/Eleves/MIRVO/.enregistrement");
    const QStringList cote = QDir(travail).entryList({QStringLiteral("attente-*")}, QDir::Files);
    QCOMPARE(cote.size(), oui ? 1 : 0);
    QCOMPARE(b->eleve.enAttente.size(), std::size_t(oui ? 0 : 1));

    // The cause gone, the game reaches Léa's file: at the next save event
    // when the program stayed open, at the next start when it ended.
    debloquer(b, avant);
    if (oui)
        b.redemarrer();
    else
        b->MenuItem6->trigger();
    QCOMPARE(lireTout(b.fichierEleve(lea)), crlf({"*_*", "1", T, "Niveau 1 : 7 points."}));
    QCOMPARE(QDir(travail).entryList({QStringLiteral("attente-*")}, QDir::Files), QStringList{});
    // Started again once more: written once only.
    b.redemarrer();
    QCOMPARE(lireTout(b.fichierEleve(lea)), crlf({"*_*", "1", T, "Niveau 1 : 7 points."}));
}

void TestClasse::unEchecNeBloquePasLesAutres()
{
    // Léa's game cannot be saved; Bob plays next: his game is saved, Léa's
    // waits, and the message names Léa.
    Banc b([] {
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Léa"), crlf({"*_*", "1", T}));
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Bob"), crlf({"*_*", "2", T}));
    });
    QVERIFY(choisir(b, lea));
    commencerPartie(b);
    bloquer(b);
    b->partie.points = 5;
    b->MenuItem6->trigger();
    // "Choisir un  joueur" goes back to the welcome screen all the same.
    QVERIFY(b->Entree->isVisible());
    QCOMPARE(b.boites.erreurs.size(), 1);
    QVERIFY(choisir(b, QStringLiteral("Bob")));
    commencerPartie(b);
    finirLaPartie(b, 9);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Bob"))), crlf({"*_*", "2", T, "Niveau 2 : 9 points."}));
    QCOMPARE(b.boites.erreurs.size(), 2);
    QVERIFY2(b.boites.erreurs.last().startsWith(QStringLiteral("Les résultats de Léa n'ont pas pu")),
             qPrintable(b.boites.erreurs.last()));
    QCOMPARE(b->elevesEnAttente(), QStringList{lea});
}

void TestClasse::inscritAilleurs()
{
    // Zoé registered on another computer after this list was made: the
    // registration here says so, lists her, and chooses no one.
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Ada"), crlf({"*_*", "7", T})); });
    QVERIFY(choisir(b, QStringLiteral("Ada")));
    const QByteArray zoe = crlf({"*_*", "4", T, "Niveau 3 : 25 points."});
    ecrireFichier(b.fichierEleve(QStringLiteral("Zoé")), zoe);
    inscrire(b, QStringLiteral("Zoé"));
    QCOMPARE(b.boites.messages.size(), 1);
    QVERIFY2(b.boites.messages[0].contains(QStringLiteral("déjà inscrit")), qPrintable(b.boites.messages[0]));
    QCOMPARE(elements(b->ComboBox1), (QStringList{"Ada", "Zoé"}));
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))), zoe);

    // The same race lost at the very last moment: the exclusive creation
    // refuses, and no game can start for the pupil shown before.
    QVERIFY(choisir(b, QStringLiteral("Ada")));
    b.essai.auMilieu = [&] { ecrireFichier(b.fichierEleve(QStringLiteral("Noé")), zoe); };
    inscrire(b, QStringLiteral("Noé"));
    b.essai.auMilieu = nullptr;
    QCOMPARE(b.boites.messages.size(), 2);
    QVERIFY2(b.boites.messages[1].contains(QStringLiteral("« Noé » est déjà inscrit")),
             qPrintable(b.boites.messages[1]));
    QVERIFY(b.boites.erreurs.isEmpty());
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Noé"))), zoe);
    QCOMPARE(elements(b->ComboBox1), (QStringList{"Ada", "Noé", "Zoé"}));
    QCOMPARE(b->ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QCOMPARE(b->eleve.nom, QStringLiteral("null"));
    QVERIFY(!b->BitBtn1->isEnabled());
}

void TestClasse::listeRafraichie()
{
    // Noé registered elsewhere during a game: listed on return to the
    // welcome screen; the pupil shown stays.
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Léa"), crlf({"*_*", "1", T})); });
    QVERIFY(choisir(b, lea));
    commencerPartie(b);
    ecrireFichier(b.fichierEleve(QStringLiteral("Noé")), crlf({"*_*", "1", T}));
    b->MenuItem6->trigger();
    QCOMPARE(elements(b->ComboBox1), (QStringList{"Léa", "Noé"}));
    QCOMPARE(b->ComboBox1->currentText(), lea);
    QCOMPARE(b->eleve.nom, lea);
    // And while the welcome screen shows, as soon as the folder changes.
    ecrireFichier(b.fichierEleve(QStringLiteral("Ada")), crlf({"*_*", "1", T}));
    QTRY_COMPARE(elements(b->ComboBox1), (QStringList{"Ada", "Léa", "Noé"}));
    QCOMPARE(b->ComboBox1->currentText(), lea);
}

namespace {

// The "open" dialog, answered with the test's file.
class ListeImposee final : public toolkit::ChoixFichier {
public:
    QString fichierAEcrire(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    QString fichierALire(QWidget *, const QString &, const QString &, const QString &) override { return chemin; }
    QString chemin;
};

QStringList lignesDuDialogue(const DialogueClasse *d)
{
    QStringList r;
    for (int i = 0; i < d->liste->topLevelItemCount(); ++i)
        r << d->liste->topLevelItem(i)->text(0) + QStringLiteral(" : ") + d->liste->topLevelItem(i)->text(1);
    return r;
}

} // namespace

void TestClasse::inscrireUneListe()
{
    // "Fichier › Inscrire une classe…" with a table whose header says
    // nothing: the teacher picks the columns, sees what will be done, and
    // a pupil registered on another computer while the dialog is open is
    // kept as that computer wrote it.
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Ada"), crlf({"*_*", "7", T})); });
    // The window an earlier test left with "Quitter" asked the application to
    // quit, and every dialog's exec() would then return at once: a short
    // run of the application's own loop, ended at once, clears that.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    ListeImposee liste;
    liste.chemin = b.dossier() + QStringLiteral("/ce1.csv");
    ecrireFichier(liste.chemin, "MARTIN;L\xe9"
                                "a\r\nROY;Tom\r\nADA;\r\nDIALLO;Inaya\r\n");
    toolkit::installerChoixFichier(&liste);
    const QByteArray tom = crlf({"*_*", "3", T, "Niveau 2 : 22 points."});
    QStringList vu;
    bool question = false;
    // The dialog is looked for until it shows: the handler builds it first.
    int essais = 0;
    std::function<void()> agir;
    agir = [&] {
        DialogueClasse *d = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *dialogue = qobject_cast<DialogueClasse *>(w); dialogue && dialogue->isVisible())
                d = dialogue;
        }
        if (!d) {
            if (++essais < 500)
                QTimer::singleShot(10, agir);
            return;
        }
        question = d->findChild<QLabel *>(QStringLiteral("question")) != nullptr && !d->inscrire->isEnabled();
        d->colonneNom->setCurrentIndex(1);    // "Colonne 1"
        d->colonnePrenom->setCurrentIndex(2); // "Colonne 2"
        vu = lignesDuDialogue(d);
        ecrireFichier(b.fichierEleve(QStringLiteral("Tom Roy")), tom);
        d->inscrire->click();
    };
    QTimer::singleShot(0, agir);
    QVERIFY(gerer([&] { b->MenuInscrireClasseClick(); }));
    toolkit::installerChoixFichier(nullptr);
    QVERIFY2(question, qPrintable(b.boites.messages.join(QStringLiteral(" / "))));
    QCOMPARE(vu, (QStringList{"Léa Martin : sera inscrit", "Tom Roy : sera inscrit",
                              "Ada : déjà inscrit, gardé tel quel", "Inaya Diallo : sera inscrit"}));
    QCOMPARE(b.boites.messages.size(), 1);
    QCOMPARE(b.boites.messages[0], QStringLiteral("2 élèves inscrits.\n2 élèves déjà inscrits, gardés tels quels."));
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Tom Roy"))), tom);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Léa Martin"))), crlf({"*_*", "1", T}));
    QVERIFY(QFileInfo(b.fichierParam(QStringLiteral("Inaya Diallo"))).isFile());
    QCOMPARE(elements(b->ComboBox1), (QStringList{"Ada", "Inaya Diallo", "Léa Martin", "Tom Roy"}));
}

QTEST_MAIN(TestClasse)
#include "test_classe.moc"
