// SPDX-License-Identifier: GPL-3.0-or-later
// The errors in the class overview, counted from fixture journals: the last
// games only, a wrong answer's errors each once, "La réponse" not counted
// again, a line cut short left aside; shown in the window, the PDF and the
// CSV, whose class table stays as it was.
#include "rules/bilan/erreursfrequentes.h"
#include "rules/bilan/tableau.h"
#include "system/classe.h"
#include "tests/fixture.h"
#include "tests/outils_bilan.h"
#include "tests/outils_eleves.h"
#include "window/bilan/export.h"
#include "window/bilan/fenetre.h"

#include <QLabel>
#include <QTableView>

namespace {

// The labels as they stand in the journal's error column. The expected lists below put equal
// counts in alphabetical order of these labels, so rewording one can change the order the tests
// must expect.
const QString inversees = QStringLiteral("les dizaines et les unités inversées");
const QString zeroDizaines = QStringLiteral("le zéro des dizaines oublié");
const QString zeroUnites = QStringLiteral("le zéro des unités oublié");
const QString hautPourUn = QStringLiteral("la boule du haut comptée pour 1 aux unités");
const QString bouleDeTrop = QStringLiteral("une boule de trop aux dizaines");

// A journal line as the README gives the format, game `partie` (1 to 9).
QByteArray ligne(int partie, int nombre, const char *resultat, const QStringList &erreurs = {})
{
    // The digit goes in right after a literal 0, so a `partie` of 10 or more would give a day of
    // three digits and a stamp that is no date.
    const QString debut = QStringLiteral("2026-12-0%1T10:00:00+01:00").arg(partie);
    // `%1` fills both the date and the game column, so lines built with the same `partie` belong
    // to one game. The four texts go through a single `arg` call, which leaves a percent sign
    // inside one of them untouched. Several errors of one answer share one column, joined by a
    // comma and a space.
    return QStringLiteral("%1\t%1\t11\tplacer\t%2\t0\t0/0 0/0 0/0\t3\tnon\t%3\t%4\r\n")
        .arg(debut, QString::number(nombre), erreurs.join(QStringLiteral(", ")), QString::fromLatin1(resultat))
        .toUtf8();
}

QString dossierClasse(const QTemporaryDir &tmp) { return tmp.path() + QStringLiteral("/Eleves/MIRVO"); }

// Three cases in one class: Ana has a long journal with its header line, =Bob a short one that
// starts straight with an answer, and Zoé none at all. The counts expected in the tests below come
// from these lines, so a line added here changes several of them.
void preparerClasse(const QString &dossier)
{
    // The equals sign in =Bob is there for the CSV test, as a spreadsheet would take a cell that
    // starts with it for a formula.
    for (const char *nom : {"Ana", "=Bob", "Zoé"})
        ecrireFichier(dossier + QLatin1Char('/') + QString::fromUtf8(nom), "*_*\r\n11\r\nTes résultats :\r\n");
    // Ana: six games; the oldest is beyond the five looked at.
    ecrireFichier(dossier + QStringLiteral("/Param/Ana.journal"),
                  "date\tpartie\tniveau\texercice\tnombre\treponse\tboules\ttemps\taide\terreurs\tresultat\r\n"
                      + ligne(1, 47, "faux", {zeroDizaines}) + ligne(1, 47, "faux", {zeroDizaines})
                      + ligne(2, 47, "faux", {inversees}) + ligne(2, 47, "juste") + ligne(2, 70, "faux", {zeroUnites})
                      + ligne(2, 70, "montrée", {zeroUnites}) + ligne(3, 47, "faux", {inversees})
                      + ligne(4, 8, "faux", {hautPourUn, bouleDeTrop}) + ligne(5, 3, "juste") + ligne(6, 5, "juste")
                      + ligne(6, 9, "faux", {zeroDizaines}).left(40));
    // The same mistake on 407 twice in one game: both wrong answers count, so the error and the
    // number each reach 2.
    ecrireFichier(dossier + QStringLiteral("/Param/=Bob.journal"), ligne(1, 407, "faux", {zeroDizaines})
                                                                       + ligne(1, 407, "faux", {zeroDizaines})
                                                                       + ligne(1, 70, "faux", {zeroUnites}));
}

// Builds an expected list in the order given; that order is part of what the tests compare.
QList<bilan::Compte> comptes(const QList<std::pair<QString, int>> &paires)
{
    QList<bilan::Compte> r;
    for (const auto &[quoi, fois] : paires)
        r.append({quoi, fois});
    return r;
}

} // namespace

