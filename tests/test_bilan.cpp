// SPDX-License-Identifier: GPL-3.0-or-later
// "Bilan de la classe": the reading of the pupils' files and the statistics
// as plain code, the CSV and the PDF, and the window opened from the menu of
// the real main window.
#include "rules/bilan/donnees.h"
#include "rules/bilan/tableau.h"
#include "rules/erreur.h"
#include "rules/players/fichierresultats.h"
#include "rules/players/noms.h"
#include "system/classe.h"
#include "system/fichiers.h"
#include "tests/outils_bilan.h"
#include "tests/outils_eleves.h"
#include "window/bilan/export.h"
#include "window/bilan/fenetre.h"
#include "window/bilan/graphiques.h"
#include "window/toolkit/choixfichier.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the path only and creates nothing: copierLaClasse or mkpath must make the folder first.
// The last two parts match the relative Eleves/MIRVO that the Banc tests fill, so both kinds of
// test look at the same layout.
QString dossierDeLaClasse(const QTemporaryDir &tmp) { return tmp.path() + QStringLiteral("/Eleves/MIRVO"); }

// Each file under a folder with its bytes and its date of change.
QMap<QString, QPair<QByteArray, QDateTime>> etatDuDossier(const QString &dossier)
{
    // Two states compare equal only if the same files and subfolders exist with the same bytes and
    // the same dates, so one QCOMPARE catches a file added, removed, rewritten or merely touched.
    QMap<QString, QPair<QByteArray, QDateTime>> r;
    const auto contenu = contenuDe(dossier);
    // contenuDe also gives each subfolder, as "Param/", so its date is compared too. The root is
    // not an entry: a file added straight in it and then removed leaves the state equal, which
    // fenetreDepuisLeMenu relies on.
    for (auto it = contenu.begin(); it != contenu.end(); ++it)
        r.insert(it.key(), {it.value(), QFileInfo(dossier + QLatin1Char('/') + it.key()).lastModified()});
    return r;
}

// The "save as" dialog, answered with a path fixed by the test.
class ChoixImpose : public toolkit::ChoixFichier {
public:
    // Opens nothing, so a test runs on without a modal loop. The proposed path and the filter are
    // ignored; an empty reponse plays the part of a cancelled dialog.
    QString fichierAEcrire(QWidget *, const QString &titre, const QString &, const QString &) override
    {
        titres << titre;
        return reponse;
    }
    // Read at the moment of the call, so it has to be set before the click that asks for a path.
    QString reponse;
    QStringList titres;
};

// Goes through the model the view shows, so row i is the i-th row as sorted at that moment and not
// the i-th pupil of the Bilan. An empty cell gives an empty string and keeps its place in the
// list.
QStringList colonneDuTableau(const QTableView *tableau, int colonne)
{
    QStringList r;
    for (int i = 0; i < tableau->model()->rowCount(); ++i)
        r << tableau->model()->index(i, colonne).data().toString();
    return r;
}

} // namespace

// QtTest runs the private slots one by one, and each X_data() slot feeds the rows of X(). The
// tests that need files build them in a temporary folder or a Banc of their own, so no slot
// depends on what another one left.
class TestBilan : public QObject {
    Q_OBJECT
private slots:
    void classe_data();
    void classe();
    void resumeDeLaClasse();
    void grosFichiers();
    void csv();
    void celluleCsv_data();
    void celluleCsv();
    void pdf();
    void fenetreDepuisLeMenu();
    void exportsDeLaFenetre();
    void decoupeur();
    void ligneDuNiveau_data();
    void ligneDuNiveau();
    void aide_data();
    void aide();
    void fichierTropGros();
    void dossierEtrange();
    void sortiesRefusees();
    void francais();
    void pdfLong();
    void pdfSansMotCoupe();
    void ficheDeLEleve();
    void fenetreSansBlocage();
    void fenetreTextesDesFichiers();
    void dialogueAjouteLExtension();
};

void TestBilan::classe_data()
{
    // One row per pupil of tests/donnees/bilan, in the order of the welcome
    // screen. derniere is "level:points", empty when there is no game.
    QTest::addColumn<QString>("nom");
    // The state travels as an int, turned back by the int(f.etat) of classe(), so a mismatch is
    // reported as two plain numbers.
    QTest::addColumn<int>("etatAttendu");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("parties");
    QTest::addColumn<QString>("derniere");
    QTest::addColumn<int>("meilleur"); // -1: none
    QTest::addColumn<int>("reussies");
    QTest::addColumn<bool>("aide");
    QTest::addColumn<int>("ignorees");
    constexpr int L = int(bilan::EtatFiche::Lisible);
    constexpr int A = int(bilan::EtatFiche::Abime);
    // In each row: name, state, level, number of games, last game, best score, games passed,
    // whether help may be needed, lines ignored. Here one game at level 1 with 7 points, which is
    // not a pass.
    QTest::addRow("nom qui ressemble à une formule") << "=2+3" << L << 1 << 1 << "1:7" << 7 << 0 << false << 0;
    QTest::addRow("historique vide") << "adam" << L << 1 << 0 << "" << -1 << 0 << true << 0;
    QTest::addRow("accent et espace, 21 points réussit")
        << "Léa Martin" << L << 4 << 4 << "3:21" << 25 << 3 << false << 0;
    // Level 30 is outside the table but the file is still readable. With no game recorded the
    // pupil is counted among those who may need help, like adam.
    QTest::addRow("niveau hors du tableau") << "Max" << L << 30 << 0 << "" << -1 << 0 << true << 0;
    QTest::addRow("trois parties de suite sans réussir") << "Noé" << L << 5 << 4 << "5:19" << 23 << 1 << true << 0;
    // A damaged file gives level 0 and no games, and is not reported as needing help: nothing can
    // be said of a pupil whose level could not be read.
    QTest::addRow("niveau illisible") << "Tom" << A << 0 << 0 << "" << -1 << 0 << false << 0;
    QTest::addRow("fichier de 0 octet") << "vide" << A << 0 << 0 << "" << -1 << 0 << false << 0;
    // The two ignored lines do not make the file damaged: it stays Lisible, with its two good
    // games counted.
    QTest::addRow("lignes tapées, dernière coupée, fins LF") << "Zoé" << L << 2 << 2 << "2:8" << 21 << 1 << false << 2;
}

// Reads the whole class again for each row and checks one pupil's record in it, so a pupil is
// tested among the others rather than alone.
void TestBilan::classe()
{
    QFETCH(QString, nom);
    QFETCH(int, etatAttendu);
    QFETCH(int, niveau);
    QFETCH(int, parties);
    QFETCH(QString, derniere);
    QFETCH(int, meilleur);
    QFETCH(int, reussies);
    QFETCH(bool, aide);
    QFETCH(int, ignorees);

    QTemporaryDir tmp;
    QVERIFY(copierLaClasse(dossierDeLaClasse(tmp)));
    const bilan::Bilan b = bilan::lireBilan(dossierDeLaClasse(tmp));
    // Eight pupils from nine copied files: Param/adam.param lies in a subfolder and is not a
    // pupil.
    QCOMPARE(b.eleves.size(), 8);
    // Stays -1 when the name is not found, which the check after the loop turns into a failure
    // naming the pupil, before the index is used.
    int i = -1;
    for (int k = 0; k < b.eleves.size(); ++k) {
        if (b.eleves[k].nom == nom)
            i = k;
    }
    QVERIFY2(i >= 0, qPrintable(nom));
    const bilan::Fiche &f = b.eleves[i];
    QCOMPARE(int(f.etat), etatAttendu);
    QCOMPARE(f.niveau, niveau);
    QCOMPARE(f.parties.size(), parties);
    const auto d = f.derniere();
    // No last game becomes an empty string and a game becomes "level:points", for example "3:21"
    // for Léa Martin, so one text column covers both cases.
    QCOMPARE(d ? QStringLiteral("%1:%2").arg(d->niveau).arg(d->points) : QString(), derniere);
    QCOMPARE(f.meilleurScore().value_or(-1), meilleur);
    QCOMPARE(f.reussies(), reussies);
    QCOMPARE(f.aBesoinDAide(), aide);
    QCOMPARE(f.lignesIgnorees, ignorees);
    // The rule between the two: a record is readable exactly when it has no problem text. A
    // readable record may still have a remark, as Zoé has for her ignored lines, so remarque()
    // would not do here.
    QCOMPARE(f.lisible(), f.probleme.isEmpty());
    QVERIFY(f.modification.isValid());
}

