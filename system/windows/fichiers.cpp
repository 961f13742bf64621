// SPDX-License-Identifier: GPL-3.0-or-later
// The files of system/fichiers.h with the Windows calls: a save renames its
// complete temporary file over the old one with MoveFileExW
// (MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH), a registration
// renames it without replacing, a lock is a file made with CREATE_NEW;
// every name goes to the system in UTF-16.
#include "system/fichiers.h"
#include "rules/players/noms.h"
#include "system/fichiers_internes.h"
#include "system/systeme.h"
#include "system/windows/windows.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace fichiers {

namespace {

using windows::large;
using windows::Poignee;

// Every other program may read, write, rename or remove a file while we have
// it open: an open file must never stop another copy's save.
constexpr DWORD partageTotal = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The longest file name NTFS, FAT and the school servers store, in UTF-16
// units; counted in UTF-8 bytes too, as on Linux, so that a name one system
// holds holds on the other (a class folder both use).
constexpr qsizetype nomMax = 255;

[[noreturn]] void echec(const QString &chemin, std::error_code erreur, const char *etape)
{
    echecEcriture(chemin, erreur, etape);
}

// A failure that may well not happen again a moment later: another copy
// removed the empty working folder, a program (an antivirus, an indexer,
// another copy reading) has the file open, a network share was busy.
bool passagere(std::error_code e)
{
    return e == std::errc::no_such_file_or_directory || e == std::errc::device_or_resource_busy
           || e == std::errc::timed_out || e == std::errc::file_exists || e == std::errc::permission_denied;
}
using internes::essaisMax;
using internes::patienter;

// The working folder, hidden like its name says on Linux.
std::error_code creerTravail(const QByteArray &travail)
{
    const std::wstring nom = large(travail);
    if (::CreateDirectoryW(nom.c_str(), nullptr)) {
        ::SetFileAttributesW(nom.c_str(), FILE_ATTRIBUTE_HIDDEN);
        return {};
    }
    const DWORD code = ::GetLastError();
    return code == ERROR_ALREADY_EXISTS ? std::error_code() : windows::erreur(code);
}

// The temporary file of one save: closed, and removed unless it was renamed,
// whatever way the save ends; then the working folder goes too, when no
// other save is using it, so the pupils' folder looks as it did.
struct Temporaire {
    QByteArray travail;
    Poignee fichier;
    QByteArray nom;
    bool renomme = false;
    ~Temporaire()
    {
        fichier.fermer();
        if (!nom.isEmpty() && !renomme)
            ::DeleteFileW(large(nom).c_str());
        if (!travail.isEmpty())
            ::RemoveDirectoryW(large(travail).c_str()); // fails, harmlessly, while not empty
    }
};

// Writes every byte, retrying after a short write; the error when the disk
// refuses one (a write of 0 bytes counts as a full disk).
std::error_code toutEcrire(HANDLE f, const char *octets, qint64 taille)
{
    systeme::Systeme &s = systeme::systeme();
    while (taille > 0) {
        std::error_code erreur;
        const qint64 n = s.ecrire(reinterpret_cast<systeme::Descripteur>(f), octets, taille, erreur);
        if (n < 0)
            return erreur ? erreur : std::make_error_code(std::errc::io_error);
        if (n == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        octets += n;
        taille -= n;
    }
    return {};
}

// Flushes, or nothing where the file system cannot (a FAT key through some
// drivers, a share that refuses it).
std::error_code synchroniserSiPossible(HANDLE f)
{
    const std::error_code erreur = systeme::systeme().synchroniser(reinterpret_cast<systeme::Descripteur>(f));
    return !erreur || erreur == std::errc::not_supported || erreur == std::errc::invalid_argument ? std::error_code()
                                                                                                  : erreur;
}

bool memeContenu(const QByteArray &chemin, const QByteArray &contenu)
{
    QFile f(QString::fromUtf8(chemin));
    return f.open(QIODevice::ReadOnly) && f.readAll() == contenu;
}

bool existe(const QByteArray &chemin)
{
    return ::GetFileAttributesW(large(chemin).c_str()) != INVALID_FILE_ATTRIBUTES
           || ::GetLastError() == ERROR_ACCESS_DENIED; // being removed by another copy: still there
}

// Makes the complete temporary file in the working folder, closed: all of a
// save but the last step.
void preparer(Temporaire &temporaire, const QString &chemin, const QByteArray &travail, const QByteArray &contenu)
{
    systeme::Systeme &s = systeme::systeme();
    temporaire.travail = travail;
    for (int essai = 0;; ++essai) {
        // Another copy may remove the empty working folder at any moment:
        // then it is made again.
        if (const std::error_code e = creerTravail(travail))
            echec(chemin, e, "dossier de travail");
        temporaire.nom = internes::nomTemporaire(travail);
        temporaire.fichier.h = ::CreateFileW(large(temporaire.nom).c_str(), GENERIC_WRITE, partageTotal, nullptr,
                                             CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (temporaire.fichier.valide())
            break;
        const std::error_code erreur = windows::derniere();
        temporaire.nom.clear();
        if (!passagere(erreur) || essai >= essaisMax)
            echec(chemin, erreur, "fichier temporaire");
        patienter(essai);
    }
    const HANDLE f = temporaire.fichier.h;
    const qint64 moitie = contenu.size() / 2;
    if (const std::error_code e = toutEcrire(f, contenu.constData(), moitie))
        echec(chemin, e, "écriture");
    s.auMilieuDeLEcriture(); // may throw: the unfinished temporary file is then discarded
    if (const std::error_code e = toutEcrire(f, contenu.constData() + moitie, contenu.size() - moitie))
        echec(chemin, e, "écriture");
    // The rights are inherited from the folder: nothing to set.
    // The content must be on the disk before the name points to it.
    if (const std::error_code e = synchroniserSiPossible(f))
        echec(chemin, e, "synchronisation");
    if (!temporaire.fichier.fermer()) // a network share may report a failed write only here
        echec(chemin, windows::derniere(), "fermeture");
}

struct Cible {
    QByteArray cible;
    QByteArray dossier;
    QByteArray travail;
};

Cible examinerCible(const QString &chemin)
{
    const QFileInfo info(chemin);
    Cible c;
    c.cible = chemin.toUtf8();
    c.dossier = info.absolutePath().toUtf8();
    c.travail = c.dossier + '/' + QString::fromUtf16(dossierDeTravail).toUtf8();
    // A name the file system cannot hold fails before anything is made.
    if (info.fileName().size() > nomMax || info.fileName().toUtf8().size() > nomMax)
        echec(chemin, std::make_error_code(std::errc::filename_too_long), "nom");
    const DWORD attributs = ::GetFileAttributesW(large(c.cible).c_str());
    if (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY))
        echec(chemin, std::make_error_code(std::errc::is_a_directory), "cible");
    return c;
}

[[noreturn]] void dejaInscrit(const QString &chemin)
{
    throw DejaInscrit(noms::messageInscritAilleurs(QFileInfo(chemin).fileName()));
}

// Where the file's last whole line ends (just after its '\n'), reading back
// from `taille` a block at a time; 0 when no line ends.
qint64 finDeLaDerniereLigne(HANDLE f, qint64 taille)
{
    char bloc[4096];
    qint64 fin = taille;
    while (fin > 0) {
        const qint64 debut = std::max<qint64>(0, fin - qint64(sizeof bloc));
        OVERLAPPED position{};
        position.Offset = DWORD(debut & 0xffffffff);
        position.OffsetHigh = DWORD(debut >> 32);
        DWORD lu = 0;
        if (!::ReadFile(f, bloc, DWORD(fin - debut), &lu, &position) || qint64(lu) != fin - debut)
            return taille; // unreadable: left as it is
        for (DWORD i = lu; i > 0; --i) {
            if (bloc[i - 1] == '\n')
                return debut + i;
        }
        fin = debut;
    }
    return 0;
}

qint64 tailleDe(HANDLE f)
{
    LARGE_INTEGER taille{};
    return ::GetFileSizeEx(f, &taille) ? qint64(taille.QuadPart) : -1;
}

} // namespace

void enregistrerAtomique(const QString &chemin, const QByteArray &contenu)
{
    const Cible c = examinerCible(chemin);
    Temporaire temporaire;
    preparer(temporaire, chemin, c.travail, contenu);
    for (int essai = 0;; ++essai) {
        const std::error_code erreur = systeme::systeme().renommer(temporaire.nom, c.cible);
        if (!erreur)
            break;
        // Retried by a network share after a lost reply, the rename may fail
        // when the first one did the work: the file is then ours already.
        if (!existe(temporaire.nom) && memeContenu(c.cible, contenu))
            break;
        // Denied while another program has the old file open without
        // sharing it for removal: tried again.
        if (erreur == std::errc::no_such_file_or_directory || !passagere(erreur) || essai >= essaisMax)
            echec(chemin, erreur, "renommage");
        patienter(essai);
    }
    temporaire.renomme = true;
}

void creerExclusif(const QString &chemin, const QByteArray &contenu)
{
    const Cible c = examinerCible(chemin);
    if (existe(c.cible))
        dejaInscrit(chemin);
    Temporaire temporaire;
    preparer(temporaire, chemin, c.travail, contenu);
    // A rename that never replaces: it fails on an existing name, on a
    // school server's share too.
    for (int essai = 0;; ++essai) {
        if (::MoveFileExW(large(temporaire.nom).c_str(), large(c.cible).c_str(), MOVEFILE_WRITE_THROUGH)) {
            temporaire.renomme = true;
            return;
        }
        const DWORD code = ::GetLastError();
        if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) {
            // A lost reply on a network share: the file may be ours.
            if (!existe(temporaire.nom) && memeContenu(c.cible, contenu)) {
                temporaire.renomme = true;
                return;
            }
            dejaInscrit(chemin);
        }
        const std::error_code erreur = windows::erreur(code);
        if (erreur == std::errc::no_such_file_or_directory || !passagere(erreur) || essai >= essaisMax)
            echec(chemin, erreur, "inscription");
        patienter(essai);
    }
}

