// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a file holds, byte for byte: each constant of the formats, and
// a results file, a parameters file, a journal, a kept-aside games file and
// the school's file as the real writers write them (or the reader reads
// them). A wording changed on screen must never show here; a change here
// is a change of a file format, which old files and other copies of the
// program on a shared folder still read the old way. And the shown texts
// go through Libelles alone: reworded there, every file stays the same and
// the class overview still counts each error by what the journal holds.
#include "rules/bilan/erreursfrequentes.h"
#include "rules/libelles.h"
#include "rules/players/attente.h"
#include "rules/players/etablissement.h"
#include "rules/players/fichierresultats.h"
#include "rules/players/format.h"
#include "rules/players/journal.h"
#include "rules/players/parametres.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the constant up to its terminating null and gives its UTF-8 bytes, the encoding the
// expected texts are compared in: "é" counts as two bytes here.
QByteArray octets(const char16_t *texte) { return QString::fromUtf16(texte).toUtf8(); }
// The same for a constant held as one UTF-16 unit, such as a separator, which has no terminating
// null to read up to.
QByteArray octets(char16_t c) { return QString(QChar(c)).toUtf8(); }

// Every shown text in «…»: a rewording that leaves no shown text as it was.
class Guillemets final : public Libelles {
public:
    // The qualified call to the base class fetches the default wording; an unqualified one would
    // call this override again without end.
    QString rythme(Rythme r) const override { return QStringLiteral("«%1»").arg(Libelles::rythme(r)); }
    // The base wording of an error takes its rod name from the virtual tige(), so the marks nest:
    // «une boule de trop aux «unités»».
    QString erreur(const Erreur &e) const override { return QStringLiteral("«%1»").arg(Libelles::erreur(e)); }
    QString tige(int t) const override { return QStringLiteral("«%1»").arg(Libelles::tige(t)); }
};

// The fixed offset of 3600 seconds makes the written date end in +01:00 whatever the time zone of
// the machine; quand(1) is written 2026-12-17T10:01:00+01:00. The minute must stay within 0 to 59
// for the time to be valid.
QDateTime quand(int minute) { return QDateTime(QDate(2026, 12, 17), QTime(10, minute), Qt::OffsetFromUTC, 3600); }

// Goes through a fresh Boulier, so no beads remain from an earlier number. For 48 the journal then
// holds "0/0 0/4 1/3": hundreds, tens, units, each as upper beads/lower beads, the units being 5 +
// 3.
BoulesBoulier boulesDe(int n)
{
    Boulier b;
    b.montrer(n);
    return boulesDuBoulier(b);
}

// A game's answers at level 11: 48 set for 47, then 47; then 74 typed for
// 47 and "La réponse" shown.
QList<journal::Ligne> reponses()
{
    // Serves as the model for the two other lines: a field set here passes to both copies unless
    // they set it again.
    journal::Ligne faux;
    faux.date = quand(1);
    faux.partie = quand(0);
    faux.niveau = 11;
    faux.exercice = QString::fromUtf16(journal::exercicePlacer);
    faux.nombre = 47;
    faux.reponse = QStringLiteral("48");
    faux.boules = journal::texteDesBoules(boulesDe(48));
    faux.temps = 3;
    // The phrases come from the real diagnosis, not from a text typed here, so the journal
    // expected in fichiersEcrits() depends on the diagnosis too: 48 for 47 must give one bead too
    // many on the units.
    faux.erreurs = journal::textesErreurs(diagnostiquerPlacement(47, boulesDe(48)));
    faux.resultat = journal::Resultat::Faux;
    journal::Ligne juste = faux;
    juste.reponse = QStringLiteral("47");
    juste.boules = journal::texteDesBoules(boulesDe(47));
    juste.temps = 5;
    // Without this the right answer would keep the phrase copied from the wrong one.
    juste.erreurs = {};
    juste.resultat = journal::Resultat::Juste;
    // Copied from the wrong answer, so what belongs to a placement has to be replaced: exercise,
    // beads and errors.
    journal::Ligne montree = faux;
    montree.exercice = QString::fromUtf16(journal::exerciceLire);
    montree.reponse = QStringLiteral("74");
    // A reading has no beads to record: the field is written empty, between two tabs.
    montree.boules = {};
    montree.temps = 0;
    montree.aide = true;
    montree.erreurs = journal::textesErreurs(diagnostiquerLecture(47, QStringLiteral("74")));
    montree.resultat = journal::Resultat::Montree;
    // The order counts: fichiersEcrits() compares this whole list with the journal read back.
    return {faux, juste, montree};
}

