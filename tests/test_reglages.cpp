// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's settings in the real window: "Paramètres individuels…" writes
// what its dialog shows, the pace chosen stretches the game clock or takes
// it away ("J'ai fini"), the voice can be turned off, a parameters file of
// any content never stops a game, and the school's file locks what it says
// until a teacher's start.
#include "tests/outils_eleves.h"
#include "window/dialogue_parametres.h"
#include "window/jauge.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>

namespace {

const QByteArray six("oui\r\n1\r\nMaju\r\n4\r\n1\r\n26\r\n");
const QByteArray ada("*_*\r\n1\r\nTes résultats :\r\n");

// Ada at level 1 (beads), with her parameters file holding `parametres`
// (none when null).
std::function<void()> classe(const QByteArray &parametres = six)
{
    return [parametres] {
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Ada"), ada);
        if (!parametres.isNull())
            ecrireFichier(QStringLiteral("Eleves/MIRVO/Param/Ada.param"), parametres);
    };
}

QString titre(const char *suite) { return QStringLiteral(" Morvane. Tu es Ada et tu joues au niveau ") + suite; }

void valider(Banc &b) { QTest::mouseClick(b->Image2, Qt::LeftButton); }

// n right answers on the abacus, each one a point.
void marquer(Banc &b, int n)
{
    for (int i = 0; i < n; ++i) {
        b->afficherNombre(b->partie.nombrePropose);
        valider(b);
    }
    QCOMPARE(b->partie.points, n);
}

void commencerAda(Banc &b)
{
    QVERIFY(choisir(b, QStringLiteral("Ada")));
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    b.sons.joues.clear(); // the instruction heard when the game was prepared
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    QVERIFY(b->partie.enCours);
}

// The school's settings holding `contenu` ("key=value" lines) where the
// system scope of QSettings reads them while the returned guard lives: a
// file of the folder `dossier` on Linux, the computer's registry key on
// Windows (removed again by the guard).
[[nodiscard]] auto fichierSysteme(const QTemporaryDir &dossier, const QByteArray &contenu)
{
#ifdef Q_OS_WIN
    Q_UNUSED(dossier);
    const QString cle = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Tavelune\\tavelune");
    QSettings registre(cle, QSettings::NativeFormat);
    for (const QByteArray &ligne : contenu.split('\n')) {
        const qsizetype egal = ligne.indexOf('=');
        if (egal > 0)
            registre.setValue(QString::fromUtf8(ligne.left(egal)), QString::fromUtf8(ligne.mid(egal + 1)));
    }
    registre.sync();
    if (registre.status() != QSettings::NoError)
        qFatal("La clé %s ne s'écrit pas : les tests des réglages de l'école demandent les droits d'administrateur.",
               qPrintable(cle));
    return qScopeGuard([cle] { QSettings(cle, QSettings::NativeFormat).clear(); });
#else
    ecrireFichier(dossier.filePath(QStringLiteral("Tavelune/tavelune.conf")), contenu);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dossier.path());
    return qScopeGuard([] {});
#endif
}

} // namespace

class TestReglages : public QObject {
    Q_OBJECT
private slots:
    void init();
    void dialogueEcritCeQuIlMontre_data();
    void dialogueEcritCeQuIlMontre();
    void menuSelonLEleve();
    void rythmeAllongeLeTick_data();
    void rythmeAllongeLeTick();
    void sansChronometre();
    void uneSeuleFin_data();
    void uneSeuleFin();
    void voixCoupee();
    void parametresAbimes_data();
    void parametresAbimes();
    void verrousDeLEtablissement();
    void dossierDeLEtablissement();

private:
    // A system folder with no settings file, for each test that sets none:
    // the machine's own never counts here.
    std::unique_ptr<QTemporaryDir> systemeVide_;
};

void TestReglages::init()
{
    systemeVide_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemeVide_->path());
}

void TestReglages::dialogueEcritCeQuIlMontre_data()
{
    QTest::addColumn<int>("rang"); // in the list, from "Normal"
    QTest::addColumn<bool>("voix");
    QTest::addColumn<QByteArray>("ajoute"); // after the six lines
    QTest::addColumn<QString>("titre");
    QTest::addRow("Normal, voix") << 0 << true << QByteArray() << titre("1.");
    QTest::addRow("Plus lent (× 1,5)") << 1 << true << QByteArray("rythme=1.5\r\n") << titre("1, rythme × 1,5.");
    QTest::addRow("Beaucoup plus lent (× 2)") << 2 << true << QByteArray("rythme=2\r\n") << titre("1, rythme × 2.");
    QTest::addRow("Sans chronomètre, sans voix")
        << 3 << false << QByteArray("rythme=sans\r\nvoix=non\r\n") << titre("1, sans chronomètre.");
}

