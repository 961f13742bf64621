// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/bilan/donnees.h"

#include "rules/players/eleve.h"
#include "rules/players/fichierresultats.h"
#include "rules/players/format.h"
#include "rules/players/noms.h"
#include "rules/players/parametres.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bilan {

namespace {

// A damaged line quoted in a French sentence: a file of several megabytes
// must not make a row of as many.
QString extrait(const QString &texte)
{
    constexpr qsizetype longueurMax = 40;
    return texte.size() <= longueurMax ? texte : texte.left(longueurMax) + QStringLiteral("…");
}

QString cite(const QString &texte) { return QStringLiteral("«\u00A0%1\u00A0»").arg(extrait(texte)); }

// A whole number with a sign or not, whatever its size.
bool queDesChiffres(const QString &texte)
{
    const qsizetype debut = texte.startsWith(u'-') || texte.startsWith(u'+') ? 1 : 0;
    if (texte.size() == debut)
        return false;
    return std::all_of(texte.begin() + debut, texte.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Why line 2 gives no level, in words that point at the cause.
QString problemeDuNiveau(const QString &ligne, bool coupee)
{
    if (ligne.isEmpty() && !coupee)
        return QStringLiteral("Fichier abîmé\u00A0: la ligne du niveau (deuxième ligne) est vide.");
    const QString nu = ligne.trimmed();
    if (nu != ligne && !coupee && (resultats::lireNiveau(nu) || queDesChiffres(nu)))
        return QStringLiteral("Fichier abîmé\u00A0: la deuxième ligne (%1) a un espace avant ou après le nombre.")
            .arg(cite(ligne));
    if (queDesChiffres(ligne))
        return QStringLiteral("Fichier abîmé\u00A0: le niveau de la deuxième ligne (%1) est un nombre trop grand.")
            .arg(cite(ligne));
    return QStringLiteral("Fichier abîmé\u00A0: la deuxième ligne (%1) devrait donner le niveau en chiffres.")
        .arg(cite(ligne));
}

// Takes a file apart a line at a time: line 1 is ignored, line 2 gives the
// level, the others the games. Holds one line at most, whatever the size.
class Analyse {
public:
    explicit Analyse(Fiche &fiche)
        : fiche_(fiche), decoupeur_(longueurMaxLigne, [this](QByteArrayView l, bool coupee) { ligne(l, coupee); })
    {
    }
    void ajouter(QByteArrayView morceau)
    {
        octets_ += morceau.size();
        decoupeur_.ajouter(morceau);
    }
    void finir()
    {
        decoupeur_.finir();
        if (octets_ == 0) {
            fiche_.etat = EtatFiche::Abime;
            fiche_.probleme = QStringLiteral("Fichier vide.");
        } else if (numero_ < 2) {
            fiche_.etat = EtatFiche::Abime;
            fiche_.probleme = QStringLiteral("Fichier abîmé\u00A0: la ligne du niveau (deuxième ligne) manque.");
        }
        if (!fiche_.lisible())
            fiche_.parties.clear();
    }

private:
    void ligne(QByteArrayView octets, bool coupee)
    {
        const qsizetype numero = numero_++;
        if (numero == 0 || !fiche_.lisible())
            return;
        const QString texte = QString::fromUtf8(octets);
        if (numero == 1) {
            if (const auto niveau = coupee ? std::nullopt : resultats::lireNiveau(texte)) {
                fiche_.niveau = *niveau;
            } else {
                fiche_.etat = EtatFiche::Abime;
                fiche_.probleme = problemeDuNiveau(texte, coupee);
            }
            return;
        }
        if (const auto partie = coupee ? std::nullopt : resultats::lireLigne(texte))
            fiche_.parties.append(Partie{partie->niveau, partie->points, partie->rythme});
        else if (!(numero == 2 && texte == QStringView(format::enteteResultats)) && !texte.trimmed().isEmpty())
            ++fiche_.lignesIgnorees;
    }

    Fiche &fiche_;
    resultats::Decoupeur decoupeur_;
    qsizetype numero_ = 0;
    qint64 octets_ = 0;
};

QString tailleEnMots(qint64 octets)
{
    return QLocale(QLocale::French).formattedDataSize(octets, 1, QLocale::DataSizeSIFormat);
}

QDateTime dateDe(const struct stat &etat)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(etat.st_mtim.tv_sec) * 1000 + etat.st_mtim.tv_nsec / 1000000);
}

Fiche illisible(Fiche fiche, const QString &probleme)
{
    fiche.etat = EtatFiche::Illisible;
    fiche.probleme = probleme;
    return fiche;
}

} // namespace