QByteArray octetsDuChemin(const QString &chemin) { return chemin.toUtf8(); }

QString cheminDesOctets(const QByteArray &octets) { return QString::fromUtf8(octets); }

Lecture lireBorne(const QByteArray &chemin, qint64 tailleMax, const std::function<void(QByteArrayView)> &morceau)
{
    Lecture lecture;
    const std::wstring nom = large(chemin);
    // The date even of a file that cannot be read.
    WIN32_FILE_ATTRIBUTE_DATA attributs{};
    if (!::GetFileAttributesExW(nom.c_str(), GetFileExInfoStandard, &attributs)) {
        const DWORD code = ::GetLastError();
        lecture.erreur = int(code);
        switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: lecture.etat = Lecture::Absent; break;
        case ERROR_ACCESS_DENIED: lecture.etat = Lecture::Refuse; break;
        default: lecture.etat = Lecture::Erreur;
        }
        return lecture;
    }
    lecture.modification = QDateTime::fromMSecsSinceEpoch(windows::millisecondes(attributs.ftLastWriteTime));
    lecture.taille = (qint64(attributs.nFileSizeHigh) << 32) | attributs.nFileSizeLow;
    // A link or a junction is never followed: it may point anywhere.
    if (attributs.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        lecture.etat = Lecture::Lien;
        return lecture;
    }
    if (attributs.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) {
        lecture.etat = Lecture::PasOrdinaire;
        return lecture;
    }
    // Opened on the link itself, should one be put in the file's place
    // meanwhile; shared wholly, so no other copy's save waits for us.
    const Poignee f(::CreateFileW(nom.c_str(), GENERIC_READ, partageTotal, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN,
                                  nullptr));
    if (!f.valide()) {
        const DWORD code = ::GetLastError();
        lecture.erreur = int(code);
        lecture.etat = code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? Lecture::Absent
                       : code == ERROR_ACCESS_DENIED                                ? Lecture::Refuse
                                                                                    : Lecture::Erreur;
        return lecture;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(f.h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(f.h, &info)) {
        lecture.etat = Lecture::PasOrdinaire;
        return lecture;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        lecture.etat = Lecture::Lien;
        return lecture;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        lecture.etat = Lecture::PasOrdinaire;
        return lecture;
    }
    lecture.modification = QDateTime::fromMSecsSinceEpoch(windows::millisecondes(info.ftLastWriteTime));
    lecture.taille = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (lecture.taille > tailleMax) {
        lecture.etat = Lecture::TropGros;
        return lecture;
    }
    // What the file holds now, a piece at a time.
    char bloc[1 << 16];
    qint64 reste = lecture.taille;
    while (reste > 0) {
        DWORD lu = 0;
        if (!::ReadFile(f.h, bloc, DWORD(std::min<qint64>(reste, sizeof bloc)), &lu, nullptr)) {
            lecture.erreur = int(::GetLastError());
            return lecture;
        }
        if (lu == 0)
            break; // cut short meanwhile
        morceau(QByteArrayView(bloc, qsizetype(lu)));
        reste -= lu;
    }
    lecture.etat = Lecture::Lu;
    return lecture;
}

