// SPDX-License-Identifier: GPL-3.0-or-later
// "Bilan de la classe": the reading of the pupils' files and the statistics
// as plain code, the CSV and the PDF, and the window opened from the menu of
// the real main window.
#include "bilan/dessin.h"
#include "bilan/donnees.h"
#include "bilan/export.h"
#include "bilan/fenetre.h"
#include "players/fichiers.h"
#include "tests/outils_bilan.h"
#include "tests/outils_eleves.h"
#include "toolkit/choixfichier.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>

namespace {

QString dossierDeLaClasse(const QTemporaryDir &tmp) { return tmp.path() + QStringLiteral("/Eleves/MIRVO"); }

// Each file under a folder with its bytes and its date of change.
QMap<QString, QPair<QByteArray, QDateTime>> etatDuDossier(const QString &dossier)
{
    QMap<QString, QPair<QByteArray, QDateTime>> r;
    const auto contenu = contenuDe(dossier);
    for (auto it = contenu.begin(); it != contenu.end(); ++it)
        r.insert(it.key(), {it.value(), QFileInfo(dossier + QLatin1Char('/') + it.key()).lastModified()});
    return r;
}

// The "save as" dialog, answered with a path fixed by the test.
class ChoixImpose : public toolkit::ChoixFichier {
public:
    QString fichierAEcrire(QWidget *, const QString &titre, const QString &, const QString &) override
    {
        titres << titre;
        return reponse;
    }
    QString reponse;
    QStringList titres;
};

QStringList colonneDuTableau(const QTableView *tableau, int colonne)
{
    QStringList r;
    for (int i = 0; i < tableau->model()->rowCount(); ++i)
        r << tableau->model()->index(i, colonne).data().toString();
    return r;
}

} // namespace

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
};

void TestBilan::classe_data()
{
    // One row per pupil of tests/donnees/bilan, in the order of the welcome
    // screen. derniere is "level:points", empty when there is no game.
    QTest::addColumn<QString>("nom");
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
    QTest::addRow("nom qui ressemble à une formule") << "=2+3" << L << 1 << 1 << "1:7" << 7 << 0 << false << 0;
    QTest::addRow("historique vide") << "adam" << L << 1 << 0 << "" << -1 << 0 << false << 0;
    QTest::addRow("accent et espace, 21 points réussit")
        << "Léa Martin" << L << 4 << 4 << "3:21" << 25 << 3 << false << 0;
    QTest::addRow("niveau hors du tableau") << "Max" << L << 30 << 0 << "" << -1 << 0 << false << 0;
    QTest::addRow("trois parties de suite sans réussir") << "Noé" << L << 5 << 4 << "5:19" << 23 << 1 << true << 0;
    QTest::addRow("niveau illisible") << "Tom" << A << 0 << 0 << "" << -1 << 0 << false << 0;
    QTest::addRow("fichier vide") << "vide" << A << 0 << 0 << "" << -1 << 0 << false << 0;
    QTest::addRow("lignes tapées, dernière coupée, fins LF") << "Zoé" << L << 2 << 2 << "2:8" << 21 << 1 << false << 2;
}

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
    QCOMPARE(b.eleves.size(), 8);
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
    QCOMPARE(d ? QStringLiteral("%1:%2").arg(d->niveau).arg(d->points) : QString(), derniere);
    QCOMPARE(f.meilleurScore().value_or(-1), meilleur);
    QCOMPARE(f.reussies(), reussies);
    QCOMPARE(f.aBesoinDAide(), aide);
    QCOMPARE(f.lignesIgnorees, ignorees);
    QCOMPARE(f.lisible(), f.probleme.isEmpty());
    QVERIFY(f.modification.isValid());
}

