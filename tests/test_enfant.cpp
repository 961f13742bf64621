// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil who does not read yet, playing alone: the instruction heard when a
// game is prepared, every reply seen in words, the end screen's points and
// what comes next, one answer for a double click, a name typed over the
// prompt, one pupil per name whatever its letter case, and no control left
// over from a game.
#include "rules/bilan/donnees.h"
#include "tests/outils_eleves.h"
#include "window/jauge.h"
#include "window/paroles.h"
#include "window/ressources.h"
#include "window/textes.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>

namespace {

const QString ada = QStringLiteral("Ada");

void eleveAuNiveau(int niveau)
{
    ecrireFichier(QStringLiteral("Eleves/MIRVO/Ada"), crlf({"*_*", QString::number(niveau), "Tes résultats :"}));
}

// A double click as the window receives it: a click, then the second press
// as a press and a double click, and its release.
void cliquerDeuxFois(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}

// The second half of a double click, on a button that the first click
// brought under the pointer.
void secondePression(QWidget *w)
{
    QTest::mouseDClick(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}

// Ada chosen and a game prepared at her level, with the voice on or off.
void preparerPartie(Banc &b, bool voix)
{
    if (!choisir(b, ada))
        return;
    b->reglages.voix = voix;
    b.sons.joues.clear();
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
}

} // namespace

class TestEnfant : public QObject {
    Q_OBJECT
private slots:
    void consigneEntendue_data();
    void consigneEntendue();
    void reponseVue();
    void finDePartie_data();
    void finDePartie();
    void nombreDit_data();
    void nombreDit();
    void phraseEntendue_data();
    void phraseEntendue();
    void nombresARevoir_data();
    void nombresARevoir();
    void doubleClic();
    void nomTapeSurLInvite();
    void refusEnMotsDEnfant_data();
    void refusEnMotsDEnfant();
    void memeNomAutreCasse();
    void apprentissageSansReste();
    void listeAssezLarge();
};

void TestEnfant::consigneEntendue_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<bool>("voix");
    QTest::addColumn<QStringList>("joues");
    QTest::addRow("placer, voix") << 1 << true << QStringList{"consigne1"};
    QTest::addRow("lire, voix") << 2 << true << QStringList{"consigne2"};
    QTest::addRow("voix coupée") << 1 << false << QStringList{};
}

void TestEnfant::consigneEntendue()
{
    QFETCH(int, niveau);
    QFETCH(bool, voix);
    QFETCH(QStringList, joues);
    Banc b([niveau] { eleveAuNiveau(niveau); });
    // Heard once the box is closed, with the start picture in sight; the
    // box keeps its words.
    bool commencerVu = false;
    b.sons.pendantSon = [&b, &commencerVu](const QString &) { commencerVu = b->CommenceImg->isVisible(); };
    preparerPartie(b, voix);
    QCOMPARE(b.sons.joues, joues);
    QCOMPARE(commencerVu, voix);
    QCOMPARE(b.boites.messages.size(), 1);
    QVERIFY(!b->partie.saisieBloquee);
    // The loudspeaker still repeats it, the game's first click still starts.
    // (commencer leaves out what was heard before the game's start.)
    commencer(b);
    QTest::mouseClick(b->Image3, Qt::LeftButton);
    QCOMPARE(b.sons.joues, joues);
}

void TestEnfant::reponseVue()
{
    // With the voice off too, each answer shows a word and a picture beside
    // the number, for a moment; with it on, they show while it is heard.
    Banc b([] { eleveAuNiveau(1); });
    preparerPartie(b, false);
    commencer(b);
    QVERIFY(!b->Reaction->isVisible());
    const int n = b->partie.nombrePropose;
    b->afficherNombre(n == 9 ? 8 : n + 1);
    QTest::mouseClick(b->Image2, Qt::LeftButton);
    QVERIFY(b->Reaction->isVisible());
    QCOMPARE(b->MotReaction->caption(), QStringLiteral("Essaie encore"));
    QVERIFY(!b->Reaction->geometry().intersects(b->Image2->geometry()));
    QTRY_VERIFY_WITH_TIMEOUT(!b->Reaction->isVisible(), 5000);

    b->reglages.voix = true;
    QString vuPendantLeSon;
    b.sons.pendantSon = [&b, &vuPendantLeSon](const QString &) {
        vuPendantLeSon = b->Reaction->isVisible() ? b->MotReaction->caption() : QString();
    };
    b->afficherNombre(b->partie.nombrePropose);
    QTest::mouseClick(b->Image2, Qt::LeftButton);
    QCOMPARE(vuPendantLeSon, QStringLiteral("Bravo !"));
    QVERIFY(b->Reaction->isVisible());
    QCOMPARE(b->partie.points, 1);
}

