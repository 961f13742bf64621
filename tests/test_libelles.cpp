// SPDX-License-Identifier: GPL-3.0-or-later
// The shown texts reworded through Libelles, as a translation will: two
// games in the real window, one at the normal pace and one at a slower pace
// with a miss, write the same results file, parameters file and journal
// byte for byte as without the rewording, while the window title, the
// pace dialog, the screen reader's names of the beads and the class
// overview show the new words. A shown text read back into a file, or a file text shown without
// Libelles, fails here. The same games in English write the same bytes.
#include "rules/bilan/tableau.h"
#include "rules/langue.h"
#include "rules/libelles.h"
#include "system/langue.h"
#include "tests/outils_eleves.h"
#include "window/bilan/fenetre.h"
#include "window/dialogue_parametres.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>

namespace {

const QString ada = QStringLiteral("Ada");

class Guillemets final : public Libelles {
public:
    QString rythme(Rythme r) const override { return QStringLiteral("«%1»").arg(Libelles::rythme(r)); }
    QString choixDuRythme(Rythme r) const override { return QStringLiteral("«%1»").arg(Libelles::choixDuRythme(r)); }
    QString erreur(const Erreur &e) const override { return QStringLiteral("«%1»").arg(Libelles::erreur(e)); }
    QString tige(int t) const override { return QStringLiteral("«%1»").arg(Libelles::tige(t)); }
};

QString sansGuillemets(QString texte) { return texte.remove(u'«').remove(u'»'); }

void classe()
{
    ecrireFichier(QStringLiteral("Eleves/MIRVO/Ada"), "*_*\r\n1\r\nTes résultats :\r\n");
    ecrireFichier(QStringLiteral("Eleves/MIRVO/Param/Ada.param"), "oui\r\n1\r\nMaju\r\n4\r\n1\r\n26\r\n");
}

// "Paramètres individuels…" as the teacher opens it: the pace at `rang` in
// its list, as `vu` shows it, then "Enregistrer".
bool choisirRythme(Banc &b, int rang, QString &vu)
{
    return dialogue(b, [&](DialogueParametres *d) {
        d->choixRythme->setCurrentIndex(rang);
        vu = d->choixRythme->currentText();
    });
}

// From the welcome screen ("Jouer") or the end screen ("Continuer"):
// `justes` right answers on the abacus, then one bead too many or too few
// when `manque`; then the clock runs out.
void jouer(Banc &b, QPushButton *bouton, int justes, bool manque)
{
    QTest::mouseClick(bouton, Qt::LeftButton);
    commencer(b);
    for (int i = 0; i < justes; ++i) {
        b->afficherNombre(b->partie.nombrePropose);
        QTest::mouseClick(b->Image2, Qt::LeftButton);
    }
    if (manque) {
        const int n = b->partie.nombrePropose;
        b->afficherNombre(n % 10 != 9 ? n + 1 : n - 1);
        QTest::mouseClick(b->Image2, Qt::LeftButton);
    }
    b.horloge->avancer(100);
}

// The journal without its two timestamps, which the clock of each run
// gives.
QByteArray sansDates(const QByteArray &journal)
{
    QList<QByteArray> lignes = journal.split('\n');
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        QList<QByteArray> champs = lignes[i].split('\t');
        if (champs.size() > 2)
            champs[0] = champs[1] = "-";
        lignes[i] = champs.join('\t');
    }
    return lignes.join('\n');
}

struct Trace {
    QByteArray resultats;
    QByteArray parametres;
    QByteArray journal;
    QString titre;
    QString choix; // the pace chosen, as the dialog offers it
    QString boule; // a bead of the units, as a screen reader names it
    QString erreursEleve;
    QString rythmeEleve; // the overview's Rythme cell
};