void TestBilan::resumeDeLaClasse()
{
    QTemporaryDir tmp;
    QVERIFY(copierLaClasse(dossierDeLaClasse(tmp)));
    const auto avant = etatDuDossier(dossierDeLaClasse(tmp));
    const bilan::Bilan b = bilan::lireBilan(dossierDeLaClasse(tmp));

    // The same pupils in the same order as the welcome screen, which lists
    // the same folder.
    QStringList noms;
    for (const auto &f : b.eleves)
        noms << f.nom;
    Banc banc([&] { QVERIFY(copierLaClasse(QStringLiteral("Eleves/MIRVO"))); });
    QCOMPARE(noms, elements(banc->ComboBox1));
    QCOMPARE(noms, (QStringList{"=2+3", "adam", "Léa Martin", "Max", "Noé", "Tom", "vide", "Zoé"}));

    std::array<int, bilan::niveauxAffiches> parNiveau{};
    parNiveau[0] = 2; // =2+3, adam
    parNiveau[1] = 1; // Zoé
    parNiveau[3] = 1; // Léa Martin
    parNiveau[4] = 1; // Noé
    QCOMPARE(b.parNiveau, parNiveau);
    QCOMPARE(b.horsNiveaux, 1);
    QCOMPARE(b.illisibles(), 2);
    QCOMPARE(b.aAider, QStringList{QStringLiteral("Noé")});
    QCOMPARE(b.dossier, QDir(dossierDeLaClasse(tmp)).absolutePath());

    // Reading changed nothing, not even a date.
    QCOMPARE(etatDuDossier(dossierDeLaClasse(tmp)), avant);

    // A file gone between the listing and the reading keeps its row.
    const bilan::Fiche disparu = bilan::lireFiche(dossierDeLaClasse(tmp), QStringLiteral("Absent"));
    QCOMPARE(disparu.etat, bilan::EtatFiche::Illisible);
    QVERIFY(disparu.remarque().contains(QStringLiteral("disparu")));
}

void TestBilan::grosFichiers()
{
    // Several megabytes: 200,000 games, and a level line of 3 MB whose
    // quotation in the remark stays short.
    QStringList lignes{QStringLiteral("*_*"), QStringLiteral("7"), QStringLiteral("Tes résultats :")};
    for (int i = 0; i < 200000; ++i)
        lignes << QStringLiteral("Niveau %1 : %2 points.").arg(1 + i % 24).arg(i % 30);
    const bilan::Fiche longue = bilan::analyserFichier(QStringLiteral("Long"), fichiers::ecrireLignes(lignes));
    QVERIFY(fichiers::ecrireLignes(lignes).size() > 4'000'000);
    QCOMPARE(longue.parties.size(), 200000);
    QCOMPARE(longue.meilleurScore(), 29);
    QCOMPARE(longue.reussies(), 200000 / 30 * 9); // 21 to 29 in each 30

    const bilan::Fiche abimee =
        bilan::analyserFichier(QStringLiteral("X"), "*_*\r\n" + QByteArray(3'000'000, '9') + "x\r\n");
    QCOMPARE(abimee.etat, bilan::EtatFiche::Abime);
    QVERIFY2(abimee.remarque().size() < 200, qPrintable(abimee.remarque().left(300)));
}

void TestBilan::csv()
{
    QTemporaryDir tmp;
    QVERIFY(copierLaClasse(dossierDeLaClasse(tmp)));
    const QByteArray csv = bilan::contenuCsv(bilan::lireBilan(dossierDeLaClasse(tmp)));
    QCOMPARE(csv, csvDeLaClasse());

    // Only texts from the files are kept from being formulas: our numbers
    // stay numbers, even a level below zero that line 2 may hold.
    bilan::Fiche negatif;
    negatif.nom = QStringLiteral("-x");
    negatif.niveau = -2;
    bilan::Bilan classe;
    classe.eleves = {negatif};
    const QByteArray ligne = bilan::contenuCsv(classe).split('\n').value(1);
    QCOMPARE(ligne, QByteArray("'-x;-2;0;;;;0;;;\r"));
}

