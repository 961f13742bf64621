// SPDX-License-Identifier: GPL-3.0-or-later
// The welcome screen's side of the pupils: the register (the data folder),
// registration and its refusals, and the buttons around the list.
#include "tests/outils_eleves.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>

#include <sys/stat.h>

namespace {

const QByteArray nouveauFichier("*_*\r\n1\r\nTes résultats :\r\n");
const QByteArray parametres("oui\r\n1\r\nMaju\r\n4\r\n1\r\n26\r\n");

} // namespace

class TestEleves : public QObject {
    Q_OBJECT
private slots:
    void registre();
    void registreVide();
    void inscription_data();
    void inscription();
    void refus_data();
    void refus();
    void echecInscription_data();
    void echecInscription();
    void sosies_data();
    void sosies();
    void parametresRemplaces();
    void doubleClicSurLeNom();
    void saisieDansLaListe();
    void boutonJouer();
    void autreJoueur();
};

void TestEleves::registre()
{
    Banc b([] {
        for (const char *nom : {"zoé", "Ève", ".cache", "notes.txt", "Bob", "Dossier/caché"})
            ecrireFichier(QStringLiteral("Eleves/MIRVO/") + QString::fromUtf8(nom), "*_*\r\n2\r\nTes résultats :\r\n");
        QDir().mkpath(QStringLiteral("Eleves/MIRVO/Anna")); // a folder named like a pupil
        QDir().mkpath(QStringLiteral("Eleves/MIRVO/Param"));
        QFile::link(QStringLiteral("Dossier"), QStringLiteral("Eleves/MIRVO/lien vers dossier"));
        // A pipe is no regular file: opening it to read would wait forever.
        QVERIFY(::mkfifo("Eleves/MIRVO/tube", 0644) == 0);
    });
    // Every regular file, hidden ones and extensions included, sorted as a
    // French reader expects; folders, links to folders and pipes never.
    QCOMPARE(elements(b->ComboBox1), (QStringList{".cache", "Bob", "Ève", "notes.txt", "zoé"}));
    QCOMPARE(b->ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QCOMPARE(b->eleve.nom, QStringLiteral("null"));
    QVERIFY(!b->BitBtn1->isEnabled());
    QVERIFY(b->Memo1->toPlainText().isEmpty());

    // A file with an extension is a pupil under its whole name.
    QVERIFY(choisir(b, QStringLiteral("notes.txt")));
    QCOMPARE(b->eleve.nom, QStringLiteral("notes.txt"));
    QCOMPARE(b->eleve.niveau, 2);
    QVERIFY(b->BitBtn1->isEnabled());

    // Choosing a folder's or a pipe's name loads nothing and waits on
    // nothing.
    for (const char *nom : {"Anna", "tube"}) {
        b->ComboBox1->setEditText(QString::fromLatin1(nom));
        QCOMPARE(b->eleve.nom, QString::fromLatin1(nom));
        QVERIFY(b->Memo1->toPlainText().isEmpty());
        QCOMPARE(b->windowTitle(), titrePour(QStringLiteral("notes.txt"), 2));
    }
    QVERIFY(b.boites.erreurs.isEmpty());

    // A file added by hand shows at the next listing: a registration.
    ecrireFichier(b.dossier() + QStringLiteral("/Eleves/MIRVO/Chloé"), nouveauFichier);
    inscrire(b, QStringLiteral("Adèle"));
    QCOMPARE(elements(b->ComboBox1), (QStringList{".cache", "Adèle", "Bob", "Chloé", "Ève", "notes.txt", "zoé"}));
}

void TestEleves::registreVide()
{
    // No data folder at all: it is made with its parents; the parameters
    // folder waits for the first registration.
    Banc b;
    QVERIFY(QFileInfo(b.dossier() + QStringLiteral("/Eleves/MIRVO")).isDir());
    QVERIFY(!QFileInfo::exists(b.dossier() + QStringLiteral("/Eleves/MIRVO/Param")));
    QCOMPARE(b->ComboBox1->count(), 0);
    QCOMPARE(b->ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QVERIFY(!b->BitBtn1->isEnabled());
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    QVERIFY(b->Entree->isVisible());
}

void TestEleves::inscription_data()
{
    // clang-format off
    QTest::addColumn<QString>("nom");
    QTest::addRow("simple") << QStringLiteral("Zoé");
    QTest::addRow("prénom et nom") << QStringLiteral("Jean-Éric Ñúñez");
    QTest::addRow("espaces au milieu") << QStringLiteral("Léa  Martin");
    QTest::addRow("Null") << QStringLiteral("Null");
    QTest::addRow("comme un dossier caché") << QStringLiteral(".Noé");
    QTest::addRow("249 octets") << nomDe(249);
    // clang-format on
}

void TestEleves::inscription()
{
    QFETCH(QString, nom);
    Banc b;
    inscrire(b, nom);

    // The two files, byte for byte, named exactly as typed.
    QCOMPARE(contenuDe(b.dossier() + QStringLiteral("/Eleves/MIRVO")),
             (QMap<QString, QByteArray>{{nom, nouveauFichier},
                                        {QStringLiteral("Param/"), {}},
                                        {QStringLiteral("Param/") + nom + QStringLiteral(".param"), parametres}}));
    QCOMPARE(parametres.size(), 24);
    QVERIFY(b.boites.erreurs.isEmpty());
    QVERIFY(b.boites.messages.isEmpty());

    // The new pupil is listed, shown as chosen and loaded.
    QCOMPARE(elements(b->ComboBox1), QStringList{nom});
    QCOMPARE(b->ComboBox1->currentText(), nom);
    QCOMPARE(b->Edit2->text(), QString()); // ready for the next name
    QCOMPARE(b->eleve.nom, nom);
    QCOMPARE(b->eleve.niveau, 1);
    QCOMPARE(b->Memo1->toPlainText(), QStringLiteral("Tes résultats :"));
    QCOMPARE(b->windowTitle(), titrePour(nom, 1));
    QVERIFY(b->BitBtn1->isEnabled());

    // The pupil's results are saved under the same name, again and again.
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    b->partie.points = 5;
    b->MenuItem6->trigger();
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    b->partie.points = 21;
    QVERIFY(b->close());
    QVERIFY(b.boites.erreurs.isEmpty());
    QCOMPARE(lireTout(b.fichierEleve(nom)),
             crlf({"*_*", "2", "Tes résultats :", "Niveau 1 : 5 points.", "Niveau 1 : 21 points."}));

    // And found again at the next start.
    b.redemarrer();
    QCOMPARE(elements(b->ComboBox1), QStringList{nom});
    QVERIFY(choisir(b, nom));
    QCOMPARE(b->eleve.niveau, 2);
}

void TestEleves::refus_data()
{
    // clang-format off
    QTest::addColumn<QString>("nom");
    QTest::addRow("vide") << QString();
    QTest::addRow("un espace") << QStringLiteral(" ");
    QTest::addRow("invite") << QStringLiteral("Inscrire nouveau joueur ici.");
    QTest::addRow("élève inscrit") << QStringLiteral("Zoé");
    QTest::addRow("barre") << QStringLiteral("a/b");
    QTest::addRow("remonte") << QStringLiteral("../Zoé");
    QTest::addRow("contre-barre") << QStringLiteral("a\\b");
    QTest::addRow(".") << QStringLiteral(".");
    QTest::addRow("..") << QStringLiteral("..");
    QTest::addRow("null") << QStringLiteral("null");
    QTest::addRow("tabulation") << QStringLiteral("Zoé\tB");
    QTest::addRow("250 octets") << nomDe(250);
    QTest::addRow("256 octets") << nomDe(256);
    // clang-format on
}

void TestEleves::refus()
{
    QFETCH(QString, nom);
    const QByteArray zoe = crlf({"*_*", "5", "Tes résultats :", "Niveau 5 : 9 points."});
    Banc b([&] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), zoe); });
    const auto avant = contenuDe(b.dossier());

    inscrire(b, nom);

    // Nothing is written anywhere (the parameters folder is made on every
    // click, before the name is looked at), and nothing is said.
    auto attendu = avant;
    attendu.insert(QStringLiteral("Eleves/MIRVO/Param/"), {});
    QCOMPARE(contenuDe(b.dossier()), attendu);
    QVERIFY(b.boites.erreurs.isEmpty());
    QVERIFY(b.boites.messages.isEmpty());
    QCOMPARE(elements(b->ComboBox1), QStringList{"Zoé"});
    QCOMPARE(b->ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QCOMPARE(b->eleve.nom, QStringLiteral("null"));
    QCOMPARE(b->windowTitle(), QStringLiteral("Tavelune"));
    QVERIFY(!b->BitBtn1->isEnabled());
    QCOMPARE(b->Edit2->text(), nom);
}