// Both games, then the class overview.
Trace partiesEtBilan()
{
    Trace t;
    Banc b(classe);
    if (!choisir(b, ada))
        return t;
    jouer(b, b->BitBtn1, 3, false);
    if (!choisirRythme(b, 2, t.choix)) { // "Beaucoup plus lent (× 2)"
        echouer(QStringLiteral("pas de dialogue des paramètres"));
        return t;
    }
    jouer(b, b->BitBtn2, 2, true);
    t.resultats = lireTout(b.fichierEleve(ada));
    t.parametres = lireTout(b.fichierParam(ada));
    t.journal = sansDates(lireTout(b.dossier() + QStringLiteral("/Eleves/MIRVO/Param/Ada.journal")));
    t.titre = b->windowTitle();
    t.boule = b->perle(0, 1)->accessibleName();

    bilan::FenetreBilan fenetre(b.dossier() + QStringLiteral("/Eleves/MIRVO"));
    fenetre.show();
    if (!QTest::qWaitFor([&] { return !fenetre.enLecture(); })) {
        echouer(QStringLiteral("le bilan ne finit pas sa lecture"));
        return t;
    }
    const QAbstractItemModel *modele = fenetre.tableau->model();
    fenetre.tableau->selectRow(0);
    t.erreursEleve = fenetre.erreursEleve->text();
    for (int c = 0; c < modele->columnCount(); ++c) {
        if (modele->headerData(c, Qt::Horizontal).toString() == bilan::titreAffiche(u"Rythme"))
            t.rythmeEleve = modele->index(0, c).data().toString();
    }
    return t;
}

} // namespace

class TestLibelles : public QObject {
    Q_OBJECT
private slots:
    void reformulationSansEffetSurLesFichiers();
    void memesFichiersEnAnglais();
};

void TestLibelles::reformulationSansEffetSurLesFichiers()
{
    const Trace avant = partiesEtBilan();
    QCOMPARE(avant.resultats, QByteArray("*_*\r\n1\r\nTes résultats :\r\nNiveau 1 : 3 points.\r\n"
                                         "Niveau 1 : 2 points (rythme × 2).\r\n"));
    QCOMPARE(avant.parametres, QByteArray("oui\r\n1\r\nMaju\r\n4\r\n1\r\n26\r\nrythme=2\r\n"));
    QVERIFY2(avant.journal.contains("\tune boule de "), avant.journal.constData());
    QCOMPARE(avant.titre, QStringLiteral(" Morvane. Tu es Ada et tu joues au niveau 1, rythme × 2."));
    QCOMPARE(avant.choix, QStringLiteral("Beaucoup plus lent (× 2)"));
    QCOMPARE(avant.boule, QStringLiteral("1re boule du bas des unités, vaut 1"));
    QVERIFY2(avant.erreursEleve.startsWith(QStringLiteral("Erreurs fréquentes\u00A0: une boule de ")),
             qPrintable(avant.erreursEleve));
    QCOMPARE(avant.rythmeEleve, QStringLiteral("rythme × 2"));

    const Guillemets guillemets;
    const LibellesInstalles installes(guillemets);
    const Trace apres = partiesEtBilan();
    QCOMPARE(apres.resultats, avant.resultats);
    QCOMPARE(apres.parametres, avant.parametres);
    QCOMPARE(apres.journal, avant.journal);
    // Every shown text of a stored value in the new words, and only those.
    QCOMPARE(apres.titre, QStringLiteral(" Morvane. Tu es Ada et tu joues au niveau 1, «rythme × 2»."));
    QCOMPARE(apres.choix, QStringLiteral("«Beaucoup plus lent (× 2)»"));
    QCOMPARE(apres.boule, QStringLiteral("1re boule du bas des «unités», vaut 1"));
    QVERIFY2(apres.erreursEleve.contains(QStringLiteral("«une boule de ")), qPrintable(apres.erreursEleve));
    QCOMPARE(sansGuillemets(apres.erreursEleve), avant.erreursEleve);
    QCOMPARE(apres.rythmeEleve, QStringLiteral("«rythme × 2»"));
}

void TestLibelles::memesFichiersEnAnglais()
{
    const Trace francais = partiesEtBilan();
    langue::installer(QStringLiteral("en"));
    const auto retour = qScopeGuard([] { langue::installer(QString::fromUtf16(langue::francais)); });
    const Trace anglais = partiesEtBilan();
    QCOMPARE(anglais.resultats, francais.resultats);
    QCOMPARE(anglais.parametres, francais.parametres);
    QCOMPARE(anglais.journal, francais.journal);
    QCOMPARE(anglais.titre, QStringLiteral(" Morvane. You are Ada and you play at level 1, pace × 2."));
    QCOMPARE(anglais.choix, QStringLiteral("Much slower (× 2)"));
    QCOMPARE(anglais.boule, QStringLiteral("Lower bead 1 of the units, worth 1"));
    QVERIFY2(anglais.erreursEleve.startsWith(QStringLiteral("Frequent mistakes: one bead too ")),
             qPrintable(anglais.erreursEleve));
    QCOMPARE(anglais.rythmeEleve, QStringLiteral("pace × 2"));
}

QTEST_MAIN(TestLibelles)
#include "test_libelles.moc"