void TestEnfant::finDePartie_data()
{
    // What the end screen writes, and the pieces that say it.
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("chronometre");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("dit");
    QTest::addRow("14 points au niveau 3")
        << 3 << 14 << true << QStringLiteral("Tu as 14 points. Encore 7 pour passer au niveau 4.")
        << "tu_as nombre14 points encore_n nombre7 pour_passer nombre4";
    QTest::addRow("20 points") << 3 << 20 << true
                               << QStringLiteral("Tu as 20 points. Encore 1 pour passer au niveau 4.")
                               << "tu_as nombre20 points encore_n nombre1 pour_passer nombre4";
    QTest::addRow("aucun point") << 1 << 0 << true
                                 << QStringLiteral("Tu as 0 point. Encore 21 pour passer au niveau 2.")
                                 << "tu_as nombre0 point encore_n nombre20 et_un pour_passer nombre2";
    QTest::addRow("21 points") << 3 << 21 << true << QStringLiteral("Bravo ! Tu passes au niveau 4.")
                               << "tu_passes nombre4";
    QTest::addRow("dernier niveau") << 24 << 22 << true << QStringLiteral("Bravo ! Tu as réussi le dernier niveau.")
                                    << "dernier_niveau";
    QTest::addRow("dernier niveau pas encore")
        << 24 << 15 << true << QStringLiteral("Tu as 15 points. Encore 6 pour réussir le dernier niveau.")
        << "tu_as nombre15 points encore_n nombre6 pour_reussir";
    QTest::addRow("sans chronomètre") << 3 << 25 << false << QStringLiteral("Tu as 25 points. Continue à t'entraîner !")
                                      << "tu_as nombre20 nombre5 points entraine";
}

void TestEnfant::finDePartie()
{
    QFETCH(int, niveau);
    QFETCH(int, points);
    QFETCH(bool, chronometre);
    QFETCH(QString, phrase);
    QFETCH(QString, dit);
    const ResultatPartie r =
        resultatDePartie(ada, niveau, points, chronometre ? Rythme::Normal : Rythme::SansChronometre);
    QCOMPARE(textes::apresLaPartie(r), phrase);
    QCOMPARE(paroles::apresLaPartie(r).join(QLatin1Char(' ')), dit);
    // Every piece is a recorded sound.
    for (const QString &piece : paroles::apresLaPartie(r))
        QVERIFY2(!media::son(piece).isEmpty(), qPrintable(piece));
}

void TestEnfant::nombreDit_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("dit");
    QTest::addRow("0") << 0 << "nombre0";
    QTest::addRow("17") << 17 << "nombre17";
    QTest::addRow("21") << 21 << "nombre20 et_un";
    QTest::addRow("35") << 35 << "nombre30 nombre5";
    QTest::addRow("60") << 60 << "nombre60";
    QTest::addRow("70") << 70 << "nombre60 nombre10";
    QTest::addRow("71") << 71 << "nombre60 et_onze";
    QTest::addRow("79") << 79 << "nombre60 nombre19";
    QTest::addRow("80") << 80 << "nombre80";
    QTest::addRow("81") << 81 << "nombre80 nombre1";
    QTest::addRow("91") << 91 << "nombre80 nombre11";
    QTest::addRow("100") << 100 << "nombre100";
    QTest::addRow("121") << 121 << "nombre100 nombre20 et_un";
    QTest::addRow("200") << 200 << "nombre2 nombre100";
    QTest::addRow("999") << 999 << "nombre9 nombre100 nombre80 nombre19";
    QTest::addRow("hors limites") << 1000 << "";
}

