// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game with the keyboard alone, through the real window: every key
// goes to the widget that holds the focus, as a real keyboard's do, and no
// mouse event is ever sent. Also the arrows over the abacus, the focus after
// each screen change, the focus ring, and what a screen reader is told.
#include "rules/abacus/deplacement.h"
#include "tests/fixture.h"
#include "window/jauge.h"
#include "window/toolkit/touches.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using toolkit::TImage;

class TestClavier : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void voisines_data();
    void voisines();
    void cheminsSurLeBoulier_data();
    void cheminsSurLeBoulier();
    void entreeJuge_data();
    void entreeJuge();
    void partiesAuClavier();
    void focusApresChaqueEcran();
    void anneauDeFocus();
    void anneauSurLesBoutons();
    void lecteurDEcran();
    void horsDAtteinte_data();
    void horsDAtteinte();
    void touchesTropTot();
    void inscrireMeneAJouer();
    void menusAuClavier();
    void bilanSeFermeAuClavier();
    void erreurVueSurLeNombre();
};

namespace {

// Counts every mouse event the program receives: a keyboard game must see
// none.
class CompteurSouris : public QObject {
public:
    int n = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: ++n; break;
        default: break;
        }
        return false;
    }
};
CompteurSouris *souris = nullptr;

QWidget *focus()
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        qFatal("no widget has the focus");
    return w;
}

QString nomDuFocus() { return focus()->objectName(); }

// One key, to whatever holds the focus.
void touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(focus(), k, m); }

// Keys written as letters: g d h b (arrows), e (space), r (Return), t (Tab),
// T (Shift+Tab).
void touches(const QString &suite)
{
    for (const QChar c : suite) {
        switch (c.unicode()) {
        case 'g': touche(Qt::Key_Left); break;
        case 'd': touche(Qt::Key_Right); break;
        case 'h': touche(Qt::Key_Up); break;
        case 'b': touche(Qt::Key_Down); break;
        case 'e': touche(Qt::Key_Space); break;
        case 'r': touche(Qt::Key_Return); break;
        case 't': touche(Qt::Key_Tab); break;
        case 'T': touche(Qt::Key_Backtab, Qt::ShiftModifier); break;
        default: qFatal("unknown key letter");
        }
    }
}

// The keys that set a number from 0 to 999 on an abacus at rest, starting
// from the focus where a new abacus puts it (units, bead 6): on each rod,
// bead 7 down for a five, then the lower bead k up, which takes beads 1 to k
// with it; then Left to the next rod, back on bead 6.
QString cheminPour(int n)
{
    QString s;
    const int chiffres[] = {n % 10, n / 10 % 10, n / 100};
    int dernier = 2;
    while (dernier > 0 && chiffres[dernier] == 0)
        --dernier;
    for (int r = 0; r <= dernier; ++r) {
        int rang = 0; // 0 bead 6, 1 bead 7, 2 + k - 1 lower bead k
        auto aller = [&](int vers) {
            for (; rang < vers; ++rang)
                s += u'b';
            for (; rang > vers; --rang)
                s += u'h';
        };
        if (chiffres[r] >= 5) {
            aller(1);
            s += u'e';
        }
        if (chiffres[r] % 5) {
            aller(2 + chiffres[r] % 5 - 1);
            s += u'e';
        }
        if (r < dernier) {
            aller(0);
            s += u'g';
        }
    }
    return s;
}

void eleve(const char *nom, int niveau)
{
    ecrireFichier(QStringLiteral("Eleves/MIRVO/") + QString::fromUtf8(nom),
                  "*_*\r\n" + QByteArray::number(niveau) + "\r\nTes résultats :\r\n");
}

void actif(Banc &b)
{
    b->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b.f()));
}

// The game clock is driven by the test through its handler; the bench's
// clock never ticks on its own, so it only has to be seen running.
void horlogeALaMain(Banc &b) { QVERIFY(b->Timer2->active()); }

// From the start picture of a game at `niveau`, chosen with no pupil, to the
// first number, by keys.
void partieAuClavier(Banc &b, int niveau)
{
    b->eleve.niveau = niveau;
    b->jouer();
    QCOMPARE(nomDuFocus(), QStringLiteral("CommenceImg"));
    b.sons.joues.clear(); // the instruction heard when the game was prepared
    touche(Qt::Key_Return);
    horlogeALaMain(b);
}

