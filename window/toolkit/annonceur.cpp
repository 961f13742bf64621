// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/annonceur.h"

#include "window/toolkit/touches.h"

#include <QTimer>

namespace toolkit {

Annonceur::Annonceur(QWidget *parent)
{
    // Parented once built, so that a screen reader meets a notification and
    // never the plain label it was while being constructed.
    suivreLeClavier();
    setObjectName(QStringLiteral("annonces"));
    setParent(parent);
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Annonceur::dire(const QString &texte)
{
    if (texte.isEmpty() || enAttente_.contains(texte))
        return;
    if (enAttente_.isEmpty())
        QTimer::singleShot(0, this, &Annonceur::envoyer);
    enAttente_.append(texte);
}

void Annonceur::envoyer()
{
    if (enAttente_.isEmpty())
        return;
    QString texte;
    for (const QString &phrase : std::as_const(enAttente_)) {
        if (!texte.isEmpty())
            texte += QLatin1Char(' ');
        texte += phrase;
        if (!phrase.endsWith(QLatin1Char('.')) && !phrase.endsWith(QLatin1Char('!'))
            && !phrase.endsWith(QLatin1Char('?')))
            texte += QLatin1Char('.');
    }
    enAttente_.clear();
    dernier_ = texte;
    // Hidden, given its text, then shown: the screen reader hears it on the
    // show, even when the text is the one it had.
    hide();
    setText(texte);
    show();
}

void Annonceur::paintEvent(QPaintEvent *) {}

} // namespace toolkit
