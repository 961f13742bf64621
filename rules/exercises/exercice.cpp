// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/exercises/exercice.h"

#include "rules/players/journal.h"

#include "rules/erreur.h"
#include "rules/nombres.h"

#include <QCoreApplication>

namespace {

// Gives the two kinds of exercise behind one interface: the first takes the pupil's answer from
// the beads, the second from the typed text. Callers get a kind from exercice() and pass it both
// the abacus and the text; each method uses the one it needs and ignores the other. Neither class
// has any data of its own, so one const instance can serve every game.
class Placer final : public Exercice {
public:
    QString consigne() const override
    {
        return QCoreApplication::translate("Exercice", "Place correctement les boules du boulier");
    }
    QString sonDeConsigne() const override { return QStringLiteral("consigne1"); }
    QString enonce(int nombre, const std::function<int(int)> &) const override { return QString::number(nombre); }
    bool boulierMontreLeNombre() const override { return false; }
    bool boulesAuxMains() const override { return true; }
    // Always holds a value, since the beads stand for a number even when the pupil has moved none.
    std::optional<int> reponse(const Boulier &boulier, const QString &) const override { return boulier.valeur(); }
    AideReponse aideReponse() const override { return AideReponse::BoulesPlacees; }
    QString nomDansLeJournal() const override { return QString::fromUtf16(journal::exercicePlacer); }
    QString reponseDonnee(const Boulier &boulier, const QString &) const override
    {
        return QString::number(boulier.valeur());
    }
    QString boulesDonnees(const Boulier &boulier) const override
    {
        return journal::texteDesBoules(boulesDuBoulier(boulier));
    }
    // The abacus is put at rest for each number: no rod is left from the
    // number before.
    std::vector<Erreur> diagnostiquer(int demande, const Boulier &boulier, const QString &) const override
    {
        return diagnostiquerPlacement(demande, boulesDuBoulier(boulier));
    }
};

class Lire final : public Exercice {
public:
    QString consigne() const override { return QCoreApplication::translate("Exercice", "Écris le nombre représenté."); }
    QString sonDeConsigne() const override { return QStringLiteral("consigne2"); }
    QString enonce(int, const std::function<int(int)> &) const override { return {}; }
    bool boulierMontreLeNombre() const override { return true; }
    bool boulesAuxMains() const override { return false; }
    std::optional<int> reponse(const Boulier &, const QString &tape) const override
    {
        // Only a text of length zero counts as no answer; spaces alone go on to lireNombreTape.
        if (tape.isEmpty())
            return std::nullopt;
        return lireNombreTape(tape);
    }
    AideReponse aideReponse() const override { return AideReponse::ValeurAffichee; }
    QString nomDansLeJournal() const override { return QString::fromUtf16(journal::exerciceLire); }
    QString reponseDonnee(const Boulier &, const QString &tape) const override { return tape; }
    QString boulesDonnees(const Boulier &) const override { return {}; }
    std::vector<Erreur> diagnostiquer(int demande, const Boulier &, const QString &tape) const override
    {
        // Takes the raw text, since the diagnosis parses it itself and does not throw: 407 typed
        // for 47 gives ZeroAjoute at place 1, and letters give Autre.
        return diagnostiquerLecture(demande, tape);
    }
};

} // namespace

const Exercice &exercice(TypeExercice type)
{
    // Built on the first call and kept until the program ends, so a caller may hold on to the
    // address, as Partie does.
    static const Placer placer;
    static const Lire lire;
    switch (type) {
    case TypeExercice::Placer: return placer;
    case TypeExercice::Lire: return lire;
    }
    // Reached only by a value outside the enumeration.
    return placer;
}

int lireNombreTape(const QString &texte)
{
    int valeur = 0;
    // `valeur` is returned only after a successful read; otherwise the exception carries the text
    // as typed.
    if (!toolkit::essayerLireEntier(texte, valeur))
        throw toolkit::Erreur(
            QCoreApplication::translate("Exercice", "« %1 » n'est pas un nombre entier. Écris seulement des chiffres.")
                .arg(texte));
    return valeur;
}
