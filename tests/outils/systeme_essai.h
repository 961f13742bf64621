// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system layer as a test plays it: the real one (system/systeme.h),
// save for what a test sets here (a disk that fills up, a file system with
// no sync, a rename whose reply was lost, a crash in the middle of a save, a
// clock that moves on at once). Installed while it lives.
#include "system/systeme.h"

#include <functional>
#include <optional>
#include <system_error>

class SystemeEssai : public systeme::Systeme {
public:
    SystemeEssai() : remplacement_(*this) {}

    // Each set one replaces the real operation; it may call the real one,
    // Systeme::...
    std::function<void()> auMilieu;
    std::function<qint64(systeme::Descripteur, const char *, qint64, std::error_code &)> ecriture;
    std::function<std::error_code(systeme::Descripteur)> synchronisation;
    std::function<std::error_code(const QByteArray &)> synchronisationDossier;
    std::function<std::error_code(systeme::Descripteur, int)> droits;
    std::function<std::error_code(const QByteArray &, const QByteArray &)> renommage;
    std::optional<bool> sansNom;
    // A clock of its own, in ms since 1970, which a wait moves on at once.
    std::optional<qint64> horloge;
    qint64 attendu = 0; // ms waited on that clock

    void auMilieuDeLEcriture() override
    {
        if (auMilieu)
            auMilieu();
    }
    qint64 ecrire(systeme::Descripteur f, const char *octets, qint64 taille, std::error_code &erreur) override
    {
        return ecriture ? ecriture(f, octets, taille, erreur) : Systeme::ecrire(f, octets, taille, erreur);
    }
    std::error_code synchroniser(systeme::Descripteur f) override
    {
        return synchronisation ? synchronisation(f) : Systeme::synchroniser(f);
    }
    std::error_code synchroniserDossier(const QByteArray &dossier) override
    {
        return synchronisationDossier ? synchronisationDossier(dossier) : Systeme::synchroniserDossier(dossier);
    }
    std::error_code changerDroits(systeme::Descripteur f, int d) override
    {
        return droits ? droits(f, d) : Systeme::changerDroits(f, d);
    }
    std::error_code renommer(const QByteArray &source, const QByteArray &cible) override
    {
        return renommage ? renommage(source, cible) : Systeme::renommer(source, cible);
    }
    bool fichiersSansNom() const override { return sansNom ? *sansNom : Systeme::fichiersSansNom(); }
    qint64 maintenantMs() const override { return horloge ? *horloge : Systeme::maintenantMs(); }
    void patienter(int millisecondes) override
    {
        if (!horloge)
            return Systeme::patienter(millisecondes);
        *horloge += millisecondes;
        attendu += millisecondes;
    }

private:
    systeme::Remplacement remplacement_;
};