void TestReglages::dialogueEcritCeQuIlMontre()
{
    QFETCH(int, rang);
    QFETCH(bool, voix);
    QFETCH(QByteArray, ajoute);
    QFETCH(QString, titre);
    Banc b(classe());
    QVERIFY(choisir(b, QStringLiteral("Ada")));
    QString vu;
    QVERIFY(dialogue(b, [&](DialogueParametres *d) {
        vu = d->choixRythme->itemText(rang);
        QCOMPARE(d->choixRythme->currentIndex(), 0); // a new pupil: normal, with the voice
        QVERIFY(d->choixVoix->isChecked());
        d->choixRythme->setCurrentIndex(rang);
        d->choixVoix->setChecked(voix);
    }));
    QCOMPARE(lireTout(b.fichierParam(QStringLiteral("Ada"))), six + ajoute);
    QCOMPARE(b->windowTitle(), titre);
    QVERIFY(b.boites.erreurs.isEmpty());
    // Opened again, it shows what the file holds; cancelled, it writes
    // nothing.
    QVERIFY(dialogue(
        b,
        [&](DialogueParametres *d) {
            QCOMPARE(d->choixRythme->currentText(), vu);
            QCOMPARE(d->choixVoix->isChecked(), voix);
            d->choixRythme->setCurrentIndex((rang + 1) % 4);
            d->choixVoix->setChecked(!voix);
        },
        false));
    QCOMPARE(lireTout(b.fichierParam(QStringLiteral("Ada"))), six + ajoute);
    // Another start of the program reads it back.
    b.redemarrer();
    QVERIFY(choisir(b, QStringLiteral("Ada")));
    QCOMPARE(b->windowTitle(), titre);
}

void TestReglages::menuSelonLEleve()
{
    Banc b(classe());
    QVERIFY(!b->MenuItem8->isEnabled()); // "Qui joue ?"
    QVERIFY(choisir(b, QStringLiteral("Ada")));
    QVERIFY(b->MenuItem8->isEnabled());
    commencerAda(b);
    QVERIFY(!b->MenuItem8->isEnabled());
    QVERIFY(!dialogue(b, [](DialogueParametres *) {}));
    b.horloge->avancer(100);
    QVERIFY(!b->partie.enCours);
    QVERIFY(b->MenuItem8->isEnabled());
    // A name typed with no file yet, and a file that cannot be loaded.
    b->ComboBox1->setEditText(QStringLiteral("Personne"));
    QVERIFY(!b->MenuItem8->isEnabled());
    ecrireFichier(b.fichierEleve(QStringLiteral("Abîmé")), "*_*\r\ndeux\r\n");
    b->Toutdebut();
    gerer([&b] { b->ComboBox1->setEditText(QStringLiteral("Abîmé")); });
    QVERIFY(!b->MenuItem8->isEnabled());
}

void TestReglages::rythmeAllongeLeTick_data()
{
    QTest::addColumn<QByteArray>("ligne");
    QTest::addColumn<int>("intervalle"); // level 1 ticks every 1137 ms
    QTest::addColumn<QByteArray>("resultat");
    QTest::addRow("normal") << QByteArray() << 1137 << QByteArray("Niveau 1 : 21 points.");
    QTest::addRow("× 1,5") << QByteArray("rythme=1.5\r\n") << 1706
                           << QByteArray("Niveau 1 : 21 points (rythme × 1,5).");
    QTest::addRow("× 2") << QByteArray("rythme=2\r\n") << 2274 << QByteArray("Niveau 1 : 21 points (rythme × 2).");
}

void TestReglages::rythmeAllongeLeTick()
{
    QFETCH(QByteArray, ligne);
    QFETCH(int, intervalle);
    QFETCH(QByteArray, resultat);
    Banc b(classe(six + ligne));
    commencerAda(b);
    QCOMPARE(b.horloge->intervalle(), intervalle);
    QVERIFY(b.horloge->active());
    marquer(b, 21);
    // Still a hundred ticks, the gauge filled by each as before.
    b.horloge->avancer(99);
    QVERIFY(b->partie.enCours);
    QCOMPARE(b->gauge->ticks(), 99);
    b.horloge->avancer(1);
    QVERIFY(!b->partie.enCours);
    QVERIFY(b->Fini->isVisible());
    // A slower pace the teacher chose still passes the level.
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Ada"))),
             QByteArray("*_*\r\n2\r\nTes résultats :\r\n") + resultat + "\r\n");
}

