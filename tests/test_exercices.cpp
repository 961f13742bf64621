// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises through the real window: the levels, the proposals, the
// pupil's answers typed on the keyboard or set with the beads, learning mode,
// the clock driven tick by tick and the end of a game.
#include "rules/exercises/tirage.h"
#include "tests/fixture.h"
#include "window/jauge.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <utility>

class TestExercices : public QObject {
    Q_OBJECT
private slots:
    void niveaux_data();
    void niveaux();
    void commencerUnePartie();
    void propositionEcrite();
    void propositionABoules();
    void jamaisUnDesTroisDerniers();
    void graineDeLaFenetre();
    void saisie();
    void jugerEcrit_data();
    void jugerEcrit();
    void jugerABoules_data();
    void jugerABoules();
    void ordreDuJugement();
    void deuxiemeEchecEcrit();
    void deuxiemeEchecABoules();
    void texteHorsPartie();
    void apprentissage();
    void finDePartie_data();
    void finDePartie();
    void apresLaFin();
    void enregistreUneSeuleFois();
    void boiteOuverteQuandLaPartieFinit();
};

namespace {

const QString consigneEcrite = QStringLiteral("Écris le nombre représenté.");
const QString consigneBoules = QStringLiteral("Place correctement les boules du boulier");
const QString rienEcrit = QStringLiteral("Tu n'as rien écrit");
const QString fini = QStringLiteral("C'est fini pour cette fois.");
const QColor blanc(255, 255, 255);
const QColor orange(251, 167, 12);

// A pupil's results file at a level, with an empty history.
std::function<void()> eleves(std::initializer_list<std::pair<const char *, int>> liste)
{
    std::vector<std::pair<QString, int>> v;
    for (const auto &[nom, niveau] : liste)
        v.emplace_back(QString::fromUtf8(nom), niveau);
    return [v] {
        for (const auto &[nom, niveau] : v)
            ecrireFichier(QStringLiteral("Eleves/MIRVO/") + nom,
                          "*_*\r\n" + QByteArray::number(niveau) + "\r\nTes résultats :\r\n");
    };
}

QStringList lignesDuFichier(const Banc &b, const QString &nom)
{
    return QString::fromUtf8(lireTout(b.fichierEleve(nom))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

void entree(Banc &b) { QTest::keyClick(b->Edit1, Qt::Key_Return); }
void valider(Banc &b) { QTest::mouseClick(b->Image2, Qt::LeftButton); }

toolkit::TImage *bille(Banc &b, const QString &nom)
{
    auto *x = b->findChild<toolkit::TImage *>(nom);
    if (!x)
        qFatal("no bead %s", qPrintable(nom));
    return x;
}

const std::pair<const char *, int> tiges[] = {{"unite", 1}, {"dizai", 10}, {"centa", 100}};

// The abacus read from its beads: a lower bead against the beam counts one,
// an upper bead against the beam five.
int valeurDuBoulier(Banc &b)
{
    int total = 0;
    for (const auto &[prefixe, poids] : tiges) {
        for (int i = 1; i <= 7; ++i) {
            const QString &h = bille(b, QString::fromLatin1(prefixe) + QString::number(i))->Hint;
            if (h == QLatin1String("bh"))
                total += poids;
            else if (h == QLatin1String("hb"))
                total += 5 * poids;
        }
    }
    return total;
}

bool auRepos(Banc &b)
{
    for (const auto &[prefixe, poids] : tiges) {
        for (int i = 1; i <= 7; ++i) {
            const QString &h = bille(b, QString::fromLatin1(prefixe) + QString::number(i))->Hint;
            if (h != (i <= 5 ? QLatin1String("bb") : QLatin1String("hh")))
                return false;
        }
    }
    return true;
}

// Sets a number from 0 to 999 on an abacus at rest by clicking beads, as the
// pupil does: the lower bead k brings beads 1 to k to the beam, the upper
// bead 7 brings itself.
void placer(Banc &b, int n)
{
    const int chiffres[] = {n % 10, n / 10 % 10, n / 100};
    for (int r = 0; r < 3; ++r) {
        const QString prefixe = QString::fromLatin1(tiges[r].first);
        if (chiffres[r] % 5)
            QTest::mouseClick(bille(b, prefixe + QString::number(chiffres[r] % 5)), Qt::LeftButton);
        if (chiffres[r] >= 5)
            QTest::mouseClick(bille(b, prefixe + QStringLiteral("7")), Qt::LeftButton);
    }
}

// The pupil answers by typing: the beads are not theirs.
bool repondEnTapant(const Banc &b) { return b->partie.exercice && !b->partie.exercice->boulesAuxMains(); }

// A right answer, in either kind.
void repondreJuste(Banc &b)
{
    if (repondEnTapant(b)) {
        taper(b, QString::number(b->partie.nombrePropose));
        entree(b);
    } else {
        placer(b, b->partie.nombrePropose);
        valider(b);
    }
}

QColor fondDeSaisie(Banc &b) { return b->Edit1->palette().color(QPalette::Base); }

// No miss counted for the proposal; the answer field, in the kind that uses
// it, is white.
bool aucunEchec(Banc &b)
{
    return b->partie.essais == 0 && b->Button2->isHidden() && (!repondEnTapant(b) || fondDeSaisie(b) == blanc);
}

} // namespace

void TestExercices::niveaux_data()
{
    // clang-format off
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("joue"); // the level in force afterwards
    QTest::addColumn<int>("borneMax");
    QTest::addColumn<TypeExercice>("type");
    QTest::addColumn<bool>("saisieVisible");
    QTest::addColumn<bool>("valeurVisible");
    QTest::addColumn<int>("tick");
    constexpr TypeExercice P = TypeExercice::Placer;
    constexpr TypeExercice L = TypeExercice::Lire;
    const struct {
        int borneMax;
        TypeExercice type;
        bool saisie, valeur;
        int tick;
    } table[] = {
        {9, P, false, true, 1137},    {9, L, true, true, 1137},     {19, P, false, true, 1337},
        {19, L, true, true, 1337},    {9, P, false, false, 1137},   {9, L, true, false, 1137},
        {19, P, false, false, 1337},  {19, L, true, false, 1337},   {59, P, false, true, 1237},
        {59, L, true, true, 1237},    {99, P, false, true, 1437},   {99, L, true, true, 1437},
        {59, P, false, false, 1237},  {59, L, true, false, 1237},   {99, P, false, false, 1437},
        {99, L, true, false, 1437},   {599, P, false, true, 1337},  {599, L, true, true, 1337},
        {999, P, false, true, 1537},  {999, L, true, true, 1537},   {599, P, false, false, 1337},
        {599, L, true, false, 1337},  {999, P, false, false, 1537}, {999, L, true, false, 1537},
    };
    for (int n = 1; n <= 24; ++n) {
        const auto &l = table[n - 1];
        QTest::addRow("niveau %d", n) << n << n << l.borneMax << l.type << l.saisie << l.valeur << l.tick;
    }
    const auto &dernier = table[23];
    const auto &premier = table[0];
    QTest::newRow("25 joue 24") << 25 << 24 << dernier.borneMax << dernier.type << dernier.saisie << dernier.valeur
                                << dernier.tick;
    QTest::newRow("0 joue 1") << 0 << 1 << premier.borneMax << premier.type << premier.saisie << premier.valeur
                              << premier.tick;
    QTest::newRow("-3 joue 1") << -3 << 1 << premier.borneMax << premier.type << premier.saisie << premier.valeur
                               << premier.tick;
    // clang-format on
}

void TestExercices::niveaux()
{
    QFETCH(int, niveau);
    QFETCH(int, joue);
    QFETCH(int, borneMax);
    QFETCH(TypeExercice, type);
    QFETCH(bool, saisieVisible);
    QFETCH(bool, valeurVisible);
    QFETCH(int, tick);
    Banc b;
    // Everything jouer sets is first put the other way, so that each step
    // shows, and the order of the steps around the instruction box.
    b->move(40, 150);
    b->Timer2->demarrer();
    b->Button2->show();
    b->BitBtn5->show();
    b->CommenceImg->hide();
    b->Edit1->setVisible(!saisieVisible);
    b->Label2->setVisible(!valeurVisible);
    b->partie.saisieBloquee = true;
    b->eleve.niveau = niveau;
    bool vue = false;
    b.boites.pendantMessage = [&](const QString &) {
        vue = true;
        QCOMPARE(b->y(), 0);
        QVERIFY(!b->Timer2->active());
        QVERIFY(b->Button2->isHidden());
        QVERIFY(b->BitBtn5->isHidden());
        QCOMPARE(!b->Edit1->isHidden(), saisieVisible);
        QCOMPARE(!b->Label2->isHidden(), !valeurVisible); // not yet
        QCOMPARE(b->Timer2->intervalle(), 997);           // not yet
        QVERIFY(b->Entree->isVisible());                  // the box comes before the welcome screen goes
        QVERIFY(b->CommenceImg->isHidden());
    };
    b->jouer();
    QVERIFY(vue);
    b.boites.pendantMessage = nullptr;

    QCOMPARE(b.boites.messages, QStringList{saisieVisible ? consigneEcrite : consigneBoules});
    QCOMPARE(b->eleve.niveau, joue);
    QCOMPARE(b->partie.borneMax, borneMax);
    QCOMPARE(b->partie.exercice, &exercice(type));
    QCOMPARE(b->partie.saisieVisible, saisieVisible);
    QCOMPARE(b->partie.valeurVisible, valeurVisible);
    QCOMPARE(!b->Edit1->isHidden(), saisieVisible);
    QCOMPARE(!b->Label2->isHidden(), valeurVisible);
    QCOMPARE(b->x(), 40);
    QVERIFY(!b->Timer2->active());
    QCOMPARE(b->Timer2->intervalle(), tick);
    QVERIFY(b->CommenceImg->isVisible());
    QVERIFY(b->Entree->isHidden());
    QVERIFY(!b->BitBtn1->isEnabled());
    QVERIFY(!b->partie.saisieBloquee);

    // The clock starts at the level's pace; the numbers stay in the range.
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    QVERIFY(b->Timer2->active());
    QCOMPARE(b->Timer2->intervalle(), tick);
    // That the program's own clock is a precise timer is checked on it alone,
    // with the rules (test_modeles).
    for (int i = 0; i < 10; ++i) {
        QVERIFY2(b->partie.nombrePropose >= 1 && b->partie.nombrePropose <= borneMax,
                 qPrintable(QString::number(b->partie.nombrePropose)));
        // The number drawn is the one shown: in digits, or on the abacus.
        if (type == TypeExercice::Placer)
            QCOMPARE(b->Label6->caption(), QString::number(b->partie.nombrePropose));
        QCOMPARE(valeurDuBoulier(b), type == TypeExercice::Lire ? b->partie.nombrePropose : 0);
        QCOMPARE(!b->Label2->isHidden(), type == TypeExercice::Placer && valeurVisible);
        QCOMPARE(!b->Label6->isHidden(), type == TypeExercice::Placer);
        b->proposer1();
    }
    QCOMPARE(b->eleve.niveau, joue);
}

void TestExercices::commencerUnePartie()
{
    Banc b;
    b->eleve.niveau = 2;
    b->jouer();
    // What a game before this one left.
    b->partie.points = 7;
    b->partie.tempsEcoule = 55;
    b->partie.couleur = Couleur{255, 0, 0};
    b->move(30, 200);
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    QCOMPARE(b->y(), 0);
    QVERIFY(b->CommenceImg->isHidden());
    QCOMPARE(b->partie.points, 0);
    QCOMPARE(b->partie.tempsEcoule, 0);
    QCOMPARE(b->partie.couleur, (Couleur{0, 255, 250}));
    QCOMPARE(b->gauge->ticks(), 0);
    QCOMPARE(b->gauge->score(), std::optional<int>(0));
    QVERIFY(b->Timer2->active());
    QVERIFY(b->partie.nombrePropose >= 1 && b->partie.nombrePropose <= 9);
    QCOMPARE(valeurDuBoulier(b), b->partie.nombrePropose);
    QVERIFY(b->Image2->isVisible());
    QCOMPARE(b.boites.messages, QStringList{consigneEcrite});
}

void TestExercices::propositionEcrite()
{
    // Level 2 shows the value label, yet a kind-2 proposal hides it.
    Banc b;
    QVERIFY(QTest::qWaitForWindowActive(b.fenetre.get()));
    partie(b, 2);
    QVERIFY(b->Edit1->hasFocus());
    taper(b, QStringLiteral("0"));
    entree(b); // wrong: the field turns orange
    QCOMPARE(fondDeSaisie(b), orange);
    b->Button3->setFocus();
    const int avant = b->partie.nombrePropose;
    b->BitBtn5Click();
    QVERIFY(b->partie.nombrePropose != avant);
    QCOMPARE(b->Edit1->text(), QString());
    QCOMPARE(fondDeSaisie(b), blanc);
    QVERIFY(b->Edit1->hasFocus());
    // The field really shows white where no digit is.
    QCOMPARE(QColor(b->Edit1->grab().toImage().pixel(b->Edit1->width() - 8, b->Edit1->height() / 2)), blanc);
    QVERIFY(b->Label2->isHidden());
    QVERIFY(b->Label6->isHidden());
    QCOMPARE(b->Label2->caption(), QString::number(b->partie.nombrePropose));
    QCOMPARE(valeurDuBoulier(b), b->partie.nombrePropose);
    QCOMPARE(b->Label10->caption(), QString::number(b->partie.nombrePropose % 10));
    QVERIFY(b->Image2->isVisible());
    QVERIFY(aucunEchec(b));
    QVERIFY(!b->partie.saisieBloquee);
    // The beads of a number to read take no clicks.
    QTest::mouseClick(bille(b, QStringLiteral("unite5")), Qt::LeftButton);
    QCOMPARE(valeurDuBoulier(b), b->partie.nombrePropose);
}

void TestExercices::propositionABoules()
{
    Banc b;
    partie(b, 17); // 1 to 599, with the value label
    placer(b, 123);
    QCOMPARE(b->Label2->caption(), QStringLiteral("123"));
    const int avant = b->partie.nombrePropose;
    b->BitBtn5Click();
    QVERIFY(b->partie.nombrePropose != avant);
    QCOMPARE(b->Label6->caption(), QString::number(b->partie.nombrePropose));
    QVERIFY(b->Label6->isVisible());
    // Centred over the box behind the value label, at the width of its text.
    QVERIFY(std::abs(b->Label6->geometry().center().x() - b->Shape2->geometry().center().x()) <= 1);
    QCOMPARE(b->Label2->caption(), QStringLiteral("0"));
    QVERIFY(b->Label2->isVisible());
    QVERIFY(auRepos(b));
    QVERIFY(b->Image2->isVisible());
    QVERIFY(aucunEchec(b));

    // Without the value label (level 21), it stays hidden at each proposal.
    b->eleve.niveau = 21;
    b->jouer();
    commencer(b);
    QVERIFY(b->Label2->isHidden());
    QCOMPARE(b->Label2->caption(), QStringLiteral("0"));
    QVERIFY(b->Label6->isVisible());
}

void TestExercices::jamaisUnDesTroisDerniers()
{
    // One memory for the whole program: across games, levels (by the menu
    // and by the end of a game) and pupils.
    Banc b(eleves({{"Ana", 1}, {"Zoé", 12}}));
    QList<int> suite;
    auto noter = [&] {
        const int n = b->partie.nombrePropose;
        QVERIFY2(n >= 1 && n <= b->partie.borneMax, qPrintable(QString::number(n)));
        for (qsizetype j = std::max<qsizetype>(0, suite.size() - 3); j < suite.size(); ++j)
            QVERIFY2(suite[j] != n, qPrintable(QStringLiteral("%1 again at proposal %2").arg(n).arg(suite.size())));
        QCOMPARE(b->partie.memoire.precedent3, n);
        suite << n;
    };
    for (int tour = 0; tour < 6; ++tour) {
        QVERIFY(choisir(b, tour % 2 ? QStringLiteral("Zoé") : QStringLiteral("Ana")));
        QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
        commencer(b);
        noter();
        for (int i = 0; i < 8; ++i) {
            b->BitBtn5Click();
            noter();
        }
        b->MenuItem9->trigger(); // "Niveau suivant"
        commencer(b);
        noter();
        b->BitBtn5Click();
        noter();
        avancer(b, 100);
        QTest::mouseClick(b->BitBtn2, Qt::LeftButton); // "Continuer"
        commencer(b);
        noter();
        QTest::mouseClick(b->BitBtn3, Qt::LeftButton); // "Autre joueur"
    }
    QVERIFY(suite.size() > 60);
}

void TestExercices::graineDeLaFenetre()
{
    // Each start of the program seeds the draw from the clock: two windows
    // made a few milliseconds apart draw different numbers, and nothing after
    // the window's creation seeds again.
    const auto suite = [](Generateur &g) {
        QList<int> s;
        for (int i = 0; i < 8; ++i)
            s << g.auHasard(1000);
        return s;
    };
    Generateur nonSeme;
    const QList<int> graineFixe = suite(nonSeme);
    // The windows work in a folder of their own, as a pupil's session does:
    // never in the test's folder, which is the program's.
    QTemporaryDir ici;
    const QString avant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(ici.path()));
    const auto retour = qScopeGuard([&avant] { QDir::setCurrent(avant); });
    auto fenetre = std::make_unique<TForm1>();
    const QList<int> premiere = suite(fenetre->generateur);
    QThread::msleep(5);
    fenetre = std::make_unique<TForm1>();
    const QList<int> seconde = suite(fenetre->generateur);
    fenetre.reset();
    QVERIFY(premiere != graineFixe);
    QVERIFY(premiere != seconde);

    // A seed of the test's own, then a whole game: the numbers proposed are
    // the draw's, one after the other, with nothing else taking from it.
    Generateur g;
    g.semer(77);
    Memoire m;
    QList<int> attendus;
    for (int i = 0; i < 6; ++i)
        attendus << tirerNombre([&g](int n) { return g.auHasard(n); }, borneMinDesNiveaux, 9, m);
    Banc b;
    b->generateur.semer(77);
    partie(b, 2);
    QList<int> proposes{b->partie.nombrePropose};
    for (int i = 0; i < 5; ++i) {
        repondreJuste(b);
        proposes << b->partie.nombrePropose;
    }
    QCOMPARE(proposes, attendus);
}

void TestExercices::saisie()
{
    Banc b;
    partie(b, 2);
    // Letters, signs, spaces and accented letters cannot be typed; digits,
    // the full stop and backspace can.
    taper(b, QStringLiteral("a-7 é,+x"));
    QCOMPARE(b->Edit1->text(), QStringLiteral("7"));
    taper(b, QStringLiteral("."));
    QCOMPARE(b->Edit1->text(), QStringLiteral("7."));
    QTest::keyClick(b->Edit1, Qt::Key_Backspace);
    QCOMPARE(b->Edit1->text(), QStringLiteral("7"));
    taper(b, QStringLiteral("1234"));
    QCOMPARE(b->Edit1->text(), QStringLiteral("7123")); // four characters at most
    // Keys that are no characters still edit the field.
    QTest::keyClick(b->Edit1, Qt::Key_Home);
    QTest::sendKeyEvent(QTest::Click, b->Edit1, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
    QCOMPARE(b->Edit1->text(), QStringLiteral("123"));
    QTest::keyClick(b->Edit1, Qt::Key_End);
    QTest::keyClick(b->Edit1, Qt::Key_Left);
    taper(b, QStringLiteral("0"));
    QCOMPARE(b->Edit1->text(), QStringLiteral("1203"));
    // A double click empties the field.
    QTest::mouseDClick(b->Edit1, Qt::LeftButton);
    QCOMPARE(b->Edit1->text(), QString());
    QVERIFY(b.sons.joues.isEmpty());
    QVERIFY(b.boites.erreurs.isEmpty());
}

void TestExercices::jugerEcrit_data()
{
    // clang-format off
    // In the typed text, N stands for the number proposed, M for another.
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("colle"); // pasted rather than typed
    QTest::addColumn<int>("valide"); // 0 Return, 1 keypad Enter, 2 the validate picture
    QTest::addColumn<QString>("issue");
    QTest::newRow("juste, Entrée") << "N" << false << 0 << "juste";
    QTest::newRow("juste, pavé numérique") << "N" << false << 1 << "juste";
    QTest::newRow("juste, image") << "N" << false << 2 << "juste";
    QTest::newRow("007") << "00N" << false << 0 << "juste";
    QTest::newRow("lettres refusées") << "xN y" << false << 2 << "juste";
    QTest::newRow("faux") << "M" << false << 0 << "faux";
    QTest::newRow("1000") << "1000" << false << 2 << "faux";
    QTest::newRow("10000 tapé") << "10000" << false << 0 << "faux";
    QTest::newRow("vide, Entrée") << "" << false << 0 << "vide";
    QTest::newRow("vide, image") << "" << false << 2 << "vide";
    QTest::newRow("point final") << "N." << false << 0 << "pas un nombre";
    QTest::newRow("point seul") << "." << false << 2 << "pas un nombre";
    QTest::newRow("texte collé") << "N ou" << true << 0 << "pas un nombre";
    // clang-format on
}

void TestExercices::jugerEcrit()
{
    QFETCH(QString, tape);
    QFETCH(bool, colle);
    QFETCH(int, valide);
    QFETCH(QString, issue);
    Banc b;
    partie(b, 2);
    const int n = b->partie.nombrePropose;
    tape.replace(QLatin1Char('N'), QString::number(n)).replace(QLatin1Char('M'), QString::number(n % 9 + 1));
    if (colle) {
        QGuiApplication::clipboard()->setText(tape);
        b->Edit1->paste();
    } else {
        taper(b, tape);
    }
    const QString champ = b->Edit1->text();
    QVERIFY(champ.size() <= 4);
    switch (valide) {
    case 0: entree(b); break;
    case 1: QTest::keyClick(b->Edit1, Qt::Key_Enter, Qt::KeypadModifier); break;
    default: valider(b);
    }

    const QStringList instruction{consigneEcrite};
    if (issue == QLatin1String("juste")) {
        QCOMPARE(b.sons.joues, QStringList{"bien"});
        QCOMPARE(b->partie.points, 1);
        QCOMPARE(b->gauge->score(), std::optional<int>(1));
        QVERIFY(b->partie.nombrePropose != n);
        QCOMPARE(b->Edit1->text(), QString());
        QVERIFY(aucunEchec(b));
        QCOMPARE(b.boites.messages, instruction);
        QVERIFY(b.boites.erreurs.isEmpty());
        return;
    }
    // Otherwise the same proposal stays, with what the pupil wrote.
    QCOMPARE(b->partie.nombrePropose, n);
    QCOMPARE(b->Edit1->text(), champ);
    QCOMPARE(b->partie.points, 0);
    QCOMPARE(valeurDuBoulier(b), n);
    if (issue == QLatin1String("faux")) {
        QCOMPARE(b.sons.joues, QStringList{"encore"});
        QCOMPARE(b->partie.essais, 1);
        QCOMPARE(fondDeSaisie(b), orange);
        QVERIFY(b->Button2->isHidden());
        QVERIFY(!b->partie.saisieBloquee);
        QCOMPARE(b.boites.messages, instruction);
        QVERIFY(b.boites.erreurs.isEmpty());
    } else if (issue == QLatin1String("vide")) {
        QCOMPARE(b.boites.messages, instruction + QStringList{rienEcrit});
        QVERIFY(b.sons.joues.isEmpty());
        QVERIFY(aucunEchec(b));
        QVERIFY(b.boites.erreurs.isEmpty());
    } else {
        // A short French sentence that names what was written.
        QCOMPARE(b.boites.erreurs.size(), 1);
        const QString phrase = b.boites.erreurs.first();
        QVERIFY2(phrase.contains(QStringLiteral("nombre entier")) && phrase.contains(champ) && phrase.size() < 120,
                 qPrintable(phrase));
        QCOMPARE(b.boites.messages, instruction);
        QVERIFY(b.sons.joues.isEmpty());
        QVERIFY(aucunEchec(b));
        // The pupil may answer again at once.
        QTest::mouseDClick(b->Edit1, Qt::LeftButton);
        taper(b, QString::number(n));
        entree(b);
        QCOMPARE(b->partie.points, 1);
    }
}

void TestExercices::jugerABoules_data()
{
    // clang-format off
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("decalage"); // set the number proposed plus this
    QTest::newRow("1 à 9, juste") << 1 << 0;
    QTest::newRow("1 à 59, juste") << 9 << 0;
    QTest::newRow("1 à 999, juste") << 19 << 0;
    QTest::newRow("1 à 999, faux") << 19 << -1;
    QTest::newRow("rien placé") << 5 << -1000; // the abacus left at 0
    // clang-format on
}

void TestExercices::jugerABoules()
{
    QFETCH(int, niveau);
    QFETCH(int, decalage);
    Banc b;
    partie(b, niveau);
    const int n = b->partie.nombrePropose;
    const int place = std::max(0, n + decalage);
    placer(b, place);
    QCOMPARE(valeurDuBoulier(b), place);
    QCOMPARE(b->Label2->caption(), QString::number(place));
    valider(b);
    if (decalage == 0) {
        QCOMPARE(b.sons.joues, QStringList{"bien"});
        QCOMPARE(b->partie.points, 1);
        QVERIFY(b->partie.nombrePropose != n);
        QVERIFY(auRepos(b));
        QCOMPARE(b->Label2->caption(), QStringLiteral("0"));
        QCOMPARE(b->partie.essais, 0);
    } else {
        QCOMPARE(b.sons.joues, QStringList{"encore"});
        QCOMPARE(b->partie.points, 0);
        QCOMPARE(b->partie.essais, 1);
        QCOMPARE(b->partie.nombrePropose, n);
        QCOMPARE(valeurDuBoulier(b), place); // the beads stay where the pupil put them
    }
    QCOMPARE(b.boites.messages, QStringList{consigneBoules});
    QVERIFY(b.boites.erreurs.isEmpty());
}

void TestExercices::ordreDuJugement()
{
    // While a sound plays, the handler waits: "bien" comes before the point
    // and the next number, "encore" after the count, the colour and the
    // offer of the answer.
    Banc b;
    partie(b, 2);
    const int n = b->partie.nombrePropose;
    QStringList vus;
    b.sons.pendantSon = [&](const QString &son) {
        if (son == QLatin1String("encore"))
            vus << QStringLiteral("encore %1 %2 %3")
                       .arg(b->partie.essais)
                       .arg(fondDeSaisie(b) == orange)
                       .arg(!b->Button2->isHidden());
        else
            vus << QStringLiteral("%1 %2 %3").arg(son).arg(b->partie.points).arg(b->partie.nombrePropose == n);
    };
    taper(b, QString::number(n % 9 + 1));
    entree(b);
    entree(b);
    QTest::mouseDClick(b->Edit1, Qt::LeftButton);
    taper(b, QString::number(n));
    entree(b);
    QCOMPARE(vus, (QStringList{"encore 1 1 0", "encore 2 1 1", "bien 0 1"}));
}

void TestExercices::deuxiemeEchecEcrit()
{
    // Level 6: kind 2 without the value label.
    Banc b;
    partie(b, 6);
    const int n = b->partie.nombrePropose;
    taper(b, QString::number(n % 9 + 1));
    entree(b);
    QVERIFY(b->Button2->isHidden());
    valider(b);
    QVERIFY(b->Button2->isVisible());
    entree(b); // a third miss changes nothing more
    QCOMPARE(b->partie.essais, 3);
    QVERIFY(b->Button2->isVisible());
    QCOMPARE(b.sons.joues, QStringList(3, QStringLiteral("encore")));

    QTest::mouseClick(b->Button2, Qt::LeftButton); // "La réponse"
    QVERIFY(b->Image2->isHidden());
    QVERIFY(b->Label2->isVisible());
    QCOMPARE(b->Label2->caption(), QString::number(n));
    QVERIFY(b->Button2->isHidden());
    QVERIFY(b->BitBtn5->isVisible());
    QCOMPARE(b->partie.points, 0);
    QCOMPARE(b->partie.essais, 3);

    // Enter still judges: the shown number earns a point, and "La suite"
    // stays.
    QTest::mouseDClick(b->Edit1, Qt::LeftButton);
    taper(b, QString::number(n));
    entree(b);
    QCOMPARE(b->partie.points, 1);
    const int suivant = b->partie.nombrePropose;
    QVERIFY(suivant != n);
    QVERIFY(b->BitBtn5->isVisible());
    QVERIFY(b->Image2->isVisible());

    QTest::mouseClick(b->BitBtn5, Qt::LeftButton); // "La suite"
    QVERIFY(b->BitBtn5->isHidden());
    QVERIFY(b->partie.nombrePropose != suivant);
    QCOMPARE(b->partie.points, 1);
    QVERIFY(aucunEchec(b));
}

void TestExercices::deuxiemeEchecABoules()
{
    // Level 5: kind 1 without the value label.
    Banc b;
    partie(b, 5);
    const int n = b->partie.nombrePropose;
    valider(b);
    QVERIFY(b->Button2->isHidden());
    valider(b);
    QVERIFY(b->Button2->isVisible());
    QCOMPARE(b.sons.joues, QStringList(2, QStringLiteral("encore")));

    QTest::mouseClick(b->Button2, Qt::LeftButton);
    QCOMPARE(valeurDuBoulier(b), n);
    QCOMPARE(b->Label2->caption(), QString::number(n));
    QVERIFY(b->Image2->isHidden());
    QVERIFY(b->Edit1->isHidden()); // nothing left to validate with
    QVERIFY(b->BitBtn5->isVisible());
    QCOMPARE(b->partie.points, 0);
    // The beads still answer.
    QTest::mouseClick(bille(b, QStringLiteral("dizai1")), Qt::LeftButton);
    QCOMPARE(valeurDuBoulier(b), n + 10);

    QTest::mouseClick(b->BitBtn5, Qt::LeftButton);
    QVERIFY(b->partie.nombrePropose != n);
    QVERIFY(auRepos(b));
    QVERIFY(b->Image2->isVisible());
    QCOMPARE(b->partie.points, 0);
    QVERIFY(aucunEchec(b));
}

void TestExercices::texteHorsPartie()
{
    // Before any game, what is typed shows on the abacus: once the exercise
    // screen is uncovered, since the welcome screen keeps keys from it.
    Banc b;
    b->Entree->hide();
    taper(b, QStringLiteral("12"));
    QCOMPARE(valeurDuBoulier(b), 12);
    QCOMPARE(b->Label2->caption(), QStringLiteral("12"));
    taper(b, QStringLiteral("."));
    QCOMPARE(b.boites.erreurs.size(), 1);
    QCOMPARE(valeurDuBoulier(b), 12);
    QTest::keyClick(b->Edit1, Qt::Key_Backspace);
    QTest::keyClick(b->Edit1, Qt::Key_Backspace);
    QTest::keyClick(b->Edit1, Qt::Key_Backspace); // an empty field shows nothing
    QCOMPARE(valeurDuBoulier(b), 1);
    // In a game it does not.
    partie(b, 2);
    const int n = b->partie.nombrePropose;
    taper(b, QStringLiteral("5.5"));
    QCOMPARE(valeurDuBoulier(b), n);
    QCOMPARE(b.boites.erreurs.size(), 1);
}

void TestExercices::apprentissage()
{
    Banc b(eleves({{"Zoé", 4}}));
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    commencer(b);            // a game of reading: beads that take no clicks
    b->MenuItem6->trigger(); // back to the welcome screen
    QVERIFY(!b->Timer2->active());
    b.sons.joues.clear();
    const int messages = b.boites.messages.size();

    QTest::mouseClick(b->BitBtn6, Qt::LeftButton);
    QCOMPARE(b->partie.exercice, &exercice(TypeExercice::Placer));
    QVERIFY(b->partie.apprentissage);
    QCOMPARE(b->Label2->caption(), QStringLiteral("0"));
    QVERIFY(b->Label2->isVisible());
    QVERIFY(b->Button3->isVisible());
    QVERIFY(b->Image2->isHidden());
    QVERIFY(b->Label6->isHidden());
    QVERIFY(b->CommenceImg->isHidden());
    QVERIFY(b->Entree->isHidden());
    QVERIFY(b->Edit1->isHidden());
    QCOMPARE(b->windowTitle(), QStringLiteral("Tavelune"));
    QVERIFY(auRepos(b));

    // The beads answer and the value follows; nothing is judged or heard.
    QTest::mouseClick(bille(b, QStringLiteral("unite3")), Qt::LeftButton);
    QTest::mouseClick(bille(b, QStringLiteral("centa7")), Qt::LeftButton);
    QCOMPARE(b->Label2->caption(), QStringLiteral("503"));
    QTest::mouseClick(b->Image3, Qt::LeftButton);
    QVERIFY(b.sons.joues.isEmpty());
    QCOMPARE(b.boites.messages.size(), messages);
    QVERIFY(!b->Timer2->active());
    QCOMPARE(b->eleve.niveau, 4);
    QCOMPARE(b->eleve.nom, QStringLiteral("Zoé"));

    QTest::mouseClick(b->Button3, Qt::LeftButton); // "Sortie"
    QVERIFY(!b->partie.apprentissage);
    QVERIFY(b->Entree->isVisible());
}

void TestExercices::finDePartie_data()
{
    // clang-format off
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("niveauApres");
    QTest::addColumn<QString>("ligne"); // empty: nothing written
    QTest::newRow("20 points") << 3 << 20 << 3 << "Niveau 3 : 20 points.";
    QTest::newRow("21 points") << 3 << 21 << 4 << "Niveau 3 : 21 points.";
    QTest::newRow("niveau 24 passé") << 24 << 25 << 25 << "Niveau 24 : 25 points.";
    QTest::newRow("0 point") << 7 << 0 << 7 << "";
    // clang-format on
}

void TestExercices::finDePartie()
{
    QFETCH(int, niveau);
    QFETCH(int, points);
    QFETCH(int, niveauApres);
    QFETCH(QString, ligne);
    Banc b(eleves({{"Zoé", niveau}}));
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    commencer(b);
    b->partie.points = points;
    const QStringList avant = lignesDuFichier(b, QStringLiteral("Zoé"));

    avancer(b, 99);
    QVERIFY(b->Fini->isHidden());
    QVERIFY(b->Timer2->active());
    QVERIFY(!b->partie.saisieBloquee);

    bool vue = false;
    b.boites.pendantMessage = [&](const QString &texte) {
        QCOMPARE(texte, fini);
        vue = true;
        QVERIFY(!b->Timer2->active());
        QVERIFY(b->partie.saisieBloquee);
        QVERIFY(b->Fini->isHidden());
        QCOMPARE(b->eleve.niveau, niveau);
        QCOMPARE(lignesDuFichier(b, QStringLiteral("Zoé")), avant);
    };
    b->Timer2Timer();
    QVERIFY(vue);
    b.boites.pendantMessage = nullptr;
    QCOMPARE(b->partie.tempsEcoule, 100);
    QVERIFY(b->Fini->isVisible());
    QVERIFY(b->Image2->isHidden());
    QCOMPARE(b->eleve.niveau, niveauApres);
    const QStringList apres = lignesDuFichier(b, QStringLiteral("Zoé"));
    if (ligne.isEmpty()) {
        QCOMPARE(apres, avant);
    } else {
        QCOMPARE(apres.value(1), QString::number(niveauApres));
        QCOMPARE(apres.size(), avant.size() + 1);
        QCOMPARE(apres.last(), ligne);
    }

    // "Continuer": the next game at the level now in force, 24 at most.
    QTest::mouseClick(b->BitBtn2, Qt::LeftButton);
    QVERIFY(b->Fini->isHidden());
    QVERIFY(b->CommenceImg->isVisible());
    QCOMPARE(b->eleve.niveau, std::min(niveauApres, 24));
    QVERIFY(!b->Timer2->active());
    QVERIFY(!b->partie.saisieBloquee);
    QCOMPARE(b.boites.messages.size(), 3); // instruction, end, instruction
}

void TestExercices::apresLaFin()
{
    Banc b(eleves({{"Zoé", 2}}));
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    commencer(b);
    taper(b, QString::number(b->partie.nombrePropose));
    entree(b);
    QCOMPARE(b->partie.points, 1);
    // Two misses and "La réponse": "La suite" is showing when the game ends.
    const int n = b->partie.nombrePropose;
    taper(b, QString::number(n % 9 + 1));
    entree(b);
    entree(b);
    QTest::mouseClick(b->Button2, Qt::LeftButton);
    avancer(b, 100);
    QVERIFY(b->Fini->isVisible());
    const QStringList enregistre = lignesDuFichier(b, QStringLiteral("Zoé"));
    QCOMPARE(enregistre.last(), QStringLiteral("Niveau 2 : 1 points."));
    b.sons.joues.clear();
    const int messages = b.boites.messages.size();

    // Neither Enter nor the validate picture judges any more.
    QTest::mouseDClick(b->Edit1, Qt::LeftButton);
    taper(b, QString::number(n));
    entree(b);
    QVERIFY(b->Image2->isHidden());
    valider(b);
    QTest::mouseDClick(b->Edit1, Qt::LeftButton);
    entree(b); // not even the empty-field message
    QVERIFY(b.sons.joues.isEmpty());
    QCOMPARE(b.boites.messages.size(), messages);
    QCOMPARE(b->partie.points, 1);

    // Nor does "La suite": no new number, no point outside the game, no
    // second end, nothing more written.
    QTest::mouseClick(b->BitBtn5, Qt::LeftButton);
    QVERIFY(b->partie.saisieBloquee);
    QCOMPARE(b->partie.nombrePropose, n);
    taper(b, QString::number(b->partie.nombrePropose));
    entree(b);
    QCOMPARE(b->partie.points, 1);
    QCOMPARE(b->gauge->score(), std::optional<int>(1));
    QVERIFY(b.sons.joues.isEmpty());
    QVERIFY(!b->Timer2->active());
    QCOMPARE(b.boites.messages.size(), messages);
    QCOMPARE(lignesDuFichier(b, QStringLiteral("Zoé")), enregistre);
}

void TestExercices::enregistreUneSeuleFois()
{
    Banc b(eleves({{"Zoé", 3}}));
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    commencer(b);
    b->partie.points = 21;
    avancer(b, 100);
    QStringList attendu = lignesDuFichier(b, QStringLiteral("Zoé"));
    QCOMPARE(attendu.last(), QStringLiteral("Niveau 3 : 21 points."));
    QCOMPARE(attendu.value(1), QStringLiteral("4"));

    // "Continuer" prepares the next game but the points of the last one are
    // still held: neither the menu nor closing the window records them again.
    // The level the menu chose reaches line 2 all the same.
    QTest::mouseClick(b->BitBtn2, Qt::LeftButton);
    QVERIFY(b->eleve.enAttente.empty());
    b->MenuItem9->trigger(); // "Niveau suivant"
    attendu[1] = QStringLiteral("5");
    QVERIFY(b->close());
    QCOMPARE(lignesDuFichier(b, QStringLiteral("Zoé")), attendu);

    // The start picture opens a new game: its result is recorded once.
    b->show();
    commencer(b);
    QVERIFY(b->partie.enCours);
    QVERIFY(b->eleve.enAttente.empty());
    QCOMPARE(b->partie.points, 0);
    repondreJuste(b);
    QCOMPARE(b->partie.points, 1);
    b->close();
    b->close();
    attendu.append(QStringLiteral("Niveau %1 : 1 points.").arg(b->eleve.niveau));
    attendu[1] = QString::number(b->eleve.niveau);
    QCOMPARE(lignesDuFichier(b, QStringLiteral("Zoé")), attendu);
}

void TestExercices::boiteOuverteQuandLaPartieFinit()
{
    // The empty-field box stays open while ticks 99 and 100 arrive: the end
    // of the game shows its own box from within it.
    Banc b;
    partie(b, 2);
    avancer(b, 98);
    const int n = b->partie.nombrePropose;
    int profondeur = 0;
    QStringList ouvertes;
    b.boites.pendantMessage = [&](const QString &texte) {
        ++profondeur;
        ouvertes << QStringLiteral("%1 %2").arg(profondeur).arg(texte);
        if (texte == rienEcrit) {
            b->Timer2Timer();
            QCOMPARE(b->partie.tempsEcoule, 99);
            QVERIFY(b->Fini->isHidden());
            b->Timer2Timer();
        }
        --profondeur;
    };
    entree(b);
    QCOMPARE(ouvertes, (QStringList{QStringLiteral("1 ") + rienEcrit, QStringLiteral("2 ") + fini}));
    QVERIFY(b->Fini->isVisible());
    QVERIFY(b->partie.saisieBloquee);
    QVERIFY(!b->Timer2->active());
    // Closing the first box changes nothing more.
    QCOMPARE(b->partie.nombrePropose, n);
    QVERIFY(aucunEchec(b));
    // No reply spoken: only the end screen's sentence.
    QCOMPARE(b.sons.joues,
             QStringList{QStringLiteral("phrase tu_as nombre0 point encore_n nombre20 et_un pour_passer nombre3")});
}

QTEST_MAIN(TestExercices)
#include "test_exercices.moc"
