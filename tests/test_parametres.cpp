// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's pace and voice with no window: the parameters file read and
// written, the pace said on the results line and read back, the end of a
// game at each pace, and the school's settings file.
#include "rules/bilan/donnees.h"
#include "rules/bilan/tableau.h"
#include "rules/exercises/finpartie.h"
#include "rules/exercises/niveaux.h"
#include "rules/players/etablissement.h"
#include "rules/players/fichierresultats.h"
#include "rules/players/parametres.h"
#include "system/classe.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a new pupil's parameters file holds.
const QByteArray six("oui\r\n1\r\nMaju\r\n4\r\n1\r\n26\r\n");

using Options = std::optional<Rythme>;

} // namespace

// QTest columns and QFETCH carry their values through Qt's metatype system, so both types are
// declared to it here, at global scope as the macro requires and ahead of their first use in a
// table.
Q_DECLARE_METATYPE(Options)
Q_DECLARE_METATYPE(Rythme)

class TestParametres : public QObject {
    Q_OBJECT
private slots:
    void lecture_data();
    void lecture();
    void ecriture_data();
    void ecriture();
    void ligneDeResultats_data();
    void ligneDeResultats();
    void finDePartie_data();
    void finDePartie();
    void etablissement_data();
    void etablissement();
    void dossierDeLaClasse_data();
    void dossierDeLaClasse();
    void bilanDeLaClasse();
};

// Each row gives the raw bytes of a parameters file and what must come out of them. The values
// streamed into a row must follow the order and the types of the columns. An empty pace means that
// the file chooses none, which is not the same as Rythme::Normal.
void TestParametres::lecture_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<Options>("rythme");
    QTest::addColumn<bool>("voix");
    QTest::addColumn<int>("avertissements");
    const Options aucun;
    // No bytes at all is a valid input: no pace chosen, the voice on, and no warning.
    QTest::addRow("fichier absent ou vide") << QByteArray() << aucun << true << 0;
    QTest::addRow("six lignes d'une inscription") << six << aucun << true << 0;
    QTest::addRow("plus lent") << six + "rythme=1.5\r\n" << Options(Rythme::PlusLent) << true << 0;
    // A decimal comma is read like the point, but the writer puts out the point alone, so a file
    // written with "1,5" comes back as "1.5".
    QTest::addRow("virgule décimale") << six + "rythme=1,5\r\n" << Options(Rythme::PlusLent) << true << 0;
    QTest::addRow("beaucoup plus lent, voix coupée") << six + "rythme=2\r\nvoix=non\r\n"
                                                     << Options(Rythme::BeaucoupPlusLent) << false << 0;
    // Spaces around the key and the value, a capital letter and a last line with no line end must
    // not hide a setting.
    QTest::addRow("sans chronomètre, fins LF, espaces")
        << QByteArray("oui\n1\nMaju\n4\n1\n26\n rythme = Sans \nvoix= oui") << Options(Rythme::SansChronometre) << true
        << 0;
    // A written "normal" comes back as a choice, not as an empty pace.
    QTest::addRow("normal écrit") << six + "rythme=normal\r\n" << Options(Rythme::Normal) << true << 0;
    QTest::addRow("la dernière ligne l'emporte") << six + "rythme=2\r\nrythme=sans\r\n"
                                                 << Options(Rythme::SansChronometre) << true << 0;
    // The six fixed lines are never read as settings.
    QTest::addRow("réglage parmi les six lignes") << QByteArray("rythme=2\r\nvoix=non\r\n") << aucun << true << 0;
    // A value not understood leaves the setting at its default and adds one warning: here one for
    // the pace and one for the voice.
    QTest::addRow("valeurs inconnues") << six + "rythme=3\r\nvoix=peut-être\r\n" << aucun << true << 2;
    // The unknown key and the line with no equals sign give one warning each and the blank line
    // gives none, hence 2. Reading goes on after them, so the voice is still cut.
    QTest::addRow("clé inconnue et ligne sans =") << six + "couleur=bleu\r\nn'importe quoi\r\n\r\nvoix=non\r\n"
                                                  << aucun << false << 2;
    // Invalid bytes spoil their own line only: the first is a pace with an unreadable value, the
    // second a line with no setting, so two warnings.
    QTest::addRow("octets hors UTF-8") << six + "rythme=\xff\xfe\r\n\x80\r\n" << aucun << true << 2;
}

