// SPDX-License-Identifier: GPL-3.0-or-later
// The program's game clock, on the system's precise timer: the tick a level
// asks for, the faster or slower tick of the tests of the whole program, and
// the request that hurries a game to its end in those tests.
#include "system/horloge.h"

#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

class TestHorloge : public QObject {
    Q_OBJECT
private slots:
    void horlogeReelle();
};

void TestHorloge::horlogeReelle()
{
    // The faster clock of the tests of the whole program replaces every
    // level's tick; without it the level's own tick is kept.
    qunsetenv("TAVELUNE_TICK_MS");
    {
        HorlogeReelle h;
        // A hundred ticks of a coarse timer could stretch a game by
        // several per cent.
        QCOMPARE(h.typeDeMinuterie(), Qt::PreciseTimer);
        h.regler(1337);
        QCOMPARE(h.intervalle(), 1337);
#ifdef Q_OS_UNIX
        // SIGUSR1 keeps its default action in the pupils' program.
        QVERIFY(std::signal(SIGUSR1, SIG_DFL) == SIG_DFL);
#endif
    }
    qputenv("TAVELUNE_TICK_MS", "40");
    {
        HorlogeReelle h;
        h.regler(1337);
        QCOMPARE(h.intervalle(), 40);
        int ticks = 0;
        h.auTic = [&] {
            if (++ticks == 3)
                h.arreter();
        };
        h.demarrer();
        QVERIFY(h.active());
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 5000);
        QVERIFY(!h.active());
    }
    // A scenario plays its steps on a slow clock, then hurries the game to
    // its end: the request (SIGUSR1 on Linux) shortens the ticks from the next one on, for that
    // game only.
    qputenv("TAVELUNE_TICK_MS", "50");
    {
        HorlogeReelle h;
        h.regler(1337);
        int ticks = 0;
        h.auTic = [&] { ++ticks; };
        h.demarrer();
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 1, 5000);
        QCOMPARE(h.intervalle(), 50);
        QVERIFY(horloge::demanderLaHate(QCoreApplication::applicationPid()));
        QTRY_COMPARE_WITH_TIMEOUT(h.intervalle(), 10, 5000);
        QVERIFY(h.active());
        h.arreter();
        h.regler(1337);
        QCOMPARE(h.intervalle(), 50);
        h.demarrer();
        const int avant = ticks;
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= avant + 2, 5000);
        QCOMPARE(h.intervalle(), 50);
        h.arreter();
    }
    qunsetenv("TAVELUNE_TICK_MS");
}

QTEST_GUILESS_MAIN(TestHorloge)
#include "test_horloge.moc"
