// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The games kept aside in the working folder when they could not be saved
// at the end of the program: one game a line, its fields by tabs, in this
// order: the pupil, the level played, the points, the level to play next,
// and the pace when it was not the normal one, as a pupil's parameters file
// writes it ("2", "sans"). Lines end with CR LF. No widget here.
#include "rules/exercises/finpartie.h"

#include <QByteArray>

#include <vector>

namespace attente {

inline constexpr char16_t separateur = u'\t';
// The files' names in the working folder: a file written at the end of the
// program, and the same taken over by a start that writes its games.
inline constexpr char16_t prefixeAttente[] = u"attente-";
inline constexpr char16_t prefixeReprise[] = u"reprise-";

QByteArray ecrire(const std::vector<ResultatPartie> &parties);
// The games of a content written by ecrire; a line with a field not
// understood, or a pupil's name that is no safe file name, is left aside.
std::vector<ResultatPartie> lire(const QByteArray &contenu);

} // namespace attente