QList<QByteArray> listerFichiersOrdinaires(const QString &dossier)
{
    // Read with the system's own calls, so a link or a junction (which may
    // point anywhere) is never taken for a file.
    QList<QByteArray> noms;
    const std::wstring motif = large(dossier) + L"\\*";
    WIN32_FIND_DATAW entree{};
    const HANDLE recherche = ::FindFirstFileExW(motif.c_str(), FindExInfoBasic, &entree, FindExSearchNameMatch, nullptr,
                                                FIND_FIRST_EX_LARGE_FETCH);
    if (recherche == INVALID_HANDLE_VALUE)
        return noms;
    do {
        constexpr DWORD pasUnFichier = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
        if (!(entree.dwFileAttributes & pasUnFichier))
            noms.append(windows::utf8(entree.cFileName));
    } while (::FindNextFileW(recherche, &entree));
    ::FindClose(recherche);
    return noms;
}

std::optional<qint64> ajouterLignes(const QString &chemin, const QByteArray &debut, const QByteArray &ligne)
{
    const Poignee f(::CreateFileW(large(chemin).c_str(), GENERIC_READ | GENERIC_WRITE, partageTotal, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.valide()) {
        qCWarning(lcFichiers) << "ajout impossible, fichier fermé :" << chemin << windows::derniere().message().c_str();
        return std::nullopt;
    }
    QByteArray octets;
    qint64 taille = std::max<qint64>(tailleDe(f.h), 0);
    // A fragment that a crash or a full disk left after the last whole line
    // is cut off: under the caller's lock no other program is writing it.
    if (const qint64 entier = finDeLaDerniereLigne(f.h, taille); entier < taille) {
        LARGE_INTEGER position{};
        position.QuadPart = entier;
        if (::SetFilePointerEx(f.h, position, nullptr, FILE_BEGIN) && ::SetEndOfFile(f.h))
            taille = entier;
        else
            octets = "\r\n"; // cannot be cut: ended, and skipped by readers
    }
    if (taille == 0)
        octets = debut;
    octets += ligne;
    LARGE_INTEGER zero{};
    std::error_code erreur;
    qint64 n = -1;
    if (::SetFilePointerEx(f.h, zero, nullptr, FILE_END))
        // One write: the line is whole or, on a full disk or a crash, cut,
        // and the fragment is cut off by the next append.
        n = systeme::systeme().ecrire(reinterpret_cast<systeme::Descripteur>(f.h), octets.constData(), octets.size(),
                                      erreur);
    else
        erreur = windows::derniere();
    const qint64 apres = tailleDe(f.h);
    if (n != octets.size()) {
        qCWarning(lcFichiers) << "lignes perdues :" << chemin << (n < 0 ? erreur.message().c_str() : "");
        return std::nullopt;
    }
    return apres >= 0 ? apres : taille + octets.size();
}

std::error_code creerDossier(const QByteArray &dossier)
{
    if (::CreateDirectoryW(large(dossier).c_str(), nullptr))
        return {};
    const DWORD code = ::GetLastError();
    return code == ERROR_ALREADY_EXISTS ? std::error_code() : windows::erreur(code);
}

std::error_code creerAvecContenu(const QByteArray &chemin, const QByteArray &contenu)
{
    const std::wstring nom = large(chemin);
    Poignee f(
        ::CreateFileW(nom.c_str(), GENERIC_WRITE, partageTotal, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.valide()) {
        const DWORD code = ::GetLastError();
        // A file being removed by another copy while a third reads it stays
        // a moment longer, refusing to be opened: it is still there.
        if (code == ERROR_ACCESS_DENIED && existe(chemin))
            return std::make_error_code(std::errc::file_exists);
        return windows::erreur(code);
    }
    DWORD ecrit = 0;
    const bool complet =
        ::WriteFile(f.h, contenu.constData(), DWORD(contenu.size()), &ecrit, nullptr) && ecrit == DWORD(contenu.size());
    const std::error_code erreur = complet ? std::error_code() : windows::derniere();
    if (f.fermer() && complet)
        return {};
    ::DeleteFileW(nom.c_str());
    return erreur ? erreur : std::make_error_code(std::errc::no_space_on_device);
}

std::error_code deplacer(const QByteArray &source, const QByteArray &cible)
{
    return ::MoveFileExW(large(source).c_str(), large(cible).c_str(), MOVEFILE_REPLACE_EXISTING) ? std::error_code()
                                                                                                 : windows::derniere();
}

std::error_code lier(const QByteArray &source, const QByteArray &cible)
{
    return ::CreateHardLinkW(large(cible).c_str(), large(source).c_str(), nullptr) ? std::error_code()
                                                                                   : windows::derniere();
}

std::error_code supprimer(const QByteArray &chemin)
{
    return ::DeleteFileW(large(chemin).c_str()) ? std::error_code() : windows::derniere();
}

void supprimerDossierVide(const QByteArray &dossier) { ::RemoveDirectoryW(large(dossier).c_str()); }

} // namespace fichiers