// What each writer writes for the same values.
struct Fichiers {
    QByteArray resultats;
    QByteArray parametres;
    QByteArray journal;
    QByteArray attente;
    // Compares the four files byte for byte, so a single changed byte in one of them makes two
    // sets differ.
    friend bool operator==(const Fichiers &, const Fichiers &) = default;
};

// Uses fixed values only, with no clock and no state kept between calls. Two calls can therefore
// be compared, and a difference between them comes from what changed around them, such as the
// installed labels.
Fichiers ecrireTout()
{
    Fichiers f;
    // Lines already in the file, given without line ends; the first leaves the rhythm out and so
    // gets no suffix in brackets.
    const QList<QByteArray> corps{octets(format::enteteResultats), resultats::ecrireLigne(3, 21).toUtf8(),
                                  resultats::ecrireLigne(3, 12, Rythme::PlusLent).toUtf8(),
                                  resultats::ecrireLigne(3, 0, Rythme::SansChronometre).toUtf8()};
    // The marker and the level line "4" are put before these lines by the writer, and the line
    // passed apart lands after them, at the end of the file.
    f.resultats = resultats::ecrire(4, corps, resultats::ecrireLigne(3, 12, Rythme::BeaucoupPlusLent));
    // The empty first argument stands for no earlier lines: the writer then puts the six initial
    // ones, "oui" to "26", before the settings.
    f.parametres = parametrage::ecrire({}, {Rythme::PlusLent, false});
    // The header comes without its line end, which is added here, whereas ecrireLigne() below
    // already ends each answer with one.
    f.journal = journal::entete().toUtf8() + "\r\n";
    for (const journal::Ligne &l : reponses())
        f.journal += journal::ecrireLigne(l);
    // Léa's entry leaves the rhythm out and gives four columns; Noé's has a fifth, "sans".
    f.attente =
        attente::ecrire({{QStringLiteral("Léa"), 3, 21, 4}, {QStringLiteral("Noé"), 5, 7, 5, Rythme::SansChronometre}});
    return f;
}

} // namespace

// Guards the formats at two levels: the constants one by one, so that a failure names the text
// that moved, then whole files, which also catch a change of order, separator or line end. Qt Test
// runs each slot that has a "_data" companion once for each row the companion adds.
class TestTextesStockes : public QObject {
    Q_OBJECT
private slots:
    void constantes_data();
    void constantes();
    void fichiersEcrits();
    void lignesDeResultatsParRythme_data();
    void lignesDeResultatsParRythme();
    void erreursRelues();
    void fichierDeLEtablissement();
    void reformulationSansEffetSurLesFichiers();
};

