// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test-support library, linked by the tests and the benchmarks: the real
// main window, built offscreen in a fresh temporary working folder, with the
// modal boxes and the sounds recorded instead of shown and played; and the
// helpers that drive it as a pupil would.
#include "system/son.h"
#include "tests/outils/systeme_essai.h"
#include "window/tform1.h"
#include "window/toolkit/boites.h"
#include "window/toolkit/touches.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class BoitesEnregistrees : public toolkit::Boites {
public:
    void message(QWidget *parent, const QString &texte) override;
    void erreur(QWidget *parent, const QString &texte) override;
    bool question(QWidget *parent, const QString &texte) override;

    QStringList messages;
    QStringList erreurs;
    QStringList questions;
    bool reponse = false; // the answer to every question: "Non" unless a test says otherwise
    // Runs while a message box is "open", as events would under a real one.
    std::function<void(const QString &)> pendantMessage;
};

class SonsEnregistres : public media::LecteurSon {
public:
    void jouer(const QByteArray &wav) override;
    // Names of the sounds played, in order; a sentence made of pieces is
    // "phrase" and its pieces' names ("phrase tu_as nombre14 points").
    QStringList joues;
    std::function<void(const QString &)> pendantSon;
};

// The game clock of the tests: it ticks only when a test advances it.
class HorlogeDeTest final : public HorlogeDeJeu {
public:
    void regler(int millisecondes) override { intervalle_ = millisecondes; }
    int intervalle() const override { return intervalle_; }
    void demarrer() override { active_ = true; }
    void arreter() override { active_ = false; }
    bool active() const override { return active_; }
    // `ticks` ticks, as many as the running clock would give: it stops
    // early when a tick stops it.
    void avancer(int ticks);

private:
    int intervalle_ = 997;
    bool active_ = false;
};

// The clock of the delay after a new screen. Running, each look at it is the
// delay later, so keys are never too soon; stopped, it shows `instant` as the
// test sets it.
class HorlogeDesTouchesDeTest final : public toolkit::HorlogeDesTouches {
public:
    qint64 maintenant() override { return arretee ? instant : instant += toolkit::delaiApresEcranMs; }
    bool arretee = false;
    qint64 instant = 0;
};

class Banc {
public:
    // Builds the window in a fresh temporary folder. `avant` runs in that
    // folder before the window exists (to lay out a data folder, say);
    // `lancement` is what the command line would have asked.
    explicit Banc(const std::function<void()> &avant = {}, bool montrer = true, const Lancement &lancement = {});
    ~Banc();

    TForm1 *operator->() const { return fenetre.get(); }
    TForm1 &f() const { return *fenetre; }
    QString dossier() const { return tmp.path(); }
    // Path of a pupil's results file / parameters file in the data folder.
    QString fichierEleve(const QString &nom) const;
    QString fichierParam(const QString &nom) const;
    // Creates the window again in the same folder (a restart of the program).
    void redemarrer();

    QTemporaryDir tmp;
    BoitesEnregistrees boites;
    SonsEnregistres sons;
    HorlogeDesTouchesDeTest touches;
    // The system layer the window speaks to, with the test's faults.
    SystemeEssai essai;
    std::unique_ptr<TForm1> fenetre;
    HorlogeDeTest *horloge = nullptr; // the window's clock

private:
    QString ancienDossier_;
    bool montrer_;
    Lancement lancement_;
};

// Fails the running test with this message; outside a test (in a
// benchmark), stops the program. The helpers below fail this way, so a
// broken set-up never passes for a result.
void echouer(const QString &message);

// Runs a handler the test calls itself as the window's bindings run one: an
// error raised in it goes to the error box (recorded by the bench) instead
// of ending the whole test program. False when an error ended it.
bool gerer(const std::function<void()> &gestionnaire);

// Writes `contenu` to `chemin`, creating its folders.
void ecrireFichier(const QString &chemin, const QByteArray &contenu);
// The whole content of a file that must be readable.
QByteArray lireTout(const QString &chemin);

// Picks a pupil in the list, as a click in the drop-down would; fails the
// test when the list has no such pupil or the choice did not take.
bool choisir(Banc &b, const QString &nom);

// Typing into the answer field, one key at a time as the pupil does.
void taper(Banc &b, const QString &texte);

// The click on the start picture; fails the test when the clock did not
// start. The sounds recorded start again from it.
void commencer(Banc &b);
// A game at a level, with no pupil chosen.
void partie(Banc &b, int niveau);
// `ticks` ticks of the game's tick handler, each through the error layer,
// whether or not the clock runs.
void avancer(Banc &b, int ticks);