void TestReglages::sansChronometre()
{
    Banc b(classe(six + "rythme=sans\r\n"));
    b->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b.f()));
    commencerAda(b);
    QVERIFY(!b.horloge->active());
    QVERIFY(b->BoutonFini->isVisible());
    marquer(b, 25);
    // A miss, named on the end screen as after a game with a clock.
    const int manque = b->partie.nombrePropose;
    b->afficherNombre(manque == 1 ? 2 : 1);
    valider(b);
    // No clock: however long the pupil takes, the game goes on.
    b.horloge->avancer(500);
    QVERIFY(b->partie.enCours);
    QCOMPARE(b->gauge->ticks(), 0);
    // "J'ai fini" is reached with Tab and pressed with Space.
    for (int i = 0; i < 40 && QApplication::focusWidget() != b->BoutonFini; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b->BoutonFini);
    QTest::keyClick(b->BoutonFini, Qt::Key_Space);
    QVERIFY(!b->partie.enCours);
    QCOMPARE(b.boites.messages.last(), QStringLiteral("C'est fini pour cette fois. Tu as 25 points."));
    QVERIFY(b->Fini->isVisible());
    QVERIFY(!b->BoutonFini->isVisible());
    QVERIFY(b->Label11->caption().endsWith(QStringLiteral("\rLe nombre à revoir : %1.").arg(manque)));
    QVERIFY(b->BitBtn7->isVisible());
    // Recorded with its mark; the level stays, however many points.
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Ada"))),
             QByteArray("*_*\r\n1\r\nTes résultats :\r\nNiveau 1 : 25 points (sans chronomètre).\r\n"));
    QCOMPARE(b->eleve.niveau, 1);
    QCOMPARE(b->windowTitle(), titre("1, sans chronomètre."));
}

void TestReglages::uneSeuleFin_data()
{
    QTest::addColumn<QByteArray>("parametres");
    QTest::addColumn<QString>("boite");
    QTest::addColumn<QByteArray>("ligne");
    QTest::newRow("par l'horloge") << six << "C'est fini pour cette fois." << QByteArray("Niveau 1 : 3 points.");
    QTest::newRow("par J'ai fini") << six + "rythme=sans\r\n"
                                   << "C'est fini pour cette fois. Tu as 3 points."
                                   << QByteArray("Niveau 1 : 3 points (sans chronomètre).");
}

void TestReglages::uneSeuleFin()
{
    // The clock's last tick and "J'ai fini" end a game the same way: one
    // box, the end screen with the numbers missed, nothing left to answer,
    // the result saved once.
    QFETCH(QByteArray, parametres);
    QFETCH(QString, boite);
    QFETCH(QByteArray, ligne);
    Banc b(classe(parametres));
    commencerAda(b);
    marquer(b, 3);
    const int manque = b->partie.nombrePropose;
    b->afficherNombre(manque == 1 ? 2 : 1);
    valider(b);
    const qsizetype avant = b.boites.messages.size();
    if (b.horloge->active())
        b.horloge->avancer(ticksParPartie);
    else
        QTest::mouseClick(b->BoutonFini, Qt::LeftButton);
    QCOMPARE(b.boites.messages.mid(avant), QStringList{boite});
    QVERIFY(!b->partie.enCours);
    QVERIFY(!b.horloge->active());
    QVERIFY(b->Fini->isVisible());
    QVERIFY(!b->Image2->isVisible());
    QVERIFY(!b->BoutonFini->isVisible());
    QVERIFY(b->Label11->caption().endsWith(QStringLiteral("\rLe nombre à revoir : %1.").arg(manque)));
    QVERIFY(b->BitBtn7->isVisible());
    // A right answer validated after the end counts nothing; the clock,
    // stopped, gives no tick.
    b->afficherNombre(b->partie.nombrePropose);
    valider(b);
    b.horloge->avancer(3);
    QCOMPARE(b->partie.points, 3);
    QCOMPARE(b.boites.messages.size(), avant + 1);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Ada"))), ada + ligne + "\r\n");
}

void TestReglages::voixCoupee()
{
    for (const bool voix : {true, false}) {
        Banc b(classe(voix ? six : six + "voix=non\r\n"));
        commencerAda(b);
        marquer(b, 1);
        b->afficherNombre(b->partie.nombrePropose == 1 ? 2 : 1);
        valider(b);
        QTest::mouseClick(b->Image3, Qt::LeftButton);
        const QStringList attendus = voix ? QStringList{"bien", "encore", "consigne1"} : QStringList{};
        QCOMPARE(b.sons.joues, attendus);
    }
}

void TestReglages::parametresAbimes_data()
{
    QTest::addColumn<QByteArray>("contenu"); // null: a folder stands there
    QTest::addRow("octets au hasard") << QByteArray("\x00\xff\r\n=\n==\nrythme\n\x80=\x81", 20);
    QTest::addRow("valeurs inconnues") << six + "rythme=vite\r\nvoix=peut-être\r\nrythme=\r\n";
    QTest::addRow("très long") << QByteArray(3 << 20, '=');
    QTest::addRow("un dossier à sa place") << QByteArray();
}