// Checks the figures for the class as a whole, the order of the pupils, and that reading leaves
// the folder as it was.
void TestBilan::resumeDeLaClasse()
{
    QTemporaryDir tmp;
    QVERIFY(copierLaClasse(dossierDeLaClasse(tmp)));
    // Taken after the copy, which sets the dates, and before the first reading.
    const auto avant = etatDuDossier(dossierDeLaClasse(tmp));
    const bilan::Bilan b = bilan::lireBilan(dossierDeLaClasse(tmp));

    // The same pupils in the same order as the welcome screen, which lists
    // the same folder.
    QStringList noms;
    for (const auto &f : b.eleves)
        noms << f.nom;
    // The callback fills the Banc's own Eleves/MIRVO by a relative path; the names in the combo
    // box then serve as the reference for the order.
    Banc banc([&] { QVERIFY(copierLaClasse(QStringLiteral("Eleves/MIRVO"))); });
    QCOMPARE(noms, elements(banc->ComboBox1));
    // Spelled out as well, so that both lists being wrong in the same way would still fail. Case
    // is ignored: adam comes before Léa Martin and vide before Zoé, whereas the plain sort in
    // copierLaClasse puts both after Zoé.
    QCOMPARE(noms, (QStringList{"=2+3", "adam", "Léa Martin", "Max", "Noé", "Tom", "vide", "Zoé"}));

    // Indexed by level minus one: a pupil at level 5 counts in parNiveau[4]. The five counted
    // here, the one outside the levels and the two unreadable ones make up the 8 pupils, each in
    // one group.
    std::array<int, bilan::niveauxAffiches> parNiveau{};
    parNiveau[0] = 2; // =2+3, adam
    parNiveau[1] = 1; // Zoé
    parNiveau[3] = 1; // Léa Martin
    parNiveau[4] = 1; // Noé
    QCOMPARE(b.parNiveau, parNiveau);
    // Max, at level 30. He is in aAider too, since that list is separate from the count by level.
    QCOMPARE(b.horsNiveaux, 1);
    // Tom, whose level is not a number, and vide, whose file has no bytes.
    QCOMPARE(b.illisibles(), 2);
    // Positions in b.eleves, not levels or names, so they hold only as long as that list keeps its
    // order.
    QCOMPARE(b.aAider, (QList<qsizetype>{1, 3, 4})); // adam, Max, Noé
    QCOMPARE(b.dossier, QDir(dossierDeLaClasse(tmp)).absolutePath());

    // Reading changed nothing, not even a date.
    QCOMPARE(etatDuDossier(dossierDeLaClasse(tmp)), avant);

    // A file gone between the listing and the reading keeps its row.
    const bilan::Fiche disparu = bilan::lireFiche(dossierDeLaClasse(tmp), QStringLiteral("Absent"));
    // Illisible means that the file could not be read at all; Abime, as for Tom, that it was read
    // but its content does not fit.
    QCOMPARE(disparu.etat, bilan::EtatFiche::Illisible);
    QVERIFY(disparu.remarque().contains(QStringLiteral("disparu")));
}

// Checks that size alone breaks neither the counts nor the remarks. The contents are parsed from
// memory, so no file is involved.
void TestBilan::grosFichiers()
{
    // Several megabytes: 200,000 games, and a level line of 3 MB whose
    // quotation in the remark stays short.
    QStringList lignes{QStringLiteral("*_*"), QStringLiteral("7"), QStringLiteral("Tes résultats :")};
    // Levels run round 1 to 24 and points round 0 to 29, so the totals below can be worked out by
    // hand.
    for (int i = 0; i < 200000; ++i)
        lignes << QStringLiteral("Niveau %1 : %2 points.").arg(1 + i % 24).arg(i % 30);
    const bilan::Fiche longue = bilan::analyserFichier(QStringLiteral("Long"), fichiers::ecrireLignes(lignes));
    // Guards the test's own premise. The shortest line, "Niveau 1 : 0 points." with CR LF, has 22
    // bytes, so 200,000 lines make at least 4.4 million.
    QVERIFY(fichiers::ecrireLignes(lignes).size() > 4'000'000);
    QCOMPARE(longue.parties.size(), 200000);
    QCOMPARE(longue.meilleurScore(), 29);
    // 200000 / 30 gives 6666 full rounds of 9 passes, 59,994 in all. The 20 games left over score
    // 0 to 19 and add none.
    QCOMPARE(longue.reussies(), 200000 / 30 * 9); // 21 to 29 in each 30

    // The final x makes the level line something other than a number; the 3 million digits before
    // it must not all be quoted back to the teacher.
    const bilan::Fiche abimee =
        bilan::analyserFichier(QStringLiteral("X"), "*_*\r\n" + QByteArray(3'000'000, '9') + "x\r\n");
    QCOMPARE(abimee.etat, bilan::EtatFiche::Abime);
    QVERIFY2(abimee.remarque().size() < 200, qPrintable(abimee.remarque().left(300)));
}

// Compares the whole export with the expected bytes, then checks one row built by hand for a case
// that the class folder does not hold.
void TestBilan::csv()
{
    QTemporaryDir tmp;
    QVERIFY(copierLaClasse(dossierDeLaClasse(tmp)));
    const QByteArray csv = bilan::contenuCsv(bilan::lireBilan(dossierDeLaClasse(tmp)));
    // Holds only because copierLaClasse gives the files fixed dates: rank 0 is 09:26, so adam at
    // rank 7 shows 09:33.
    QCOMPARE(csv, csvDeLaClasse());

    // Only texts from the files are kept from being formulas: our numbers
    // stay numbers, even a level below zero that line 2 may hold.
    bilan::Fiche negatif;
    negatif.nom = QStringLiteral("-x");
    negatif.niveau = -2;
    bilan::Bilan classe;
    // The list is set directly, without ajouter(): the rows of the CSV come from eleves, and the
    // class counts are not needed for them.
    classe.eleves = {negatif};
    // Splitting on LF leaves the byte order mark and the headers in piece 0 and the first pupil in
    // piece 1, still with its CR. The record has no date of change, so that cell is empty in the
    // expected row.
    const QByteArray ligne = bilan::contenuCsv(classe).split('\n').value(1);
    QCOMPARE(ligne, QByteArray("'-x;-2;0;;;;0;n'a pas encore marqué de point;;;\r"));
}

// Two steps are tested: a text starting with =, +, -, @ or a tab gets an apostrophe in front, then
// a cell holding a semicolon, a quote or a line break is put in quotes.
void TestBilan::celluleCsv_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("cellule");
    QTest::addRow("ordinaire") << "Léa Martin"
                               << "Léa Martin";
    // Both steps at once: the apostrophe goes in first, inside the quotes, then each inner quote
    // is doubled, so "x" becomes ""x"".
    QTest::addRow("=") << "=HYPERLINK(\"x\")"
                       << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::addRow("+") << "+33 6"
                       << "'+33 6";
    // As a text, -2 is guarded. The level -2 in csv() is not, because it is written there as a
    // number.
    QTest::addRow("-") << "-2"
                       << "'-2";
    QTest::addRow("@") << "@SOMME(A1)"
                       << "'@SOMME(A1)";
    QTest::addRow("tabulation") << "\t=1"
                                << "'\t=1";
    QTest::addRow("point-virgule") << "a;b"
                                   << "\"a;b\"";
    QTest::addRow("saut de ligne") << "a\nb"
                                   << "\"a\nb\"";
    // Only the first character counts, so a hyphen inside a name leaves it as it is.
    QTest::addRow("signe au milieu") << "Jean-Paul"
                                     << "Jean-Paul";
    QTest::addRow("vide") << ""
                          << "";
}

void TestBilan::celluleCsv()
{
    QFETCH(QString, texte);
    QFETCH(QString, cellule);
    QCOMPARE(bilan::celluleCsv(texte), cellule);
}