void TestParametres::lecture()
{
    QFETCH(QByteArray, contenu);
    QFETCH(Options, rythme);
    QFETCH(bool, voix);
    QFETCH(int, avertissements);
    const parametrage::Lecture lu = parametrage::lire(contenu);
    // The optional itself is compared, so a missing pace read as Rythme::Normal would fail here.
    QCOMPARE(lu.reglages.rythme, rythme);
    QCOMPARE(lu.reglages.voix, voix);
    // Only the number of warnings is checked; their wording may change without touching the table.
    QCOMPARE(lu.avertissements.size(), avertissements);
}

// Each row gives the bytes already in the file, the settings to save and the exact bytes expected,
// line ends included.
void TestParametres::ecriture_data()
{
    QTest::addColumn<QByteArray>("ancien");
    QTest::addColumn<Options>("rythme");
    QTest::addColumn<bool>("voix");
    QTest::addColumn<QByteArray>("ecrit");
    const Options aucun;
    // Settings at their default are not written, so the file stays the same as that of a new
    // pupil.
    QTest::addRow("par défaut: les six lignes seules") << six << aucun << true << six;
    // A pace chosen as normal is written out, since leaving the line away would read back as no
    // choice.
    QTest::addRow("normal choisi") << six << Options(Rythme::Normal) << true << six + "rythme=normal\r\n";
    QTest::addRow("× 1,5") << six << Options(Rythme::PlusLent) << true << six + "rythme=1.5\r\n";
    QTest::addRow("× 2 et voix coupée") << six << Options(Rythme::BeaucoupPlusLent) << false
                                        << six + "rythme=2\r\nvoix=non\r\n";
    QTest::addRow("sans chronomètre") << six << Options(Rythme::SansChronometre) << true << six + "rythme=sans\r\n";
    // Going back to the defaults removes the old setting lines; if they stayed, the next reading
    // would bring the old pace and the cut voice back.
    QTest::addRow("réglages remplacés, retour au défaut") << six + "rythme=2\r\nvoix=non\r\n" << aucun << true << six;
    // The first six lines stay as they were, whatever they hold; the lines
    // not understood are kept for whoever wrote them.
    QTest::addRow("six lignes d'un autre programme, fins LF")
        << QByteArray("non\n7\nAutre\n\xff\n0\n99\ncouleur=bleu\nrythme=2\n") << Options(Rythme::SansChronometre)
        << false << QByteArray("non\r\n7\r\nAutre\r\n\xff\r\n0\r\n99\r\ncouleur=bleu\r\nrythme=sans\r\nvoix=non\r\n");
    // With nothing to keep, the six lines of a new pupil are put in first, so that the setting
    // lands after them, where the reader looks for it.
    QTest::addRow("fichier absent") << QByteArray() << Options(Rythme::PlusLent) << true << six + "rythme=1.5\r\n";
    // Two lines are completed to six before the voice is added. Appended directly it would be the
    // third line, among those never read as settings.
    QTest::addRow("fichier trop court") << QByteArray("oui\r\n1\r\n") << aucun << false << six + "voix=non\r\n";
}

void TestParametres::ecriture()
{
    QFETCH(QByteArray, ancien);
    QFETCH(Options, rythme);
    QFETCH(bool, voix);
    QFETCH(QByteArray, ecrit);
    const parametrage::Reglages reglages{rythme, voix};
    QCOMPARE(parametrage::ecrire(ancien, reglages), ecrit);
    // Read back to the same settings, and written again to the same bytes.
    QCOMPARE(parametrage::lire(ecrit).reglages, reglages);
    // Saving twice must not pile up lines: the old settings are replaced, not added to, and the
    // unknown lines are kept once.
    QCOMPARE(parametrage::ecrire(ecrit, reglages), ecrit);
}

