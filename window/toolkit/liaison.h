// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "rules/erreur.h"
#include "window/toolkit/boites.h"

#include <QObject>
#include <functional>

namespace toolkit {

// Binds an event of a component to a handler. This is the one place where
// events meet handlers, so it is here that an error leaving a handler is
// caught and shown (see executerGestionnaire). The handlers ignore the event's
// arguments, so the binding passes none.
template <class Emetteur, class Signal>
QMetaObject::Connection lier(Emetteur *emetteur, Signal signal, QObject *contexte, std::function<void()> gestionnaire)
{
    return QObject::connect(emetteur, signal, contexte, [g = std::move(gestionnaire)] { executerGestionnaire(g); });
}

} // namespace toolkit