// Reads the report back with poppler's tools, first for the class of 8 pupils and then for 128, so
// that the table has to spill over its first page.
void TestBilan::pdf()
{
    QTemporaryDir tmp;
    QVERIFY(copierLaClasse(dossierDeLaClasse(tmp)));
    const bilan::Bilan b = bilan::lireBilan(dossierDeLaClasse(tmp));
    const QString chemin = tmp.path() + QStringLiteral("/bilan.pdf");
    bilan::enregistrerBilan(chemin, b);

    // The table on the first page, then 8 charts at 5 a page.
    QCOMPARE(pagesDuPdf(chemin), 3);
    const QString texte = texteDuPdf(chemin);
    const QStringList pages = texte.split(QLatin1Char('\f'));
    // Has to come before pages[1] and pages[2] are used: popplerSur returns an empty text when the
    // tool fails, which splits into a single piece.
    QVERIFY2(pages.size() >= 3, qPrintable(texte));
    QVERIFY(pages[0].contains(QStringLiteral("Bilan de la classe")));
    // The plain spaces in these expected texts also match no-break spaces of the report, since
    // pdftotext turns those into plain ones.
    QVERIFY(pages[0].contains(QStringLiteral("8 élèves, dont 2 aux fichiers abîmés")));
    QVERIFY(pages[0].contains(b.dossier));
    QVERIFY(pages[0].contains(QStringLiteral("• Noé (niveau 5, 4 parties) : 3 parties au niveau 5 sans le réussir")));
    // Each name must appear twice over: in the table of the first page and above a chart on one of
    // the next two, damaged files included.
    for (const auto &f : b.eleves) {
        QVERIFY2(pages[0].contains(f.nom), qPrintable(f.nom));
        QVERIFY2(pages[1].contains(f.nom) || pages[2].contains(f.nom), qPrintable(f.nom));
    }
    // Every level played or reached, in the table and in the charts.
    for (const char *niveau :
         {"niveau 3 : 21 points", "niveau 5 : 19 points", "Niveau 4", "Niveau 5", "Niveau 1", "Niveau 2", "Niveau 3",
          "passage au niveau suivant", "Aucune partie enregistrée.", "Fichier abîmé"})
        QVERIFY2(texte.contains(QString::fromUtf8(niveau)), niveau);
    for (int p = 1; p <= 3; ++p)
        QVERIFY2(pages[p - 1].contains(QStringLiteral("Page %1 / 3").arg(p)), qPrintable(pages[p - 1]));

    // A long class: the table runs over several pages, each numbered.
    bilan::Bilan grand = b;
    // 120 copies of Léa Martin's record under new names, from Élève 000 to Élève 119, bring the
    // class to 128 pupils.
    for (int i = 0; i < 120; ++i) {
        bilan::Fiche f = b.eleves[2];
        f.nom = QStringLiteral("Élève %1").arg(i, 3, 10, QLatin1Char('0'));
        grand.eleves.append(f);
    }
    bilan::enregistrerBilan(chemin, grand);
    const int n = pagesDuPdf(chemin);
    // (128 + 4) / 5 rounds 128 / 5 up to 26 pages of charts. More than 27 pages in all therefore
    // means that the table took at least two.
    QVERIFY2(n > 1 + (128 + 4) / 5, qPrintable(QString::number(n)));
    const QString texteGrand = texteDuPdf(chemin);
    // %1 is used twice, so this looks for the last page's footer, where the page number equals the
    // total.
    QVERIFY(texteGrand.contains(QStringLiteral("Page %1 / %1").arg(n)));
    QVERIFY(texteGrand.contains(QStringLiteral("Élève 119")));
}

// Follows the teacher's path: open the overview in the middle of a game, sort, look at a pupil,
// open it again, close it. The game and the folder are compared with their state from before.
void TestBilan::fenetreDepuisLeMenu()
{
    Banc b([] { QVERIFY(copierLaClasse(QStringLiteral("Eleves/MIRVO"))); });
    const auto avant = etatDuDossier(b.dossier() + QStringLiteral("/Eleves/MIRVO"));

    // A game running: the overview must leave it and its clock alone.
    QVERIFY(choisir(b, QStringLiteral("Léa Martin")));
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    b->CommenceImgClick();
    QVERIFY(b->Timer2->active());
    // One tick made by hand, so that tempsEcoule is a value that a restarted game would not have
    // by chance.
    b->Timer2Timer();
    const int tempsEcoule = b->partie.tempsEcoule;
    const int nombrePropose = b->partie.nombrePropose;
    const QString titre = b->windowTitle();

    b->MenuItem11->trigger();
    // The window is a child of the main window, which is how it is found here, yet a window of its
    // own on the screen.
    auto *fenetre = b->findChild<bilan::FenetreBilan *>();
    QVERIFY(fenetre);
    QVERIFY(fenetre->isWindow());
    // The reading goes on after the menu entry returns. The table and the summary may be checked
    // only once enLecture() is false.
    QTRY_VERIFY(!fenetre->enLecture());
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    QCOMPARE(b->MenuItem11->text(), QStringLiteral("Bilan de la classe…"));
    QVERIFY(b->MenuItem1->actions().contains(b->MenuItem11));
    QVERIFY(b->Timer2->active());
    // Opening and loading have run the event loop by now. Equal values show that the game was
    // neither advanced nor given a new number meanwhile.
    QCOMPARE(b->partie.tempsEcoule, tempsEcoule);
    QCOMPARE(b->partie.nombrePropose, nombrePropose);
    QCOMPARE(b->eleve.nom, QStringLiteral("Léa Martin"));
    QCOMPARE(b->windowTitle(), titre);
    QVERIFY(!b->Entree->isVisible());
    QVERIFY(b.boites.erreurs.isEmpty());

    // The summary and the table, names in the welcome screen's order.
    QCOMPARE(fenetre->resume->text(),
             QStringLiteral("8 élèves, dont 2 aux fichiers abîmés, 1 à un niveau hors de 1 à 25."));
    QVERIFY(fenetre->dossier->text().endsWith(QDir(b.dossier() + QStringLiteral("/Eleves/MIRVO")).absolutePath()));
    // endsWith, because the list follows the order of aAider, where Noé is the last of the three.
    QVERIFY2(fenetre->aide->text().endsWith(
                 QStringLiteral("\n• Noé (niveau 5, 4 parties\u00A0: 3 parties au niveau 5 sans le réussir)")),
             qPrintable(fenetre->aide->text()));
    QTableView *t = fenetre->tableau;
    QCOMPARE(colonneDuTableau(t, 0), (QStringList{"=2+3", "adam", "Léa Martin", "Max", "Noé", "Tom", "vide", "Zoé"}));
    // Row 5 is Tom and column 8 the remark. Column 3 below is the last game and columns 4 and 6
    // the best score and the need of help: moving a column means changing these numbers.
    QCOMPARE(t->model()->index(5, 8).data().toString(),
             QStringLiteral("Fichier abîmé\u00A0: la deuxième ligne («\u00A0deux\u00A0») devrait donner le niveau en "
                            "chiffres."));
    QCOMPARE(t->model()->index(2, 3).data().toString(), QStringLiteral("niveau 3\u00A0: 21 points"));
    QCOMPARE(t->model()->index(0, 3).data().toString(), QStringLiteral("niveau 1\u00A0: 7 points"));

    // Sorting by a click on a column's header, numbers as numbers; a second
    // click reverses.
    const auto clicEntete = [t](int colonne) {
        // The header is a scroll area, so the click goes to its viewport, at the section's place
        // there: 5 pixels in from its left edge and halfway down.
        QHeaderView *entete = t->horizontalHeader();
        QTest::mouseClick(entete->viewport(), Qt::LeftButton, {},
                          QPoint(entete->sectionViewportPosition(colonne) + 5, entete->height() / 2));
    };
    clicEntete(4); // Meilleur score
    // Four pupils have no score and come first, hence mid(4). Sorted as text, "7" would come after
    // "25".
    QCOMPARE(colonneDuTableau(t, 4).mid(4), (QStringList{"7", "21", "23", "25"}));
    clicEntete(4);
    // The second click puts the highest score first: the 25 points of Léa Martin.
    QCOMPARE(colonneDuTableau(t, 0).first(), QStringLiteral("Léa Martin"));
    // By the need of help: those who may need it together, at the top
    // once reversed.
    clicEntete(6);
    clicEntete(6);
    QCOMPARE(colonneDuTableau(t, 0).mid(0, 3), (QStringList{"adam", "Max", "Noé"}));
    // Puts the names back in order, which the next step needs: it takes row 4 to be Noé.
    clicEntete(0);
    QCOMPARE(colonneDuTableau(t, 0).first(), QStringLiteral("=2+3"));

    // A pupil's chart: bars in the colours of the levels played.
    t->selectRow(4);
    QCOMPARE(fenetre->progression->fiche().nom, QStringLiteral("Noé"));
    QVERIFY(fenetre->titreProgression->text().startsWith(QStringLiteral("Noé — niveau 5")));
    QCoreApplication::processEvents();
    // The widget is painted into an image, so the colours can be checked without reading the
    // screen.
    const QImage image = fenetre->progression->grab().toImage();
    // Looks at one pixel in four, which is enough to meet a bar wider than a pixel, and asks for
    // exactly the same colour. A bar drawn half transparent or shaded would not be found.
    const auto couleurPresente = [&image](const QColor &c) {
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixelColor(x, y) == c)
                    return true;
        return false;
    };
    QVERIFY(couleurPresente(bilan::couleurDuNiveau(4)));
    QVERIFY(couleurPresente(bilan::couleurDuNiveau(5)));
    // Noé has played at levels 4 and 5 only. The colour of level 3 must be missing, or the two
    // checks above would prove little.
    QVERIFY(!couleurPresente(bilan::couleurDuNiveau(3)));
    // A picture of the window to look at, saved only when the variable names a folder; the result
    // of the test does not depend on it.
    if (const QString dossierArtefacts = qEnvironmentVariable("TAVELUNE_ARTIFACTS"); !dossierArtefacts.isEmpty())
        fenetre->grab().save(dossierArtefacts + QStringLiteral("/bilan-fenetre-offscreen.png"));

    // Opened again from the menu: the same window, the folder read again.
    ecrireFichier(b.fichierEleve(QStringLiteral("Ambre")), "*_*\r\n3\r\nTes résultats :\r\n");
    b->MenuItem11->trigger();
    // Counted before waiting: a second window would already be there, since the first one appears
    // as soon as the entry is triggered.
    QCOMPARE(b->findChildren<bilan::FenetreBilan *>().size(), 1);
    QTRY_VERIFY(!fenetre->enLecture());
    // The 8 pupils and Ambre, which shows that the folder was read again and not shown from
    // memory.
    QCOMPARE(fenetre->tableau->model()->rowCount(), 9);
    // Has to go before the folder is compared with its first state a few lines below.
    QFile::remove(b.fichierEleve(QStringLiteral("Ambre")));

    // The game went on meanwhile; nothing in the folder changed.
    QVERIFY(b->Timer2->active());
    b->Timer2Timer();
    // One tick adds exactly one: the game still runs, and no other tick slipped in while the
    // overview was in use.
    QCOMPARE(b->partie.tempsEcoule, tempsEcoule + 1);
    QCOMPARE(etatDuDossier(b.dossier() + QStringLiteral("/Eleves/MIRVO")), avant);

    // Closed, it goes; the main window stays.
    fenetre->close();
    // Retried, because the window may be deleted only when the event loop next runs, after close()
    // has returned.
    QTRY_VERIFY(!b->findChild<bilan::FenetreBilan *>());
    QVERIFY(b->isVisible());
}