// A refused line is marked by level -1; its points and pace are then mere fillers that are not
// compared.
void TestParametres::ligneDeResultats_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<int>("niveau"); // -1: no game
    QTest::addColumn<int>("points");
    QTest::addColumn<Rythme>("rythme");
    // A game at the normal pace carries no parenthesis, so a line with none is read as normal.
    QTest::addRow("normal, comme avant") << "Niveau 3 : 12 points." << 3 << 12 << Rythme::Normal;
    QTest::addRow("× 1,5") << "Niveau 3 : 12 points (rythme × 1,5)." << 3 << 12 << Rythme::PlusLent;
    QTest::addRow("× 2") << "Niveau 3 : 12 points (rythme × 2)." << 3 << 12 << Rythme::BeaucoupPlusLent;
    QTest::addRow("sans chronomètre") << "Niveau 3 : 12 points (sans chronomètre)." << 3 << 12
                                      << Rythme::SansChronometre;
    // An unknown pace makes the whole line refused. Falling back to the normal pace would credit
    // the pupil with a game played under other conditions.
    QTest::addRow("rythme inconnu") << "Niveau 3 : 12 points (rythme × 3)." << -1 << 0 << Rythme::Normal;
    QTest::addRow("parenthèse vide") << "Niveau 3 : 12 points ()." << -1 << 0 << Rythme::Normal;
    // The full stop closes the line, after the parenthesis and not before it.
    QTest::addRow("point avant la parenthèse") << "Niveau 3 : 12 points. (rythme × 2)" << -1 << 0 << Rythme::Normal;
    QTest::addRow("sans point final") << "Niveau 3 : 12 points (rythme × 2)" << -1 << 0 << Rythme::Normal;
    QTest::addRow("x au lieu de ×") << "Niveau 3 : 12 points (rythme x 2)." << -1 << 0 << Rythme::Normal;
}

void TestParametres::ligneDeResultats()
{
    QFETCH(QString, ligne);
    QFETCH(int, niveau);
    QFETCH(int, points);
    QFETCH(Rythme, rythme);
    const auto lu = resultats::lireLigne(ligne);
    QCOMPARE(lu.has_value(), niveau >= 0);
    // A refused line ends the test here: there is no value to look into and nothing to write back.
    if (!lu)
        return;
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    QCOMPARE(*lu, (resultats::LigneResultats{niveau, points, rythme}));
    // The text written must be the very text read, so the reader and the writer have to change
    // together.
    QCOMPARE(resultats::ecrireLigne(niveau, points, rythme), ligne);
}

void TestParametres::finDePartie_data()
{
    QTest::addColumn<Rythme>("rythme");
    QTest::addColumn<int>("tick");          // of level 1 (1137 ms) at this pace
    QTest::addColumn<int>("niveauSuivant"); // after 21 points at level 3
    QTest::addRow("normal") << Rythme::Normal << 1137 << 4;
    // 1137 × 1.5 = 1705.5, rounded up to 1706 whole milliseconds.
    QTest::addRow("× 1,5") << Rythme::PlusLent << 1706 << 4;
    QTest::addRow("× 2") << Rythme::BeaucoupPlusLent << 2274 << 4;
    // No clock gives a tick of 0, and the game does not raise the level: 21 points pass from level
    // 3 to 4 at the other paces, but here the pupil stays at 3.
    QTest::addRow("sans chronomètre") << Rythme::SansChronometre << 0 << 3;
}

void TestParametres::finDePartie()
{
    QFETCH(Rythme, rythme);
    QFETCH(int, tick);
    QFETCH(int, niveauSuivant);
    QCOMPARE(tickAuRythme(ligneDuNiveau(1).tick, rythme), tick);
    const ResultatPartie r = resultatDePartie(QStringLiteral("Zoé"), 3, seuilDePassage + 1, rythme);
    QCOMPARE(r.niveauSuivant, niveauSuivant);
    QCOMPARE(r.rythme, rythme);
    // The threshold itself is not enough: 20 points leave the pupil at level 3 at each pace, and
    // 21 are needed to move up.
    QCOMPARE(resultatDePartie(QStringLiteral("Zoé"), 3, seuilDePassage, rythme).niveauSuivant, 3);
}