QStringList lignes(const Banc &b, const QString &nom)
{
    return QString::fromUtf8(lireTout(b.fichierEleve(nom))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Events a screen reader would be sent, recorded; and what it would read out
// of the announcer: its name each time it is shown.
QList<std::pair<QAccessible::Event, QObject *>> evenements;
QStringList annonces;
void noterEvenement(QAccessibleEvent *e)
{
    evenements.append({e->type(), e->object()});
    if (e->type() == QAccessible::ObjectShow && e->object() && e->object()->objectName() == QLatin1String("annonces")) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(e->object());
        if (i && i->role() == QAccessible::Notification)
            annonces << i->text(QAccessible::Name);
    }
}
bool annonce(QAccessible::Event type, QObject *objet) { return evenements.contains(std::pair{type, objet}); }
// What was said since the last call, once the turn of the event loop is over.
QStringList entendu()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QStringList dits = annonces;
    annonces.clear();
    return dits;
}

} // namespace

void TestClavier::init()
{
    souris = new CompteurSouris;
    qApp->installEventFilter(souris);
}

void TestClavier::cleanup()
{
    delete souris;
    souris = nullptr;
}

void TestClavier::voisines_data()
{
    QTest::addColumn<int>("tige");
    QTest::addColumn<int>("boule");
    QTest::addColumn<int>("fleche");
    QTest::addColumn<int>("tigeApres");
    QTest::addColumn<int>("bouleApres");
    const int g = int(Fleche::Gauche), d = int(Fleche::Droite), h = int(Fleche::Haut), bas = int(Fleche::Bas);
    QTest::newRow("unités vers dizaines") << 0 << 3 << g << 1 << 3;
    QTest::newRow("centaines, bord gauche") << 2 << 7 << g << 2 << 7;
    QTest::newRow("unités, bord droit") << 0 << 1 << d << 0 << 1;
    QTest::newRow("dizaines vers unités") << 1 << 5 << d << 0 << 5;
    QTest::newRow("haut du boulier") << 1 << 6 << h << 1 << 6;
    QTest::newRow("6 puis 7") << 1 << 6 << bas << 1 << 7;
    QTest::newRow("par-dessus la barre, vers le bas") << 0 << 7 << bas << 0 << 1;
    QTest::newRow("par-dessus la barre, vers le haut") << 0 << 1 << h << 0 << 7;
    QTest::newRow("bas du boulier") << 2 << 5 << bas << 2 << 5;
    QTest::newRow("4 au-dessus de 5") << 2 << 5 << h << 2 << 4;
}

void TestClavier::voisines()
{
    QFETCH(int, tige);
    QFETCH(int, boule);
    QFETCH(int, fleche);
    QFETCH(int, tigeApres);
    QFETCH(int, bouleApres);
    const PlaceDeBoule p = voisine({tige, boule}, Fleche(fleche));
    QCOMPARE(p.tige, tigeApres);
    QCOMPARE(p.boule, bouleApres);
}

void TestClavier::cheminsSurLeBoulier_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("unites"); // the units rod's counter
    QTest::newRow("départ") << ""
                            << "unite6"
                            << "0"
                            << "0";
    QTest::newRow("bord droit") << "d"
                                << "unite6"
                                << "0"
                                << "0";
    QTest::newRow("bord du haut") << "h"
                                  << "unite6"
                                  << "0"
                                  << "0";
    QTest::newRow("bord gauche") << "ggg"
                                 << "centa6"
                                 << "0"
                                 << "0";
    QTest::newRow("bord du bas") << "bbbbbbbb"
                                 << "unite5"
                                 << "0"
                                 << "0";
    QTest::newRow("garde sa place") << "bbbgg"
                                    << "centa2"
                                    << "0"
                                    << "0";
    QTest::newRow("et revient") << "bbbggdd"
                                << "unite2"
                                << "0"
                                << "0";
    QTest::newRow("boule haute contre la barre") << "be"
                                                 << "unite7"
                                                 << "5"
                                                 << "5";
    QTest::newRow("boule haute du haut") << "e"
                                         << "unite6"
                                         << "10"
                                         << "10";
    QTest::newRow("boule basse") << "bbbbe"
                                 << "unite3"
                                 << "3"
                                 << "3";
    QTest::newRow("boule basse, aller et retour") << "bbbee"
                                                  << "unite2"
                                                  << "1"
                                                  << "1";
    QTest::newRow("deux tiges") << "bbegbbbe"
                                << "dizai4"
                                << "41"
                                << "1";
    QTest::newRow("le nombre 739") << cheminPour(739) << "centa2"
                                   << "739"
                                   << "9";
}