void TestTextesStockes::constantes_data()
{
    QTest::addColumn<QByteArray>("constante");
    QTest::addColumn<QByteArray>("attendu");
    // The name goes through "%s" because addRow() takes a format: a percent sign in a name must
    // not be read as a directive.
    const auto ligne = [](const char *nom, const QByteArray &constante, const char *attendu) {
        QTest::addRow("%s", nom) << constante << QByteArray(attendu);
    };
    ligne("marqueur", octets(format::marqueur), "*_*");
    ligne("en-tête des résultats", octets(format::enteteResultats), "Tes résultats :");
    ligne("avant le niveau", octets(resultats::avantNiveau), "Niveau ");
    ligne("avant les points", octets(resultats::avantPoints), " : ");
    ligne("après les points", octets(resultats::apresPoints), " points");
    ligne("avant le rythme", octets(resultats::avantRythme), " (");
    ligne("après le rythme", octets(resultats::apresRythme), ")");
    ligne("point final", octets(resultats::point), ".");
    const char *rythmesEcrits[]{"rythme × 1,5", "rythme × 2", "sans chronomètre"};
    // Checked before the loop, which indexes both arrays with one counter. A rhythm added to the
    // format without its expected text here fails instead of going untested.
    QCOMPARE(std::size(resultats::rythmesEcrits), std::size(rythmesEcrits));
    for (std::size_t i = 0; i < std::size(rythmesEcrits); ++i)
        ligne(rythmesEcrits[i], octets(resultats::rythmesEcrits[i].texte), rythmesEcrits[i]);

    ligne("clé rythme", octets(parametrage::cleRythme), "rythme");
    ligne("clé voix", octets(parametrage::cleVoix), "voix");
    ligne("séparateur des réglages", octets(parametrage::separateur), "=");
    ligne("voix oui", octets(parametrage::voixOui), "oui");
    ligne("voix non", octets(parametrage::voixNon), "non");
    // The value written, then another spelling accepted when reading; an empty string means there
    // is none. So "1.5" is written, and "1,5" is understood as well.
    const char *valeurs[][2]{{"normal", "1"}, {"1.5", "1,5"}, {"2", ""}, {"sans", ""}};
    QCOMPARE(std::size(parametrage::valeursDuRythme), std::size(valeurs));
    for (std::size_t i = 0; i < std::size(valeurs); ++i) {
        const auto &v = parametrage::valeursDuRythme[i];
        ligne(valeurs[i][0], octets(v.ecrite), valeurs[i][0]);
        // The suffix keeps this row's name apart from the one just above. A null aussiLue means no
        // second spelling and is compared as empty text.
        ligne(qPrintable(QStringLiteral("%1, aussi lu").arg(QString::fromUtf8(valeurs[i][0]))),
              v.aussiLue ? octets(v.aussiLue) : QByteArray(""), valeurs[i][1]);
    }
    // Joined into one text, so that the number of lines and their order are checked along with
    // their contents.
    ligne("lignes initiales", format::parametresInitiaux().join(u'|').toUtf8(), "oui|1|Maju|4|1|26");

    QStringList champs;
    // The order of the names is the order of the columns in the journal, so a swap of two fields
    // fails here too.
    for (const char16_t *c : journal::champs)
        champs << QString::fromUtf16(c);
    ligne("champs du journal", champs.join(u'|').toUtf8(),
          "date|partie|niveau|exercice|nombre|reponse|boules|temps|aide|erreurs|resultat");
    ligne("séparateur des champs", octets(journal::separateurChamps), "\t");
    ligne("placer", octets(journal::exercicePlacer), "placer");
    ligne("lire", octets(journal::exerciceLire), "lire");
    ligne("séparateur des boules", octets(journal::separateurBoules), "/");
    ligne("séparateur des tiges", octets(journal::separateurTiges), " ");
    ligne("aide oui", octets(journal::aideOui), "oui");
    ligne("aide non", octets(journal::aideNon), "non");
    // The enum value is the index into the array: moving an entry in only one of the two would
    // write one outcome under the name of another.
    ligne("juste", octets(journal::resultats[std::size_t(journal::Resultat::Juste)]), "juste");
    ligne("faux", octets(journal::resultats[std::size_t(journal::Resultat::Faux)]), "faux");
    ligne("montrée", octets(journal::resultats[std::size_t(journal::Resultat::Montree)]), "montrée");
    ligne("séparateur des erreurs", octets(journal::separateurErreurs), ", ");
    // Rods are numbered from the units up: index 0 is the units, 1 the tens, 2 the hundreds.
    ligne("tige 0", octets(journal::tigesEcrites[0]), "unités");
    ligne("tige 1", octets(journal::tigesEcrites[1]), "dizaines");
    ligne("tige 2", octets(journal::tigesEcrites[2]), "centaines");
    // Each kind of error, its rods the tens then the units.
    const std::pair<SorteErreur, const char *> erreurs[]{
        {SorteErreur::HautPourUn, "la boule du haut comptée pour 1 aux dizaines"},
        {SorteErreur::BasPourCinq, "une boule du bas comptée pour 5 aux dizaines"},
        {SorteErreur::BouleDeTrop, "une boule de trop aux dizaines"},
        {SorteErreur::BouleDeMoins, "une boule de moins aux dizaines"},
        {SorteErreur::BouleDuHautDeTrop, "une boule du haut de trop aux dizaines"},
        {SorteErreur::BouleDuHautOubliee, "la boule du haut oubliée aux dizaines"},
        {SorteErreur::ResteDuPrecedent, "les dizaines laissées du nombre d'avant"},
        {SorteErreur::TigesInversees, "les dizaines et les unités inversées"},
        {SorteErreur::ZeroOublie, "le zéro des dizaines oublié"},
        {SorteErreur::ZeroAjoute, "un zéro en trop aux dizaines"},
        {SorteErreur::LueSurLaVoisine, "les dizaines lues sur la tige des unités"},
        {SorteErreur::Autre, "autre"},
    };
    // Makes a new kind of error fail until its phrase is added to the table above.
    QCOMPARE(std::size(journal::erreursEcrites), std::size(erreurs));
    // Rod 1 with rod 0 as the second: only the swapped rods and the reading on the neighbour name
    // both, the other phrases leave the second out. The expected phrase doubles as the row's name.
    for (const auto &[sorte, attendu] : erreurs)
        ligne(attendu, journal::texteErreur({sorte, 1, 0}).toUtf8(), attendu);

    ligne("clé dossier", octets(reglagesEtablissement::cleDossier), "dossier");
    ligne("clé rythme de l'établissement", octets(reglagesEtablissement::cleRythme), "rythme");
    ligne("clé verrouiller", octets(reglagesEtablissement::cleVerrouiller), "verrouiller");
    ligne("verrou niveaux", octets(reglagesEtablissement::verrouNiveaux), "niveaux");
    ligne("verrou parametres", octets(reglagesEtablissement::verrouParametres), "parametres");
    // The unaccented and accented spellings are separate constants, and each is pinned.
    ligne("verrou paramètres", octets(reglagesEtablissement::verrouParametresAccentue), "paramètres");
    ligne("verrou bilan", octets(reglagesEtablissement::verrouBilan), "bilan");

    ligne("séparateur des parties en attente", octets(attente::separateur), "\t");
    ligne("fichier en attente", octets(attente::prefixeAttente), "attente-");
    ligne("fichier repris", octets(attente::prefixeReprise), "reprise-");
}