void TestParametres::etablissement_data()
{
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<Options>("rythme");
    QTest::addColumn<bool>("niveaux");
    QTest::addColumn<bool>("parametres");
    QTest::addColumn<bool>("bilan");
    QTest::addColumn<int>("avertissements");
    const Options aucun;
    QTest::addRow("vide") << QByteArray() << "" << aucun << false << false << false << 0;
    // The keys stand with no section header, which QSettings reads as the General group; a later
    // row writes that header out and is read the same way.
    QTest::addRow("tout") << QByteArray("dossier=/srv/classe\nrythme=2\nverrouiller=niveaux, parametres, bilan\n")
                          << "/srv/classe" << Options(Rythme::BeaucoupPlusLent) << true << true << true << 0;
    QTest::addRow("un verrou, accent") << QByteArray("verrouiller=paramètres\n") << "" << aucun << false << true
                                       << false << 0;
    // QSettings splits a value at its commas but not at its spaces, so the names must also be
    // separated when they arrive as a single string.
    QTest::addRow("séparés par des espaces")
        << QByteArray("[General]\nverrouiller=bilan niveaux\n") << "" << aucun << true << false << true << 0;
    // One warning for the unknown pace and one for the unknown lock; the valid lock beside it
    // still holds.
    QTest::addRow("inconnus ignorés") << QByteArray("rythme=vite\nverrouiller=niveaux,tout\n") << "" << aucun << true
                                      << false << false << 2;
}

void TestParametres::etablissement()
{
    QFETCH(QByteArray, fichier);
    QFETCH(QString, dossier);
    QFETCH(Options, rythme);
    QFETCH(bool, niveaux);
    QFETCH(bool, parametres);
    QFETCH(bool, bilan);
    QFETCH(int, avertissements);
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("tavelune.conf"));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(fichier);
    // Closed before QSettings opens the same path, so that the bytes are on the disk and not in
    // the buffer.
    f.close();
    QSettings reglages(chemin, QSettings::IniFormat);
    const Etablissement e = lireEtablissement(reglages);
    QCOMPARE(e.dossier, dossier);
    QCOMPARE(e.rythme, rythme);
    QCOMPARE(e.verrous, (Verrous{niveaux, parametres, bilan}));
    QCOMPARE(e.avertissements.size(), avertissements);
    // --dossier comes before the school's folder, which comes before the
    // program's own.
    // A folder in the system's own separators, as a path the teacher types.
    QCOMPARE(dossierDesEleves(QStringLiteral("/tmp/ailleurs"), e),
             QDir::toNativeSeparators(QStringLiteral("/tmp/ailleurs/")));
    // Doubled separators and "." are cleaned away, and the result ends with exactly one separator.
    QCOMPARE(dossierDesEleves(QStringLiteral("/tmp//ailleurs/./"), e),
             QDir::toNativeSeparators(QStringLiteral("/tmp/ailleurs/")));
    // The school's folder is taken as it stands, with only a separator added: "/srv/classe" gives
    // "/srv/classe/". The Eleves/MIRVO part belongs to the default folder.
    QCOMPARE(
        dossierDesEleves(QString(), e),
        QDir::toNativeSeparators(dossier.isEmpty() ? QStringLiteral("./Eleves/MIRVO/") : dossier + QLatin1Char('/')));
}

void TestParametres::dossierDeLaClasse_data()
{
    // What is around the program when neither --dossier nor the school
    // names a folder, and where the class is then.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("classePersonnelle");
    QTest::addColumn<bool>("classeCourante");
    QTest::addColumn<bool>("courantDuProgramme");
    QTest::addColumn<QString>("attendu");
    const QString courant = QStringLiteral("./Eleves/MIRVO/");
    const QString personnel = QStringLiteral("/maison/Tavelune/Eleves/MIRVO/");
    QTest::addRow("un dossier vide") << "" << false << false << false << courant;
    QTest::addRow("la classe du menu") << "" << true << false << false << personnel;
    // A class in the current folder comes before the personal one, even when both exist.
    QTest::addRow("une autre classe ici") << "" << true << true << false << courant;
    // The variable wins over the rest of the surroundings. Unlike --dossier, it names the parent
    // folder, and Eleves/MIRVO is added to it.
    QTest::addRow("TAVELUNE_DOSSIER d'abord") << "/partage" << true << false << true << "/partage/Eleves/MIRVO/";
    // Started by a shortcut in the program's own folder: never a class
    // there, unless one is there already (a program kept on a USB key with
    // its class).
    QTest::addRow("dossier du programme, première fois") << "" << false << false << true << personnel;
    QTest::addRow("dossier du programme, avec la classe") << "" << true << false << true << personnel;
    QTest::addRow("dossier du programme qui a sa classe") << "" << true << true << true << courant;
}

