// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen at start, and the window in English: every text a
// pupil or a teacher sees on each screen, in each box, menu and dialog and
// in the class overview, and every name the accessibility tree gives a
// screen reader, is English. A text shown without its translation leaves a
// French word there and fails here.
#include "rules/langue.h"
#include "rules/players/listeclasse.h"
#include "system/inscription.h"
#include "system/langue.h"
#include "tests/outils_eleves.h"
#include "window/bilan/fenetre.h"
#include "window/dialogue_classe.h"
#include "window/dialogue_parametres.h"
#include "window/paroles.h"
#include "window/textes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>
#include <QTreeWidget>

namespace {

// A French word or sign no English text holds.
bool francais(const QString &texte)
{
    // Compiled once and kept. An accented letter or a guillemet matches anywhere, but the plain
    // words match only whole and in either case: "Tes" is caught, "test" is not. Words spelt alike
    // in both languages, such as "points", are left out.
    static const QRegularExpression mots(
        QStringLiteral("[éèêàâçùûôîœ«»]|\\b(le|la|les|des|du|une?|et|est|tu|ta|tes|joueur|niveaux?|boulier|parties?|"
                       "bilan|fichier|enregistrer|jouer|quitter|continuer|commencer|valider|sortie|suite|inscrire|"
                       "boules?|dizaines|rythme|voix|consignes?|erreurs?|aide|dossier|lent|chronom)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return mots.match(texte).hasMatch();
}

// The texts a widget shows and the names it gives a screen reader, for it
// and every widget, action and accessible object under it, the results box's
// history included.
void textesDe(QWidget *racine, QStringList &textes)
{
    // findChildren goes through every depth but leaves out the root itself, hence the prepend.
    QList<QWidget *> widgets = racine->findChildren<QWidget *>();
    widgets.prepend(racine);
    for (QWidget *w : std::as_const(widgets)) {
        // What is hidden under the root is skipped, so one call sees one state of the window.
        // Callers call again after each change of screen and add to the same list.
        if (!w->isVisibleTo(racine) && w != racine)
            continue;
        textes << w->windowTitle() << w->accessibleName() << w->toolTip();
        if (auto *l = qobject_cast<QLabel *>(w))
            textes << l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            textes << b->text();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            textes << e->text() << e->placeholderText();
        if (auto *e = qobject_cast<QPlainTextEdit *>(w))
            textes << e->toPlainText();
        for (QAction *a : w->actions())
            textes << a->text() << a->toolTip();
    }
    // A second walk, by an explicit stack, through the accessibility tree, which also holds
    // objects that are no widgets, such as the cells of a table.
    QList<QAccessibleInterface *> aVoir{QAccessible::queryAccessibleInterface(racine)};
    while (!aVoir.isEmpty()) {
        QAccessibleInterface *i = aVoir.takeLast();
        // A widget or a child may have no interface, hence the null test. An invisible object is
        // dropped with all that lies under it.
        if (!i || i->state().invisible)
            continue;
        textes << i->text(QAccessible::Name) << i->text(QAccessible::Description);
        for (int c = 0; c < i->childCount(); ++c)
            aVoir << i->child(c);
    }
}

// Keeps each French text once, in the order met: the same labels are gathered again on each screen
// and would swamp the failure message. An empty result means success.
QStringList enFrancais(const QStringList &textes)
{
    QStringList restes;
    for (const QString &t : textes) {
        if (francais(t) && !restes.contains(t))
            restes << t;
    }
    return restes;
}

} // namespace

// Qt Test runs the slots in the order declared, and a slot with a twin ending in _data once for
// each of its rows. The language is shared by the whole process, so each test that installs
// English puts French back through a scope guard.
class TestLangues : public QObject {
    Q_OBJECT
private slots:
    void choixDeLaLangue_data();
    void choixDeLaLangue();
    void toutEnAnglais();
    void finDePartieEnAnglais_data();
    void finDePartieEnAnglais();
    void nombreDitEnAnglais_data();
    void nombreDitEnAnglais();
};

void TestLangues::choixDeLaLangue_data()
{
    QTest::addColumn<QString>("ecole");
    QTest::addColumn<QStringList>("systeme");
    QTest::addColumn<QString>("choisie");
    QTest::addRow("système anglais") << QString() << QStringList{"en-GB", "en"} << QStringLiteral("en");
    QTest::addRow("système français") << QString() << QStringList{"fr-FR", "fr"} << QStringLiteral("fr");
    // The school's setting wins over a system that asks for another known language.
    QTest::addRow("école d'abord") << QStringLiteral("fr") << QStringList{"en-US", "en"} << QStringLiteral("fr");
    QTest::addRow("école en capitales") << QStringLiteral(" EN ") << QStringList{"fr-FR"} << QStringLiteral("en");
    QTest::addRow("école inconnue : le système")
        << QStringLiteral("klingon") << QStringList{"en-US"} << QStringLiteral("en");
    // The system's list is tried in order: neither "de-DE" nor "de" is available, so the third
    // entry decides.
    QTest::addRow("langue absente : la suivante")
        << QString() << QStringList{"de-DE", "de", "en"} << QStringLiteral("en");
    QTest::addRow("aucune connue : le français") << QString() << QStringList{"de-DE", "it"} << QStringLiteral("fr");
    QTest::addRow("rien") << QString() << QStringList{} << QStringLiteral("fr");
    // The system's list is empty and the fallback is French, so "en" can only come from the
    // school's value, cut down to its language.
    QTest::addRow("forme de LANG") << QStringLiteral("en_GB.UTF-8") << QStringList{} << QStringLiteral("en");
}

void TestLangues::choixDeLaLangue()
{
    QFETCH(QString, ecole);
    QFETCH(QStringList, systeme);
    QFETCH(QString, choisie);
    // The available languages are passed in by hand, so the outcome does not hang on the
    // translations the build holds.
    QCOMPARE(langue::choisirLangue(ecole, systeme, {QStringLiteral("fr"), QStringLiteral("en")}), choisie);
}

void TestLangues::toutEnAnglais()
{
    // The language the build holds, as the program finds it.
    QVERIFY(langue::disponibles().contains(QStringLiteral("en")));
    // Installed before the window is built, so that texts set at construction are English too.
    langue::installer(QStringLiteral("en"));
    // Runs even when a QVERIFY leaves the function early. Declared before the window, it runs
    // after the window is destroyed.
    const auto retour = qScopeGuard([] { langue::installer(QString::fromUtf16(langue::francais)); });

    // The pupil's results file is in French whatever the language, so a window that showed its
    // lines unchanged would be caught.
    Banc b([] {
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Ada"), "*_*\r\n1\r\nTes résultats :\r\nNiveau 1 : 4 points.\r\n");
    });
    QStringList textes;
    textesDe(&b.f(), textes);
    QVERIFY(choisir(b, QStringLiteral("Ada")));
    textesDe(&b.f(), textes);
    // A game: two misses, the answer shown, the end with the numbers missed.
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    commencer(b);
    textesDe(&b.f(), textes);
    // Image2 submits what the abacus shows. No bead is moved here, so both tries are misses.
    for (int essai = 0; essai < 2; ++essai)
        QTest::mouseClick(b->Image2, Qt::LeftButton);
    textesDe(&b.f(), textes);
    QTest::mouseClick(b->Button2, Qt::LeftButton);
    textesDe(&b.f(), textes);
    // The clock is moved by hand to end the game without waiting. The check on Fini below proves
    // that the end screen was reached.
    b.horloge->avancer(100);
    textesDe(&b.f(), textes);
    QVERIFY(b->Fini->isVisible());
    textes << b.boites.messages << b.boites.erreurs << b.boites.questions;
    QVERIFY(dialogue(b, [&textes](DialogueParametres *d) {
        textesDe(d, textes);
        for (int i = 0; i < d->choixRythme->count(); ++i)
            textes << d->choixRythme->itemText(i);
    }));
    // Every menu's entries, the hidden ones too.
    for (QAction *menu : b->MainMenu1->actions()) {
        // A closed menu is a hidden widget, which textesDe skips, so its entries are read from the
        // actions, where hidden ones are still listed.
        textes << menu->text();
        if (menu->menu()) {
            for (QAction *a : menu->menu()->actions())
                textes << a->text();
        }
    }

    // A class list: a table whose header says nothing, a pupil there
    // already, a name twice, a name refused; then the report of each kind.
    const listeClasse::Lecture lecture = listeClasse::lire(QStringLiteral("ROY;Tom\nADA;\nROY;Tom\nCON;\n"));
    DialogueClasse classe(&b.f(), b.dossier() + QStringLiteral("/ce1.csv"), lecture, {QStringLiteral("Ada")});
    classe.show();
    for (QComboBox *colonne : {classe.colonneNom, classe.colonnePrenom}) {
        for (int i = 0; i < colonne->count(); ++i)
            textes << colonne->itemText(i);
    }
    textesDe(&classe, textes);
    // Entry 0 comes before the file's two columns, so 1 is the surname and 2 the first name. The
    // dialog is walked before and after this choice to catch the texts of both states.
    classe.colonneNom->setCurrentIndex(1);
    classe.colonnePrenom->setCurrentIndex(2);
    textesDe(&classe, textes);
    for (int i = 0; i < classe.liste->topLevelItemCount(); ++i)
        textes << classe.liste->topLevelItem(i)->text(1);
    // One row for each line of the file, the repeated and the refused ones included.
    QCOMPARE(classe.liste->topLevelItemCount(), 4);
    classe.hide();
    // The account is filled by hand, so the report shows every kind of outcome, singular and
    // plural, without registering anyone.
    inscription::Compte compte;
    compte.inscrits = QStringList{QStringLiteral("Tom Roy"), QStringLiteral("Zoe")};
    compte.dejaLa = QStringList{QStringLiteral("Ada")};
    // The CON line comes last in the list, so this is a real refusal with the reason the program
    // gave it.
    compte.refuses = {classe.prevus().constLast()};
    compte.echecs = {{QStringLiteral("Max"), QStringLiteral("Disk full.")}};
    textes << inscription::rapport(compte) << inscription::rapport({});

    bilan::FenetreBilan bilan(b.dossier() + QStringLiteral("/Eleves/MIRVO"));
    bilan.show();
    // The overview reads the folder while the event loop runs. Without this wait, row 0 might not
    // exist yet when it is selected.
    QVERIFY(QTest::qWaitFor([&] { return !bilan.enLecture(); }));
    bilan.tableau->selectRow(0);
    textesDe(&bilan, textes);
    const QAbstractItemModel *modele = bilan.tableau->model();
    for (int c = 0; c < modele->columnCount(); ++c)
        textes << modele->headerData(c, Qt::Horizontal).toString() << modele->index(0, c).data().toString();

    // These checks prove that the texts were really gathered: an empty list would hold no French
    // and pass the last check.
    QVERIFY(textes.contains(QStringLiteral("Play")));
    QVERIFY(textes.contains(QStringLiteral("Pace")));
    // Of the four lines only the first Tom Roy can be registered: Ada is there already, the second
    // Tom is a repeat and Con is refused.
    QVERIFY(textes.contains(QStringLiteral("Register 1 pupil")));
    QVERIFY2(
        textes.contains(QStringLiteral("2 pupils registered.\n1 pupil already registered, kept as is.\n"
                                       "1 pupil not registered:\n  Con: a character a USB key cannot keep (? \" * < "
                                       "> | :, a dot at the end or a reserved name such as CON, NUL, COM1)\n"
                                       "1 pupil could not be registered:\n  Max: Disk full.")),
        qPrintable(textes.join(u'|')));
    // Searched in the joined texts because the sentence may be only part of a longer one.
    QVERIFY2(textes.join(u'|').contains(QStringLiteral("That's all for this time.")), qPrintable(textes.join(u'|')));
    const QStringList restes = enFrancais(textes);
    QVERIFY2(restes.isEmpty(), qPrintable(restes.join(QStringLiteral(" | "))));
}

void TestLangues::finDePartieEnAnglais_data()
{
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("chronometre");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("dit"); // the pieces heard, in order
    // A level is passed at 21 points, so 20 points leave 21 - 20 = 1 to go.
    QTest::addRow("20 points") << 3 << 20 << true << "You have 20 points. 1 more to reach level 4."
                               << "tu_as nombre20 points nombre1 encore_n pour_passer nombre4";
    // 21 has no recording of its own and is heard as 20 then 1.
    QTest::addRow("no point") << 1 << 0 << true << "You have 0 points. 21 more to reach level 2."
                              << "tu_as nombre0 points nombre20 nombre1 encore_n pour_passer nombre2";
    QTest::addRow("1 point") << 1 << 1 << true << "You have 1 point. 20 more to reach level 2."
                             << "tu_as nombre1 point nombre20 encore_n pour_passer nombre2";
    QTest::addRow("21 points") << 3 << 21 << true << "Well done! You go up to level 4."
                               << "tu_passes nombre4";
    // Level 24 is the last, so no next level is named, either here or in the row below.
    QTest::addRow("last level") << 24 << 22 << true << "Well done! You have passed the last level."
                                << "dernier_niveau";
    QTest::addRow("last level not yet") << 24 << 15 << true << "You have 15 points. 6 more to pass the last level."
                                        << "tu_as nombre15 points nombre6 encore_n pour_reussir";
    // 25 is past 21, yet without the timer no level is gained and none is mentioned.
    QTest::addRow("no timer") << 3 << 25 << false << "You have 25 points. Keep practising!"
                              << "tu_as nombre20 nombre5 points entraine";
}

void TestLangues::finDePartieEnAnglais()
{
    // The end screen's sentence, written and heard in English words and
    // order, every piece an English recording.
    QFETCH(int, niveau);
    QFETCH(int, points);
    QFETCH(bool, chronometre);
    QFETCH(QString, phrase);
    QFETCH(QString, dit);
    langue::installer(QStringLiteral("en"));
    const auto retour = qScopeGuard([] { langue::installer(QString::fromUtf16(langue::francais)); });
    const ResultatPartie r =
        resultatDePartie(QStringLiteral("Ada"), niveau, points, chronometre ? Rythme::Normal : Rythme::SansChronometre);
    QCOMPARE(textes::apresLaPartie(r), phrase);
    // No piece name holds a space, so the joined string checks both the pieces and their order.
    QCOMPARE(paroles::apresLaPartie(r).join(QLatin1Char(' ')), dit);
    for (const QString &piece : paroles::apresLaPartie(r))
        QVERIFY2(QFile::exists(QStringLiteral(":/media/en/sons/%1.wav").arg(piece)), qPrintable(piece));
}

void TestLangues::nombreDitEnAnglais_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("dit");
    QTest::addRow("0") << 0 << "nombre0";
    QTest::addRow("17") << 17 << "nombre17";
    QTest::addRow("21") << 21 << "nombre20 nombre1";
    // English has its own recordings for 70 and 90, so 71 is simply 70 then 1.
    QTest::addRow("70") << 70 << "nombre70";
    QTest::addRow("71") << 71 << "nombre70 nombre1";
    QTest::addRow("99") << 99 << "nombre90 nombre9";
    QTest::addRow("100") << 100 << "nombre1 nombre100";
    // "et" comes between the hundreds and a remainder; 100 above has no remainder and goes without
    // it.
    QTest::addRow("105") << 105 << "nombre1 nombre100 et nombre5";
    QTest::addRow("999") << 999 << "nombre9 nombre100 et nombre90 nombre9";
    // 1000 gives an empty list, which joins to an empty string, and the loop over the recordings
    // then checks nothing.
    QTest::addRow("out of range") << 1000 << "";
}

void TestLangues::nombreDitEnAnglais()
{
    QFETCH(int, n);
    QFETCH(QString, dit);
    langue::installer(QStringLiteral("en"));
    const auto retour = qScopeGuard([] { langue::installer(QString::fromUtf16(langue::francais)); });
    const QStringList pieces = paroles::nombre(n);
    QCOMPARE(pieces.join(QLatin1Char(' ')), dit);
    for (const QString &piece : pieces)
        QVERIFY2(QFile::exists(QStringLiteral(":/media/en/sons/%1.wav").arg(piece)), qPrintable(piece));
}

// Creates the QApplication that the windows of these tests need, then runs the slots.
QTEST_MAIN(TestLangues)
#include "test_langues.moc"