void TestEleves::sosies_data()
{
    // Names that would show in the list like a pupil already there, or
    // like another name: refused with a short message, nothing written.
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("message");
    QTest::addRow("é en deux caractères") << QStringLiteral("Le\u0301a") << QStringLiteral("Léa est déjà inscrit(e)");
    QTest::addRow("espace à la fin") << QStringLiteral("Léa ") << QStringLiteral("commence ou finit par un espace");
    QTest::addRow("deux espaces") << QStringLiteral("  ") << QStringLiteral("commence ou finit par un espace");
    QTest::addRow("espace sans chasse") << QStringLiteral("Léa\u200b") << QStringLiteral("caractère invisible");
}

void TestEleves::sosies()
{
    QFETCH(QString, nom);
    QFETCH(QString, message);
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/L\u00e9a"), nouveauFichier); });
    const auto avant = contenuDe(b.dossier() + QStringLiteral("/Eleves/MIRVO"));
    inscrire(b, nom);
    QCOMPARE(b.boites.messages.size(), 1);
    QVERIFY2(b.boites.messages[0].contains(message), qPrintable(b.boites.messages[0]));
    auto apres = contenuDe(b.dossier() + QStringLiteral("/Eleves/MIRVO"));
    apres.remove(QStringLiteral("Param/"));
    QCOMPARE(apres, avant);
    QCOMPARE(elements(b->ComboBox1), QStringList{"L\u00e9a"});

    // A new name typed with a combining accent is stored in NFC, and then
    // found under that form.
    inscrire(b, QStringLiteral("Zoe\u0301"));
    QCOMPARE(elements(b->ComboBox1), (QStringList{"L\u00e9a", "Zo\u00e9"}));
    QCOMPARE(b->eleve.nom, QStringLiteral("Zo\u00e9"));
    QVERIFY(QFileInfo::exists(b.fichierEleve(QStringLiteral("Zo\u00e9"))));
    QVERIFY(QFileInfo::exists(b.fichierParam(QStringLiteral("Zo\u00e9"))));
}

