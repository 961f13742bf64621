// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/journal.h"

#include "system/fichiers.h"
#include "rules/erreur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcJournal, "tavelune.journal")

namespace journal {

namespace {

QString isoAvecDecalage(const QDateTime &d) { return d.toOffsetFromUtc(d.offsetFromUtc()).toString(Qt::ISODate); }

QString propre(QString texte)
{
    for (QChar &c : texte) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return texte;
}

// The whole lines of a content, their ends taken off; what follows the
// last LF (an append cut short) is no line.
QList<QByteArray> lignesEntieres(const QByteArray &contenu)
{
    QList<QByteArray> lignes = contenu.split('\n');
    lignes.removeLast();
    for (QByteArray &ligne : lignes) {
        while (ligne.endsWith('\r'))
            ligne.chop(1);
    }
    return lignes;
}

// The lock file beside a journal, held while a line is appended or the file
// rewritten. Created exclusively (O_EXCL works on network shares too), it
// holds its owner's computer and process, so a lock left by a program that
// was killed is taken over at once on the same computer, and after
// secondesAvantVerrouPerime elsewhere.
class Verrou {
public:
    explicit Verrou(const QString &journal) : chemin_(QFile::encodeName(journal + QStringLiteral(".verrou")))
    {
        const QByteArray moi = QSysInfo::machineHostName().toUtf8() + ' ' + QByteArray::number(qint64(::getpid()));
        // Five seconds: another program holds it for one line, or for one
        // rewrite of a few hundred kilobytes.
        for (int essai = 0; essai < 500; ++essai) {
            const int fd = ::open(chemin_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd >= 0) {
                const QByteArray contenu = moi + '\n';
                const bool ecrit = ::write(fd, contenu.constData(), size_t(contenu.size())) == contenu.size();
                ::close(fd);
                tenu_ = true;
                if (!ecrit)
                    qCWarning(lcJournal) << "verrou sans propriétaire :" << chemin_;
                return;
            }
            if (errno != EEXIST) {
                qCWarning(lcJournal) << "verrou impossible :" << chemin_ << std::strerror(errno);
                return;
            }
            if (perime())
                ::unlink(chemin_.constData());
            else
                QThread::msleep(10);
        }
        qCWarning(lcJournal) << "verrou toujours pris :" << chemin_;
    }
    ~Verrou()
    {
        if (tenu_)
            ::unlink(chemin_.constData());
    }
    Verrou(const Verrou &) = delete;
    Verrou &operator=(const Verrou &) = delete;
    bool tenu() const { return tenu_; }

private:
    bool perime() const
    {
        QFile f(QFile::decodeName(chemin_));
        if (!f.open(QIODevice::ReadOnly))
            return false; // gone meanwhile: the next try takes it
        const QList<QByteArray> mots = f.readLine().trimmed().split(' ');
        if (mots.size() == 2 && QString::fromUtf8(mots[0]) == QSysInfo::machineHostName()) {
            bool nombre = false;
            const qint64 pid = mots[1].toLongLong(&nombre);
            if (nombre && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
                return true;
        }
        // A lock with no owner was left by a program killed between making
        // it and writing in it, which takes a few microseconds.
        const int limite = mots.size() == 2 ? secondesAvantVerrouPerime * 1000 : 1000;
        const QDateTime quand = QFileInfo(f).lastModified();
        return quand.isValid() && quand.msecsTo(QDateTime::currentDateTime()) > limite;
    }

    QByteArray chemin_;
    bool tenu_ = false;
};

} // namespace

QString entete()
{
    QStringList noms;
    for (const char16_t *champ : champs)
        noms << QString::fromUtf16(champ);
    return noms.join(separateurChamps);
}

QByteArray ecrireLigne(const Ligne &l)
{
    const QStringList cellules{isoAvecDecalage(l.date),
                               isoAvecDecalage(l.partie),
                               QString::number(l.niveau),
                               propre(l.exercice),
                               QString::number(l.nombre),
                               propre(l.reponse),
                               propre(l.boules),
                               QString::number(l.temps),
                               QString::fromUtf16(l.aide ? aideOui : aideNon),
                               propre(l.erreurs.join(QString::fromUtf16(separateurErreurs))),
                               QString::fromUtf16(resultats[std::size_t(l.resultat)])};
    return cellules.join(separateurChamps).toUtf8() + "\r\n";
}

std::optional<Ligne> lireLigne(QStringView texte)
{
    const QList<QStringView> c = texte.split(separateurChamps);
    if (c.size() != qsizetype(champs.size()))
        return std::nullopt;
    Ligne l;
    l.date = QDateTime::fromString(c[0].toString(), Qt::ISODate);
    l.partie = QDateTime::fromString(c[1].toString(), Qt::ISODate);
    bool niveau = false;
    bool nombre = false;
    bool temps = false;
    l.niveau = c[2].toInt(&niveau);
    l.exercice = c[3].toString();
    l.nombre = c[4].toInt(&nombre);
    l.reponse = c[5].toString();
    l.boules = c[6].toString();
    l.temps = c[7].toInt(&temps);
    if (!l.date.isValid() || !l.partie.isValid() || !niveau || !nombre || !temps
        || (c[8] != aideOui && c[8] != aideNon))
        return std::nullopt;
    l.aide = c[8] == aideOui;
    if (!c[9].isEmpty())
        l.erreurs = c[9].toString().split(QString::fromUtf16(separateurErreurs));
    const auto r = std::find_if(resultats.begin(), resultats.end(), [&](const char16_t *t) { return c[10] == t; });
    if (r == resultats.end())
        return std::nullopt;
    l.resultat = Resultat(r - resultats.begin());
    return l;
}

QList<Ligne> lire(const QByteArray &contenu)
{
    QList<Ligne> lignes;
    for (const QByteArray &octets : lignesEntieres(contenu)) {
        if (const auto l = lireLigne(QString::fromUtf8(octets)))
            lignes.append(*l);
    }
    return lignes;
}

QString texteDesBoules(const BoulesBoulier &boules)
{
    QStringList tiges;
    for (auto t = boules.rbegin(); t != boules.rend(); ++t)
        tiges << QString::number(t->hautes) + QChar(separateurBoules) + QString::number(t->basses);
    return tiges.join(separateurTiges);
}

QByteArray raccourcir(const QByteArray &contenu, qint64 garder)
{
    const QByteArray debut = entete().toUtf8() + "\r\n";
    const QList<QByteArray> lignes = lignesEntieres(contenu);
    QList<QByteArray> gardees;
    qint64 taille = debut.size();
    for (qsizetype i = lignes.size() - 1; i >= 0; --i) {
        // A fragment an append left, once ended, and the header are no
        // answer: they go.
        if (!lireLigne(QString::fromUtf8(lignes[i])))
            continue;
        taille += lignes[i].size() + 2;
        if (taille > garder)
            break;
        gardees.prepend(lignes[i]);
    }
    QByteArray resultat = debut;
    for (const QByteArray &l : gardees)
        resultat += l + "\r\n";
    return resultat;
}

QString chemin(const QString &dossierParam, const QString &nom)
{
    return dossierParam + nom + QString::fromUtf16(extension);
}

namespace {
// Where the file's last whole line ends (just after its '\n'), reading back
// from `taille` a block at a time; 0 when no line ends.
off_t finDeLaDerniereLigne(int fd, off_t taille)
{
    char bloc[4096];
    off_t fin = taille;
    while (fin > 0) {
        const off_t debut = std::max<off_t>(0, fin - off_t(sizeof bloc));
        const ssize_t lu = ::pread(fd, bloc, size_t(fin - debut), debut);
        if (lu != fin - debut)
            return taille; // unreadable: left as it is
        for (ssize_t i = lu; i > 0; --i) {
            if (bloc[i - 1] == '\n')
                return debut + i;
        }
        fin = debut;
    }
    return 0;
}
} // namespace

bool ajouter(const QString &chemin, const Ligne &ligne)
{
    // A file over the size limit (ulimit -f) would kill the program: the
    // write fails instead, as on a full disk.
    static const bool sansSignal = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)sansSignal;

