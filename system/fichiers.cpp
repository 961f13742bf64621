// SPDX-License-Identifier: GPL-3.0-or-later
// What the files of system/fichiers.h do the same on every system.
#include "system/fichiers.h"
#include "rules/erreur.h"
#include "system/fichiers_internes.h"
#include "system/systeme.h"
#include "system/verrou.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

// Holds the steps of file handling that need no system call of their own: naming temporary files,
// waiting between tries, wording errors, making missing parents, clearing leftovers and reading
// whole files. The names from nomTemporaire carry the host and process so that nettoyerRestes can
// later have verrou judge whether their maker is gone, which ties both to the same
// "enregistrement-" prefix. echecEcriture logs and throws, whereas the cleanup only logs and goes
// on.
Q_LOGGING_CATEGORY(lcFichiers, "tavelune.fichiers")

namespace fichiers {

namespace internes {

QByteArray nomTemporaire(const QByteArray &travail)
{
    static const char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const systeme::Systeme &s = systeme::systeme();
    QByteArray nom = travail + "/enregistrement-" + s.hote() + '-' + QByteArray::number(s.processus()) + '-';
    // sizeof counts the closing zero of the string: 63 less 1 gives 62, and bounded excludes its
    // limit, so the index runs from 0 to 61. Nothing here checks that the name is free.
    for (int i = 0; i < 6; ++i)
        nom += lettres[QRandomGenerator::global()->bounded(int(sizeof lettres - 1))];
    return nom;
}

void patienter(int essai)
{
    // The wait grows with the tries, then levels off: essai 0 asks for 1 or 2, essai 9 and above
    // for 10 or 11. The random part keeps two copies that failed together from trying again in
    // step.
    systeme::systeme().patienter(std::min(essai + 1, 10) + int(QRandomGenerator::global()->bounded(2)));
}

} // namespace internes

[[noreturn]] void echecEcriture(const QString &chemin, std::error_code erreur, const char *etape)
{
    // The step and the system's own message go to the log only; the sentence thrown below leaves
    // them out.
    qCWarning(lcFichiers) << "enregistrement de" << chemin << "impossible à l'étape" << etape << ":"
                          << erreur.message().c_str();
    QString texte;
    // std::errc has no entry for a quota, so the number itself is compared, along with its
    // category, since the same number may mean something else in another one. Systems without
    // EDQUOT skip the test.
    const bool quota =
#ifdef EDQUOT
        erreur.value() == EDQUOT && erreur.category() == std::generic_category();
#else
        false;
#endif
    // Comparing with std::errc goes through the error's category, so a system code that maps to
    // the condition matches too.
    if (erreur == std::errc::no_space_on_device || quota)
        texte = QCoreApplication::translate(
            "fichiers", "Le disque est plein : impossible d'enregistrer le fichier « %1 ». "
                        "Le fichier précédent est gardé tel quel. Libérez de la place puis recommencez.");
    else if (erreur == std::errc::file_too_large)
        texte = QCoreApplication::translate("fichiers",
                                            "Le fichier « %1 » dépasse la taille permise : il n'a pas été enregistré "
                                            "et le fichier précédent est gardé tel quel.");
    else if (erreur == std::errc::read_only_file_system || erreur == std::errc::permission_denied
             || erreur == std::errc::operation_not_permitted)
        texte = QCoreApplication::translate(
            "fichiers", "Impossible d'enregistrer le fichier « %1 » : on ne peut pas écrire dans ce dossier.");
    else if (erreur == std::errc::no_such_file_or_directory)
        texte = QCoreApplication::translate(
            "fichiers", "Impossible d'enregistrer le fichier « %1 » : le dossier n'existe pas ou plus "
                        "(une clé USB retirée ?).");
    else if (erreur == std::errc::io_error)
        texte = QCoreApplication::translate("fichiers",
                                            "Impossible d'enregistrer le fichier « %1 » : le disque signale une erreur "
                                            "d'écriture. Vérifiez la clé USB ou le disque.");
    else
        texte = QCoreApplication::translate(
            "fichiers", "Impossible d'enregistrer le fichier « %1 ». "
                        "Vérifiez que le dossier existe, qu'on peut y écrire et qu'il reste de la place.");
    // Each sentence above has a single %1, filled here with the path.
    throw toolkit::Erreur(texte.arg(chemin));
}

std::error_code creerDossiers(const QString &dossier)
{
    // Made absolute and cleaned so that path() below really climbs: with a trailing slash, "a/b/"
    // would give "a/b" and not "a". The climb then ends at the root, which is its own parent.
    const QString chemin = QDir::cleanPath(QDir(dossier).absolutePath());
    // Tried first, so a folder whose parent exists costs one call. For /a/b/c where only /a
    // exists, this fails, the recursion makes /a/b, and the last line makes c.
    std::error_code e = creerDossier(octetsDuChemin(chemin));
    if (e != std::errc::no_such_file_or_directory)
        return e;
    const QString parent = QFileInfo(chemin).path();
    if (parent == chemin) // the root itself is missing: nothing to make
        return e;
    // An error code is true when it holds an error; the parent's is returned as it is, since the
    // child cannot be made without it.
    if (const std::error_code p = creerDossiers(parent))
        return p;
    return creerDossier(octetsDuChemin(chemin));
}

void nettoyerRestes(const QString &dossier)
{
    // "enregistrement-HOST-PID-XXXXXX": this computer's dead copy's, or
    // anyone's left long ago.
    const QString prefixe = QStringLiteral("enregistrement-");
    const QDir travail(dossier + QLatin1Char('/') + QString::fromUtf16(dossierDeTravail));
    const auto restes = travail.entryInfoList({prefixe + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &reste : restes) {
        // The order of the tests matters: removal is tried only once verrou calls the file
        // abandoned, and the warning comes only when that removal fails.
        if (verrou::fichierAbandonne(reste.filePath(), verrou::proprietaireDuNom(reste.fileName(), prefixe),
                                     verrou::regleRestes)
            && !QFile::remove(reste.filePath()))
            qCWarning(lcFichiers) << "reste d'enregistrement impossible à effacer :" << reste.filePath();
    }
    // Only when empty: another copy making it again meanwhile tries again.
    QDir(dossier).rmdir(QString::fromUtf16(dossierDeTravail));
    // Older versions wrote their temporary file beside the pupil's, with no
    // owner in its name.
    static const QRegularExpression ancienNom(QStringLiteral("^\\.enregistrement-[A-Za-z0-9]{6}$"));
    const auto anciens = QDir(dossier).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &ancien : anciens) {
        // The name must match whole, with exactly six letters or digits, so that a pupil's file
        // merely starting alike is left alone. With no owner to read from the name, nullopt is
        // passed.
        if (ancienNom.match(ancien.fileName()).hasMatch()
            && verrou::fichierAbandonne(ancien.filePath(), std::nullopt, verrou::regleRestes)
            && !QFile::remove(ancien.filePath()))
            qCWarning(lcFichiers) << "reste d'enregistrement impossible à effacer :" << ancien.filePath();
    }
}

QByteArray lireFichier(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        throw toolkit::Erreur(
            QCoreApplication::translate("fichiers", "Impossible de lire le fichier « %1 ».").arg(chemin));
    // An empty file gives an empty array; a failed opening has thrown above.
    return fichier.readAll();
}

bool estFichier(const QString &chemin)
{
    // Only a regular file (or a link to one): a pipe or a device would make
    // the read wait or never end.
    return QFileInfo(chemin).isFile();
}

std::optional<QByteArray> lireBorne(const QString &chemin, qint64 tailleMax)
{
    QByteArray contenu;
    const Lecture lu =
        lireBorne(octetsDuChemin(chemin), tailleMax, [&contenu](QByteArrayView morceau) { contenu += morceau; });
    // After an Erreur, `contenu` may hold the start of the file, so it is dropped. An empty file
    // read to its end still returns a value, an empty array, distinct from nullopt.
    if (lu.etat != Lecture::Lu)
        return std::nullopt;
    return contenu;
}

} // namespace fichiers
