// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small test bench: the real main window, built offscreen in a fresh
// temporary working folder, with the modal boxes and the sounds recorded
// instead of shown and played.
#include "app/tform1.h"
#include "media/son.h"
#include "toolkit/boites.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class BoitesEnregistrees : public toolkit::Boites {
public:
    void message(QWidget *parent, const QString &texte) override;
    void erreur(QWidget *parent, const QString &texte) override;

    QStringList messages;
    QStringList erreurs;
    // Runs while a message box is "open", as events would under a real one.
    std::function<void(const QString &)> pendantMessage;
};

class SonsEnregistres : public media::LecteurSon {
public:
    void jouer(const QByteArray &wav) override;
    QStringList joues; // names of the sounds played, in order
    std::function<void(const QString &)> pendantSon;
};

class Banc {
public:
    // Builds the window in a fresh temporary folder. `avant` runs in that
    // folder before the window exists (to lay out a data folder, say).
    explicit Banc(const std::function<void()> &avant = {}, bool montrer = true);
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
    std::unique_ptr<TForm1> fenetre;

private:
    QString ancienDossier_;
    bool montrer_;
};

// Writes `contenu` to `chemin`, creating its folders.
void ecrireFichier(const QString &chemin, const QByteArray &contenu);
QByteArray lireTout(const QString &chemin);
