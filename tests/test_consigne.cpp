// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures that answer the mouse, the spoken instruction, and what
// happens to events that arrive while a sound plays.
#include "system/horloge.h"
#include "tests/fixture.h"
#include "window/ressources.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QThread>

namespace {

bool montre(const toolkit::TImage *image, const char *nom)
{
    return image->picture().toImage() == media::image(QString::fromLatin1(nom)).toImage();
}

void posterClic(QWidget *w, QPoint p)
{
    const QPointF local(p);
    const QPointF global(w->mapToGlobal(p));
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

} // namespace

class TestConsigne : public QObject {
    Q_OBJECT
private slots:
    void consigneSelonLeJeu_data();
    void consigneSelonLeJeu();
    void megaphoneSousLaSouris();
    void boutonsEnfonces();
    void clicPendantLaConsigne();
    void ticksPendantUnSon_data();
    void ticksPendantUnSon();
};

void TestConsigne::consigneSelonLeJeu_data()
{
    // clang-format off
    const Exercice *const aucun = nullptr; // no kind before the first game
    const Exercice *const placer = &exercice(TypeExercice::Placer);
    const Exercice *const lire = &exercice(TypeExercice::Lire);
    QTest::addColumn<const Exercice *>("type");
    QTest::addColumn<bool>("apprentissage");
    QTest::addColumn<bool>("bloquee");
    QTest::addColumn<QStringList>("joues");
    QTest::addRow("avant tout jeu") << aucun << false << false << QStringList{};
    QTest::addRow("placer les boules") << placer << false << false << QStringList{"consigne1"};
    QTest::addRow("lire le boulier") << lire << false << false << QStringList{"consigne2"};
    QTest::addRow("apprentissage") << placer << true << false << QStringList{};
    QTest::addRow("fin de partie") << lire << false << true << QStringList{};
    // clang-format on
}

void TestConsigne::consigneSelonLeJeu()
{
    QFETCH(const Exercice *, type);
    QFETCH(bool, apprentissage);
    QFETCH(bool, bloquee);
    QFETCH(QStringList, joues);
    Banc b;
    b->partie.exercice = type;
    b->partie.apprentissage = apprentissage;
    b->partie.saisieBloquee = bloquee;
    int bloqueePendant = -1;
    b.sons.pendantSon = [&](const QString &) { bloqueePendant = b->partie.saisieBloquee; };
    b->Entree->hide();
    QTest::mouseClick(b->Image3, Qt::LeftButton);
    QCOMPARE(b.sons.joues, joues);
    QCOMPARE(b->partie.saisieBloquee, bloquee);
    if (!joues.isEmpty())
        QCOMPARE(bloqueePendant, 1); // answers wait while the instruction plays
}

void TestConsigne::megaphoneSousLaSouris()
{
    Banc b;
    b->Entree->hide();
    QVERIFY(montre(b->Image3, "mega1"));
    QEnterEvent entre(QPointF(10, 10), QPointF(10, 10), QPointF(b->Image3->mapToGlobal(QPoint(10, 10))));
    QCoreApplication::sendEvent(b->Image3, &entre);
    QVERIFY(montre(b->Image3, "mega2"));
    QEvent sort(QEvent::Leave);
    QCoreApplication::sendEvent(b->Image3, &sort);
    QVERIFY(montre(b->Image3, "mega1"));
}

void TestConsigne::boutonsEnfonces()
{
    Banc b;
    b->Entree->hide();
    QVERIFY(montre(b->CommenceImg, "commencerh"));

    // The right button swaps the picture too, without a click.
    QTest::mousePress(b->CommenceImg, Qt::RightButton, {}, QPoint(100, 70));
    QVERIFY(montre(b->CommenceImg, "commencerb"));
    QTest::mouseRelease(b->CommenceImg, Qt::RightButton, {}, QPoint(100, 70));
    QVERIFY(montre(b->CommenceImg, "commencerh"));
    QVERIFY(b->CommenceImg->isVisible());

    // Pressed inside, released outside: no game starts.
    QTest::mousePress(b->CommenceImg, Qt::LeftButton, {}, QPoint(100, 70));
    QVERIFY(montre(b->CommenceImg, "commencerb"));
    QTest::mouseRelease(b->CommenceImg, Qt::LeftButton, {}, QPoint(400, 70));
    QVERIFY(montre(b->CommenceImg, "commencerh"));
    QVERIFY(b->CommenceImg->isVisible());
    QVERIFY(!b->Timer2->active());

    // The validate picture stays pressed while the answer is judged and its
    // reply plays, and comes back up afterwards.
    b->partie.enCours = true; // answers are judged within a game only
    b->partie.exercice = &exercice(TypeExercice::Placer);
    b->partie.nombrePropose = 3;
    b->Image2->show();
    bool enfonceePendant = false;
    b.sons.pendantSon = [&](const QString &) { enfonceePendant = montre(b->Image2, "validbaS"); };
    QTest::mouseClick(b->Image2, Qt::LeftButton, {}, QPoint(60, 50));
    QCOMPARE(b.sons.joues, QStringList{"encore"});
    QVERIFY(enfonceePendant);
    QVERIFY(montre(b->Image2, "validoS"));
}

void TestConsigne::clicPendantLaConsigne()
{
    // A click made while the instruction plays waits in the queue and is
    // handled once the instruction has ended, when answers are judged again.
    Banc b;
    b->Entree->hide();
    b->partie.enCours = true;
    b->partie.exercice = &exercice(TypeExercice::Placer);
    b->partie.borneMax = 9;
    b->partie.nombrePropose = 1;
    b->creerLeBoulier();
    b->Image2->show();
    auto *unite1 = b->findChild<toolkit::TImage *>(QStringLiteral("unite1"));
    QVERIFY(unite1);
    QString valeurPendant;
    b.sons.pendantSon = [&](const QString &nom) {
        if (nom != QLatin1String("consigne1"))
            return;
        posterClic(unite1, QPoint(45, 31));
        posterClic(b->Image2, QPoint(60, 50));
        QThread::msleep(50); // the sound plays on; nothing is handled meanwhile
        valeurPendant = b->Label2->caption();
    };
    QTest::mouseClick(b->Image3, Qt::LeftButton);
    QCOMPARE(valeurPendant, QStringLiteral("0"));
    QCOMPARE(b.sons.joues, QStringList{"consigne1"});
    QCoreApplication::processEvents();
    // The bead went up first, then the validate picture judged 1: right.
    QCOMPARE(b.sons.joues, (QStringList{"consigne1", "bien"}));
    QCOMPARE(b->partie.points, 1);
}

void TestConsigne::ticksPendantUnSon_data()
{
    // clang-format off
    QTest::addColumn<bool>("parLaConsigne");
    QTest::newRow("consigne") << true;
    QTest::newRow("réponse juste") << false;
    // clang-format on
}

void TestConsigne::ticksPendantUnSon()
{
    // No event is handled while a sound plays, whichever sound it is: the
    // ticks that fell due meanwhile are handled afterwards, as one. Only a
    // real timer's ticks fall due on their own: the program's own clock runs
    // here, on a short tick.
    QFETCH(bool, parLaConsigne);
    Banc b;
    b->utiliserHorloge(std::make_unique<HorlogeReelle>());
    b.horloge = nullptr; // the bench's clock is gone
    partie(b, 2);
    b->Timer2->regler(10);
    b->Timer2->demarrer();
    const int avant = b->partie.tempsEcoule;
    int pendant = -1;
    b.sons.pendantSon = [&](const QString &) {
        QThread::msleep(150);
        pendant = b->partie.tempsEcoule;
    };
    if (parLaConsigne) {
        QTest::mouseClick(b->Image3, Qt::LeftButton);
    } else {
        taper(b, QString::number(b->partie.nombrePropose));
        QTest::keyClick(b->Edit1, Qt::Key_Return);
    }
    QCOMPARE(b.sons.joues, QStringList{parLaConsigne ? "consigne2" : "bien"});
    QCOMPARE(pendant, avant);
    QCOMPARE(b->partie.tempsEcoule, avant);
    QCoreApplication::processEvents();
    QCOMPARE(b->partie.tempsEcoule, avant + 1);
    b->Timer2->arreter();
}

QTEST_MAIN(TestConsigne)
#include "test_consigne.moc"