class TestErreurs : public QObject {
    Q_OBJECT
private slots:
    void comptes();
    void csv();
    void fenetreEtPdf();
    void autreEnDernier();
    void partiesDesJournaux();
    void ficheDesParents();
};

void TestErreurs::comptes()
{
    QTemporaryDir tmp;
    preparerClasse(dossierClasse(tmp));
    // The names are passed in by hand, Zoé among them, to show that a pupil without a journal is
    // left out of the result and causes no failure.
    const bilan::ErreursClasse e =
        bilan::lireErreurs(dossierClasse(tmp), {QStringLiteral("Ana"), QStringLiteral("=Bob"), QStringLiteral("Zoé")});
    QCOMPARE(e.eleves.size(), 2); // Zoé has no journal
    const bilan::ErreursEleve *ana = e.de(QStringLiteral("Ana"));
    QVERIFY(ana);
    // Games 2 to 6. Game 6 still counts through its complete line on 5, though its last line stops
    // inside the second column.
    QCOMPARE(ana->parties, 5);
    // Game 2 gives the reversal once and the forgotten zero once, its "montrée" line on 70 adding
    // nothing; game 3 gives the second reversal, and the one answer of game 4 gives two different
    // errors. The forgotten tens zero is absent, since it occurs only in game 1 and in the cut
    // line.
    QCOMPARE(ana->erreurs, ::comptes({{inversees, 2}, {hautPourUn, 1}, {zeroUnites, 1}, {bouleDeTrop, 1}}));
    // Equal counts go by the number's value, 8 before 70, where a comparison as text would put 70
    // first.
    QCOMPARE(ana->manques, ::comptes({{QStringLiteral("47"), 2}, {QStringLiteral("8"), 1}, {QStringLiteral("70"), 1}}));
    // The sums over both pupils: the forgotten units zero is 1 from Ana and 1 from =Bob, which
    // lifts it among the errors seen twice.
    QCOMPARE(e.erreurs,
             ::comptes({{zeroDizaines, 2}, {zeroUnites, 2}, {inversees, 2}, {hautPourUn, 1}, {bouleDeTrop, 1}}));
    QCOMPARE(e.manques, ::comptes({{QStringLiteral("47"), 2},
                                   {QStringLiteral("70"), 2},
                                   {QStringLiteral("407"), 2},
                                   {QStringLiteral("8"), 1}}));
    // The text stops at three errors: the extra bead, fourth in Ana's list, is left out.
    QCOMPARE(bilan::texteEleve(e, QStringLiteral("Ana")), inversees + QStringLiteral(" (2), ") + hautPourUn
                                                              + QStringLiteral(" (1), ") + zeroUnites
                                                              + QStringLiteral(" (1)"));
    QCOMPARE(bilan::texteEleve(e, QStringLiteral("Zoé")), QString());
}

