// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/partage.h"
#include "rules/players/fichierresultats.h"
#include "system/fichiers.h"
#include "rules/erreur.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace partage {

namespace {

// A save under the lock lasts milliseconds; a copy waits this long at most
// (seconds), longer than a lock may stand before it is taken over.
constexpr int attenteMax = ageMaxVerrou + 10;
// Milliseconds a copy waits before taking over a stale lock.
constexpr int grace = 300;
// Under the lock, a pupil's file found missing or cut short is read again
// for this long (ms) before it is believed: a file system whose rename is
// not atomic (FUSE, some network shares) shows either for a moment when a
// copy was killed in the middle of one.
constexpr int relectureMax = 2000;

QByteArray lire(const QByteArray &fichier)
{
    QFile f(QFile::decodeName(fichier));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lock `contenu` (read from the file whose state is `etat`) was left by
// a copy that is gone: its process ended on this computer, or it is older
// than any save lasts.
bool perime(const QByteArray &contenu, const struct stat &etat)
{
    const QList<QByteArray> champs = contenu.trimmed().split(' ');
    const qint64 age = QDateTime::currentSecsSinceEpoch() - qint64(etat.st_mtime);
    if (champs.size() >= 2 && champs[0] == fichiers::hote() && !fichiers::processusVivant(champs[1].toLongLong()))
        return true;
    return age > ageMaxVerrou || age < -ageMaxVerrou;
}

} // namespace

Verrou::Verrou(const QString &dossier, const QString &chemin)
{
    travail_ = QFile::encodeName(dossier) + '/' + QFile::encodeName(QString::fromUtf16(fichiers::dossierDeTravail));
    fichier_ = travail_ + '/' + QFile::encodeName(QString::fromUtf16(nomDuVerrou));
    contenu_ = fichiers::hote() + ' ' + QByteArray::number(::getpid()) + ' '
               + QByteArray::number(QDateTime::currentSecsSinceEpoch()) + ' '
               + QByteArray::number(QRandomGenerator::global()->generate()) + '\n';
    const qint64 fin = QDateTime::currentMSecsSinceEpoch() + attenteMax * 1000;
    for (int essai = 0;; ++essai) {
        if (::mkdir(travail_.constData(), 0755) != 0 && errno != EEXIST)
            fichiers::echecEcriture(chemin, errno, "verrou");
        const int fd = ::open(fichier_.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const bool ecrit = ::write(fd, contenu_.constData(), size_t(contenu_.size())) == contenu_.size();
            const int erreur = errno;
            ::close(fd);
            if (ecrit)
                return;
            ::unlink(fichier_.constData());
            fichiers::echecEcriture(chemin, erreur, "verrou");
        }
        const int erreur = errno;
        if (erreur == ENOENT && essai < 1000)
            continue; // the empty working folder removed meanwhile by another copy
        if (erreur != EEXIST)
            fichiers::echecEcriture(chemin, erreur, "verrou");
        struct stat etat {};
        if (::stat(fichier_.constData(), &etat) == 0) {
            const QByteArray autre = lire(fichier_);
            // A lock cut short while being written is judged on its age. A
            // copy just killed may still have a request under way in a
            // network or FUSE file system: a moment's grace first.
            if (perime(autre, etat)) {
                ::usleep(useconds_t(grace * 1000));
                if (lire(fichier_) != autre)
                    continue;
                // Taken over by moving it aside first: of two copies that
                // found it stale, one only moves that same file.
                const QByteArray aside = fichier_ + '-' + contenu_.trimmed().replace(' ', '-');
                if (::rename(fichier_.constData(), aside.constData()) == 0) {
                    if (lire(aside) == autre) {
                        ::unlink(aside.constData());
                        qCWarning(lcFichiers) << "verrou abandonné repris :" << autre.trimmed();
                    } else {
                        // A fresh lock moved by mistake goes back, unless a
                        // new one stands there already.
                        if (::link(aside.constData(), fichier_.constData()) != 0)
                            qCWarning(lcFichiers) << "verrou déplacé non remis :" << strerror(errno);
                        ::unlink(aside.constData());
                    }
                }
                continue;
            }
        }
        if (QDateTime::currentMSecsSinceEpoch() > fin)
            throw toolkit::Erreur(
                QStringLiteral("Impossible d'enregistrer le fichier « %1 » : un autre ordinateur garde le dossier "
                               "de la classe occupé. Réessayez dans un moment.")
                    .arg(chemin));
        ::usleep(useconds_t(2000 + QRandomGenerator::global()->bounded(8000)));
    }
}

Verrou::~Verrou()
{
    // Only our own: a lock taken over meanwhile is another copy's.
    if (lire(fichier_) == contenu_)
        ::unlink(fichier_.constData());
    ::rmdir(travail_.constData()); // fails, harmlessly, while another save uses it
}

Enregistrement enregistrementDe(const ResultatPartie &r)
{
    Enregistrement e;
    e.nouvelles = {resultats::ecrireLigne(r.niveauJoue, r.points, r.rythme).toUtf8()};
    e.niveau.valeur = r.niveauSuivant;
    if (r.niveauSuivant > r.niveauJoue)
        e.niveau.passe = r.niveauJoue;
    return e;
}

fusion::Etat enregistrer(const QString &chemin, const Enregistrement &e)
{
    const Verrou verrou(QFileInfo(chemin).absolutePath(), chemin);
    std::optional<fusion::Etat> disque;
    for (int attendu = 0;; attendu += 50) {
        try {
            if (fichiers::estFichier(chemin)) {
                resultats::Fichier lu = resultats::lire(fichiers::lireFichier(chemin), chemin);
                disque = fusion::Etat{lu.niveau, std::move(lu.corps)};
                break;
            }
            // Never loaded here, something else than a file in its place,
            // or truly gone.
            if (!e.base || QFileInfo::exists(chemin) || attendu >= relectureMax)
                break;
        } catch (const toolkit::Erreur &) {
            if (attendu >= relectureMax)
                throw;
        }
        ::usleep(50000);
    }
    fusion::Etat ecrit = fusion::fusionner(e.base, disque, e.corpsLocal, e.nouvelles, e.niveau);
    fichiers::enregistrerAtomique(chemin, resultats::ecrire(ecrit.niveau, ecrit.corps));
    return ecrit;
}

} // namespace partage
