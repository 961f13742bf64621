// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer journal: one line per answer a pupil gives in a game, in the
// file "NOM.journal" of the parameters folder (never in the pupils' folder,
// whose list is the welcome screen's). UTF-8 text, one line per answer
// ending with CR LF, fields separated by tabs, a header line first, so a
// spreadsheet opens it as it is. The results file never changes for it.
// The format only: the append under its lock is the system layer's
// (system/journalfichier.h). No widget here.
//
// The fields, in order:
//   date      when the answer was given, ISO 8601 with the offset from UTC
//   partie    when its game began, in the same form: the lines of one game
//             share it
//   niveau    the level played
//   exercice  "placer" (the pupil sets the beads) or "lire" (the pupil types)
//   nombre    the number asked
//   reponse   the abacus value (placer) or the text typed (lire)
//   boules    placer: the beads at the beam on each rod, hundreds, tens
//             then units, as upper/lower ("1/2 0/4 1/0" is 547); lire: empty
//   temps     ticks of the game clock since the number was shown
//   aide      "oui" when "La réponse" had been shown for this number
//   erreurs   what the diagnosis names, joined with ", "; empty when right
//   resultat  "juste", "faux", or "montrée" (the pupil asked for "La
//             réponse": the line gives the abacus as it stood then)
#include "rules/exercises/diagnostic.h"
#include "rules/players/erreursjournal.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace journal {

inline constexpr char16_t extension[] = u".journal";
// Past this size, in bytes, the oldest lines are dropped in one rewrite,
// down to tailleGardee: some 2,500 answers are kept, a rewrite every few
// hundred answers.
inline constexpr qint64 tailleMax = 256 * 1024;
inline constexpr qint64 tailleGardee = 192 * 1024;

enum class Resultat { Juste, Faux, Montree };

// The file's texts, whatever the window shows (the errors' in
// erreursjournal.h).
inline constexpr std::array<const char16_t *, 11> champs{u"date",   u"partie",  u"niveau",  u"exercice",
                                                         u"nombre", u"reponse", u"boules",  u"temps",
                                                         u"aide",   u"erreurs", u"resultat"};
inline constexpr char16_t separateurChamps = u'\t';
inline constexpr char16_t exercicePlacer[] = u"placer";
inline constexpr char16_t exerciceLire[] = u"lire";
inline constexpr char16_t separateurBoules = u'/'; // between a rod's upper and lower beads
inline constexpr char16_t separateurTiges = u' ';
inline constexpr char16_t aideOui[] = u"oui";
inline constexpr char16_t aideNon[] = u"non";
// Indexed by Resultat.
inline constexpr std::array<const char16_t *, 3> resultats{u"juste", u"faux", u"montrée"};

struct Ligne {
    QDateTime date;
    QDateTime partie;
    int niveau = 0;
    QString exercice;
    int nombre = 0;
    QString reponse;
    QString boules;
    int temps = 0;
    bool aide = false;
    QStringList erreurs;
    Resultat resultat = Resultat::Faux;
    friend bool operator==(const Ligne &, const Ligne &) = default;
};

// The header line, without its end.
QString entete();
// One line with its CR LF. A tab or a line break inside a text is written
// as a space.
QByteArray ecrireLigne(const Ligne &ligne);
// A line (without its end) as ecrireLigne writes it; nothing for the
// header or for anything else.
std::optional<Ligne> lireLigne(QStringView texte);
// Every whole line of a journal's content, oldest first. A last line
// without its end (an append cut short) is left aside, and so is any line
// that is not an answer.
QList<Ligne> lire(const QByteArray &contenu);

// "1/2 0/4 1/0": the beads of each rod, hundreds first.
QString texteDesBoules(const BoulesBoulier &boules);

// The content kept when a journal outgrows tailleMax: the header, then the
// newest whole lines that fit in `garder` bytes.
QByteArray raccourcir(const QByteArray &contenu, qint64 garder = tailleGardee);

// The journal of a pupil, in the parameters folder `dossierParam`.
QString chemin(const QString &dossierParam, const QString &nom);

} // namespace journal