void TestErreurs::csv()
{
    QTemporaryDir tmp;
    preparerClasse(dossierClasse(tmp));
    const bilan::Bilan b = bilan::lireBilan(dossierClasse(tmp));
    const QByteArray csv = bilan::contenuCsv(b);
    // The class table as without journals, then the errors.
    bilan::Bilan sansJournaux = b;
    // Clearing only the errors leaves the same pupils and results, so the two exports can differ
    // only by what the errors add.
    sansJournaux.erreurs = {};
    const QByteArray table = bilan::contenuCsv(sansJournaux);
    QVERIFY(csv.startsWith(table));
    QByteArray parEleve;
    // Walks the pupils in the overview's own order, so the expected rows follow it without the
    // test fixing how names are sorted.
    for (const bilan::Fiche &f : b.eleves) {
        if (f.nom == u"Ana")
            parEleve += "Ana;" + inversees.toUtf8() + ";2\r\nAna;" + hautPourUn.toUtf8() + ";1\r\nAna;"
                        + zeroUnites.toUtf8() + ";1\r\n";
        // The apostrophe before the name makes a spreadsheet read the cell as text.
        if (f.nom == u"=Bob")
            parEleve += "'=Bob;" + zeroDizaines.toUtf8() + ";2\r\n'=Bob;" + zeroUnites.toUtf8() + ";1\r\n";
    }
    // Compares everything after the class table to the byte, blank lines and row ends included.
    // The class list has all five errors, where a pupil's rows stop at three.
    QCOMPARE(csv.mid(table.size()), "\r\nErreurs fréquentes (5 dernières parties);Erreur;Fois\r\n" + parEleve
                                        + "\r\nErreurs les plus fréquentes de la classe;Fois\r\n"
                                        + zeroDizaines.toUtf8() + ";2\r\n" + zeroUnites.toUtf8() + ";2\r\n"
                                        + inversees.toUtf8() + ";2\r\n" + hautPourUn.toUtf8() + ";1\r\n"
                                        + bouleDeTrop.toUtf8()
                                        + ";1\r\n\r\nNombres les plus souvent manqués;Fois\r\n"
                                          "47;2\r\n70;2\r\n407;2\r\n8;1\r\n");
}

void TestErreurs::fenetreEtPdf()
{
    QTemporaryDir tmp;
    preparerClasse(dossierClasse(tmp));
    bilan::FenetreBilan fenetre(dossierClasse(tmp));
    fenetre.show();
    // The folder is read while the event loop runs, so the labels and the rows are checked only
    // once the reading is over.
    QTRY_VERIFY(!fenetre.enLecture());
    QVERIFY(fenetre.erreursClasse->isVisible());
    QVERIFY(fenetre.erreursClasse->text().contains(zeroDizaines + QStringLiteral(" (2)")));
    QVERIFY(fenetre.erreursClasse->text().contains(QStringLiteral("47 (2), 70 (2), 407 (2), 8 (1)")));
    for (int r = 0; r < fenetre.tableau->model()->rowCount(); ++r) {
        fenetre.tableau->selectRow(r);
        const QString nom = fenetre.tableau->model()->index(r, 0).data().toString();
        if (nom == u"Ana")
            QCOMPARE(fenetre.erreursEleve->text(),
                     QStringLiteral("Erreurs fréquentes\u00A0: ") + bilan::texteEleve(fenetre.donnees().erreurs, nom));
        // The label is hidden for Zoé and must come back for the others, whatever order the rows
        // are in.
        QCOMPARE(fenetre.erreursEleve->isVisible(), nom != u"Zoé");
    }

    const QString chemin = tmp.path() + QStringLiteral("/bilan.pdf");
    bilan::enregistrerBilan(chemin, fenetre.donnees());
    // `simplified` turns line breaks and no-break spaces into single plain spaces, so a sentence
    // wrapped on the page still matches, and the expected texts below use an ordinary space before
    // the colon.
    const QString texte = texteDuPdf(chemin).simplified();
    QVERIFY2(texte.contains(QStringLiteral("Erreurs les plus fréquentes (5 dernières parties de chaque élève) : ")
                            + zeroDizaines),
             qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral("Erreurs fréquentes : ") + inversees + QStringLiteral(" (2)")),
             qPrintable(texte));
}

