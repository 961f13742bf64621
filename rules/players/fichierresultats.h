// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pupil's results file as plain data: reading it, writing it back, the
// results line a game adds and its reading, and which of its lines the
// results box on the welcome screen can hold unchanged. No widget here.
#include "rules/exercises/rythme.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

namespace resultats {

// A results file's content taken apart, whatever line 2 holds: the welcome
// screen refuses a file without a level, the class overview shows it as
// damaged.
struct Contenu {
    std::optional<QString> ligneNiveau; // line 2 as read; none when the file has fewer lines
    std::optional<int> niveau;          // line 2 as a whole number; none when it is missing or anything else
    QList<QByteArray> corps;            // lines 3 and after, byte for byte
};

// Line 1 is ignored.
Contenu decouper(const QByteArray &contenu);

// Line 2 as a level: a whole number, nothing around it.
std::optional<int> lireNiveau(const QString &ligne);

// A results file read in pieces of any size, for a reader that holds only a
// few kilobytes of it whatever its size (the class overview): the lines as
// decouper splits them, each handed over whole up to `longueurMax` bytes and
// cut beyond, `coupee` saying so.
class Decoupeur {
public:
    using Rappel = std::function<void(QByteArrayView ligne, bool coupee)>;
    Decoupeur(qsizetype longueurMax, Rappel rappel);
    void ajouter(QByteArrayView morceau);
    // The last line, when the file does not end with a line break.
    void finir();

private:
    qsizetype longueurMax_;
    Rappel rappel_;
    QByteArray ligne_;
    bool coupee_ = false;
    bool apresCR_ = false;
};

struct Fichier {
    QString ligneNiveau;     // line 2 as read
    int niveau = 0;          // line 2 as a whole number
    QList<QByteArray> corps; // lines 3 and after, byte for byte
};

// Reads a results file's content. Line 1 is ignored; line 2 must be a whole
// number, or toolkit::Erreur is raised with a French sentence naming
// `chemin` and the line found.
Fichier lire(const QByteArray &contenu, const QString &chemin);

// The content written at a save: the marker, the level, the body's lines as
// bytes, then the new results line, each ending with CR LF.
QByteArray ecrire(int niveau, const QList<QByteArray> &corps, const QString &nouvelleLigne);
// The same without a new results line: only the level changes.
QByteArray ecrire(int niveau, const QList<QByteArray> &corps);

// One recorded game, as its results line gives it.
struct LigneResultats {
    int niveau = 0; // the level played
    int points = 0;
    Rythme rythme = Rythme::Normal; // the pace the game was played at
    friend bool operator==(const LigneResultats &, const LigneResultats &) = default;
};

// The results line's texts, shared by its writing and its reading:
// "Niveau 3 : 21 points." or, at another pace than the normal one,
// "Niveau 3 : 21 points (rythme × 2).". What a file holds, whatever the
// window shows for a pace (Libelles::rythme).
inline constexpr char16_t avantNiveau[] = u"Niveau ";
inline constexpr char16_t avantPoints[] = u" : ";
inline constexpr char16_t apresPoints[] = u" points";
inline constexpr char16_t avantRythme[] = u" (";
inline constexpr char16_t apresRythme[] = u")";
inline constexpr char16_t point[] = u".";
struct RythmeEcrit {
    Rythme rythme;
    const char16_t *texte;
};
// The normal pace is not written.
inline constexpr RythmeEcrit rythmesEcrits[]{
    {Rythme::PlusLent, u"rythme × 1,5"},
    {Rythme::BeaucoupPlusLent, u"rythme × 2"},
    {Rythme::SansChronometre, u"sans chronomètre"},
};

// The line a game adds to the history: "Niveau 3 : 21 points.", or with the
// pace when it was not the normal one: "Niveau 3 : 21 points (rythme × 2).",
// "Niveau 3 : 21 points (sans chronomètre).".
QString ecrireLigne(int niveau, int points, Rythme rythme = Rythme::Normal);
// Reads a line of the history exactly as ecrireLigne writes it, each number
// of 1 to 9 digits (leading zeros allowed, no sign), nothing before or
// after. Anything else (a line a pupil typed in the results box, a line cut
// short by a save in progress elsewhere) is no game.
std::optional<LigneResultats> lireLigne(QStringView ligne);

// True when a line of the body comes back unchanged from the results box:
// valid UTF-8 with none of the characters the text box takes for its own
// structure (U+2029 splits a paragraph, U+FDD0 and U+FDD1 mark frames and
// are dropped).
bool tientDansLeMemo(const QByteArray &ligne);

// The text the results box shows for a body: one line per line, the
// header and the results lines the program writes in the words installed
// (Libelles: the file's own in French), a character the box cannot hold
// shown as U+FFFD.
QString texteDuMemo(const QList<QByteArray> &corps);

// The lines of the results box's raw text (QTextDocument::toRawText),
// one per paragraph.
QStringList lignesDuTexteBrut(const QString &texteBrut);

// The body to write from the box's lines after the pupil edited them: a
// line shown otherwise than it was loaded (in other words, or in place of
// one the box could not hold) and left unchanged is written as that loaded
// line, so it is never rewritten through the box.
QList<QByteArray> corpsDuMemo(const QStringList &lignesMemo, const QList<QByteArray> &corpsCharge);

} // namespace resultats