void TestBilan::celluleCsv_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("cellule");
    QTest::addRow("ordinaire") << "Léa Martin"
                               << "Léa Martin";
    QTest::addRow("=") << "=HYPERLINK(\"x\")"
                       << "\"'=HYPERLINK(\"\"x\"\")\"";
    QTest::addRow("+") << "+33 6"
                       << "'+33 6";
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
    QVERIFY2(pages.size() >= 3, qPrintable(texte));
    QVERIFY(pages[0].contains(QStringLiteral("Bilan de la classe")));
    QVERIFY(pages[0].contains(QStringLiteral("8 élèves, dont 2 dont le fichier ne peut pas être lu")));
    QVERIFY(pages[0].contains(b.dossier));
    QVERIFY(pages[0].contains(QStringLiteral("Noé.")));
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
    for (int i = 0; i < 120; ++i) {
        bilan::Fiche f = b.eleves[2];
        f.nom = QStringLiteral("Élève %1").arg(i, 3, 10, QLatin1Char('0'));
        grand.eleves.append(f);
    }
    bilan::enregistrerBilan(chemin, grand);
    const int n = pagesDuPdf(chemin);
    QVERIFY2(n > 1 + (128 + 4) / 5, qPrintable(QString::number(n)));
    const QString texteGrand = texteDuPdf(chemin);
    QVERIFY(texteGrand.contains(QStringLiteral("Page %1 / %1").arg(n)));
    QVERIFY(texteGrand.contains(QStringLiteral("Élève 119")));
}

void TestBilan::fenetreDepuisLeMenu()
{
    Banc b([] { QVERIFY(copierLaClasse(QStringLiteral("Eleves/MIRVO"))); });
    const auto avant = etatDuDossier(b.dossier() + QStringLiteral("/Eleves/MIRVO"));

    // A game running: the overview must leave it and its clock alone.
    QVERIFY(choisir(b, QStringLiteral("Léa Martin")));
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    b->CommenceImgClick();
    QVERIFY(b->Timer2->active());
    b->Timer2Timer();
    const int tempsEcoule = b->partie.tempsEcoule;
    const int nombrePropose = b->partie.nombrePropose;
    const QString titre = b->windowTitle();

    b->MenuItem11->trigger();
    auto *fenetre = b->findChild<bilan::FenetreBilan *>();
    QVERIFY(fenetre);
    QVERIFY(fenetre->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    QCOMPARE(b->MenuItem11->text(), QStringLiteral("Bilan de la classe…"));
    QVERIFY(b->MenuItem1->actions().contains(b->MenuItem11));
    QVERIFY(b->Timer2->active());
    QCOMPARE(b->partie.tempsEcoule, tempsEcoule);
    QCOMPARE(b->partie.nombrePropose, nombrePropose);
    QCOMPARE(b->eleve.nom, QStringLiteral("Léa Martin"));
    QCOMPARE(b->windowTitle(), titre);
    QVERIFY(!b->Entree->isVisible());
    QVERIFY(b.boites.erreurs.isEmpty());

    // The summary and the table, names in the welcome screen's order.
    QCOMPARE(fenetre->resume->text(),
             QStringLiteral("8 élèves, dont 2 dont le fichier ne peut pas être lu, 1 à un niveau hors de 1 à 24."));
    QVERIFY(fenetre->aide->text().contains(QStringLiteral(": Noé.")));
    QTableView *t = fenetre->tableau;
    QCOMPARE(colonneDuTableau(t, 0), (QStringList{"=2+3", "adam", "Léa Martin", "Max", "Noé", "Tom", "vide", "Zoé"}));
    QCOMPARE(t->model()->index(5, 7).data().toString(),
             QStringLiteral("Fichier abîmé : la deuxième ligne (« deux ») devrait donner le niveau en chiffres."));
    QCOMPARE(t->model()->index(2, 3).data().toString(), QStringLiteral("niveau 3 : 21 points"));

    // Sorting by a click on a column's header, numbers as numbers; a second
    // click reverses.
    const auto clicEntete = [t](int colonne) {
        QHeaderView *entete = t->horizontalHeader();
        QTest::mouseClick(entete->viewport(), Qt::LeftButton, {},
                          QPoint(entete->sectionViewportPosition(colonne) + 5, entete->height() / 2));
    };
    clicEntete(4); // Meilleur score
    QCOMPARE(colonneDuTableau(t, 4).mid(4), (QStringList{"7", "21", "23", "25"}));
    clicEntete(4);
    QCOMPARE(colonneDuTableau(t, 0).first(), QStringLiteral("Léa Martin"));
    clicEntete(0);
    QCOMPARE(colonneDuTableau(t, 0).first(), QStringLiteral("=2+3"));

    // A pupil's chart: bars in the colours of the levels played.
    t->selectRow(4);
    QCOMPARE(fenetre->progression->fiche().nom, QStringLiteral("Noé"));
    QVERIFY(fenetre->titreProgression->text().startsWith(QStringLiteral("Noé — niveau 5")));
    QCoreApplication::processEvents();
    const QImage image = fenetre->progression->grab().toImage();
    const auto couleurPresente = [&image](const QColor &c) {
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixelColor(x, y) == c)
                    return true;
        return false;
    };
    QVERIFY(couleurPresente(bilan::couleurDuNiveau(4)));
    QVERIFY(couleurPresente(bilan::couleurDuNiveau(5)));
    QVERIFY(!couleurPresente(bilan::couleurDuNiveau(3)));
    if (const QString dossierArtefacts = qEnvironmentVariable("TAVELUNE_ARTIFACTS"); !dossierArtefacts.isEmpty())
        fenetre->grab().save(dossierArtefacts + QStringLiteral("/bilan-fenetre-offscreen.png"));

    // Opened again from the menu: the same window, the folder read again.
    ecrireFichier(b.fichierEleve(QStringLiteral("Ambre")), "*_*\r\n3\r\nTes résultats :\r\n");
    b->MenuItem11->trigger();
    QCOMPARE(b->findChildren<bilan::FenetreBilan *>().size(), 1);
    QCOMPARE(fenetre->tableau->model()->rowCount(), 9);
    QFile::remove(b.fichierEleve(QStringLiteral("Ambre")));

    // The game went on meanwhile; nothing in the folder changed.
    QVERIFY(b->Timer2->active());
    b->Timer2Timer();
    QCOMPARE(b->partie.tempsEcoule, tempsEcoule + 1);
    QCOMPARE(etatDuDossier(b.dossier() + QStringLiteral("/Eleves/MIRVO")), avant);

    // Closed, it goes; the main window stays.
    fenetre->close();
    QTRY_VERIFY(!b->findChild<bilan::FenetreBilan *>());
    QVERIFY(b->isVisible());
}

