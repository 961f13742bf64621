// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The errors as the answer journal writes them in its "erreurs" field: a
// French phrase per kind with its rods' names, "le zéro des dizaines
// oublié". What a journal holds, and what the class overview counts by,
// whatever the window shows for an error (Libelles::erreur). No widget
// here.
#include "rules/exercises/diagnostic.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace journal {

// %1 is the rod or place concerned, %2 the second rod of a swap or the
// neighbour a digit was read on. Never a comma inside: a list of them is
// joined with separateurErreurs and split back on it.
struct ErreurEcrite {
    SorteErreur sorte;
    const char16_t *texte;
};
inline constexpr ErreurEcrite erreursEcrites[]{
    {SorteErreur::HautPourUn, u"la boule du haut comptée pour 1 aux %1"},
    {SorteErreur::BasPourCinq, u"une boule du bas comptée pour 5 aux %1"},
    {SorteErreur::BouleDeTrop, u"une boule de trop aux %1"},
    {SorteErreur::BouleDeMoins, u"une boule de moins aux %1"},
    {SorteErreur::BouleDuHautDeTrop, u"une boule du haut de trop aux %1"},
    {SorteErreur::BouleDuHautOubliee, u"la boule du haut oubliée aux %1"},
    {SorteErreur::ResteDuPrecedent, u"les %1 laissées du nombre d'avant"},
    {SorteErreur::TigesInversees, u"les %1 et les %2 inversées"},
    {SorteErreur::ZeroOublie, u"le zéro des %1 oublié"},
    {SorteErreur::ZeroAjoute, u"un zéro en trop aux %1"},
    {SorteErreur::LueSurLaVoisine, u"les %1 lues sur la tige des %2"},
    {SorteErreur::Autre, u"autre"},
};
// The rods as the phrases name them: 0 the units.
inline constexpr std::array<const char16_t *, Boulier::nombreDeTiges> tigesEcrites{u"unités", u"dizaines",
                                                                                   u"centaines"};
inline constexpr char16_t separateurErreurs[] = u", ";

// "la boule du haut comptée pour 1 aux unités", "autre"...: a rod out of
// 0 to 2 is taken as the nearest.
QString texteErreur(const Erreur &erreur);
QStringList textesErreurs(const std::vector<Erreur> &erreurs);
// The error a phrase of the journal names, as diagnostiquerPlacement and
// diagnostiquerLecture give it; none for a phrase texteErreur never writes.
std::optional<Erreur> erreurDuTexte(QStringView texte);

} // namespace journal