void TestErreurs::autreEnDernier()
{
    // An error with no name says nothing of what to work on: after every
    // named one, however often it came.
    const QList<journal::Ligne> lignes =
        journal::lire(ligne(1, 5, "faux", {QStringLiteral("autre")}) + ligne(1, 6, "faux", {QStringLiteral("autre")})
                      + ligne(2, 7, "faux", {QStringLiteral("autre")}) + ligne(2, 70, "faux", {zeroUnites}));
    const bilan::ErreursClasse classe = bilan::compterClasse({bilan::compterEleve(QStringLiteral("Ana"), lignes)});
    // One forgotten zero comes before three "autre", against the order by count.
    QCOMPARE(classe.erreurs, ::comptes({{zeroUnites, 1}, {QStringLiteral("autre"), 3}}));
    QCOMPARE(classe.eleves[0].erreurs, classe.erreurs);
}

void TestErreurs::partiesDesJournaux()
{
    // Games of 0 points are in the journal, not in the results file: the
    // overview counts the journal's, and the files stay as they were.
    QTemporaryDir tmp;
    preparerClasse(dossierClasse(tmp));
    // Must come after `preparerClasse`, whose file for =Bob has no result; this one replaces it
    // and leaves his journal alone.
    ecrireFichier(dossierClasse(tmp) + QStringLiteral("/=Bob"),
                  "*_*\r\n11\r\nTes résultats :\r\nNiveau 11 : 4 points.\r\nNiveau 11 : 2 points.\r\n");
    const QMap<QString, QByteArray> avant = contenuDe(dossierClasse(tmp));
    const bilan::Bilan b = bilan::lireBilan(dossierClasse(tmp));
    QMap<QString, QString> parties;
    for (const bilan::Fiche &f : b.eleves)
        parties.insert(f.nom, bilan::colonnes[2].texte(f));
    // Ana: six games in her journal; Bob: two in his file, one in his
    // journal; Zoé: no journal, no game.
    QCOMPARE(parties, (QMap<QString, QString>{{"Ana", "6"}, {"=Bob", "2"}, {"Zoé", "0"}}));
    // Ties the index 2 used above to its title, so a column inserted before it is noticed.
    QCOMPARE(bilan::colonnes[2].titre.toString(), QStringLiteral("Parties"));
    QCOMPARE(contenuDe(dossierClasse(tmp)), avant);
}

void TestErreurs::ficheDesParents()
{
    // The one-pupil page names the pupil with the elision, and gives the
    // errors and the numbers to work on.
    QTemporaryDir tmp;
    preparerClasse(dossierClasse(tmp));
    const QString chemin = tmp.path() + QStringLiteral("/fiche.pdf");
    bilan::enregistrerFiche(chemin, bilan::lireFiche(dossierClasse(tmp), QStringLiteral("Ana")), dossierClasse(tmp));
    const QString texte = texteDuPdf(chemin).simplified();
    for (const QString &attendu :
         {QStringLiteral("Fiche d'Ana"), QStringLiteral("Erreurs fréquentes (5 dernières parties)"),
          QStringLiteral("• ") + inversees + QStringLiteral(" (2)"),
          QStringLiteral("Nombres les plus manqués : 47 (2), 8 (1), 70 (1).")})
        QVERIFY2(texte.contains(attendu), qPrintable(attendu + QStringLiteral("\n") + texte));
    // 407 is missed only in =Bob's journal, and Ana's 47 does not contain it, so finding it would
    // mean another pupil's numbers had reached her page.
    QVERIFY(!texte.contains(QStringLiteral("407"))); // Bob's
    // The three cases of the title: a consonant keeps "de", while an accented capital vowel and an
    // H take the elision.
    QCOMPARE(bilan::ficheDe(QStringLiteral("Léo")), QStringLiteral("Fiche de Léo"));
    QCOMPARE(bilan::ficheDe(QStringLiteral("Élise")), QStringLiteral("Fiche d'Élise"));
    QCOMPARE(bilan::ficheDe(QStringLiteral("Hugo")), QStringLiteral("Fiche d'Hugo"));
}

QTEST_MAIN(TestErreurs)
#include "test_erreurs.moc"
