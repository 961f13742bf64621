// SPDX-License-Identifier: GPL-3.0-or-later
// A game with known mistakes in the real window: each answer reaches the
// pupil's journal with its diagnosis, the results file is what it always
// was, the end screen names the numbers missed, and "Revoir mes erreurs"
// asks exactly those again, with no clock and no score, recording nothing.
#include "rules/players/journal.h"
#include "tests/outils_eleves.h"
#include "window/jauge.h"

namespace {

const QString lea = QStringLiteral("Léa");

void preparer()
{
    // Level 11: beads to set, numbers up to 99.
    ecrireFichier(QStringLiteral("Eleves/MIRVO/Léa"), crlf({"*_*", "11", "Tes résultats :"}));
    QDir().mkpath(QStringLiteral("Eleves/MIRVO/Param"));
}

QString cheminJournal(const Banc &b) { return b.dossier() + QStringLiteral("/Eleves/MIRVO/Param/Léa.journal"); }

void poser(Banc &b, int n)
{
    b->afficherNombre(n);
    QTest::mouseClick(b->Image2, Qt::LeftButton);
}

// The abacus value the beads of a journal line give.
int valeurDesBoules(const QString &boules)
{
    int valeur = 0;
    for (const QString &tige : boules.split(u' ')) {
        const QStringList hb = tige.split(u'/');
        valeur = valeur * 10 + 5 * hb.value(0).toInt() + hb.value(1).toInt();
    }
    return valeur;
}

struct PartieJouee {
    int n1 = 0;
    int n2 = 0;
    int n3 = 0;
    QString erreur1; // the name the one-bead mistake must get
};

// A game: one bead off on the first number, then right; the second set
// ten times too big twice, then "La réponse" and "La suite"; the third
// right; then the clock runs out.
PartieJouee jouerAvecErreurs(Banc &b)
{
    PartieJouee p;
    if (!choisir(b, lea))
        return p;
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    commencer(b);
    p.n1 = b->partie.nombrePropose;
    avancer(b, 3);
    const bool plus = p.n1 % 10 != 9;
    p.erreur1 = plus ? QStringLiteral("une boule de trop aux unités") : QStringLiteral("une boule de moins aux unités");
    poser(b, plus ? p.n1 + 1 : p.n1 - 1);
    avancer(b, 2);
    poser(b, p.n1);
    p.n2 = b->partie.nombrePropose;
    poser(b, p.n2 * 10);
    poser(b, p.n2 * 10);
    QTest::mouseClick(b->Button2, Qt::LeftButton);
    QTest::mouseClick(b->BitBtn5, Qt::LeftButton);
    p.n3 = b->partie.nombrePropose;
    poser(b, p.n3);
    avancer(b, 100 - b->partie.tempsEcoule);
    return p;
}

} // namespace

class TestRevue : public QObject {
    Q_OBJECT
private slots:
    void journalDUnePartie();
    void revoirMesErreurs();
    void partieSansErreur();
    void journalImpossible();
    void eleveCopieSeul();
};