// Takes the export buttons through a good CSV, a good PDF, a cancelled dialog and a failed save,
// with the file dialog answered by ChoixImpose.
void TestBilan::exportsDeLaFenetre()
{
    Banc b([] { QVERIFY(copierLaClasse(QStringLiteral("Eleves/MIRVO"))); });
    const auto avant = etatDuDossier(b.dossier() + QStringLiteral("/Eleves/MIRVO"));
    ChoixImpose choix;
    // Replaces the save dialog for the whole program, so it must be done before the first click on
    // an export button.
    toolkit::installerChoixFichier(&choix);
    b->MenuItem11->trigger();
    auto *fenetre = b->findChild<bilan::FenetreBilan *>();
    QVERIFY(fenetre);
    QTRY_VERIFY(!fenetre->enLecture());

    // The CSV, to a name given without its extension.
    choix.reponse = b.dossier() + QStringLiteral("/classe");
    QTest::mouseClick(fenetre->boutonCsv, Qt::LeftButton);
    // The file is written in the background: reading it before enEcriture() is false could find it
    // missing or incomplete.
    QTRY_VERIFY(!fenetre->enEcriture());
    QCOMPARE(choix.titres.last(), QStringLiteral("Exporter le bilan pour un tableur"));
    QCOMPARE(lireTout(choix.reponse + QStringLiteral(".csv")), csvDeLaClasse());
    QVERIFY(fenetre->etatExport->text().contains(QStringLiteral("classe.csv")));

    // The PDF.
    choix.reponse = b.dossier() + QStringLiteral("/classe.PDF");
    QTest::mouseClick(fenetre->boutonPdf, Qt::LeftButton);
    QTRY_VERIFY(!fenetre->enEcriture());
    // Read back under the very name that was given, so .PDF in capitals counts as the extension
    // and no second one is added.
    QCOMPARE(pagesDuPdf(choix.reponse), 3);
    QVERIFY(texteDuPdf(choix.reponse).contains(QStringLiteral("Léa Martin")));

    // Cancelled: nothing written, nothing said.
    choix.reponse.clear();
    QTest::mouseClick(fenetre->boutonCsv, Qt::LeftButton);
    QTRY_VERIFY(!fenetre->enEcriture());
    QVERIFY(b.boites.erreurs.isEmpty());

    // A folder that does not exist: a French error, no file.
    choix.reponse = b.dossier() + QStringLiteral("/absent/classe.csv");
    QTest::mouseClick(fenetre->boutonCsv, Qt::LeftButton);
    QTRY_VERIFY(!fenetre->enEcriture());
    // Exactly one message, which also shows that the two exports and the cancelled dialog before
    // it raised none.
    QCOMPARE(b.boites.erreurs.size(), 1);
    QVERIFY2(b.boites.erreurs.first().startsWith(QStringLiteral("Impossible d'enregistrer le fichier")),
             qPrintable(b.boites.erreurs.first()));
    QVERIFY(!QFile::exists(choix.reponse));

    // choix is a local object, so it has to be uninstalled before the function ends; later dialogs
    // are then the real ones again.
    toolkit::installerChoixFichier(nullptr);
    QCOMPARE(etatDuDossier(b.dossier() + QStringLiteral("/Eleves/MIRVO")), avant);
}

// The splitter receives a file in pieces and hands over its lines one by one. It must agree with
// lireLignesOctets, which has the whole content at once.
void TestBilan::decoupeur()
{
    // Fed a byte at a time, in pieces of 3 or whole, the lines are those the
    // welcome screen splits, CR LF straddling two pieces included.
    const QByteArray contenu = "*_*\r\n7\rNiveau 1 : 3 points.\n\nx\r\n\r\rfin";
    const QList<QByteArray> attendues = fichiers::lireLignesOctets(contenu);
    // With 38 bytes cut in threes, the CR at offset 32 ends one piece and its LF starts the next,
    // which must still make one line end. The last piece has only 2 bytes.
    for (const qsizetype taille : {qsizetype(1), qsizetype(3), contenu.size()}) {
        QList<QByteArray> lues;
        // The limit of 100 bytes is well above the longest line, which has 20, so no line may be
        // reported as cut here.
        resultats::Decoupeur d(100, [&lues](QByteArrayView l, bool coupee) {
            QVERIFY(!coupee);
            // Copied, since a view only points at bytes that belong to somebody else and the list
            // outlives the call.
            lues.append(l.toByteArray());
        });
        for (qsizetype i = 0; i < contenu.size(); i += taille)
            d.ajouter(QByteArrayView(contenu).sliced(i, std::min(taille, contenu.size() - i)));
        // The content ends without a line break, so "fin" can be handed over only once the
        // splitter is told that nothing more comes.
        d.finir();
        QCOMPARE(lues, attendues);
    }
    // A line longer than kept: its start, said cut, then the next line.
    QList<QPair<QByteArray, bool>> lues;
    resultats::Decoupeur d(4, [&lues](QByteArrayView l, bool coupee) { lues.append({l.toByteArray(), coupee}); });
    d.ajouter("abcdefgh\r\nij");
    d.finir();
    // With 4 bytes kept, "abcdefgh" gives "abcd" marked as cut. The rest of that line is dropped
    // and does not turn into a line of its own, and "ij" follows as usual.
    QCOMPARE(lues, (QList<QPair<QByteArray, bool>>{{"abcd", true}, {"ij", false}}));
}

// The second line of a file must hold the level and nothing else. Each way of missing that has its
// own wording, and only a part of the remark is given here.
void TestBilan::ligneDuNiveau_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("etat");
    QTest::addColumn<QString>("remarque"); // a part of it
    constexpr int L = int(bilan::EtatFiche::Lisible);
    constexpr int A = int(bilan::EtatFiche::Abime);
    QTest::addRow("0 octet") << QByteArray() << A << "Fichier vide.";
    QTest::addRow("une ligne") << QByteArray("*_*\r\n") << A << "la ligne du niveau (deuxième ligne) manque";
    // Differs from the row above by one more CR LF: there the second line does not exist, here it
    // exists and is empty, and the teacher is told which.
    QTest::addRow("ligne vide") << QByteArray("*_*\r\n\r\n") << A << "la ligne du niveau (deuxième ligne) est vide";
    QTest::addRow("espace avant") << QByteArray("*_*\r\n 5\r\n") << A << "a un espace avant ou après le nombre";
    QTest::addRow("espace après") << QByteArray("*_*\r\n5 \r\n") << A << "a un espace avant ou après le nombre";
    // Only digits, but more than a 32-bit int can hold (2147483647), so the remark speaks of the
    // size and not of missing digits.
    QTest::addRow("nombre trop grand") << QByteArray("*_*\r\n99999999999\r\n") << A << "est un nombre trop grand";
    QTest::addRow("lettres") << QByteArray("*_*\r\ncinq\r\n") << A << "devrait donner le niveau en chiffres";
    QTest::addRow("ligne énorme") << QByteArray("*_*\r\n") + QByteArray(3'000'000, '7') + "\r\n"
                                  << A << "est un nombre trop grand";
    QTest::addRow("niveau 25, tout réussi") << QByteArray("*_*\r\n25\r\nNiveau 24 : 22 points.\r\n") << L << "";
    // The 100,000-digit score costs that line only: the file stays readable, the line counts as
    // one ignored, and the good line after it does not add to that count.
    QTest::addRow("ligne de résultats énorme")
        << QByteArray("*_*\r\n3\r\nNiveau 1 : ") + QByteArray(100'000, '1') + " points.\r\nNiveau 2 : 5 points.\r\n"
        << L << "1 ligne qui n'est pas un résultat a été ignorée.";
}

