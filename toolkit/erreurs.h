// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <exception>
#include <functional>

namespace toolkit {

// An error that leaves the handler it was raised in. The text is a French
// sentence meant for the pupil or the teacher; it names the file or the text
// at fault.
class Erreur : public std::exception {
public:
    explicit Erreur(QString texte) : texte_(std::move(texte)), utf8_(texte_.toUtf8()) {}
    const QString &texte() const noexcept { return texte_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString texte_;
    QByteArray utf8_;
};

// Runs one event handler. An error raised inside it ends the handler, is shown
// in the error box, and the program goes on with the next event. Every binding
// of an event to a handler goes through here, so no exception ever unwinds
// through Qt's own frames (built without exception support). Returns false
// when the handler was ended by an error.
bool executerGestionnaire(const std::function<void()> &gestionnaire);

} // namespace toolkit
