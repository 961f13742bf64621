// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// The modal boxes a handler waits on: a message with one OK button, the
// error box, and a question answered "Oui" (true) or "Non". Tests install a
// recorder so that no window has to be answered.
class Boites {
public:
    virtual ~Boites() = default;
    virtual void message(QWidget *parent, const QString &texte) = 0;
    virtual void erreur(QWidget *parent, const QString &texte) = 0;
    virtual bool question(QWidget *parent, const QString &texte) = 0;
};

Boites &boites();
void installerBoites(Boites *b); // not owned; nullptr restores the real boxes

// The window the boxes belong to (the main window), set once it exists.
void definirFenetrePrincipale(QWidget *fenetre);
QWidget *fenetrePrincipale();

// Runs one event handler. An error raised inside it ends the handler, is shown
// in the error box, and the program goes on with the next event. Every binding
// of an event to a handler goes through here, so no exception ever unwinds
// through Qt's own frames (built without exception support). Returns false
// when the handler was ended by an error.
bool executerGestionnaire(const std::function<void()> &gestionnaire);

} // namespace toolkit