void TestEnfant::nombreDit()
{
    QFETCH(int, n);
    QFETCH(QString, dit);
    QCOMPARE(paroles::nombre(n).join(QLatin1Char(' ')), dit);
}

void TestEnfant::phraseEntendue_data()
{
    QTest::addColumn<bool>("voix");
    QTest::addRow("voix") << true;
    QTest::addRow("voix coupée") << false;
}

void TestEnfant::phraseEntendue()
{
    // At the end of a game the sentence of the end screen is heard, as one
    // sound, with the end screen in sight; nothing with the voice off.
    QFETCH(bool, voix);
    // The voice as the teacher sets it, in the pupil's parameters file: it
    // holds when the game's end reads the pupil's files again.
    Banc b([voix] {
        eleveAuNiveau(3);
        if (!voix)
            ecrireFichier(QStringLiteral("Eleves/MIRVO/Param/Ada.param"),
                          crlf({"oui", "1", "Maju", "4", "1", "26", "voix=non"}));
    });
    preparerPartie(b, voix);
    commencer(b);
    b->afficherNombre(b->partie.nombrePropose);
    QTest::mouseClick(b->Image2, Qt::LeftButton);
    QString vu;
    b.sons.pendantSon = [&b, &vu](const QString &nom) {
        if (nom.startsWith(QLatin1String("phrase")))
            vu = b->Fini->isVisible() ? b->Label11->caption() : QString();
    };
    b.sons.joues.clear();
    avancer(b, 100);
    QVERIFY(b->Fini->isVisible());
    const QString phrase = QStringLiteral("phrase tu_as nombre1 point encore_n nombre20 pour_passer nombre4");
    QCOMPARE(b.sons.joues, voix ? QStringList{phrase} : QStringList{});
    QCOMPARE(vu, voix ? QStringLiteral("Tu as 1 point. Encore 20 pour passer au niveau 4.") : QString());
}

void TestEnfant::nombresARevoir_data()
{
    QTest::addColumn<std::vector<int>>("manques");
    QTest::addColumn<QString>("texte");
    QTest::addRow("un") << std::vector<int>{9} << QStringLiteral("Le nombre à revoir : 9.");
    QTest::addRow("deux") << std::vector<int>{9, 1} << QStringLiteral("Les nombres à revoir : 9, 1.");
    QTest::addRow("quatre") << std::vector<int>{9, 1, 17, 4} << QStringLiteral("Les nombres à revoir : 9, 1, 17, 4.");
    QTest::addRow("quinze") << std::vector<int>{9, 1, 17, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}
                            << QStringLiteral("Les nombres à revoir : 9, 1, 17 et 12 autres.");
}

void TestEnfant::nombresARevoir()
{
    QFETCH(std::vector<int>, manques);
    QFETCH(QString, texte);
    QCOMPARE(textes::nombresARevoir(manques), texte);
}

void TestEnfant::doubleClic()
{
    // The second press of a double click is a double click, never a second
    // click: one answer judged, one number skipped, one bead moved.
    Banc b([] { eleveAuNiveau(1); });
    preparerPartie(b, false);
    commencer(b);
    const int n = b->partie.nombrePropose;
    b->afficherNombre(n == 9 ? 8 : n + 1);
    cliquerDeuxFois(b->Image2);
    QCOMPARE(b->partie.essais, 1);
    QVERIFY(!b->Button2->isVisible());
    QTest::mouseClick(b->Image2, Qt::LeftButton);
    QCOMPARE(b->partie.essais, 2);
    // "La suite" takes the place of "La réponse" under the pointer.
    QTest::mouseClick(b->Button2, Qt::LeftButton);
    secondePression(b->BitBtn5);
    QVERIFY(b->BitBtn5->isVisible());
    QCOMPARE(b->partie.nombrePropose, n);
    cliquerDeuxFois(b->BitBtn5);
    QVERIFY(!b->BitBtn5->isVisible());
    QCOMPARE(b->partie.essais, 0);
    b->creerLeBoulier();
    cliquerDeuxFois(b->perle(0, 1));
    QCOMPARE(b->boulier.valeur(), 1);
}