void TestReglages::parametresAbimes()
{
    QFETCH(QByteArray, contenu);
    Banc b([&] {
        classe(QByteArray())();
        if (contenu.isEmpty())
            QDir().mkpath(QStringLiteral("Eleves/MIRVO/Param/Ada.param"));
        else
            ecrireFichier(QStringLiteral("Eleves/MIRVO/Param/Ada.param"), contenu);
    });
    commencerAda(b);
    QCOMPARE(b.horloge->intervalle(), 1137);
    marquer(b, 21);
    b.horloge->avancer(100);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Ada"))),
             QByteArray("*_*\r\n2\r\nTes résultats :\r\nNiveau 1 : 21 points.\r\n"));
    QVERIFY(b.boites.erreurs.isEmpty());
    QCOMPARE(b.sons.joues.count(QStringLiteral("bien")), 21);
}

void TestReglages::verrousDeLEtablissement()
{
    QTemporaryDir systeme;
    const auto reglages = fichierSysteme(systeme, "rythme=2\nverrouiller=niveaux, parametres, bilan\n");
    {
        Banc b(classe());
        for (QAction *a : {b->MenuItem5, b->MenuItem9, b->MenuItem8, b->MenuItem11}) {
            QVERIFY2(!a->isVisible() && !a->isEnabled(), qPrintable(a->objectName()));
        }
        QVERIFY(b->MenuItem6->isVisible()); // what is not locked stays
        QVERIFY(choisir(b, QStringLiteral("Ada")));
        QCOMPARE(b->windowTitle(), titre("1, rythme × 2."));
        QVERIFY(!b->MenuItem8->isEnabled());
        QVERIFY(!dialogue(b, [](DialogueParametres *) {}));
        // Even triggered, the locked entries do nothing.
        b->MenuItem9->trigger();
        b->MenuItem11->trigger();
        QCOMPARE(b->eleve.niveau, 1);
        QVERIFY(b->Entree->isVisible());
        const auto fenetres = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(fenetres.begin(), fenetres.end(),
                               [](QWidget *w) { return w->isVisible() && w->objectName() != QStringLiteral("Form1"); }),
                 0);
        // The school's pace for a pupil with none of their own.
        commencerAda(b);
        QCOMPARE(b.horloge->intervalle(), 2274);
    }
    // The teacher's start: everything there again.
    Banc b(classe(), true, Lancement{{}, true});
    for (QAction *a : {b->MenuItem5, b->MenuItem9, b->MenuItem8, b->MenuItem11})
        QVERIFY2(a->isVisible(), qPrintable(a->objectName()));
    QVERIFY(choisir(b, QStringLiteral("Ada")));
    QVERIFY(b->MenuItem8->isEnabled());
    // Left as shown, the school's pace is not copied into the pupil's file.
    QVERIFY(dialogue(b, [](DialogueParametres *d) { QCOMPARE(d->rythme(), Rythme::BeaucoupPlusLent); }));
    QCOMPARE(lireTout(b.fichierParam(QStringLiteral("Ada"))), six);
    QVERIFY(dialogue(b, [](DialogueParametres *d) { d->choixRythme->setCurrentIndex(0); }));
    QCOMPARE(lireTout(b.fichierParam(QStringLiteral("Ada"))), six + "rythme=normal\r\n");
    QCOMPARE(b->windowTitle(), titre("1."));
    b->MenuItem9->trigger();
    QCOMPARE(b->eleve.niveau, 2);
}

void TestReglages::dossierDeLEtablissement()
{
    // The school's data folder, then --dossier before it.
    QTemporaryDir systeme;
    QTemporaryDir ecole;
    QTemporaryDir option;
    ecrireFichier(ecole.filePath(QStringLiteral("Lou")), ada);
    ecrireFichier(option.filePath(QStringLiteral("Max")), ada);
    const auto reglages = fichierSysteme(systeme, "dossier=" + QFile::encodeName(ecole.path()) + "\n");
    {
        Banc b;
        QCOMPARE(elements(b->ComboBox1), QStringList{"Lou"});
        QVERIFY(choisir(b, QStringLiteral("Lou")));
        QVERIFY(dialogue(b, [](DialogueParametres *d) { d->choixVoix->setChecked(false); }));
        QCOMPARE(lireTout(ecole.filePath(QStringLiteral("Param/Lou.param"))), six + "voix=non\r\n");
        QVERIFY(!QFileInfo::exists(b.dossier() + QStringLiteral("/Eleves")));
    }
    Banc b({}, true, Lancement{option.path()});
    QCOMPARE(elements(b->ComboBox1), QStringList{"Max"});
}

QTEST_MAIN(TestReglages)
#include "test_reglages.moc"
