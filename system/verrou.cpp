// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/verrou.h"
#include "system/fichiers.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace verrou {

namespace {

// A lock is a line of a few dozen bytes: a bigger file is no lock of ours,
// judged on its age alone.
constexpr qint64 tailleMaxVerrou = 4096;

// What a lock file holds and when it was last changed.
struct Lu {
    QByteArray contenu;
    qint64 date = 0; // ms since 1970
};

std::optional<Lu> lire(const QByteArray &fichier)
{
    Lu lu;
    const fichiers::Lecture l =
        fichiers::lireBorne(fichier, tailleMaxVerrou, [&lu](QByteArrayView morceau) { lu.contenu += morceau; });
    if ((l.etat != fichiers::Lecture::Lu && l.etat != fichiers::Lecture::TropGros) || !l.modification.isValid())
        return std::nullopt;
    if (l.etat == fichiers::Lecture::TropGros)
        lu.contenu.clear();
    lu.date = l.modification.toMSecsSinceEpoch();
    return lu;
}

QByteArray contenuDe(const QByteArray &fichier)
{
    const std::optional<Lu> lu = lire(fichier);
    return lu ? lu->contenu : QByteArray();
}

} // namespace

std::optional<Proprietaire> proprietaireDuContenu(const QByteArray &contenu)
{
    const QList<QByteArray> champs = contenu.trimmed().split(' ');
    if (champs.size() < 2 || champs[0].isEmpty())
        return std::nullopt;
    bool nombre = false;
    const qint64 pid = champs[1].toLongLong(&nombre);
    if (!nombre || pid <= 0)
        return std::nullopt;
    return Proprietaire{champs[0], pid};
}

std::optional<Proprietaire> proprietaireDuNom(QStringView nom, QStringView prefixe)
{
    if (!nom.startsWith(prefixe))
        return std::nullopt;
    // From the end: a computer's name may hold '-' itself.
    const QStringView reste = nom.mid(prefixe.size());
    const qsizetype fin = reste.lastIndexOf(u'-');
    if (fin <= 0 || fin + 1 == reste.size())
        return std::nullopt;
    const qsizetype milieu = reste.left(fin).lastIndexOf(u'-');
    if (milieu <= 0)
        return std::nullopt;
    bool nombre = false;
    const qint64 pid = reste.mid(milieu + 1, fin - milieu - 1).toLongLong(&nombre);
    if (!nombre || pid <= 0)
        return std::nullopt;
    return Proprietaire{reste.left(milieu).toLatin1(), pid};
}

bool abandonne(const std::optional<Proprietaire> &proprietaire, qint64 ageMs, const Regle &regle)
{
    const systeme::Systeme &s = systeme::systeme();
    if (proprietaire && proprietaire->hote == s.hote() && !s.processusVivant(proprietaire->pid))
        return true;
    const qint64 limite = proprietaire ? regle.ageMax : regle.ageMaxSansProprietaire;
    return ageMs > limite || ageMs < -limite;
}

bool fichierAbandonne(const QString &chemin, const std::optional<Proprietaire> &proprietaire, const Regle &regle)
{
    const QFileInfo info(chemin);
    const QDateTime date = info.lastModified();
    if (!info.exists() || !date.isValid())
        return false;
    return abandonne(proprietaire, systeme::systeme().maintenantMs() - date.toMSecsSinceEpoch(), regle);
}

Verrou::Verrou(const QString &fichier, const Attente &attente)
    : fichier_(fichiers::octetsDuChemin(fichier)), dossier_(fichiers::octetsDuChemin(QFileInfo(fichier).path())),
      dossierAFaire_(attente.dossierAFaire)
{
    systeme::Systeme &s = systeme::systeme();
    contenu_ = s.hote() + ' ' + QByteArray::number(s.processus()) + ' ' + QByteArray::number(s.maintenantMs() / 1000)
               + ' ' + QByteArray::number(QRandomGenerator::global()->generate()) + '\n';
    const qint64 fin = s.maintenantMs() + attente.max;
    for (int essai = 0;; ++essai) {
        if (dossierAFaire_) {
            if (const std::error_code e = fichiers::creerDossier(dossier_)) {
                etat_ = Echec;
                erreur_ = e;
                return;
            }
        }
        const std::error_code e = fichiers::creerAvecContenu(fichier_, contenu_);
        if (!e) {
            etat_ = Tenu;
            return;
        }
        if (e == std::errc::no_such_file_or_directory && dossierAFaire_ && essai < 1000)
            continue; // the empty folder removed meanwhile by another copy
        if (e != std::errc::file_exists) {
            etat_ = Echec;
            erreur_ = e;
            return;
        }
        // A lock cut short while being written is judged on its age.
        const std::optional<Lu> autre = lire(fichier_);
        if (autre && abandonne(proprietaireDuContenu(autre->contenu), s.maintenantMs() - autre->date, attente.regle)) {
            if (attente.grace > 0) {
                s.patienter(attente.grace);
                if (contenuDe(fichier_) != autre->contenu)
                    continue;
            }
            // Taken over by moving it aside first: of two copies that found
            // it abandoned, one only moves that same file.
            const QByteArray aside = fichier_ + '-' + contenu_.trimmed().replace(' ', '-');
            if (!fichiers::deplacer(fichier_, aside)) {
                if (contenuDe(aside) == autre->contenu) {
                    fichiers::supprimer(aside);
                    qCWarning(lcFichiers) << "verrou abandonné repris :" << autre->contenu.trimmed();
                } else {
                    // A fresh lock moved by mistake goes back, unless a new
                    // one stands there already.
                    if (const std::error_code remis = fichiers::lier(aside, fichier_))
                        qCWarning(lcFichiers) << "verrou déplacé non remis :" << remis.message().c_str();
                    fichiers::supprimer(aside);
                }
            }
            continue;
        }
        if (s.maintenantMs() > fin) {
            etat_ = Occupe;
            return;
        }
        s.patienter(2 + int(QRandomGenerator::global()->bounded(8)));
    }
}

Verrou::~Verrou()
{
    // Only our own: a lock taken over meanwhile is another copy's.
    if (etat_ == Tenu && contenuDe(fichier_) == contenu_)
        fichiers::supprimer(fichier_);
    if (dossierAFaire_)
        fichiers::supprimerDossierVide(dossier_); // fails, harmlessly, while another copy uses it
}

} // namespace verrou
