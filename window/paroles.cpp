// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/paroles.h"

#include "rules/exercises/niveaux.h"
#include "system/langue.h"

namespace paroles {

namespace {

QString piece(int n) { return QStringLiteral("nombre%1").arg(n); }

bool enAnglais() { return langue::enVigueur() == QLatin1String("en"); }

// 14 "fourteen", 21 "twenty" "one", 105 "one" "hundred" "and" "five".
QStringList nombreEnAnglais(int n)
{
    // Counts on nombre() having checked the range: n / 100 is then a single digit with a recording
    // of its own.
    QStringList dit;
    if (n >= 100) {
        dit << piece(n / 100) << piece(100);
        n %= 100;
        // A round hundred stops here; otherwise 200 would go on to "et" and "nombre0".
        if (n == 0)
            return dit;
        dit << QStringLiteral("et");
    }
    if (n < 20)
        return dit << piece(n);
    dit << piece(n / 10 * 10);
    if (n % 10 != 0)
        dit << piece(n % 10);
    return dit;
}

} // namespace

QStringList nombre(int n)
{
    // Outside the range the list is empty, so a sentence built around it simply lacks the number.
    if (n < 0 || n > 999)
        return {};
    if (enAnglais())
        return nombreEnAnglais(n);
    QStringList dit;
    if (n >= 100) {
        // French says no "un" before "cent": 120 gives "nombre100" "nombre20", 220 starts with
        // "nombre2".
        if (n >= 200)
            dit << piece(n / 100);
        dit << piece(100);
        n %= 100;
        if (n == 0)
            return dit;
    }
    // A plain 0 gets here and is spoken as "nombre0"; only a remainder of 0 after the hundreds is
    // left silent.
    if (n < 20) {
        dit << piece(n);
    } else if (n < 70) {
        dit << piece(n / 10 * 10);
        if (n % 10 == 1)
            dit << QStringLiteral("et_un");
        else if (n % 10 != 0)
            dit << piece(n % 10);
    } else if (n < 80) {
        // The seventies count on from sixty: 75 gives "nombre60" "nombre15".
        dit << piece(60);
        dit << (n == 71 ? QStringLiteral("et_onze") : piece(n - 60));
    } else {
        // Eighty to 99 count on from eighty, with no "et": 81 gives "nombre80" "nombre1".
        dit << piece(80);
        if (n > 80)
            dit << piece(n - 80);
    }
    return dit;
}

QStringList apresLaPartie(const ResultatPartie &r)
{
    // Passing the last level has its own piece, as there is no next number to say.
    if (r.niveauSuivant > r.niveauJoue) {
        if (r.niveauJoue >= nombreDeNiveaux)
            return {QStringLiteral("dernier_niveau")};
        return QStringList{QStringLiteral("tu_passes")} + nombre(r.niveauSuivant);
    }
    QStringList dit = QStringList{QStringLiteral("tu_as")} + nombre(r.points);
    // "1 point", and "0 point" in French but "0 points" in English.
    const bool unSeul = enAnglais() ? r.points == 1 : r.points <= 1;
    dit << (unSeul ? QStringLiteral("point") : QStringLiteral("points"));
    // With no clock, no count of missing points follows.
    if (!rythmeChronometre(r.rythme))
        return dit << QStringLiteral("entraine");
    // "Encore 7 pour passer", "7 more to reach".
    const QStringList reste = nombre(seuilDePassage + 1 - r.points);
    if (enAnglais())
        dit << reste << QStringLiteral("encore_n");
    else
        dit << QStringLiteral("encore_n") << reste;
    if (r.niveauJoue >= nombreDeNiveaux)
        return dit << QStringLiteral("pour_reussir");
    return dit << QStringLiteral("pour_passer") << nombre(r.niveauJoue + 1);
}

} // namespace paroles