std::optional<Partie> Fiche::derniere() const
{
    if (parties.isEmpty())
        return std::nullopt;
    return parties.last();
}

std::optional<int> Fiche::meilleurScore() const
{
    std::optional<int> meilleur;
    for (const Partie &p : parties) {
        if (!meilleur || p.points > *meilleur)
            meilleur = p.points;
    }
    return meilleur;
}

int Fiche::reussies() const
{
    return int(std::count_if(parties.begin(), parties.end(), [](const Partie &p) { return p.reussie(); }));
}

QString Fiche::besoinDAide() const
{
    if (!lisible() || toutReussi())
        return {};
    // Games of 0 points are not written: no game is a pupil who never
    // played or whose games all scored nothing, which the words cover both.
    if (parties.isEmpty())
        return QStringLiteral("n'a pas encore marqué de point");
    const int niveauEnCours = parties.last().niveau;
    qsizetype serie = 0;
    for (qsizetype i = parties.size() - 1; i >= 0; --i) {
        if (parties[i].niveau != niveauEnCours || parties[i].reussie())
            break;
        ++serie;
    }
    if (serie < partiesSansReussiteAvantAide)
        return {};
    // Getting better at each of the last games: on the way, not stuck.
    const qsizetype n = parties.size();
    bool progresse = true;
    for (qsizetype i = n - partiesSansReussiteAvantAide + 1; i < n; ++i)
        progresse = progresse && parties[i].points > parties[i - 1].points;
    if (progresse)
        return {};
    return QStringLiteral("%1 parties au niveau %2 sans le réussir")
        .arg(QLocale(QLocale::French).toString(serie))
        .arg(niveauEnCours);
}

QString Fiche::remarque() const
{
    QStringList r;
    if (!nomUtf8)
        r << QStringLiteral("Nom de fichier dans un ancien codage (pas en UTF-8)\u00A0: l'écran d'accueil ne le montre "
                            "pas.");
    if (!lisible())
        r << probleme;
    else if (lignesIgnorees == 1)
        r << QStringLiteral("1 ligne qui n'est pas un résultat a été ignorée.");
    else if (lignesIgnorees > 1)
        r << QStringLiteral("%1 lignes qui ne sont pas des résultats ont été ignorées.")
                 .arg(QLocale(QLocale::French).toString(lignesIgnorees));
    return r.join(QLatin1Char(' '));
}

Fiche analyserFichier(const QString &nom, const QByteArray &contenu)
{
    Fiche fiche;
    fiche.nom = nom;
    Analyse analyse(fiche);
    analyse.ajouter(contenu);
    analyse.finir();
    return fiche;
}