void TestBilan::ligneDuNiveau()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, etat);
    QFETCH(QString, remarque);
    const bilan::Fiche f = bilan::analyserFichier(QStringLiteral("X"), contenu);
    QCOMPARE(int(f.etat), etat);
    // An empty expected text is contained in any remark, so this proves nothing for a row without
    // one; the comparison of the two isEmpty() below covers that case.
    QVERIFY2(f.remarque().contains(remarque), qPrintable(f.remarque()));
    QVERIFY2(f.remarque().size() < 200, qPrintable(f.remarque().left(300)));
    QCOMPARE(remarque.isEmpty(), f.remarque().isEmpty());
    // Only the row at level 25 gets in here. That level stands for having passed all 24 and must
    // not be treated as a level outside the table, as 30 is.
    if (f.lisible() && f.niveau == bilan::niveauToutReussi) {
        QVERIFY(f.toutReussi());
        QVERIFY(!f.aBesoinDAide());
        bilan::Bilan classe;
        classe.ajouter(f);
        QCOMPARE(classe.toutReussi, 1);
        QCOMPARE(classe.horsNiveaux, 0);
        QCOMPARE(bilan::resumeDeLaClasse(classe), QStringLiteral("1 élève, dont 1 a réussi tous les niveaux."));
        QVERIFY(bilan::titreProgression(f).contains(QStringLiteral("tous les niveaux réussis")));
        QVERIFY(bilan::couleurDuNiveau(bilan::niveauToutReussi) != bilan::couleurDuNiveau(30));
    }
}

// Help is suggested to a pupil with no game recorded, or after at least three games at the present
// level without a pass, unless the last one did better than those before it.
void TestBilan::aide_data()
{
    // The points of the games in order, all at level 5 unless the level is
    // given as "level:points".
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QStringList>("parties");
    QTest::addColumn<QString>("raison");
    QTest::addRow("n'a jamais joué") << 1 << QStringList{} << "n'a pas encore marqué de point";
    QTest::addRow("bloqué") << 5 << QStringList{"19", "15", "12"} << "3 parties au niveau 5 sans le réussir";
    // Three games without reaching 21, but 20 beats 10 and 15, so the pupil is getting on and
    // nothing is said.
    QTest::addRow("en progrès") << 5 << QStringList{"10", "15", "20"} << "";
    // The 18 falls below the 20 before it, so the pupil counts again as stuck, and the reason
    // counts the four games and not just the last three.
    QTest::addRow("en progrès puis retombé")
        << 5 << QStringList{"10", "15", "20", "18"} << "4 parties au niveau 5 sans le réussir";
    QTest::addRow("égal n'est pas mieux")
        << 5 << QStringList{"10", "15", "15"} << "3 parties au niveau 5 sans le réussir";
    QTest::addRow("deux seulement") << 5 << QStringList{"4", "3"} << "";
    QTest::addRow("réussi ensuite") << 6 << QStringList{"3", "2", "1", "21"} << "";
    // Four poor games in a row, but only two of them at level 6, the present one; those at level 5
    // do not count towards the three.
    QTest::addRow("changé de niveau") << 6 << QStringList{"5:3", "5:2", "6:1", "6:0"} << "";
    // No game recorded, as in the first row, but level 25 means that everything is passed, so no
    // help is suggested.
    QTest::addRow("tout réussi") << 25 << QStringList{} << "";
}

void TestBilan::aide()
{
    QFETCH(int, niveau);
    QFETCH(QStringList, parties);
    QFETCH(QString, raison);
    QStringList lignes{QStringLiteral("*_*"), QString::number(niveau), QStringLiteral("Tes résultats :")};
    for (const QString &p : parties) {
        // "5:3" gives two pieces, level and points; "19" gives one and is taken as a game at level
        // 5.
        const QStringList morceaux = p.split(QLatin1Char(':'));
        lignes << (morceaux.size() == 2 ? resultats::ecrireLigne(morceaux[0].toInt(), morceaux[1].toInt())
                                        : resultats::ecrireLigne(5, p.toInt()));
    }
    const bilan::Fiche f = bilan::analyserFichier(QStringLiteral("X"), fichiers::ecrireLignes(lignes));
    // Makes sure that the lines written were all understood as games; a line ignored by mistake
    // could otherwise still lead to the expected reason.
    QCOMPARE(f.parties.size(), parties.size());
    QCOMPARE(f.besoinDAide(), raison);
}

// Checks the size limit from both sides: a file far above it is reported without being read, and
// one exactly at the limit is read.
void TestBilan::fichierTropGros()
{
    // A film copied into the folder, 2 GB (sparse: it takes no room): not
    // read, said to be no pupil's, its date kept; the class read anyway.
    QTemporaryDir tmp;
    const QString dossier = dossierDeLaClasse(tmp);
    QVERIFY(copierLaClasse(dossier));
    {
        QFile film(dossier + QStringLiteral("/film.mkv"));
        QVERIFY(film.open(QIODevice::WriteOnly));
        // The cast comes before the shift because 2 << 30 does not fit in a 32-bit int. The result
        // is 2,147,483,648 bytes, shown as 2,1 Go in units of a thousand million.
        QVERIFY(film.resize(qint64(2) << 30));
    }
    const bilan::Bilan b = bilan::lireBilan(dossier);
    QCOMPARE(b.eleves.size(), 9);
    const auto film =
        std::find_if(b.eleves.begin(), b.eleves.end(), [](const auto &f) { return f.nom == u"film.mkv"; });
    QVERIFY(film != b.eleves.end());
    QCOMPARE(film->etat, bilan::EtatFiche::Illisible);
    QVERIFY2(film->remarque().contains(QStringLiteral("trop gros pour être celui d'un élève")),
             qPrintable(film->remarque()));
    // Either kind of space before the unit is accepted, so the check is on the figure and not on
    // the typography.
    QVERIFY2(film->remarque().contains(QStringLiteral("2,1\u00A0Go"))
                 || film->remarque().contains(QStringLiteral("2,1 Go")),
             qPrintable(film->remarque()));
    QVERIFY(film->modification.isValid());
    // Just under the limit is read.
    QFile::resize(dossier + QStringLiteral("/film.mkv"), bilan::tailleMaxFichierEleve);
    // Abime and no longer Illisible: the content was read this time and found not to be a pupil's.
    QCOMPARE(bilan::lireFiche(dossier, QStringLiteral("film.mkv")).etat, bilan::EtatFiche::Abime);
}

// Fills a folder with what a class folder should not hold, then checks that the listing keeps only
// ordinary files and that a direct reading refuses the others too.
void TestBilan::dossierEtrange()
{
    QTemporaryDir tmp;
    const QString dossier = dossierDeLaClasse(tmp);
    QVERIFY(QDir().mkpath(dossier));
    // The path as bytes for the POSIX calls: a name that is not valid UTF-8 cannot be written as a
    // QString and come back the same.
    const QByteArray d = QFile::encodeName(dossier) + '/';
    const auto ecrire = [](const QByteArray &chemin, const QByteArray &contenu) {
        QFile f(QFile::decodeName(chemin));
        return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size();
    };
    // An old archive's Latin-1 "José", a pupil who passed every level, a
    // link to a file out of the class, a folder, a pipe.
    const int fdJose = ::open((d + "Jos\xe9").constData(), O_WRONLY | O_CREAT, 0644);
    QVERIFY(fdJose >= 0);
    const QByteArray contenuJose = "*_*\r\n3\r\nNiveau 2 : 25 points.\r\n";
    QCOMPARE(::write(fdJose, contenuJose.constData(), std::size_t(contenuJose.size())), ssize_t(contenuJose.size()));
    ::close(fdJose);
    QVERIFY(ecrire(d + "Ambre", "*_*\r\n25\r\nNiveau 24 : 30 points.\r\n"));
    // Shaped like a pupil's file whose second line would be quoted in a remark. If the link were
    // followed, "root" would show up in the CSV, which is checked below.
    QVERIFY(ecrire(QFile::encodeName(tmp.path()) + "/secret", "*_*\r\nroot:x:0:0\r\n"));
    QVERIFY(QFile::link(tmp.path() + QStringLiteral("/secret"), dossier + QStringLiteral("/Lien")));
    QVERIFY(QDir().mkdir(dossier + QStringLiteral("/Param")));
    QCOMPARE(::mkfifo((d + "Tube").constData(), 0644), 0);

    const bilan::Bilan b = bilan::lireBilan(dossier);
    QStringList noms;
    for (const auto &f : b.eleves)
        noms << f.nom;
    // The link, the folder and the pipe are left out. The byte that is not UTF-8 shows as the
    // replacement character U+FFFD, so the pupil is still seen in the overview.
    QCOMPARE(noms, (QStringList{QStringLiteral("Ambre"), QStringLiteral("Jos\uFFFD")}));
    // The welcome screen lists the same pupils but the name it cannot load.
    QCOMPARE(noms::listerInscrits(dossier), QStringList{QStringLiteral("Ambre")});
    QVERIFY(b.eleves[0].toutReussi());
    QCOMPARE(b.toutReussi, 1);
    QCOMPARE(b.horsNiveaux, 0);
    QVERIFY(b.aAider.isEmpty());
    // The odd name costs the pupil nothing but a remark: the file is read and its one game counts.
    QCOMPARE(b.eleves[1].etat, bilan::EtatFiche::Lisible);
    QCOMPARE(b.eleves[1].parties.size(), 1);
    QVERIFY2(b.eleves[1].remarque().contains(QStringLiteral("pas en UTF-8")), qPrintable(b.eleves[1].remarque()));
    QVERIFY(!bilan::contenuCsv(b).contains("root"));

    // Swapped in between the listing and the reading, a pipe is read
    // without waiting for a writer, and a link is not followed.
    QElapsedTimer chrono;
    chrono.start();
    // Calls lireFiche directly, which bypasses the listing that would have left the pipe out.
    const bilan::Fiche tube = bilan::lireFiche(dossier, QStringLiteral("Tube"));
    QCOMPARE(tube.etat, bilan::EtatFiche::Illisible);
    QVERIFY2(tube.remarque().contains(QStringLiteral("Pas un fichier ordinaire")), qPrintable(tube.remarque()));
    const bilan::Fiche lien = bilan::lireFiche(dossier, QStringLiteral("Lien"));
    QCOMPARE(lien.etat, bilan::EtatFiche::Illisible);
    QVERIFY2(lien.remarque().contains(QStringLiteral("Lien symbolique")), qPrintable(lien.remarque()));
    QVERIFY(lien.parties.isEmpty());

    // The folder gone: said, and which folder.
    // Qt does not see the Latin-1 name, so cannot remove it.
    QCOMPARE(::unlink((d + "Jos\xe9").constData()), 0);

    const bilan::Bilan parti = bilan::lireBilan(tmp.path() + QStringLiteral("/absent"));
    // Kept apart from an empty class, for which francais() expects "0 élève.": a missing folder
    // has its own flag and its own sentence.
    QVERIFY(parti.dossierAbsent);
    QCOMPARE(bilan::resumeDeLaClasse(parti),
             QStringLiteral("Le dossier des élèves n'existe pas (ou plus)\u00A0: aucun élève à montrer."));
}

