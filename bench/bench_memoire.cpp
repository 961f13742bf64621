// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a long session grows: the resident memory of the process after 10
// proposals and after 1,000, each one answered right through the window's
// own handlers (the answer typed in the field, then the validate picture), at
// level 20 where every proposal rebuilds the abacus to show a number.
#include "system/son.h"
#include "window/tform1.h"
#include "window/toolkit/boites.h"

#include "bench/banc_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

class BoitesMuettes final : public toolkit::Boites {
public:
    void message(QWidget *, const QString &) override {}
    void erreur(QWidget *, const QString &texte) override { erreurs << texte; }
    bool question(QWidget *, const QString &) override { return false; }
    QStringList erreurs;
};

// "bien" after every answer: a second each on a real server, so counted only.
class SonsMuets final : public media::LecteurSon {
public:
    void jouer(const QByteArray &) override { ++joues; }
    int joues = 0;
};

qint64 vmRssKio()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray ligne = status.readLine(); !ligne.isEmpty(); ligne = status.readLine()) {
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

void BM_memoirePropositions(benchmark::State &state)
{
    for (auto _ : state) {
        const QString ancien = QDir::currentPath();
        QTemporaryDir dossier;
        QDir::setCurrent(dossier.path());
        BoitesMuettes boites;
        SonsMuets sons;
        toolkit::installerBoites(&boites);
        media::installerLecteurSon(&sons);
        {
            TForm1 fenetre;
            fenetre.show();
            fenetre.eleve.niveau = 20;
            fenetre.jouer();
            fenetre.CommenceImgClick();
            // The game clock would end the game after 100 ticks; the
            // proposals are what is measured here.
            fenetre.Timer2->arreter();
            QCoreApplication::processEvents();

            qint64 apres10 = 0;
            for (int i = 1; i <= 1000; ++i) {
                fenetre.Edit1->setText(QString::number(fenetre.partie.nombrePropose));
                fenetre.Image2Click();
                QCoreApplication::processEvents();
                if (i == 10)
                    apres10 = vmRssKio();
            }
            const qint64 apres1000 = vmRssKio();
            if (sons.joues != 1000 || !boites.erreurs.isEmpty()) {
                state.SkipWithError("les réponses n'ont pas toutes été jugées justes");
                break;
            }
            state.counters["rss_10_kio"] = double(apres10);
            state.counters["rss_1000_kio"] = double(apres1000);
            state.counters["rapport"] = double(apres1000) / double(apres10);
            std::fprintf(stderr, "Mémoire résidente : %lld Kio après 10 propositions, %lld Kio après 1 000.\n", apres10,
                         apres1000);
        }
        toolkit::installerBoites(nullptr);
        media::installerLecteurSon(nullptr);
        QDir::setCurrent(ancien);
    }
}
BENCHMARK(BM_memoirePropositions)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return executerBancs(argc, argv); }
