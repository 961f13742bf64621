// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/exercises/diagnostic.h"

#include <algorithm>

namespace {

constexpr int places = Boulier::nombreDeTiges;

// The digit of `n` at place `p` (0 the units).
int chiffre(int n, int p)
{
    for (int i = 0; i < p; ++i)
        n /= 10;
    return n % 10;
}

// A zero place left out or put in: `donne` is `attendu` written without one
// of its zeros, or with one more. Both compare the numbers as written, so a
// zero of the hundreds of 1007 is a zero like any other. Each different
// number the removal gives counts once (100 without either zero is 10).
void zeros(int attendu, int donne, std::vector<Erreur> &erreurs)
{
    const auto sansUnZero = [](int n, SorteErreur sorte, int autre, std::vector<Erreur> &out) {
        const QString ecrit = QString::number(n);
        QStringList vus;
        for (qsizetype k = ecrit.size() - 1; k > 0; --k) {
            if (ecrit[k] != u'0')
                continue;
            const QString sans = QString(ecrit).remove(k, 1);
            if (sans.toInt() == autre && !vus.contains(sans)) {
                vus << sans;
                out.push_back({sorte, int(ecrit.size() - 1 - k), -1});
            }
        }
    };
    if (attendu < 0 || donne < 0)
        return;
    sansUnZero(attendu, SorteErreur::ZeroOublie, donne, erreurs);
    sansUnZero(donne, SorteErreur::ZeroAjoute, attendu, erreurs);
}

// Two places whose values are exchanged.
std::optional<Erreur> inversion(const std::array<int, places> &attendu, const std::array<int, places> &donne)
{
    for (int i = places - 1; i > 0; --i) {
        for (int j = i - 1; j >= 0; --j) {
            // The other rod may be wrong too: it is named on its own.
            if (attendu[i] != attendu[j] && donne[i] == attendu[j] && donne[j] == attendu[i])
                return Erreur{SorteErreur::TigesInversees, i, j};
        }
    }
    return std::nullopt;
}

// The explanations that take the whole number: when one applies, the rods
// it moves are not named again one by one.
std::vector<Erreur> explicationsEntieres(int attendu, int donne, const std::array<int, places> &chiffresAttendus,
                                         const std::array<int, places> &chiffresDonnes, std::array<bool, places> &pris)
{
    std::vector<Erreur> erreurs;
    zeros(attendu, donne, erreurs);
    if (!erreurs.empty()) {
        pris.fill(true);
        return erreurs;
    }
    if (const auto e = inversion(chiffresAttendus, chiffresDonnes)) {
        pris[std::size_t(e->tige)] = true;
        pris[std::size_t(e->autreTige)] = true;
        erreurs.push_back(*e);
    }
    return erreurs;
}

} // namespace

BoulesBoulier boulesDuBoulier(const Boulier &boulier)
{
    BoulesBoulier boules{};
    for (int t = 0; t < places; ++t) {
        for (int n = 1; n <= boulesParTige; ++n) {
            if (!contreLaBarre(boulier.etat(t, n)))
                continue;
            if (boule(n).valeur == 1)
                ++boules[std::size_t(t)].basses;
            else
                ++boules[std::size_t(t)].hautes;
        }
    }
    return boules;
}

std::vector<Erreur> diagnostiquerPlacement(int demande, const BoulesBoulier &boules, std::optional<int> precedent)
{
    const Rangs r = decomposer(demande);
    const std::array<int, places> attendus{r.unites, r.dizaines, r.centaines};
    std::array<int, places> donnes{};
    int valeur = 0;
    for (int t = 0; t < places; ++t) {
        donnes[std::size_t(t)] = boules[std::size_t(t)].valeur();
        valeur += tiges[std::size_t(t)].poids * donnes[std::size_t(t)];
    }
    if (valeur == demande)
        return {};

    std::array<bool, places> pris{};
    std::vector<Erreur> erreurs = explicationsEntieres(demande, valeur, attendus, donnes, pris);
    std::optional<Rangs> avant;
    if (precedent)
        avant = decomposer(*precedent);
    for (int t = 0; t < places; ++t) {
        const std::size_t i = std::size_t(t);
        const int a = attendus[i];
        const int d = donnes[i];
        if (pris[i] || a == d)
            continue;
        const BoulesTige &b = boules[i];
        if (avant) {
            const int ancien = t == 0 ? avant->unites : t == 1 ? avant->dizaines : avant->centaines;
            // A rod at rest is not "left": the number before had a digit
            // there, and it is what the rod still shows.
            if (ancien != 0 && d == ancien) {
                erreurs.push_back({SorteErreur::ResteDuPrecedent, t, -1});
                continue;
            }
        }
        if (b.hautes > 0 && b.hautes + b.basses == a)
            erreurs.push_back({SorteErreur::HautPourUn, t, -1});
        if (const int ecart = a - d; ecart > 0 && ecart % 4 == 0 && ecart / 4 <= b.basses)
            erreurs.push_back({SorteErreur::BasPourCinq, t, -1});
        if (d == a + 1)
            erreurs.push_back({SorteErreur::BouleDeTrop, t, -1});
        if (d == a - 1)
            erreurs.push_back({SorteErreur::BouleDeMoins, t, -1});
        if (d == a + 5)
            erreurs.push_back({SorteErreur::BouleDuHautDeTrop, t, -1});
        if (d == a - 5)
            erreurs.push_back({SorteErreur::BouleDuHautOubliee, t, -1});
    }
    if (erreurs.empty())
        erreurs.push_back({});
    return erreurs;
}

std::vector<Erreur> diagnostiquerLecture(int montre, const QString &tape)
{
    bool lu = false;
    const int valeur = tape.trimmed().toInt(&lu);
    if (lu && valeur == montre)
        return {};
    if (!lu || valeur < 0)
        return {Erreur{}};

    std::array<int, places> attendus{};
    std::array<int, places> donnes{};
    for (int p = 0; p < places; ++p) {
        attendus[std::size_t(p)] = chiffre(montre, p);
        donnes[std::size_t(p)] = chiffre(valeur, p);
    }
    const int chiffresMontres = int(QString::number(montre).size());
    const int chiffresTapes = int(QString::number(valeur).size());
    std::array<bool, places> pris{};
    std::vector<Erreur> erreurs = explicationsEntieres(montre, valeur, attendus, donnes, pris);
    for (int p = 0; p < places; ++p) {
        const std::size_t i = std::size_t(p);
        const int a = attendus[i];
        const int d = donnes[i];
        if (pris[i] || a == d)
            continue;
        if (a >= 5 && d == a - 5)
            erreurs.push_back({SorteErreur::BouleDuHautOubliee, p, -1});
        // The neighbour of the units is the tens, and so on. A place beyond
        // the number shown is no rod, one beyond the number typed no digit
        // read.
        for (const int voisine : {p + 1, p - 1}) {
            if (p >= chiffresTapes || voisine < 0 || voisine >= std::min(places, chiffresMontres))
                continue;
            if (d == attendus[std::size_t(voisine)])
                erreurs.push_back({SorteErreur::LueSurLaVoisine, p, voisine});
        }
    }
    if (erreurs.empty())
        erreurs.push_back({});
    return erreurs;
}