void TestEnfant::nomTapeSurLInvite()
{
    Banc b;
    // A click puts the cursor in the prompt; it is selected all the same, so
    // the name typed replaces it.
    QTest::mouseClick(b->Edit2, Qt::LeftButton, {}, QPoint(40, 10));
    QTRY_COMPARE(b->Edit2->selectedText(), QString::fromUtf16(noms::invite));
    // The screenshot among the artifacts, where the test command keeps them
    // (a host folder Windows does not reach under Wine).
    if (const QString dossier = qEnvironmentVariable("TAVELUNE_ARTIFACTS"); QFileInfo(dossier).isDir())
        QVERIFY(b->grab().save(dossier + QStringLiteral("/invite-choisie.png")));
    taper(b->Edit2, QStringLiteral("Zoé"));
    QCOMPARE(b->Edit2->text(), QStringLiteral("Zoé"));
    QTest::keyClick(b->Edit2, Qt::Key_Return);
    QVERIFY(QFileInfo(b.fichierEleve(QStringLiteral("Zoé"))).isFile());
    QCOMPARE(b->eleve.nom, QStringLiteral("Zoé"));
    QCOMPARE(b->ComboBox1->currentText(), QStringLiteral("Zoé"));
    QCOMPARE(b->Edit2->text(), QString());
    QCOMPARE(b.boites.messages, QStringList{});
}

void TestEnfant::refusEnMotsDEnfant_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("message");
    QTest::addRow("point final") << QStringLiteral("Zoé.") << QStringLiteral("Un nom ne peut pas finir par un point.");
    QTest::addRow("signe") << QStringLiteral("Zoé?")
                           << QStringLiteral("Un nom ne peut pas contenir le signe « ? ». Enlève-le puis recommence.");
    QTest::addRow("appareil") << QStringLiteral("con")
                              << QStringLiteral("Ce nom est réservé par l'ordinateur. Choisis-en un autre.");
    QTest::addRow("autre casse") << QStringLiteral("ada")
                                 << QStringLiteral("Ada est déjà inscrit(e) : choisis ton nom dans la liste.");
    QTest::addRow("autre casse et autre forme")
        << QStringLiteral("zoe\u0301") << QStringLiteral("Zoé est déjà inscrit(e) : choisis ton nom dans la liste.");
}

void TestEnfant::refusEnMotsDEnfant()
{
    QFETCH(QString, nom);
    QFETCH(QString, message);
    Banc b([] {
        eleveAuNiveau(3);
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Zo\u00e9"), crlf({"*_*", "1", "Tes résultats :"}));
        QDir().mkpath(QStringLiteral("Eleves/MIRVO/Param"));
    });
    const auto avant = contenuDe(b.dossier() + QStringLiteral("/Eleves"));
    inscrire(b, nom);
    QCOMPARE(b.boites.messages, QStringList{message});
    QCOMPARE(contenuDe(b.dossier() + QStringLiteral("/Eleves")), avant);
    QCOMPARE(b->Edit2->text(), nom); // kept, to be mended
}