void TestRevue::journalDUnePartie()
{
    Banc b(preparer);
    const PartieJouee p = jouerAvecErreurs(b);
    QVERIFY(b->Fini->isVisible());

    // The results file and the pupils' folder as without the journal.
    QCOMPARE(lireTout(b.fichierEleve(lea)), crlf({"*_*", "11", "Tes résultats :", "Niveau 11 : 2 points."}));
    QCOMPARE(QDir(b.dossier() + QStringLiteral("/Eleves/MIRVO")).entryList(QDir::Files), QStringList{lea});

    const QByteArray contenu = lireTout(cheminJournal(b));
    QVERIFY(contenu.startsWith(journal::entete().toUtf8() + "\r\n"));
    const QList<journal::Ligne> lignes = journal::lire(contenu);
    using R = journal::Resultat;
    struct Attendu {
        int nombre;
        int reponse;
        R resultat;
        QStringList erreurs;
        int temps;
    };
    const QStringList zero{QStringLiteral("un zéro en trop aux unités")};
    const QList<Attendu> attendus{
        {p.n1, p.n1 % 10 != 9 ? p.n1 + 1 : p.n1 - 1, R::Faux, {p.erreur1}, 3},
        {p.n1, p.n1, R::Juste, {}, 5},
        {p.n2, p.n2 * 10, R::Faux, zero, 0},
        {p.n2, p.n2 * 10, R::Faux, zero, 0},
        {p.n2, p.n2 * 10, R::Montree, zero, 0}, // the abacus as the pupil left it
        {p.n3, p.n3, R::Juste, {}, 0},
    };
    QCOMPARE(lignes.size(), attendus.size());
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const journal::Ligne &l = lignes[i];
        const Attendu &a = attendus[i];
        const QString ou = QStringLiteral("ligne %1").arg(i + 1);
        QVERIFY2(qAbs(l.date.secsTo(QDateTime::currentDateTime())) < 600, qPrintable(ou));
        QCOMPARE(l.niveau, 11);
        QCOMPARE(l.exercice, QStringLiteral("placer"));
        QCOMPARE(l.nombre, a.nombre);
        QCOMPARE(l.reponse, QString::number(a.reponse));
        QCOMPARE(valeurDesBoules(l.boules), a.reponse);
        QCOMPARE(l.resultat, a.resultat);
        QCOMPARE(l.erreurs, a.erreurs);
        QCOMPARE(l.temps, a.temps);
        QVERIFY(!l.aide);
    }
}

void TestRevue::revoirMesErreurs()
{
    Banc b(preparer);
    const PartieJouee p = jouerAvecErreurs(b);
    QVERIFY(b->Label11->isVisible());
    const QString suite = QStringLiteral("Tu as 2 points. Encore 19 pour passer au niveau 12.\r");
    QCOMPARE(b->Label11->caption(), suite + QStringLiteral("Les nombres à revoir : %1, %2.").arg(p.n1).arg(p.n2));
    QCOMPARE(b->LabelPoints->caption(), QStringLiteral("2 points"));
    QVERIFY(b->BitBtn7->isVisible());
    // Reachable with Tab, after "Autre joueur".
    QCOMPARE(b->BitBtn3->nextInFocusChain(), static_cast<QWidget *>(b->BitBtn7));

    const QByteArray fichier = lireTout(b.fichierEleve(lea));
    const QByteArray journalAvant = lireTout(cheminJournal(b));
    const QString jauge = b->gauge->accessibleName();
    const Memoire memoire = b->partie.memoire;
    const int niveau = b->eleve.niveau;

    for (int tour = 0; tour < 2; ++tour) { // and once more, from the end screen again
        QTest::mouseClick(b->BitBtn7, Qt::LeftButton);
        QVERIFY(!b->Fini->isVisible());
        QCOMPARE(b->partie.nombrePropose, p.n1);
        QVERIFY(!b->Timer2->active());
        QCOMPARE(b->Label6->caption(), QString::number(p.n1)); // the same screen as the level's
        b.sons.joues.clear();
        poser(b, p.n1 + 20);
        QCOMPARE(b.sons.joues, QStringList{"encore"});
        poser(b, p.n1);
        QCOMPARE(b->partie.nombrePropose, p.n2);
        poser(b, p.n2 + 1);
        poser(b, p.n2 + 1);
        QVERIFY(b->Button2->isVisible()); // the same aid
        QTest::mouseClick(b->Button2, Qt::LeftButton);
        QCOMPARE(b->boulier.valeur(), p.n2);
        QTest::mouseClick(b->BitBtn5, Qt::LeftButton);
        // Back to the end screen, nothing counted; the review is said done,
        // and may be played again.
        QVERIFY(b->Fini->isVisible());
        QCOMPARE(b->Label11->caption(), suite + QStringLiteral("C'est fait : tu as revu tes erreurs."));
        QVERIFY(b->BitBtn7->isVisible());
        QVERIFY(!b->Reaction->isVisible());
        QCOMPARE(b->partie.points, 2);
        QCOMPARE(b->gauge->accessibleName(), jauge);
        if (const QString dossier = qEnvironmentVariable("TAVELUNE_ARTIFACTS"); !dossier.isEmpty())
            QVERIFY(b->grab().save(dossier + QStringLiteral("/revue-faite.png")));
    }
    QCOMPARE(lireTout(b.fichierEleve(lea)), fichier);
    QCOMPARE(lireTout(cheminJournal(b)), journalAvant);
    QCOMPARE(b->eleve.niveau, niveau);
    QVERIFY(b->eleve.enAttente.empty());
    QCOMPARE(b->partie.memoire.precedent3, memoire.precedent3);
    QVERIFY(b->close());
    QCOMPARE(lireTout(b.fichierEleve(lea)), fichier);
}