void TestTextesStockes::constantes()
{
    QFETCH(QByteArray, constante);
    QFETCH(QByteArray, attendu);
    QCOMPARE(constante, attendu);
}

void TestTextesStockes::fichiersEcrits()
{
    const Fichiers f = ecrireTout();
    // The slowest rhythm comes last although the line without a stopwatch is not the slowest entry
    // given before it: the order is that of writing, with no sorting by points or rhythm.
    QCOMPARE(f.resultats, QByteArray("*_*\r\n4\r\nTes résultats :\r\n"
                                     "Niveau 3 : 21 points.\r\n"
                                     "Niveau 3 : 12 points (rythme × 1,5).\r\n"
                                     "Niveau 3 : 0 points (sans chronomètre).\r\n"
                                     "Niveau 3 : 12 points (rythme × 2).\r\n"));
    // The voice appears only when it is off: the three cases below, with the voice on, have no
    // "voix" line, while the rhythm is written even when normal.
    QCOMPARE(f.parametres, QByteArray("oui\r\n1\r\nMaju\r\n4\r\n1\r\n26\r\nrythme=1.5\r\nvoix=non\r\n"));
    QCOMPARE(parametrage::ecrire({}, {Rythme::Normal, true}),
             QByteArray("oui\r\n1\r\nMaju\r\n4\r\n1\r\n26\r\nrythme=normal\r\n"));
    QCOMPARE(parametrage::ecrire({}, {Rythme::BeaucoupPlusLent, true}),
             QByteArray("oui\r\n1\r\nMaju\r\n4\r\n1\r\n26\r\nrythme=2\r\n"));
    QCOMPARE(parametrage::ecrire({}, {Rythme::SansChronometre, true}),
             QByteArray("oui\r\n1\r\nMaju\r\n4\r\n1\r\n26\r\nrythme=sans\r\n"));
    // An empty field keeps its tab, so the columns never shift: the right answer has nothing
    // between "non" and "juste", and the shown one nothing between "74" and "0".
    QCOMPARE(
        f.journal,
        QByteArray("date\tpartie\tniveau\texercice\tnombre\treponse\tboules\ttemps\taide\terreurs\tresultat\r\n"
                   "2026-12-17T10:01:00+01:00\t2026-12-17T10:00:00+01:00\t11\tplacer\t47\t48\t0/0 0/4 1/3\t3\tnon\t"
                   "une boule de trop aux unités\tfaux\r\n"
                   "2026-12-17T10:01:00+01:00\t2026-12-17T10:00:00+01:00\t11\tplacer\t47\t47\t0/0 0/4 1/2\t5\tnon\t"
                   "\tjuste\r\n"
                   "2026-12-17T10:01:00+01:00\t2026-12-17T10:00:00+01:00\t11\tlire\t47\t74\t\t0\toui\t"
                   "les dizaines et les unités inversées\tmontrée\r\n"));
    QCOMPARE(f.attente, QByteArray("Léa\t3\t21\t4\r\n"
                                   "Noé\t5\t7\t5\tsans\r\n"));
    // Each is read back as written.
    const auto l = resultats::lireLigne(resultats::ecrireLigne(3, 12, Rythme::BeaucoupPlusLent));
    QCOMPARE(l, (resultats::LigneResultats{3, 12, Rythme::BeaucoupPlusLent}));
    QCOMPARE(parametrage::lire(f.parametres).reglages, (parametrage::Reglages{Rythme::PlusLent, false}));
    // Compares every field of the three answers, the empty ones and the dates with their offset
    // included.
    QCOMPARE(journal::lire(f.journal), reponses());
    const std::vector<ResultatPartie> relues = attente::lire(f.attente);
    // A failed QCOMPARE leaves the test, so relues[1] below is not reached with fewer than two
    // entries.
    QCOMPARE(relues.size(), std::size_t(2));
    QCOMPARE(relues[1].eleve, QStringLiteral("Noé"));
    QCOMPARE(relues[1].rythme, Rythme::SansChronometre);
}