// A report must not land among the pupils' files, where it could replace one or be taken for a new
// pupil. The ways round that are tried here: a direct path, a subfolder, "..", and a link.
void TestBilan::sortiesRefusees()
{
    QTemporaryDir tmp;
    const QString dossier = dossierDeLaClasse(tmp);
    QVERIFY(copierLaClasse(dossier));
    // A pupil whose name ends like an export, so the report could overwrite a real file. Written
    // before the state is taken, so that its bytes are compared as well.
    ecrireFichier(dossier + QStringLiteral("/Lou.csv"), "*_*\r\n3\r\n");
    const auto avant = etatDuDossier(dossier);
    const bilan::Bilan b = bilan::lireBilan(dossier);
    // Turns the outcome into a text: the message of the error, or an empty string when the file
    // was written.
    const auto refus = [&b](const QString &chemin) {
        try {
            bilan::enregistrerBilan(chemin, b);
        } catch (const toolkit::Erreur &e) {
            return e.texte();
        }
        return QString();
    };
    // In the pupils' folder, over a pupil or beside them, or below it.
    for (const QString &chemin :
         {dossier + QStringLiteral("/Lou.csv"), dossier + QStringLiteral("/bilan.csv"),
          dossier + QStringLiteral("/Param/bilan.pdf"), tmp.path() + QStringLiteral("/Eleves/../Eleves/MIRVO/x.pdf")})
        QVERIFY2(refus(chemin).startsWith(QStringLiteral("Le bilan ne peut pas s'écrire dans le dossier des élèves")),
                 qPrintable(chemin));
    // Through a link to the folder too.
    QVERIFY(QFile::link(dossier, tmp.path() + QStringLiteral("/raccourci")));
    // The path does not contain the pupils' folder by name, so comparing the two as text would
    // miss it; the link has to be resolved.
    QVERIFY(!refus(tmp.path() + QStringLiteral("/raccourci/bilan.csv")).isEmpty());
    QCOMPARE(etatDuDossier(dossier), avant);

    // A link as the output: refused, its target untouched.
    ecrireFichier(tmp.path() + QStringLiteral("/cible"), "garde");
    QVERIFY(QFile::link(tmp.path() + QStringLiteral("/cible"), tmp.path() + QStringLiteral("/lien.csv")));
    QVERIFY(refus(tmp.path() + QStringLiteral("/lien.csv")).contains(QStringLiteral("est un lien symbolique")));
    QCOMPARE(lireTout(tmp.path() + QStringLiteral("/cible")), QByteArray("garde"));
    QVERIFY(QFileInfo(tmp.path() + QStringLiteral("/lien.csv")).isSymLink());
    // Beside the folder, it is written.
    QCOMPARE(refus(tmp.path() + QStringLiteral("/bilan.csv")), QString());
}

void TestBilan::francais()
{
    // Agreement, thousands, no-break spaces, whatever the counts.
    bilan::Bilan vide;
    // In French zero takes the singular, so "élève" has no s.
    QCOMPARE(bilan::resumeDeLaClasse(vide), QStringLiteral("0 élève."));
    bilan::Bilan classe;
    // 10,002 readable pupils, of whom the first two have no game and so may need help. The others
    // have a single game, too few to be called stuck.
    for (int i = 0; i < 10002; ++i) {
        bilan::Fiche f = bilan::analyserFichier(QStringLiteral("É%1").arg(i), "*_*\r\n2\r\nNiveau 1 : 1 points.\r\n");
        if (i < 2)
            f = bilan::analyserFichier(QStringLiteral("É%1").arg(i), "*_*\r\n2\r\n");
        classe.ajouter(f);
    }
    // An empty file, so the damaged one of the summary. It brings the total to 10,003, written
    // with a narrow no-break space.
    classe.ajouter(bilan::analyserFichier(QStringLiteral("Z"), ""));
    QCOMPARE(bilan::resumeDeLaClasse(classe), QStringLiteral("10\u202F003 élèves, dont 1 au fichier abîmé."));
    // The file has "1 points." in its fixed wording; on the screen the word agrees with the
    // number.
    QCOMPARE(bilan::colonnes[3].texte(classe.eleves[5]), QStringLiteral("niveau 1\u00A0: 1 point"));
    // The second argument limits how many pupils are named. With 1, É0 is listed and the other one
    // counted; with 0, below, only the total is given.
    QCOMPARE(bilan::texteAide(classe, 1),
             QStringLiteral("Ont peut-être besoin d'aide\u00A0:\n• É0 (niveau 2, 0 partie\u00A0: n'a pas encore "
                            "marqué de point)\net 1 autre."));
    QCOMPARE(bilan::texteAide(classe, 0), QStringLiteral("Ont peut-être besoin d'aide\u00A0: 2 élèves."));
    QCOMPARE(bilan::sensDuNiveau(5),
             QStringLiteral("Niveau 5 sur 24\u00A0: placer sur le boulier un nombre écrit en chiffres, de 1 à 9, sans "
                            "voir la valeur du boulier."));
    QVERIFY(bilan::sensDuNiveau(18).endsWith(QStringLiteral("de 1 à 599, la valeur du boulier étant affichée.")));
    // The CSV: plain numbers, ISO dates, even where the window shows a
    // thousands separator.
    bilan::Fiche grand = bilan::analyserFichier(QStringLiteral("G"), "*_*\r\n3\r\nNiveau 3 : 123456 points.\r\n");
    // Set by hand: the record was parsed from bytes in memory, so there is no file to give it a
    // date.
    grand.modification = QDateTime(QDate(2026, 12, 16), QTime(8, 30));
    bilan::Bilan un;
    un.ajouter(grand);
    QCOMPARE(bilan::contenuCsv(un).split('\n').value(1), QByteArray("G;3;1;3;123456;123456;1;;2026-12-16 08:30;;\r"));
    QCOMPARE(bilan::colonnes[4].texte(grand), QStringLiteral("123\u202F456"));
}