void TestRevue::partieSansErreur()
{
    Banc b(preparer);
    QVERIFY(choisir(b, lea));
    QTest::mouseClick(b->BitBtn1, Qt::LeftButton);
    commencer(b);
    poser(b, b->partie.nombrePropose);
    avancer(b, 100);
    QVERIFY(b->Fini->isVisible());
    QCOMPARE(b->Label11->caption(), QStringLiteral("Tu as 1 point. Encore 20 pour passer au niveau 12."));
    QVERIFY(!b->BitBtn7->isVisible());
}

void TestRevue::journalImpossible()
{
    // A journal that cannot be written (here a folder stands in its place,
    // as a full disk would refuse it) costs its lines only: the pupil plays
    // on, the results are saved as ever, and the teacher is told at the end
    // of the game, once in the program's run.
    Banc b([] {
        preparer();
        QDir().mkpath(QStringLiteral("Eleves/MIRVO/Param/Léa.journal"));
    });
    const PartieJouee p = jouerAvecErreurs(b);
    QVERIFY(b->Fini->isVisible());
    QCOMPARE(b.boites.erreurs, QStringList{});
    QCOMPARE(lireTout(b.fichierEleve(lea)), crlf({"*_*", "11", "Tes résultats :", "Niveau 11 : 2 points."}));
    QVERIFY(b->Label11->caption().endsWith(QStringLiteral("Les nombres à revoir : %1, %2.").arg(p.n1).arg(p.n2)));
    const auto dits = [&b] {
        return b.boites.messages.filter(QStringLiteral("Le journal des réponses de Léa n'a pas pu être écrit")).size();
    };
    QCOMPARE(dits(), 1);
    QCOMPARE(b.boites.messages.mid(b.boites.messages.size() - 2, 1),
             QStringList{QStringLiteral("C'est fini pour cette fois.")});

    QTest::mouseClick(b->BitBtn2, Qt::LeftButton);
    commencer(b);
    poser(b, b->partie.nombrePropose + 1);
    avancer(b, 100);
    QCOMPARE(dits(), 1);
}

void TestRevue::eleveCopieSeul()
{
    // The pupil's file alone copied into an empty class folder: no Param
    // folder yet. Every answer still reaches the journal, made with it.
    Banc b([] { ecrireFichier(QStringLiteral("Eleves/MIRVO/Léa"), crlf({"*_*", "11", "Tes résultats :"})); });
    jouerAvecErreurs(b);
    QCOMPARE(journal::lire(lireTout(cheminJournal(b))).size(), 6);
    QCOMPARE(b.boites.messages.last(), QStringLiteral("C'est fini pour cette fois."));
    QCOMPARE(lireTout(b.fichierEleve(lea)), crlf({"*_*", "11", "Tes résultats :", "Niveau 11 : 2 points."}));
}

QTEST_MAIN(TestRevue)
#include "test_revue.moc"