void TestTextesStockes::lignesDeResultatsParRythme_data()
{
    // The rhythm travels as an int and is cast back in the test; the type given to QFETCH must
    // stay the one declared here.
    QTest::addColumn<int>("rythme");
    QTest::addColumn<QByteArray>("ligne");
    QTest::addRow("normal") << int(Rythme::Normal) << QByteArray("Niveau 3 : 12 points.");
    QTest::addRow("plus lent") << int(Rythme::PlusLent) << QByteArray("Niveau 3 : 12 points (rythme × 1,5).");
    QTest::addRow("beaucoup plus lent") << int(Rythme::BeaucoupPlusLent)
                                        << QByteArray("Niveau 3 : 12 points (rythme × 2).");
    QTest::addRow("sans chronomètre") << int(Rythme::SansChronometre)
                                      << QByteArray("Niveau 3 : 12 points (sans chronomètre).");
}

void TestTextesStockes::lignesDeResultatsParRythme()
{
    QFETCH(int, rythme);
    QFETCH(QByteArray, ligne);
    // Both directions are checked on the same bytes: a writer and a reader that changed together
    // would still agree with each other, but not with the row.
    QCOMPARE(resultats::ecrireLigne(3, 12, Rythme(rythme)).toUtf8(), ligne);
    QCOMPARE(resultats::lireLigne(QString::fromUtf8(ligne)), (resultats::LigneResultats{3, 12, Rythme(rythme)}));
}

void TestTextesStockes::erreursRelues()
{
    // Every error the diagnosis gives is known again from its phrase: the
    // overview shows it by its kind, never by the phrase.
    for (int s = 0; s <= int(SorteErreur::Autre); ++s) {
        // The loop counts on the kinds being numbered without gaps and on Autre being the last:
        // one declared after it would not be tried.
        const SorteErreur sorte = SorteErreur(s);
        // Only these two kinds name a second rod. The others must carry -1, the value the reader
        // gives back, or the comparison would fail.
        const bool deuxTiges = sorte == SorteErreur::TigesInversees || sorte == SorteErreur::LueSurLaVoisine;
        for (int t = 0; t < Boulier::nombreDeTiges; ++t) {
            for (int autre = 0; autre < Boulier::nombreDeTiges; ++autre) {
                // The phrase "autre" names no rod, so the error expected back is the default one,
                // whatever t and autre are.
                const Erreur e = sorte == SorteErreur::Autre ? Erreur{} : Erreur{sorte, t, deuxTiges ? autre : -1};
                QCOMPARE(journal::erreurDuTexte(journal::texteErreur(e)), std::optional<Erreur>(e));
            }
        }
    }
    // A known beginning with an unknown rod gives no error at all, not the nearest match.
    QVERIFY(!journal::erreurDuTexte(u"une boule de trop aux milliers"));
    QVERIFY(!journal::erreurDuTexte(u""));
}