void TestClavier::cheminsSurLeBoulier()
{
    // The arrows go as the beads stand on the screen; Space moves the
    // focused bead as a click does, carrying the beads in its way, and the
    // value label and the units counter follow.
    QFETCH(QString, chemin);
    QFETCH(QString, focus);
    QFETCH(QString, valeur);
    QFETCH(QString, unites);
    Banc b;
    actif(b);
    partieAuClavier(b, 19);   // numbers to 999, the value label shown
    b->MenuItem10->trigger(); // the rod counters
    touches(chemin);
    QCOMPARE(nomDuFocus(), focus);
    QCOMPARE(b->Label2->caption(), valeur);
    QCOMPARE(b->Label10->caption(), unites);
    // Nothing judged nor heard: Space is no validation.
    QCOMPARE(b->partie.essais, 0);
    QVERIFY(b.sons.joues.isEmpty());
    QCOMPARE(souris->n, 0);
}

void TestClavier::entreeJuge_data()
{
    QTest::addColumn<bool>("juste");
    QTest::newRow("bon nombre") << true;
    QTest::newRow("mauvais nombre") << false;
}

void TestClavier::entreeJuge()
{
    QFETCH(bool, juste);
    Banc b;
    actif(b);
    partieAuClavier(b, 1);
    const int n = b->partie.nombrePropose;
    const int pose = juste ? n : n % 9 + 1;
    touches(cheminPour(pose) + QStringLiteral("r"));
    QCOMPARE(b.sons.joues, QStringList{juste ? QStringLiteral("bien") : QStringLiteral("encore")});
    QCOMPARE(b->partie.points, juste ? 1 : 0);
    QCOMPARE(b->partie.essais, juste ? 0 : 1);
    QCOMPARE(b->partie.nombrePropose != n, juste);
    // After a right answer the new abacus takes the focus at its start; after
    // a wrong one the pupil stays where the hand was.
    const QString derniere = QStringLiteral("unite") + QString::number(pose % 5 ? pose % 5 : 7);
    QCOMPARE(nomDuFocus(), juste ? QStringLiteral("unite6") : derniere);
    QCOMPARE(souris->n, 0);
}

void TestClavier::partiesAuClavier()
{
    // A pupil chooses a name, plays level 1 to the end, goes on to level 2
    // and plays it to the end, without the mouse. The results file gets the
    // lines a game with the mouse gives.
    Banc b([] { eleve("Zoé", 1); });
    actif(b);
    QCOMPARE(nomDuFocus(), QStringLiteral("ComboBox1"));
    touche(Qt::Key_Down); // the first pupil of the list
    QCOMPARE(b->eleve.nom, QStringLiteral("Zoé"));
    touches(QStringLiteral("tt")); // the results, then "Jouer"
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn1"));
    touche(Qt::Key_Return);
    QCOMPARE(b.boites.messages.last(), QStringLiteral("Place correctement les boules du boulier"));
    QCOMPARE(nomDuFocus(), QStringLiteral("CommenceImg"));
    touche(Qt::Key_Space);
    horlogeALaMain(b);

    // A miss twice, "La réponse", "La suite", then right answers, the clock
    // going on meanwhile.
    touches(cheminPour(b->partie.nombrePropose % 9 + 1) + QStringLiteral("r"));
    touche(Qt::Key_Return);
    QCOMPARE(b->partie.essais, 2);
    QVERIFY(b->Button2->isVisible());
    while (nomDuFocus() != QLatin1String("Button2"))
        touche(Qt::Key_Tab);
    touche(Qt::Key_Space);
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn5"));
    QCOMPARE(b->Label2->caption(), QString::number(b->partie.nombrePropose));
    touche(Qt::Key_Return);
    QCOMPARE(nomDuFocus(), QStringLiteral("unite6"));
    for (int i = 0; i < 22; ++i) {
        touches(cheminPour(b->partie.nombrePropose) + QStringLiteral("r"));
        b->Timer2Timer();
        b->Timer2Timer();
    }
    QCOMPARE(b->partie.points, 22);
    while (b->partie.tempsEcoule < 100)
        b->Timer2Timer();
    QCOMPARE(b.boites.messages.last(), QStringLiteral("C'est fini pour cette fois."));
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn2"));
    QCOMPARE(lignes(b, QStringLiteral("Zoé")), (QStringList{"*_*", "2", "Tes résultats :", "Niveau 1 : 22 points."}));

    // "Continuer": level 2, where the abacus shows and the pupil types.
    touche(Qt::Key_Return);
    QCOMPARE(b.boites.messages.last(), QStringLiteral("Écris le nombre représenté."));
    touche(Qt::Key_Return);
    horlogeALaMain(b);
    QCOMPARE(nomDuFocus(), QStringLiteral("Edit1"));
    for (int i = 0; i < 5; ++i) {
        QTest::keyClicks(focus(), QString::number(b->partie.nombrePropose));
        touche(Qt::Key_Return);
        b->Timer2Timer();
    }
    QCOMPARE(b->partie.points, 5);
    while (b->partie.tempsEcoule < 100)
        b->Timer2Timer();
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn2"));
    QCOMPARE(lignes(b, QStringLiteral("Zoé")),
             (QStringList{"*_*", "2", "Tes résultats :", "Niveau 1 : 22 points.", "Niveau 2 : 5 points."}));
    QCOMPARE(souris->n, 0);
}

