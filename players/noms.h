// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pupil names: which can name a file, which registration accepts, and the
// order of the list. No widget here.
#include <QString>
#include <QStringList>

namespace noms {

inline constexpr char16_t invite[] = u"Inscrire nouveau joueur ici.";
inline constexpr char16_t aucunJoueur[] = u"null";

// True when the name can stand as one file name inside the data folder: not
// empty, not "." or "..", no slash, backslash or colon, no control character,
// at most 255 bytes in UTF-8. Only such a name is loaded or saved.
bool nomDeFichierSur(const QString &nom);

// Why registration refuses a name, or Accepte. `existe` tells whether a
// regular file of that name is already in the data folder. Registration also
// needs the parameters file "name.param" to fit in 255 bytes (names of at
// most 249 bytes): NonSur otherwise.
enum class Refus { Accepte, Vide, UnEspace, Invite, Existe, NonSur, Reserve };
Refus refusInscription(const QString &nom, bool existe);

// Sorts names as a French reader expects: letter case and accents folded
// first, then by bytes so the order is total.
void trierNoms(QStringList &liste);

} // namespace noms