void TestEnfant::memeNomAutreCasse()
{
    // A folder that already holds "Zoé" and "zoé" (copied from elsewhere):
    // both are kept and played, and the class overview names each pair.
#ifdef Q_OS_WIN
    QSKIP("Un dossier de Windows ne garde pas deux noms qui ne diffèrent que par les majuscules.");
#endif
    const QByteArray zoe = crlf({"*_*", "2", "Tes résultats :"});
    const QByteArray zoeMinuscule = crlf({"*_*", "5", "Tes résultats :"});
    Banc b([&] {
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), zoe);
        ecrireFichier(QStringLiteral("Eleves/MIRVO/zoé"), zoeMinuscule);
    });
    QVERIFY(choisir(b, QStringLiteral("zoé")));
    QCOMPARE(b->eleve.niveau, 5);
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QCOMPARE(b->eleve.niveau, 2);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("zoé"))), zoeMinuscule);

    bilan::Bilan bilan;
    for (const QString &nom : {QStringLiteral("Léa"), QStringLiteral("Zoé"), QStringLiteral("zoé")})
        bilan.ajouter(bilan::analyserFichier(nom, zoe));
    const QString drapeau = QStringLiteral("deux élèves dont les noms ne diffèrent que par les majuscules");
    QVERIFY(!bilan.eleves[0].remarque().contains(drapeau));
    QVERIFY2(bilan.eleves[1].remarque().contains(QStringLiteral("«\u00A0zoé\u00A0»")),
             qPrintable(bilan.eleves[1].remarque()));
    QVERIFY(bilan.eleves[1].remarque().contains(drapeau));
    QVERIFY(bilan.eleves[2].remarque().contains(QStringLiteral("«\u00A0Zoé\u00A0»")));
}

void TestEnfant::apprentissageSansReste()
{
    // After a game that left "La réponse" offered and points on the gauge,
    // the end screen and the learning mode show nothing of them.
    Banc b([] { eleveAuNiveau(1); });
    preparerPartie(b, false);
    commencer(b);
    const int n = b->partie.nombrePropose;
    b->afficherNombre(n);
    QTest::mouseClick(b->Image2, Qt::LeftButton);
    b->afficherNombre(b->partie.nombrePropose == 9 ? 8 : b->partie.nombrePropose + 1);
    QTest::mouseClick(b->Image2, Qt::LeftButton);
    QTest::mouseClick(b->Image2, Qt::LeftButton);
    QVERIFY(b->Button2->isVisible());
    avancer(b, 100);
    QVERIFY(b->Fini->isVisible());
    QVERIFY(!b->Button2->isVisible());
    QCOMPARE(b->LabelPoints->caption(), QStringLiteral("1 point"));

    QTest::mouseClick(b->BitBtn3, Qt::LeftButton);
    QTest::mouseClick(b->BitBtn6, Qt::LeftButton);
    QVERIFY(!b->Button2->isVisible());
    QVERIFY(!b->BitBtn5->isVisible());
    QVERIFY(!b->Reaction->isVisible());
    QCOMPARE(b->gauge->ticks(), 0);
    QCOMPARE(b->gauge->score(), std::nullopt);

    // "Compteurs unités" shows by its check mark whether the counters show.
    QVERIFY(b->MenuItem10->isCheckable());
    QVERIFY(!b->MenuItem10->isChecked());
    b->MenuItem10->trigger();
    QVERIFY(b->MenuItem10->isChecked());
    QVERIFY(b->Label8->isVisible());
    b->MenuItem10->trigger();
    QVERIFY(!b->MenuItem10->isChecked());
    QVERIFY(!b->Label8->isVisible());
}

void TestEnfant::listeAssezLarge()
{
    // The drop-down list fits the longest name, never cuts one in the
    // middle, and stays within the window.
    const QString long1 = QStringLiteral("Arthur-Alexandre Lefèvre");
    const QString long2 = QStringLiteral("Maximilien-Emmanuel de La Tour d'Auvergne-Lauragais Saint-Exupéry");
    Banc b([&] {
        for (const QString &nom : {ada, long1, long2})
            ecrireFichier(QStringLiteral("Eleves/MIRVO/") + nom, crlf({"*_*", "1", "Tes résultats :"}));
    });
    QAbstractItemView *vue = b->ComboBox1->view();
    QCOMPARE(vue->textElideMode(), Qt::ElideRight);
    const QFontMetrics mesure(b->ComboBox1->font());
    QVERIFY(vue->minimumWidth() >= mesure.horizontalAdvance(long1));
    QCOMPARE(vue->minimumWidth(), b->width());
}

QTEST_MAIN(TestEnfant)
#include "test_enfant.moc"