void TestEleves::echecInscription_data()
{
    // clang-format off
    // A folder stands where a file must be written: a failure that holds for
    // root too.
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("dossierGenant");
    QTest::addColumn<bool>("resultatsEcrits");
    QTest::addRow("un dossier porte le nom") << QStringLiteral("Param") << QString() << false;
    // Both files or neither: the results file already written is taken
    // back.
    QTest::addRow("fichier de paramètres impossible")
        << QStringLiteral("Zoé") << QStringLiteral("Eleves/MIRVO/Param/Zoé.param") << true;
    // clang-format on
}

void TestEleves::echecInscription()
{
    QFETCH(QString, nom);
    QFETCH(QString, dossierGenant);
    QFETCH(bool, resultatsEcrits);
    Banc b([&] {
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Ada"), crlf({"*_*", "7", "Tes résultats :"}));
        if (!dossierGenant.isEmpty())
            QDir().mkpath(dossierGenant);
    });
    QVERIFY(choisir(b, QStringLiteral("Ada")));
    inscrire(b, nom);

    // The error is shown and registration stops there: nothing is loaded,
    // the list is not rebuilt, and the combo still shows the pupil chosen,
    // the one "Jouer" would play.
    QCOMPARE(b.boites.erreurs.size(), 1);
    const QString fautif = resultatsEcrits ? nom + QStringLiteral(".param") : nom;
    QVERIFY2(b.boites.erreurs.first().contains(fautif), qPrintable(b.boites.erreurs.first()));
    QCOMPARE(b->ComboBox1->currentText(), QStringLiteral("Ada"));
    QCOMPARE(elements(b->ComboBox1), QStringList{"Ada"});
    QCOMPARE(b->eleve.nom, QStringLiteral("Ada"));
    QCOMPARE(b->eleve.niveau, 7);
    QCOMPARE(b->windowTitle(), titrePour(QStringLiteral("Ada"), 7));
    if (resultatsEcrits)
        QVERIFY(!QFileInfo::exists(b.fichierEleve(nom)));
    QVERIFY(QFileInfo(b.dossier() + QStringLiteral("/Eleves/MIRVO/Param")).isDir());
    QVERIFY(QDir(b.dossier() + QStringLiteral("/Eleves/MIRVO/Param")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestEleves::parametresRemplaces()
{
    // No results file but an old parameters file: registration writes the
    // defaults over it.
    Banc b([] {
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Param/Zoé.param"), "non\r\n9\r\nautre chose, plus long\r\n");
    });
    inscrire(b, QStringLiteral("Zoé"));
    QCOMPARE(lireTout(b.fichierParam(QStringLiteral("Zoé"))), parametres);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Zoé"))), nouveauFichier);
}

void TestEleves::doubleClicSurLeNom()
{
    Banc b;
    b->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&b.f()));
    QTest::mouseDClick(b->Edit2, Qt::LeftButton);
    QCOMPARE(b->Edit2->text(), QString());
    QTRY_VERIFY(b->Edit2->hasFocus());
    // Typing then registers the name typed.
    taper(b->Edit2, QStringLiteral("Noé"));
    QTest::mouseClick(b->Button5, Qt::LeftButton);
    QCOMPARE(lireTout(b.fichierEleve(QStringLiteral("Noé"))), nouveauFichier);
}

void TestEleves::saisieDansLaListe()
{
    Banc b([] {
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"),
                      crlf({"*_*", "5", "Tes résultats :", "Niveau 5 : 9 points."}));
    });
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QCOMPARE(b->Memo1->toPlainText(), QStringLiteral("Tes résultats :\nNiveau 5 : 9 points."));

    // Every change of the text makes it the current pupil, even half typed;
    // with no file of that name nothing else changes.
    b->ComboBox1->lineEdit()->clear();
    QTest::keyClicks(b->ComboBox1->lineEdit(), QStringLiteral("Mo"));
    QCOMPARE(b->eleve.nom, QStringLiteral("Mo"));
    QVERIFY(b->Memo1->toPlainText().isEmpty());
    QCOMPARE(b->eleve.niveau, 5);
    QCOMPARE(b->windowTitle(), titrePour(QStringLiteral("Zoé"), 5));
    QVERIFY(b->BitBtn1->isEnabled());

    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    QCOMPARE(b->eleve.nom, QStringLiteral("Zoé"));
    QCOMPARE(b->Memo1->toPlainText(), QStringLiteral("Tes résultats :\nNiveau 5 : 9 points."));
}