void TestBilan::pdfLong()
{
    // 1,000 pupils who may need help, one with a score of 999,999,999 whose
    // chart must not draw a mark every 10 points: every name on the pages,
    // none run over a footer, every page numbered.
    bilan::Bilan classe;
    classe.dossier = QStringLiteral("/classe");
    for (int i = 0; i < 1000; ++i)
        classe.ajouter(bilan::analyserFichier(QStringLiteral("Élève %1").arg(i, 4, 10, QLatin1Char('0')),
                                              "*_*\r\n5\r\nNiveau 5 : 3 points.\r\nNiveau 5 : 2 points.\r\n"
                                              "Niveau 5 : 999999999 points.\r\nNiveau 5 : 1 points.\r\n"));
    // A pass at the present level is enough to rule out help, although the last game fell back to
    // 1 point.
    QCOMPARE(classe.aAider.size(), 0); // 999,999,999 passes
    // aAider holds positions in eleves. It has just been found empty, so no stale position is left
    // when the list starts again from zero.
    classe.eleves.clear();
    // The first pupil has the huge score at level 1, then 3, 2 and 1 points at level 5, so is
    // stuck there. The other 999 have no game. All 1,000 may therefore need help.
    for (int i = 0; i < 1000; ++i)
        classe.ajouter(bilan::analyserFichier(QStringLiteral("Élève %1").arg(i, 4, 10, QLatin1Char('0')),
                                              i == 0 ? QByteArray("*_*\r\n5\r\nNiveau 1 : 999999999 points.\r\n"
                                                                  "Niveau 5 : 3 points.\r\nNiveau 5 : 2 points.\r\n"
                                                                  "Niveau 5 : 1 points.\r\n")
                                                     : QByteArray("*_*\r\n5\r\n")));
    QCOMPARE(classe.aAider.size(), 1000);
    QTemporaryDir tmp;
    const QString chemin = tmp.path() + QStringLiteral("/grand.pdf");
    bilan::enregistrerBilan(chemin, classe);
    const int n = pagesDuPdf(chemin);
    const QStringList pages = texteDuPdf(chemin).split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so the split can give one empty piece more than
    // there are pages.
    QVERIFY(pages.size() >= n);
    for (int p = 0; p < n; ++p)
        QVERIFY2(pages[p].contains(QStringLiteral("Page %1 / %2").arg(p + 1).arg(n)), qPrintable(pages[p].right(300)));
    // Each name three times: in the list of help, in the table, over its
    // chart; the list's last name and the table's first row on a page.
    const QString tout = pages.join(QLatin1Char('\f'));
    // One name in 37, from 0000 to 0999, since 27 × 37 = 999, so both ends of the list are
    // included. The four digits keep one name from being found inside another.
    for (int i = 0; i < 1000; i += 37)
        QCOMPARE(tout.count(QStringLiteral("Élève %1").arg(i, 4, 10, QLatin1Char('0'))), 3);
    QVERIFY(tout.contains(QStringLiteral("• Élève 0999 (niveau 5, 0 partie)")));
    // The scale of the big score: a handful of marks.
    QVERIFY(tout.contains(QStringLiteral("1000000000")));
    // A mark every 10 points would have written this number just below the score of 999,999,999.
    QVERIFY(!tout.contains(QStringLiteral("999999990")));
}

// Looks at the layout and not only the text: column widths must leave names, header words and long
// cells in one piece.
void TestBilan::pdfSansMotCoupe()
{
    // The report as pdftotext lays it out: every name whole on its line,
    // every header's words whole, the long paces and last games whole, no
    // "…", no folder in the footer; the columns empty for every pupil left
    // out.
    bilan::Bilan classe;
    classe.dossier = QStringLiteral("/srv/ecole/une/classe/au/nom/assez/long/Eleves/MIRVO");
    const QStringList noms{"Louis Dupont-Martin", "Inaya Diallo", "Marie-Amélie de La Tour", "Léo", "Zoé Lœuvre"};
    // Each pupil has passed level 10 once, has no ignored line and no date of change, so three
    // columns are empty for the whole class.
    for (int i = 0; i < noms.size(); ++i) {
        bilan::Fiche f = bilan::analyserFichier(
            noms[i], "*_*\r\n10\r\nNiveau 10 : 23 points.\r\nNiveau 10 : 3 points (sans chronomètre).\r\n"
                     "Niveau 10 : 18 points (rythme × 1,5).\r\n");
        f.rythme = i % 2 ? Rythme::SansChronometre : Rythme::PlusLent;
        classe.ajouter(f);
    }
    QTemporaryDir tmp;
    const QString chemin = tmp.path() + QStringLiteral("/bilan.pdf");
    bilan::enregistrerBilan(chemin, classe);
    // Without -layout, pdftotext may give the cells in another order; with it, what stands on one
    // line of the page stays on one line of text.
    const QString texte =
        popplerSur(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                 QStringLiteral("UTF-8"), chemin, QStringLiteral("-")});
    const QString tableau = texte.section(QLatin1Char('\f'), 0, 0);
    for (const QString &nom : noms)
        QVERIFY2(tableau.contains(nom), qPrintable(nom + QStringLiteral("\n") + tableau));
    for (const bilan::Colonne &c : bilan::colonnes) {
        // The three columns that are empty here must be gone, header included; those left are
        // checked word by word.
        if (c.titre == u"Remarque" || c.titre == u"Besoin d'aide" || c.titre == u"Fichier modifié le") {
            QVERIFY2(!tableau.contains(c.titre.toString()), qPrintable(tableau));
            continue;
        }
        // A header may wrap between two words, so each word is looked for alone, with a space or a
        // line end on both sides. A word broken in the middle would not match.
        for (const QString &mot : c.titre.toString().split(u' ')) {
            const QRegularExpression entier(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(mot)));
            QVERIFY2(tableau.contains(entier), qPrintable(mot + QStringLiteral("\n") + tableau));
        }
    }
    for (const QString &entier :
         {QStringLiteral("rythme × 1,5"), QStringLiteral("sans chronomètre"), QStringLiteral("niveau 10 : 18 points")})
        QVERIFY2(tableau.contains(entier), qPrintable(entier + QStringLiteral("\n") + tableau));
    QVERIFY(!texte.contains(QStringLiteral("…")));
    QVERIFY2(texte.count(QStringLiteral("/srv/ecole")) == 1, qPrintable(texte)); // the heading's, not a footer's
}

// The page may be handed to one pupil, so it must name no other pupil and not show the folder
// either.
void TestBilan::ficheDeLEleve()
{
    // One pupil's page: that pupil only, in words, with the chart; 5,000
    // games draw the last ones and say how many came before.
    QTemporaryDir tmp;
    const QString dossier = dossierDeLaClasse(tmp);
    QVERIFY(copierLaClasse(dossier));
    const QString chemin = tmp.path() + QStringLiteral("/fiche.pdf");
    // The pupils' folder is passed so that saving into it can be refused; the loop below checks
    // that MIRVO does not appear on the page.
    bilan::enregistrerFiche(chemin, bilan::lireFiche(dossier, QStringLiteral("Noé")), dossier);
    QCOMPARE(pagesDuPdf(chemin), 1);
    const QString texte = texteDuPdf(chemin);
    for (const char *attendu : {"Noé", "Niveau actuel : 5",
                                "placer sur le boulier un nombre écrit en chiffres, de 1 à 9, sans voir la valeur",
                                "Niveaux réussis : du niveau 1 au niveau 4.", "passage au niveau suivant",
                                "1. niveau 4 : 23 points — réussie", "4. niveau 5 : 19 points"})
        QVERIFY2(texte.contains(QString::fromUtf8(attendu)), attendu);
    for (const char *autre : {"=2+3", "adam", "Léa", "Max", "Tom", "vide", "Zoé", "MIRVO"})
        QVERIFY2(!texte.contains(QString::fromUtf8(autre)), autre);
    // Refused in the pupils' folder, as the class's report.
    QVERIFY_THROWS_EXCEPTION(toolkit::Erreur,
                             bilan::enregistrerFiche(dossier + QStringLiteral("/Noé.pdf"),
                                                     bilan::lireFiche(dossier, QStringLiteral("Noé")), dossier));

    QStringList lignes{QStringLiteral("*_*"), QStringLiteral("7"), QStringLiteral("Tes résultats :")};
    // Points run from 0 to 20, so no game is a pass. The last one, number 5,000, has 4999 % 21 = 1
    // point, the text looked for below.
    for (int i = 0; i < 5000; ++i)
        lignes << resultats::ecrireLigne(7, i % 21);
    const bilan::Fiche longue = bilan::analyserFichier(QStringLiteral("Longue"), fichiers::ecrireLignes(lignes));
    bilan::enregistrerFiche(chemin, longue, dossier);
    const QString texteLong = texteDuPdf(chemin);
    const qsizetype avant = bilan::premierePartieMontree(5000, 1000, 30);
    // Strictly between the two ends: some games are left out and some are drawn. With 10 games in
    // the same space, checked last, the first one shown is number 0.
    QVERIFY(avant > 0 && avant < 5000);
    QVERIFY(texteLong.contains(QStringLiteral("parties avant, non montrées ici")));
    QVERIFY(texteLong.contains(QStringLiteral("5 000. niveau 7 : 1 point")));
    QVERIFY(pagesDuPdf(chemin) > 1);
    QCOMPARE(bilan::premierePartieMontree(10, 1000, 30), 0);
}