void TestClavier::focusApresChaqueEcran()
{
    Banc b([] { eleve("Zoé", 1); });
    actif(b);
    // The welcome screen in the order of its stops, both ways.
    const QStringList accueil{"ComboBox1", "Memo1", "BitBtn1", "Edit2", "Button5", "BitBtn6"};
    QCOMPARE(nomDuFocus(), accueil.first());
    touche(Qt::Key_Down);
    for (const QString &nom : accueil.mid(1)) {
        touche(Qt::Key_Tab);
        QCOMPARE(nomDuFocus(), nom);
    }
    for (qsizetype i = accueil.size() - 2; i >= 0; --i) {
        touche(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(nomDuFocus(), accueil.at(i));
    }

    // "Apprentissage": the abacus, on the units' top bead.
    while (nomDuFocus() != QLatin1String("BitBtn6"))
        touche(Qt::Key_Tab);
    touche(Qt::Key_Return);
    QVERIFY(b->partie.apprentissage);
    QCOMPARE(nomDuFocus(), QStringLiteral("unite6"));
    touches(QStringLiteral("gbe"));
    QCOMPARE(b->Label2->caption(), QStringLiteral("50"));
    // Then "Sortie", reached with Tab: back to the welcome screen.
    touche(Qt::Key_Tab);
    QCOMPARE(nomDuFocus(), QStringLiteral("Button3"));
    touche(Qt::Key_Space);
    QVERIFY(b->Entree->isVisible());
    QCOMPARE(nomDuFocus(), QStringLiteral("ComboBox1"));

    // A game: the start picture, then the loudspeaker in the Tab order.
    touches(QStringLiteral("ttr"));
    QCOMPARE(nomDuFocus(), QStringLiteral("CommenceImg"));
    touche(Qt::Key_Return);
    horlogeALaMain(b);
    QCOMPARE(nomDuFocus(), QStringLiteral("unite6"));
    // From the abacus: "Valider", the loudspeaker, and round to the abacus
    // (the hidden answer field and buttons are passed over).
    QStringList vus;
    for (int i = 0; i < 3; ++i) {
        touche(Qt::Key_Tab);
        vus << nomDuFocus();
    }
    QCOMPARE(vus, (QStringList{"Image2", "Image3", "unite6"}));
    touche(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(nomDuFocus(), QStringLiteral("Image3"));
    b.sons.joues.clear();
    touche(Qt::Key_Return);
    QCOMPARE(b.sons.joues, QStringList{QStringLiteral("consigne1")});
    touche(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(nomDuFocus(), QStringLiteral("Image2"));
    touche(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(nomDuFocus(), QStringLiteral("unite6")); // the abacus's one stop
    // "Valider" pressed by keys judges as the picture's click.
    touches(QStringLiteral("tr"));
    QCOMPARE(b.sons.joues.last(), QStringLiteral("encore"));

    // The end screen: "Continuer" first, then in the order of its stops.
    while (b->partie.tempsEcoule < 100)
        b->Timer2Timer();
    QVERIFY(b->Fini->isVisible());
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn2"));
    touche(Qt::Key_Tab);
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn3"));
    // The game had a miss: "Revoir mes erreurs" comes before "Quitter".
    touche(Qt::Key_Tab);
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn7"));
    touche(Qt::Key_Tab);
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn4"));
    for (int i = 0; i < 3; ++i)
        touche(Qt::Key_Backtab, Qt::ShiftModifier);
    touche(Qt::Key_Return);
    QCOMPARE(nomDuFocus(), QStringLiteral("CommenceImg"));
    QCOMPARE(souris->n, 0);
}

void TestClavier::anneauDeFocus()
{
    // The ring is drawn inside the focused bead only: the rest of the
    // abacus, the gap between the bead and the beam included, is the same
    // pixel for pixel. A click of the mouse hides it, a key brings it back.
    Banc b;
    actif(b);
    partieAuClavier(b, 1);
    touches(QStringLiteral("bbbbe")); // bead 3 of the units up to the beam
    QCOMPARE(nomDuFocus(), QStringLiteral("unite3"));
    TImage *boule = b->findChild<TImage *>(QStringLiteral("unite3"));
    const QImage avecAnneau = b->Panel2->grab().toImage();
    const QString dossier = qEnvironmentVariable("TAVELUNE_ARTIFACTS");
    if (!dossier.isEmpty()) {
        QDir().mkpath(dossier);
        QVERIFY(b->grab().save(dossier + QStringLiteral("/anneau-de-focus.png")));
    }

    const QPoint surLAnneau = boule->geometry().topLeft() + QPoint(boule->width() / 2, 4);
    const QColor jaune(255, 221, 0);
    QCOMPARE(QColor(avecAnneau.pixel(surLAnneau)), jaune);

    QTest::mouseClick(b->Shape2, Qt::LeftButton); // a click where nothing acts
    QVERIFY(boule->hasFocus());
    const QImage sansAnneau = b->Panel2->grab().toImage();
    QVERIFY(QColor(sansAnneau.pixel(surLAnneau)) != jaune);
    int differents = 0;
    for (int y = 0; y < sansAnneau.height(); ++y) {
        for (int x = 0; x < sansAnneau.width(); ++x) {
            if (avecAnneau.pixel(x, y) != sansAnneau.pixel(x, y)) {
                ++differents;
                QVERIFY2(boule->geometry().contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(differents > 200);
    touche(Qt::Key_Up);
    QCOMPARE(QColor(b->Panel2->grab().toImage().pixel(surLAnneau - QPoint(0, 60))), jaune);
}

void TestClavier::lecteurDEcran()
{
    // What a screen reader is given: names and roles, an action "press" on
    // pictures that act as buttons, beads as check boxes whose change of
    // state is sent, and each change of the game said once through the
    // announcer (a notification shown), never by renaming a label.
    evenements.clear();
    annonces.clear();
    QAccessible::installUpdateHandler(noterEvenement);
    QPlatformAccessibility *plateforme = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(plateforme);
    plateforme->setActive(true);
    Banc b;
    actif(b);
    partieAuClavier(b, 1);
    QCOMPARE(entendu(), QStringList{QStringLiteral("Nombre à placer : %1.").arg(b->partie.nombrePropose)});

    for (TImage *image : {b->CommenceImg, b->Image2, b->Image3}) {
        QAccessibleInterface *i = QAccessible::queryAccessibleInterface(image);
        QVERIFY(i);
        QCOMPARE(i->role(), QAccessible::Button);
        QVERIFY(!i->text(QAccessible::Name).isEmpty());
        QVERIFY(i->actionInterface());
        QCOMPARE(i->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(b->Panel2)->role(), QAccessible::Pane);
    // The list of pupils is labelled "Qui joue ?" whatever it shows.
    b->ComboBox1->setEditText(QStringLiteral("Léa"));
    const auto etiquettes = QAccessible::queryAccessibleInterface(b->ComboBox1)->relations(QAccessible::Label);
    QCOMPARE(etiquettes.size(), 1);
    QCOMPARE(etiquettes.first().first->text(QAccessible::Name), QStringLiteral("Qui joue ?"));
    QCOMPARE(QAccessible::queryAccessibleInterface(b->Image6)->text(QAccessible::Name),
             QStringLiteral("Les élèves de la classe"));
    TImage *boule7 = b->findChild<TImage *>(QStringLiteral("unite7"));
    QAccessibleInterface *bouleA = QAccessible::queryAccessibleInterface(boule7);
    QCOMPARE(bouleA->role(), QAccessible::CheckBox);
    QCOMPARE(bouleA->text(QAccessible::Name), QStringLiteral("1re boule du haut des unités, vaut 5"));
    QVERIFY(bouleA->state().checkable && !bouleA->state().checked);
    QCOMPARE(QAccessible::queryAccessibleInterface(b->findChild<TImage *>(QStringLiteral("dizai3")))
                 ->text(QAccessible::Name),
             QStringLiteral("3e boule du bas des dizaines, vaut 10"));
    // "press" moves the bead as a click does: its state changes, one event,
    // and the rod's new value is said once. No bead is renamed.
    evenements.clear();
    bouleA->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(bouleA->state().checked);
    QCOMPARE(bouleA->text(QAccessible::Name), QStringLiteral("1re boule du haut des unités, vaut 5, touche la barre"));
    QCOMPARE(evenements.count(std::pair{QAccessible::StateChanged, static_cast<QObject *>(boule7)}), 1);
    QVERIFY(!annonce(QAccessible::NameChanged, boule7));
    QCOMPARE(entendu(), QStringList{QStringLiteral("unités : 5.")});
    QCOMPARE(QAccessible::queryAccessibleInterface(b->Label2)->text(QAccessible::Name),
             QStringLiteral("Valeur du boulier : 5"));
    QCOMPARE(QAccessible::queryAccessibleInterface(b->Image1)->role(), QAccessible::Graphic);
    bouleA->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); // back at rest
    QCOMPARE(entendu(), QStringList{QStringLiteral("unités : 0.")});

    // A right answer: "Bravo", the point and the next number, said once
    // together; the gauge not renamed on the way.
    const int n = b->partie.nombrePropose;
    touches(cheminPour(n));
    entendu();
    evenements.clear();
    touche(Qt::Key_Return);
    QVERIFY(b->partie.nombrePropose != n);
    QCOMPARE(entendu(),
             QStringList{QStringLiteral("Bravo ! Points : 1. Nombre à placer : %1.").arg(b->partie.nombrePropose)});
    QVERIFY(!annonce(QAccessible::NameChanged, b->gauge));
    QVERIFY(
        QAccessible::queryAccessibleInterface(b->gauge)->text(QAccessible::Name).endsWith(QLatin1String("Points : 1")));

    // Two misses, "La réponse" offered, pressed, the answer told.
    touche(Qt::Key_Return);
    QCOMPARE(entendu(), QStringList{QStringLiteral("Essaie encore.")});
    touche(Qt::Key_Return);
    QCOMPARE(entendu(), QStringList{QStringLiteral("Essaie encore. Le bouton La réponse est là.")});
    while (nomDuFocus() != QLatin1String("Button2"))
        touche(Qt::Key_Tab);
    touche(Qt::Key_Space);
    QCOMPARE(entendu(), QStringList{QStringLiteral("La réponse : %1.").arg(b->partie.nombrePropose)});

    // The end of the game, with the points, once; the end screen is no
    // longer named with them.
    while (b->partie.tempsEcoule < 100)
        b->Timer2Timer();
    QCOMPARE(entendu(), QStringList{QStringLiteral("Fin de la partie. Points : 1.")});
    QVERIFY(QAccessible::queryAccessibleInterface(b->Fini)->text(QAccessible::Name).isEmpty());

    // At a level where the abacus shows the number to read, the hidden value
    // label does not tell it, and the beads are no buttons. Space in the
    // answer field reads the abacus rod by rod; "La réponse" shows the label,
    // and its name then tells the number.
    b->eleve.niveau = 2;
    touches(QStringLiteral("rr")); // "Continuer", then the start picture
    horlogeALaMain(b);
    QCOMPARE(entendu(), QStringList{QStringLiteral("Un nombre sur le boulier. Espace pour l'écouter.")});
    QAccessibleInterface *valeur = QAccessible::queryAccessibleInterface(b->Label2);
    QCOMPARE(valeur->text(QAccessible::Name), QStringLiteral("Valeur du boulier"));
    QCOMPARE(QAccessible::queryAccessibleInterface(b->findChild<TImage *>(QStringLiteral("unite1")))->role(),
             QAccessible::Graphic);
    touche(Qt::Key_Space);
    QCOMPARE(b->Edit1->text(), QString());
    QCOMPARE(entendu(),
             QStringList{QStringLiteral("centaines : 0, dizaines : 0, unités : %1.").arg(b->partie.nombrePropose)});
    QTest::keyClicks(focus(), QStringLiteral("0"));
    touches(QStringLiteral("rrttr")); // two misses, then "La réponse"
    QVERIFY(b->Label2->isVisible());
    QCOMPARE(valeur->text(QAccessible::Name), QStringLiteral("Valeur du boulier : %1").arg(b->partie.nombrePropose));
    QAccessible::installUpdateHandler(nullptr);
    plateforme->setActive(false);
}

void TestClavier::anneauSurLesBoutons()
{
    // The standard buttons show the same yellow ring as the pictures when
    // the keyboard brings the focus, and none after a click of the mouse.
    Banc b;
    actif(b);
    partieAuClavier(b, 1);
    while (b->partie.tempsEcoule < 100)
        b->Timer2Timer();
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn2"));
    touche(Qt::Key_Tab);
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn3"));
    const QColor jaune(255, 221, 0);
    const QPoint surLAnneau(b->BitBtn3->width() / 2, 4);
    QCOMPARE(QColor(b->BitBtn3->grab().toImage().pixel(surLAnneau)), jaune);
    QVERIFY(QColor(b->BitBtn2->grab().toImage().pixel(b->BitBtn2->width() / 2, 4)) != jaune);
    QTest::mouseClick(b->Fini, Qt::LeftButton, {}, QPoint(5, 5)); // where nothing acts
    QVERIFY(QColor(b->BitBtn3->grab().toImage().pixel(surLAnneau)) != jaune);
}

void TestClavier::horsDAtteinte_data()
{
    // Tab and Shift+Tab, many times, from the first stop of a screen never
    // reach what that screen covers.
    QTest::addColumn<bool>("finDePartie");
    QTest::newRow("accueil : pas le haut-parleur") << false;
    QTest::newRow("fin de partie : pas le boulier") << true;
}

void TestClavier::horsDAtteinte()
{
    QFETCH(bool, finDePartie);
    Banc b([] { eleve("Zoé", 1); });
    actif(b);
    QStringList permis{"ComboBox1", "Memo1", "BitBtn1", "Edit2", "Button5", "BitBtn6"};
    if (finDePartie) {
        partieAuClavier(b, 1);
        touches(QStringLiteral("be")); // a bead used, then left with the focus
        while (b->partie.tempsEcoule < 100)
            b->Timer2Timer();
        // The end screen's buttons, and the loudspeaker beside it.
        permis = QStringList{"BitBtn2", "BitBtn3", "BitBtn4", "Image3"};
    } else {
        touche(Qt::Key_Down); // a pupil: "Jouer" is a stop too
    }
    for (const Qt::Key k : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (int i = 0; i < 12; ++i) {
            touche(k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY2(permis.contains(nomDuFocus()), qPrintable(nomDuFocus()));
        }
    }
}

void TestClavier::touchesTropTot()
{
    // Space or Return held through the end of a game: for half a second
    // after the end screen comes, the keys that act are ignored, so the
    // pupil sees the end screen before "Continuer" can be pressed. The
    // clock of that delay is the test's.
    Banc b;
    b.touches.arretee = true;
    qint64 &maintenant = b.touches.instant;
    actif(b);
    partieAuClavier(b, 1);
    maintenant = 10'000;
    while (b->partie.tempsEcoule < 100)
        b->Timer2Timer();
    QVERIFY(b->Fini->isVisible());
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn2"));
    for (const qint64 apres : {qint64(0), qint64(200), toolkit::delaiApresEcranMs - 1}) {
        maintenant = 10'000 + apres;
        touche(Qt::Key_Return);
        touche(Qt::Key_Space);
        QVERIFY2(b->Fini->isVisible(), qPrintable(QString::number(apres)));
    }
    touche(Qt::Key_Tab); // moving is never held back
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn3"));
    touche(Qt::Key_Backtab, Qt::ShiftModifier);
    maintenant = 10'000 + toolkit::delaiApresEcranMs;
    touche(Qt::Key_Return);
    QVERIFY(!b->Fini->isVisible());
    QCOMPARE(nomDuFocus(), QStringLiteral("CommenceImg"));
    // The start picture is a new screen too.
    touche(Qt::Key_Return);
    QVERIFY(!b->Timer2->active());
    maintenant += toolkit::delaiApresEcranMs;
    touche(Qt::Key_Return);
    QVERIFY(b->Timer2->active());
}

void TestClavier::inscrireMeneAJouer()
{
    // A name typed, Tab to "Inscrire", Return: the focus goes to "Jouer".
    Banc b;
    actif(b);
    touches(QStringLiteral("tt")); // the results, then the name ("Jouer" is greyed)
    QCOMPARE(nomDuFocus(), QStringLiteral("Edit2"));
    b->Edit2->selectAll();
    QTest::keyClicks(focus(), QStringLiteral("Noa"));
    touches(QStringLiteral("tr"));
    QCOMPARE(b->eleve.nom, QStringLiteral("Noa"));
    QVERIFY(b->BitBtn1->isEnabled());
    QCOMPARE(nomDuFocus(), QStringLiteral("BitBtn1"));
}

void TestClavier::menusAuClavier()
{
    // Alt and the underlined letter opens its menu; F10 the first one.
    Banc b;
    actif(b);
    const QList<std::tuple<Qt::Key, Qt::KeyboardModifiers, QMenu *>> cas{
        {Qt::Key_F, Qt::AltModifier, b->MenuItem3},
        {Qt::Key_D, Qt::AltModifier, b->MenuItem7},
        {Qt::Key_I, Qt::AltModifier, b->MenuItem1},
        {Qt::Key_F10, Qt::NoModifier, b->MenuItem3},
    };
    for (const auto &[k, m, menu] : cas) {
        QTest::keyClick(&b.f(), k, m);
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        QTest::keyClick(b->MainMenu1, Qt::Key_Escape); // the menu bar lets go
        actif(b);
    }
    QCOMPARE(souris->n, 0);
}

void TestClavier::bilanSeFermeAuClavier()
{
    // Escape and Ctrl+W close the class overview: each is a shortcut of its
    // window, and each closes it (the window opened again gets no second
    // pair).
    Banc b([] { eleve("Zoé", 1); });
    actif(b);
    for (const QKeySequence &fermer : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        b->MenuItem11->trigger();
        QWidget *bilan = nullptr;
        for (QWidget *w : b->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w->isWindow() && w->isVisible())
                bilan = w;
        }
        QVERIFY(bilan);
        QShortcut *raccourci = nullptr;
        for (QShortcut *r : bilan->findChildren<QShortcut *>()) {
            QVERIFY(r->context() == Qt::WindowShortcut);
            if (r->key() == fermer) {
                QVERIFY(!raccourci);
                raccourci = r;
            }
        }
        QVERIFY2(raccourci, qPrintable(fermer.toString()));
        emit raccourci->activated();
        QVERIFY(!bilan->isVisible());
    }
}

void TestClavier::erreurVueSurLeNombre()
{
    // Where the pupil sets the beads the answer field is hidden: a miss
    // turns the number to set orange, the next number comes in its colour.
    Banc b;
    actif(b);
    partieAuClavier(b, 1);
    const QColor marron = b->Label6->palette().color(QPalette::WindowText);
    touche(Qt::Key_Return); // the abacus at 0: a miss
    QCOMPARE(b->partie.essais, 1);
    QCOMPARE(b->Label6->palette().color(QPalette::WindowText), QColor(251, 167, 12));
    touches(cheminPour(b->partie.nombrePropose) + QStringLiteral("r"));
    QCOMPARE(b->partie.points, 1);
    QCOMPARE(b->Label6->palette().color(QPalette::WindowText), marron);
}

QTEST_MAIN(TestClavier)
#include "test_clavier.moc"
