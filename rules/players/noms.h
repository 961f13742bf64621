// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pupil names: which can name a file, which registration accepts, and the
// order of the list. No widget here.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace noms {

inline constexpr char16_t invite[] = u"Inscrire nouveau joueur ici.";
inline constexpr char16_t quiJoue[] = u"Qui joue ?"; // the list's text until a pupil is chosen
inline constexpr char16_t aucunJoueur[] = u"null";
// The two texts above as the screen shows them, in the language chosen.
QString inviteAffichee();
QString quiJoueAffiche();

// True when the name can stand as one file name inside the data folder: not
// empty, not "." or "..", no slash, backslash or colon, no control character,
// no lone half of a surrogate pair, a file name of at most 255 bytes. Only
// such a name is loaded or saved.
bool nomDeFichierSur(const QString &nom);

// Why registration refuses a name, or Accepte. `existe` tells whether a
// regular file of that name is already in the data folder; `inscrits` are the
// names listed there, for the look-alikes: the same name once letter case and
// Unicode form are ignored ("zoé" beside "Zoé", "é" typed as one character or
// as "e" and an accent), which a USB key or a Windows share would store as one
// file. Registration also needs
// the parameters file "name.param" to fit in 255 bytes (names of at most 249
// bytes): NonSur otherwise. White space at either end, and characters that
// show nothing (zero-width spaces, direction marks, other format
// characters), would make two pupils look the same in the list.
// A name a USB key (FAT) or a Windows share could not store is refused
// too (NonPortable), so a class folder can always be copied or moved: one
// of ? " * < > | :, a final dot, or a device name (CON, PRN, AUX, NUL,
// COM1 to COM9, LPT1 to LPT9, in any case, with or without an extension).
enum class Refus {
    Accepte,
    Vide,
    UnEspace,
    Invite,
    Existe,
    NonSur,
    Reserve,
    EspacesAutour,
    Invisible,
    Sosie,
    NonPortable
};
Refus refusInscription(const QString &nom, bool existe, const QStringList &inscrits = {});

// True when a USB key (FAT) and a Windows share can store a file of this
// name: none of the refusals of NonPortable above.
bool nomPortable(const QString &nom);

// The short French sentence shown for a refusal, or an empty text for the
// refusals that say nothing (an empty name, the prompt, a name taken). With
// the name and the names listed, it says in a child's words what to change:
// the look-alike already registered, the character or the final dot to take
// away.
QString messageRefus(Refus refus, const QString &nom = {}, const QStringList &inscrits = {});
// Why a name is refused in the terms of the file systems, for the log.
QString raisonRefus(Refus refus, const QString &nom);

// The name registered that `nom` would share a file with on a USB key or a
// Windows share (the same but for letter case and Unicode form), or an
// empty text; the name itself does not count.
QString sosie(const QString &nom, const QStringList &inscrits);
// The key two such names share.
QString cleSansCasse(const QString &nom);
// The sentence for a name registered that the list did not show yet: by
// another computer, found at registration or when the file is created.
QString messageInscritAilleurs(const QString &nom);

// The form a name is registered under: Unicode NFC.
QString formeInscrite(const QString &nom);

// One pupil's file in a data folder: its name as shown (a byte that is not
// UTF-8, from an old archive's Latin-1 name, shows as U+FFFD) and the bytes
// of the file name, which open it whatever they are.
struct FichierEleve {
    QString nom;
    QByteArray octets;
    bool nomUtf8 = true; // false: the welcome screen cannot list it
};

// The pupils of a data folder, from the names of its regular files (hidden
// ones included; the system layer lists them, system/classe.h), in the
// order of the list.
QList<FichierEleve> fichiersEleves(const QList<QByteArray> &nomsDeFichiers);

// The names of those pupils that are UTF-8, the welcome screen's list.
QStringList nomsInscrits(const QList<FichierEleve> &eleves);

// The order of every list of pupils, the welcome screen's and the class
// overview's: names as a French reader expects them, letter case and accents
// folded first, then by the bytes of the file name so the order is total.
void trierEleves(QList<FichierEleve> &eleves);

} // namespace noms