void TestEleves::boutonJouer()
{
    Banc b([] {
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"), crlf({"*_*", "2", "Tes résultats :"}));
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Ada"), crlf({"*_*", "3", "Tes résultats :"}));
    });
    // A name typed with no file: the exercise controls change, but no game
    // is prepared and the welcome screen stays.
    QVERIFY(choisir(b, QStringLiteral("Ada")));
    b->ComboBox1->setEditText(QStringLiteral("Personne"));
    b->partie.apprentissage = true;
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    QVERIFY(b->Entree->isVisible());
    QVERIFY(b.boites.messages.isEmpty());
    QVERIFY(b->Button3->isHidden());
    QVERIFY(!b->Image2->isHidden());
    QVERIFY(!b->Edit1->isHidden());
    QVERIFY(!b->partie.apprentissage);

    // A pupil with a file: a game at the pupil's level (2: type the number).
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    b->partie.apprentissage = true;
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    QVERIFY(b->Entree->isHidden());
    QVERIFY(!b->BitBtn1->isEnabled());
    QCOMPARE(b.boites.messages, QStringList{"Écris le nombre représenté."});
    QCOMPARE(b->partie.exercice, &exercice(TypeExercice::Lire));
    QVERIFY(!b->Edit1->isHidden());
    QVERIFY(!b->CommenceImg->isHidden());
    QVERIFY(!b->partie.apprentissage);
}

void TestEleves::autreJoueur()
{
    Banc b([] {
        ecrireFichier(QStringLiteral("Eleves/MIRVO/Zoé"),
                      crlf({"*_*", "4", "Tes résultats :", "Niveau 3 : 22 points."}));
    });
    QVERIFY(choisir(b, QStringLiteral("Zoé")));
    b->Entree->hide();
    b->Fini->show();
    QTest::mouseClick(b->BitBtn3, Qt::LeftButton);
    QVERIFY(b->Fini->isHidden());
    QVERIFY(b->Entree->isVisible());
    QCOMPARE(b->ComboBox1->currentText(), QStringLiteral("Zoé"));
    QCOMPARE(b->Memo1->toPlainText(), QStringLiteral("Tes résultats :\nNiveau 3 : 22 points."));
    QCOMPARE(b->eleve.nom, QStringLiteral("Zoé"));
    QCOMPARE(b->eleve.niveau, 4);
}

QTEST_MAIN(TestEleves)
#include "test_eleves.moc"