void TestParametres::dossierDeLaClasse()
{
    QFETCH(QString, variable);
    QFETCH(bool, classePersonnelle);
    QFETCH(bool, classeCourante);
    QFETCH(bool, courantDuProgramme);
    QFETCH(QString, attendu);
    // The surroundings are handed over as plain values, so the result depends neither on the real
    // environment nor on real folders. The personal folder given here must match the start of the
    // personal path in the table.
    const Alentours alentours{variable, QStringLiteral("/maison/Tavelune"), classePersonnelle, classeCourante,
                              courantDuProgramme};
    QCOMPARE(dossierDesEleves(QString(), Etablissement{}, alentours), QDir::toNativeSeparators(attendu));
    // The folder of --dossier wins in each row, whatever the variable and the classes found say.
    QCOMPARE(dossierDesEleves(QStringLiteral("/ici"), Etablissement{}, alentours),
             QDir::toNativeSeparators(QStringLiteral("/ici/")));
}

void TestParametres::bilanDeLaClasse()
{
    // The overview reads the pace on the results lines (an untimed game is
    // never passed) and each pupil's own pace in a column.
    QTemporaryDir tmp;
    // QFile does not create folders, so Param must exist before the parameters files are written
    // into it.
    QDir().mkpath(tmp.filePath(QStringLiteral("Param")));
    const auto ecrire = [&](const QString &nom, const QByteArray &contenu) {
        QFile f(tmp.filePath(nom));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    };
    // Both games are above the threshold, but one was played at a pace × 2 and the other without a
    // clock, so that only the first may count as passed.
    ecrire(QStringLiteral("Ada"), "*_*\r\n4\r\nTes résultats :\r\nNiveau 3 : 21 points (rythme × 2).\r\n"
                                  "Niveau 4 : 30 points (sans chronomètre).\r\n");
    ecrire(QStringLiteral("Param/Ada.param"), six + "rythme=sans\r\n");
    ecrire(QStringLiteral("Bob"), "*_*\r\n1\r\nTes résultats :\r\n");
    ecrire(QStringLiteral("Param/Bob.param"), six);
    const bilan::Bilan b = bilan::lireBilan(tmp.path());
    // Two pupils: the Param folder is not taken for one, and Bob is listed although he has no
    // game.
    QCOMPARE(b.eleves.size(), 2);
    const bilan::Fiche &ada = b.eleves[0];
    QCOMPARE(ada.parties.size(), 2);
    QCOMPARE(ada.parties[1].rythme, Rythme::SansChronometre);
    // The 21 points at × 2 count as passed; the 30 points without a clock do not.
    QCOMPARE(ada.reussies(), 1);
    // Both paces in parentheses were understood; a line refused by the reader would be counted
    // here.
    QCOMPARE(ada.lignesIgnorees, 0);
    // The column is found by its title, so columns may be moved or added without breaking the
    // test.
    const auto colonne = std::find_if(bilan::colonnes.begin(), bilan::colonnes.end(),
                                      [](const bilan::Colonne &c) { return c.titre == u"Rythme"; });
    QVERIFY(colonne != bilan::colonnes.end());
    QCOMPARE(colonne->texte(ada), QStringLiteral("sans chronomètre"));
    // Bob's file chooses no pace, and his cell stays empty instead of saying normal.
    QCOMPARE(colonne->texte(b.eleves[1]), QString());
}

QTEST_MAIN(TestParametres)
#include "test_parametres.moc"
