// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <exception>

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

} // namespace toolkit