// The folder is made large so that reading and writing last long enough for the game's clock to be
// moved in the middle of them.
void TestBilan::fenetreSansBlocage()
{
    // 10,000 pupils while a game runs: the menu returns at once, the game's
    // clock ticks while they load, progress shows, then the table.
    Banc b([] {
        QVERIFY(QDir().mkpath(QStringLiteral("Eleves/MIRVO")));
        for (int i = 0; i < 10000; ++i)
            ecrireFichier(QStringLiteral("Eleves/MIRVO/É%1").arg(i, 5, 10, QLatin1Char('0')),
                          "*_*\r\n3\r\nTes résultats :\r\nNiveau 3 : 12 points.\r\nNiveau 3 : 25 points.\r\n");
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Léa Martin"), "*_*\r\n4\r\nTes résultats :\r\n");
    });
    QVERIFY(choisir(b, QStringLiteral("Léa Martin")));
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    b->CommenceImgClick();
    QVERIFY(b->Timer2->active());
    const int tempsEcoule = b->partie.tempsEcoule;

    b->MenuItem11->trigger();
    auto *fenetre = b->findChild<bilan::FenetreBilan *>();
    QVERIFY(fenetre);
    // Checked straight after the trigger: had the menu waited for 10,001 files, the reading would
    // be over by now.
    QVERIFY(fenetre->enLecture());
    // An export at this point would write an incomplete class, so the button waits for the end of
    // the reading.
    QVERIFY(!fenetre->boutonCsv->isEnabled());
    int ticks = 0;
    // Up to five seconds of game time while the files load; each qWait lets the event loop run, so
    // the reading can report its progress.
    while (fenetre->enLecture() && ticks < 5) {
        b.horloge->avancer(1);
        ++ticks;
        QTest::qWait(20);
    }
    // Without at least one tick during the reading, the comparison below would hold without
    // proving anything.
    QVERIFY(ticks > 0);
    QCOMPARE(b->partie.tempsEcoule, tempsEcoule + ticks);
    // A longer limit than the usual one of QTRY_VERIFY, since a slow disk may need time for that
    // many files.
    QTRY_VERIFY_WITH_TIMEOUT(!fenetre->enLecture(), 60000);
    QCOMPARE(fenetre->tableau->model()->rowCount(), 10001);
    QVERIFY(fenetre->avancement->isHidden());
    QVERIFY(fenetre->boutonCsv->isEnabled());
    QVERIFY(fenetre->resume->text().startsWith(QStringLiteral("10\u202F001 élèves")));
    // A report is written in the background too (a PDF of 10,000 charts
    // takes seconds): the game's clock ticks meanwhile, the buttons wait.
    ChoixImpose choix;
    toolkit::installerChoixFichier(&choix);
    choix.reponse = b.dossier() + QStringLiteral("/classe.csv");
    QTest::mouseClick(fenetre->boutonCsv, Qt::LeftButton);
    QVERIFY(fenetre->enEcriture());
    QVERIFY(!fenetre->boutonPdf->isEnabled());
    const int avantEcriture = b->partie.tempsEcoule;
    b.horloge->avancer(1);
    QCOMPARE(b->partie.tempsEcoule, avantEcriture + 1);
    QTRY_VERIFY_WITH_TIMEOUT(!fenetre->enEcriture(), 60000);
    toolkit::installerChoixFichier(nullptr);
    QVERIFY(b.boites.erreurs.isEmpty());
    QVERIFY(fenetre->etatExport->text().startsWith(QStringLiteral("Enregistré dans")));
    QVERIFY(fenetre->boutonPdf->isEnabled());
    // One line for the headers and one for each of the 10,001 pupils.
    QCOMPARE(lireTout(choix.reponse).count('\n'), 10002);

    // Closed while reading: nothing left behind that would touch it.
    fenetre->relire();
    QVERIFY(fenetre->enLecture());
    fenetre->close();
    QTRY_VERIFY(!b->findChild<bilan::FenetreBilan *>());
    // Gives a late result of that reading time to arrive while no window is left, so that a use of
    // the deleted window would show in this test and not in a later one.
    QTest::qWait(50);
}

// Texts that come from the files reach tooltips, labels and the PDF; neither markup nor great
// length may change how the window looks.
void TestBilan::fenetreTextesDesFichiers()
{
    // A remark holding markup shows as typed; a 255-character name does
    // not widen the window; the pupil's page from the window.
    const QString longNom(255, QLatin1Char('m'));
    // The markup stands where the level should be, so it is quoted in the remark. The other name
    // has 255 letters of one byte, the usual limit for a file name.
    Banc b([&longNom] {
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Img"), "*_*\r\n<img src=x> <b>gras</b>\r\n");
        ecrireFichier(QStringLiteral("Eleves/MIRVO/") + longNom, "*_*\r\n2\r\nNiveau 1 : 22 points.\r\n");
    });
    ChoixImpose choix;
    toolkit::installerChoixFichier(&choix);
    b->MenuItem11->trigger();
    auto *fenetre = b->findChild<bilan::FenetreBilan *>();
    QVERIFY(fenetre);
    QTRY_VERIFY(!fenetre->enLecture());
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    QTableView *t = fenetre->tableau;
    const QString bulle = t->model()->index(0, 8).data(Qt::ToolTipRole).toString();
    // The tooltip is rich text, so the quoted line must be escaped in it: a bare <img would be
    // taken as an image.
    QVERIFY2(bulle.contains(QStringLiteral("&lt;img src=x&gt;")) && !bulle.contains(QStringLiteral("<img")),
             qPrintable(bulle));
    // Renders the tooltip as Qt would and reads the plain text back, which shows that the escaping
    // was done once and not twice.
    QTextDocument document;
    document.setHtml(bulle);
    QVERIFY2(document.toPlainText().contains(QStringLiteral("<img src=x> <b>gras</b>")),
             qPrintable(document.toPlainText()));

    const int largeur = fenetre->width();
    t->selectRow(1);
    QCOMPARE(fenetre->progression->fiche().nom, longNom);
    // Lets the layout take the long name into account before the width is compared; without it the
    // check could pass too early.
    QCoreApplication::processEvents();
    QCOMPARE(fenetre->width(), largeur);
    QVERIFY(t->columnWidth(0) <= 320);

    choix.reponse = b.dossier() + QStringLiteral("/fiche");
    QTest::mouseClick(fenetre->boutonFiche, Qt::LeftButton);
    QCOMPARE(choix.titres.last(), QStringLiteral("Enregistrer la fiche de l'élève en PDF"));
    // Read straight after the click, with no wait as for the class exports: the pupil's page has
    // to be complete when the click returns.
    const QString texte = texteDuPdf(choix.reponse + QStringLiteral(".pdf"));
    QVERIFY(texte.contains(QStringLiteral("Niveau actuel")));
    QVERIFY(!texte.contains(QStringLiteral("Img")));
    // Into the pupils' folder: a French error, nothing written there.
    choix.reponse = b.dossier() + QStringLiteral("/Eleves/MIRVO/bilan.csv");
    QTest::mouseClick(fenetre->boutonCsv, Qt::LeftButton);
    QTRY_VERIFY(!fenetre->enEcriture());
    QCOMPARE(b.boites.erreurs.size(), 1);
    QVERIFY(b.boites.erreurs.first().startsWith(QStringLiteral("Le bilan ne peut pas s'écrire dans le dossier")));
    QVERIFY(!QFile::exists(choix.reponse));
    toolkit::installerChoixFichier(nullptr);
}

// Runs the real dialog twice on the same existing file, once refusing to replace it and once
// agreeing.
void TestBilan::dialogueAjouteLExtension()
{
    // "rapport" typed in the real save dialog over an existing
    // "rapport.csv": the dialog asks before replacing it, and gives the name
    // with its extension.
    QTemporaryDir tmp;
    ecrireFichier(tmp.path() + QStringLiteral("/rapport.csv"), "ancien");
    for (const auto reponse : {QMessageBox::No, QMessageBox::Yes}) {
        QString question;
        // Queued before the dialog is opened, because fichierAEcrire returns only once it is
        // closed; the code runs inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto *dialogue = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialogue)
                return;
            // Same reason one level deeper: accept() may open the question about replacing the
            // file and wait for its answer, so that answer has to be queued first.
            QTimer::singleShot(0, [&] {
                if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    question = boite->text();
                    boite->button(reponse)->click();
                }
            });
            dialogue->selectFile(QStringLiteral("rapport"));
            // accept() is protected in QFileDialog but public in QDialog. It is virtual, so the
            // call through the base class still runs the file dialog's own checks.
            static_cast<QDialog *>(dialogue)->accept(); // as the Save button does
            if (dialogue->isVisible())
                dialogue->reject(); // "No": the dialog stays open until cancelled
        });
        const QString chemin = toolkit::choixFichier().fichierAEcrire(nullptr, QStringLiteral("Exporter"),
                                                                      tmp.path() + QStringLiteral("/Bilan.csv"),
                                                                      QStringLiteral("Fichiers pour tableur (*.csv)"));
        QVERIFY2(question.contains(QStringLiteral("rapport.csv")), qPrintable(question));
        // "No" ends as a cancelled dialog, with an empty path; "Yes" gives the path with .csv,
        // although only "rapport" was typed.
        QCOMPARE(chemin, reponse == QMessageBox::Yes ? tmp.path() + QStringLiteral("/rapport.csv") : QString());
    }
    // Even after "Yes" the old content is there: the dialog only chooses a name, and replacing the
    // file is left to whoever saves.
    QCOMPARE(lireTout(tmp.path() + QStringLiteral("/rapport.csv")), QByteArray("ancien"));
}

// Makes a main() with a QApplication, which the windows need. The .moc is included because the
// class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TestBilan)
#include "test_bilan.moc"