    const Verrou verrou(chemin);
    if (!verrou.tenu())
        return false;
    const QByteArray nom = QFile::encodeName(chemin);
    const int fd = ::open(nom.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        qCWarning(lcJournal) << "journal impossible à ouvrir :" << chemin << std::strerror(errno);
        return false;
    }
    struct stat avant {};
    QByteArray octets;
    off_t taille = ::fstat(fd, &avant) == 0 ? avant.st_size : 0;
    // A fragment that a crash or a full disk left after the last whole line
    // is cut off: under the lock no other program is writing it.
    if (const off_t entier = finDeLaDerniereLigne(fd, taille); entier < taille) {
        if (::ftruncate(fd, entier) == 0)
            taille = entier;
        else
            octets = "\r\n"; // cannot be cut: ended, and skipped by readers
    }
    if (taille == 0)
        octets = entete().toUtf8() + "\r\n";
    octets += ecrireLigne(ligne);
    // One write: the line is whole or, on a full disk or a crash, cut, and
    // the fragment is cut off by the next append.
    const ssize_t n = fichiers::ecrireSurLeDisque(fd, octets.constData(), size_t(octets.size()));
    const int erreur = errno;
    struct stat apres {};
    const bool mesure = ::fstat(fd, &apres) == 0;
    ::close(fd);
    if (n != octets.size()) {
        qCWarning(lcJournal) << "ligne du journal perdue :" << chemin << (n < 0 ? std::strerror(erreur) : "");
        return false;
    }
    if (mesure && apres.st_size > tailleMax) {
        try {
            fichiers::enregistrerAtomique(chemin, raccourcir(fichiers::lireFichier(chemin)));
        } catch (const toolkit::Erreur &e) {
            qCWarning(lcJournal) << "journal impossible à raccourcir :" << e.what();
        }
    }
    return true;
}

} // namespace journal