namespace {
// The pace the teacher chose for the pupil (Param/NAME.param), if any. A
// small file of the program's own: a file too big to be one is not read.
std::optional<Rythme> rythmeChoisi(const QString &dossier, const QString &nom)
{
    QFile param(Dossiers::de(QDir(dossier).path() + QDir::separator()).parametres(nom));
    const QFileInfo info(param);
    if (!info.isFile() || info.isSymLink() || info.size() > (1 << 16) || !param.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parametrage::lire(param.read(1 << 16)).reglages.rythme;
}
} // namespace

Fiche lireFiche(const QString &dossier, const noms::FichierEleve &fichier)
{
    Fiche fiche;
    fiche.nom = fichier.nom;
    fiche.nomUtf8 = fichier.nomUtf8;
    const QByteArray chemin = QFile::encodeName(dossier) + '/' + fichier.octets;
    // The date even of a file that cannot be read.
    struct stat etat {};
    if (::lstat(chemin.constData(), &etat) == 0)
        fiche.modification = dateDe(etat);
    // Read only: no lock is taken and nothing can be written, so a pupil
    // playing on another computer of a shared folder is never disturbed.
    // Never waits (a pipe put in the file's place), never follows a link.
    const int fd = ::open(chemin.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int erreur = errno;
        if (erreur == ENOENT)
            return illisible(fiche, QStringLiteral("Fichier disparu pendant la lecture du dossier."));
        if (erreur == ELOOP)
            return illisible(fiche,
                             QStringLiteral("Lien symbolique, pas un fichier d'élève\u00A0: il n'a pas été lu."));
        if (erreur == EACCES || erreur == EPERM)
            return illisible(fiche, QStringLiteral("Fichier illisible\u00A0: la lecture en est refusée."));
        return illisible(fiche, QStringLiteral("Fichier illisible (erreur du système %1).").arg(erreur));
    }
    struct Fermeture {
        int fd;
        ~Fermeture() { ::close(fd); }
    } fermeture{fd};
    if (::fstat(fd, &etat) != 0)
        return illisible(fiche, QStringLiteral("Fichier illisible (erreur du système %1).").arg(errno));
    fiche.modification = dateDe(etat);
    if (!S_ISREG(etat.st_mode))
        return illisible(fiche, QStringLiteral("Pas un fichier ordinaire (tube, dossier ou appareil), pas un fichier "
                                               "d'élève\u00A0: il n'a pas été lu."));
    if (etat.st_size > tailleMaxFichierEleve)
        return illisible(fiche, QStringLiteral("Fichier de %1, trop gros pour être celui d'un élève\u00A0: il n'a pas "
                                               "été lu.")
                                    .arg(tailleEnMots(etat.st_size)));
    // What the file holds now, a piece at a time; lines added while it is
    // read wait for the next overview.
    Analyse analyse(fiche);
    char morceau[1 << 16];
    qint64 reste = etat.st_size;
    while (reste > 0) {
        const ssize_t lu = ::read(fd, morceau, std::size_t(std::min<qint64>(reste, sizeof morceau)));
        if (lu < 0 && errno == EINTR)
            continue;
        if (lu < 0)
            return illisible(fiche, QStringLiteral("Fichier illisible (erreur du système %1).").arg(errno));
        if (lu == 0)
            break; // cut short meanwhile
        analyse.ajouter(QByteArrayView(morceau, lu));
        reste -= lu;
    }
    analyse.finir();
    fiche.rythme = rythmeChoisi(dossier, fiche.nom);
    return fiche;
}

Fiche lireFiche(const QString &dossier, const QString &nom)
{
    noms::FichierEleve fichier;
    fichier.nom = nom;
    fichier.octets = nom.toUtf8();
    return lireFiche(dossier, fichier);
}

int Bilan::illisibles() const
{
    return int(std::count_if(eleves.begin(), eleves.end(), [](const Fiche &f) { return !f.lisible(); }));
}

void Bilan::ajouter(Fiche fiche)
{
    if (fiche.lisible()) {
        if (fiche.toutReussi())
            ++toutReussi;
        else if (fiche.niveau >= 1 && fiche.niveau <= niveauxAffiches)
            ++parNiveau[std::size_t(fiche.niveau - 1)];
        else
            ++horsNiveaux;
        if (fiche.aBesoinDAide())
            aAider.append(eleves.size());
    }
    eleves.append(std::move(fiche));
}

Bilan lireBilan(const QString &dossier, const Progres &progres)
{
    Bilan bilan;
    bilan.dossier = QDir(dossier).absolutePath();
    bilan.date = QDateTime::currentDateTime();
    bilan.dossierAbsent = !QFileInfo(dossier).isDir();
    const QList<noms::FichierEleve> fichiers = noms::listerFichiersEleves(dossier);
    bilan.eleves.reserve(fichiers.size());
    for (const noms::FichierEleve &fichier : fichiers) {
        bilan.ajouter(lireFiche(dossier, fichier));
        if (progres && !progres(bilan.eleves.size(), fichiers.size()))
            break;
    }
    QStringList noms;
    for (const Fiche &fiche : std::as_const(bilan.eleves))
        noms.append(fiche.nom);
    bilan.erreurs = lireErreurs(dossier, noms);
    return bilan;
}

} // namespace bilan