void TestBilan::exportsDeLaFenetre()
{
    Banc b([] { QVERIFY(copierLaClasse(QStringLiteral("Eleves/MIRVO"))); });
    const auto avant = etatDuDossier(b.dossier() + QStringLiteral("/Eleves/MIRVO"));
    ChoixImpose choix;
    toolkit::installerChoixFichier(&choix);
    b->MenuItem11->trigger();
    auto *fenetre = b->findChild<bilan::FenetreBilan *>();
    QVERIFY(fenetre);

    // The CSV, to a name given without its extension.
    choix.reponse = b.dossier() + QStringLiteral("/classe");
    QTest::mouseClick(fenetre->boutonCsv, Qt::LeftButton);
    QCOMPARE(choix.titres.last(), QStringLiteral("Exporter le bilan pour un tableur"));
    QCOMPARE(lireTout(choix.reponse + QStringLiteral(".csv")), csvDeLaClasse());
    QVERIFY(fenetre->etatExport->text().contains(QStringLiteral("classe.csv")));

    // The PDF.
    choix.reponse = b.dossier() + QStringLiteral("/classe.PDF");
    QTest::mouseClick(fenetre->boutonPdf, Qt::LeftButton);
    QCOMPARE(pagesDuPdf(choix.reponse), 3);
    QVERIFY(texteDuPdf(choix.reponse).contains(QStringLiteral("Léa Martin")));

    // Cancelled: nothing written, nothing said.
    choix.reponse.clear();
    QTest::mouseClick(fenetre->boutonCsv, Qt::LeftButton);
    QVERIFY(b.boites.erreurs.isEmpty());

    // A folder that does not exist: a French error, no file.
    choix.reponse = b.dossier() + QStringLiteral("/absent/classe.csv");
    QTest::mouseClick(fenetre->boutonCsv, Qt::LeftButton);
    QCOMPARE(b.boites.erreurs.size(), 1);
    QVERIFY2(b.boites.erreurs.first().startsWith(QStringLiteral("Impossible d'enregistrer le fichier")),
             qPrintable(b.boites.erreurs.first()));
    QVERIFY(!QFile::exists(choix.reponse));

    toolkit::installerChoixFichier(nullptr);
    QCOMPARE(etatDuDossier(b.dossier() + QStringLiteral("/Eleves/MIRVO")), avant);
}

QTEST_MAIN(TestBilan)
#include "test_bilan.moc"