void TestTextesStockes::fichierDeLEtablissement()
{
    QTemporaryDir tmp;
    const QString chemin = tmp.filePath(QStringLiteral("tavelune.conf"));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // All three keys are given, and the locks are parted by spaces: QSettings would turn commas
    // into a list instead of one string.
    f.write("dossier=/srv/classe\nrythme=sans\nverrouiller=niveaux paramètres bilan\n");
    // Closing flushes the buffered text to disk before QSettings opens the same path.
    f.close();
    QSettings reglages(chemin, QSettings::IniFormat);
    const Etablissement e = lireEtablissement(reglages);
    QCOMPARE(e.dossier, QStringLiteral("/srv/classe"));
    QCOMPARE(e.rythme, std::optional<Rythme>(Rythme::SansChronometre));
    QCOMPARE(e.verrous, (Verrous{true, true, true}));
    // No warning means that each key and each lock, the accented one included, was recognised.
    QVERIFY(e.avertissements.isEmpty());
}

void TestTextesStockes::reformulationSansEffetSurLesFichiers()
{
    const Fichiers avant = ecrireTout();
    // Counts from the journal read back, not from reponses(), so the phrases have to be recognised
    // on the way.
    const bilan::ErreursEleve eleve = bilan::compterEleve(QStringLiteral("Léa"), journal::lire(avant.journal));
    const bilan::ErreursClasse classe = bilan::compterClasse({eleve});
    const QString texteAvant = bilan::texteEleve(classe, QStringLiteral("Léa"));
    // Of the three answers only the wrong placement shows in this text: the right one has no
    // error, and the swapped digits of the shown answer do not appear.
    QCOMPARE(texteAvant, QStringLiteral("une boule de trop aux unités (1)"));
    QCOMPARE(libelles().rythme(Rythme::BeaucoupPlusLent), QStringLiteral("rythme × 2"));
    QCOMPARE(libelles().tige(2), QStringLiteral("centaines"));

    // Declared outside the block so that it outlives the installation that uses it.
    const Guillemets guillemets;
    {
        // Needs a name: an unnamed temporary would end at once, and the checks below would run
        // with the default labels.
        const LibellesInstalles installes(guillemets);
        QVERIFY(ecrireTout() == avant);
        QCOMPARE(journal::textesErreurs({Erreur{SorteErreur::ZeroOublie, 1, -1}}),
                 QStringList{QStringLiteral("le zéro des dizaines oublié")});
        // Counted as before, shown in the new words.
        QCOMPARE(bilan::compterEleve(QStringLiteral("Léa"), journal::lire(avant.journal)).erreurs, eleve.erreurs);
        // classe was counted before the new labels were installed, so the wording is chosen when
        // the text is made and is not kept with the counts.
        QCOMPARE(bilan::texteEleve(classe, QStringLiteral("Léa")),
                 QStringLiteral("«une boule de trop aux «unités»» (1)"));
        QCOMPARE(libelles().rythme(Rythme::Normal), QStringLiteral("«normal»"));
        // A phrase the journal's format does not know is shown as it stands.
        QCOMPARE(bilan::erreurAffichee(QStringLiteral("une erreur d'une autre version")),
                 QStringLiteral("une erreur d'une autre version"));
    }
    // Leaving the block has put the default labels back, and the same counts give the first text
    // again.
    QCOMPARE(bilan::texteEleve(classe, QStringLiteral("Léa")), texteAvant);
}

// No application object is created: these tests need neither an event loop nor a window.
QTEST_APPLESS_MAIN(TestTextesStockes)
#include "test_textes_stockes.moc"
