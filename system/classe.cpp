// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/classe.h"
#include "rules/players/eleve.h"
#include "rules/players/format.h"
#include "rules/players/parametres.h"
#include "system/fichiers.h"
#include "system/systeme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace classe {

// Settles what surrounds the choice of a class folder, and gathers the pupils' files into records
// for the class overview. lireBilan lists the pupil files, reads each through lireFiche, then
// reads the journals by pupil name with lireErreurs and copies a part of them back into the
// records. A pupil file that cannot be read becomes a record carrying the reason, and a journal
// that cannot be opened is skipped, so one bad file does not stop the rest.
Alentours alentours()
{
    Alentours a;
    a.variable = qEnvironmentVariable("TAVELUNE_DOSSIER").trimmed();
    a.personnel = dossierPersonnel();
    a.classePersonnelle = QFileInfo(Dossiers::sous(a.personnel).eleves).isDir();
    a.classeCourante = QFileInfo(Dossiers::courants().eleves).isDir();
    // The program's folder, or the installation's above its bin folder,
    // which a shortcut gives as its working folder.
    if (QCoreApplication::instance()) {
        // applicationDirPath needs the application object; without one, courantDuProgramme keeps
        // its initial value.
        const QDir programme(QCoreApplication::applicationDirPath());
        const QString courant = QDir::current().canonicalPath();
        QDir installation = programme;
        // Canonical paths on both sides, so a folder reached through a link still compares equal.
        // cdUp changes `installation` just before the last comparison: for a program in X/bin,
        // that one tests X.
        a.courantDuProgramme = courant == programme.canonicalPath()
                               || (programme.dirName() == QLatin1String("bin") && installation.cdUp()
                                   && courant == installation.canonicalPath());
    }
    return a;
}

QString dossierDesEleves(const QString &option, const Etablissement &etablissement)
{
    // The leading :: names the global function that holds the rule; this one only adds the
    // surroundings as its third argument.
    return ::dossierDesEleves(option, etablissement, alentours());
}

} // namespace classe

namespace noms {

QList<FichierEleve> listerFichiersEleves(const QString &dossier)
{
    return fichiersEleves(fichiers::listerFichiersOrdinaires(dossier));
}

QStringList listerInscrits(const QString &dossier) { return nomsInscrits(listerFichiersEleves(dossier)); }

} // namespace noms

namespace bilan {

namespace {

// The pace the teacher chose for the pupil (Param/NAME.param), if any. A
// small file of the program's own: a file too big to be one is not read.
std::optional<Rythme> rythmeChoisi(const QString &dossier, const QString &nom)
{
    // The bound is 65536 bytes. A missing, unreadable or oversized file gives nothing, which
    // counts as no pace chosen and leaves the pupil's record valid.
    const std::optional<QByteArray> param =
        fichiers::lireBorne(Dossiers::de(Dossiers::dossier(dossier)).parametres(nom), 1 << 16);
    if (!param)
        return std::nullopt;
    return parametrage::lire(*param).reglages.rythme;
}

} // namespace

Fiche lireFiche(const QString &dossier, const noms::FichierEleve &fichier)
{
    Fiche fiche;
    fiche.nom = fichier.nom;
    fiche.nomUtf8 = fichier.nomUtf8;
    Analyse analyse(fiche);
    // The path is joined as bytes, so a pupil file whose name is not UTF-8 can still be opened.
    // Each piece goes straight to the analysis, without the whole file being held here.
    const fichiers::Lecture lu =
        fichiers::lireBorne(fichiers::octetsDuChemin(dossier) + '/' + fichier.octets, tailleMaxFichierEleve,
                            [&analyse](QByteArrayView morceau) { analyse.ajouter(morceau); });
    // Set before the switch because the date may be known even for a file that was refused.
    fiche.modification = lu.modification;
    switch (lu.etat) {
    case fichiers::Lecture::Lu: break;
    case fichiers::Lecture::Absent: return illisible(fiche, RaisonIllisible::Disparu);
    case fichiers::Lecture::Lien: return illisible(fiche, RaisonIllisible::Lien);
    case fichiers::Lecture::Refuse: return illisible(fiche, RaisonIllisible::Refuse);
    case fichiers::Lecture::PasOrdinaire: return illisible(fiche, RaisonIllisible::PasOrdinaire);
    case fichiers::Lecture::TropGros: return illisible(fiche, RaisonIllisible::TropGros, lu.taille);
    case fichiers::Lecture::Erreur: return illisible(fiche, RaisonIllisible::Erreur, lu.taille, lu.erreur);
    }
    // Reached only after Lu: the other states return above, so an analysis fed part of a file is
    // never finished as if it were whole.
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

ErreursClasse lireErreurs(const QString &dossierEleves, const QStringList &noms)
{
    const QDir param(QDir(dossierEleves).filePath(QString::fromUtf16(format::dossierParametres)));
    QList<ErreursEleve> eleves;
    for (const QString &nom : noms) {
        // Journals sit in the parameters folder under the pupil's name plus an extension, hence
        // the search by name and not by the bytes of the file name.
        QFile f(param.filePath(nom + QString::fromUtf16(journal::extension)));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // What it holds now; a line being appended waits for the next
        // overview.
        eleves.append(compterEleve(nom, journal::lire(f.read(f.size()))));
    }
    return compterClasse(eleves);
}

Bilan lireBilan(const QString &dossier, const Progres &progres)
{
    Bilan bilan;
    bilan.dossier = QDir(dossier).absolutePath();
    bilan.date = QDateTime::fromMSecsSinceEpoch(systeme::systeme().maintenantMs());
    // Tells a missing folder from an empty one, as both give an empty list below.
    bilan.dossierAbsent = !QFileInfo(dossier).isDir();
    const QList<noms::FichierEleve> fichiers = noms::listerFichiersEleves(dossier);
    bilan.eleves.reserve(fichiers.size());
    for (const noms::FichierEleve &fichier : fichiers) {
        bilan.ajouter(lireFiche(dossier, fichier));
        // Called after the record is added, so the count includes it. A false answer ends the
        // reading, but the records read so far are kept and still get their journals.
        if (progres && !progres(bilan.eleves.size(), fichiers.size()))
            break;
    }
    QStringList noms;
    for (const Fiche &fiche : std::as_const(bilan.eleves))
        noms.append(fiche.nom);
    bilan.erreurs = lireErreurs(dossier, noms);
    for (Fiche &fiche : bilan.eleves) {
        // `de` gives a null pointer for a pupil without a row; that record keeps its initial
        // partiesDuJournal.
        if (const ErreursEleve *e = bilan.erreurs.de(fiche.nom))
            fiche.partiesDuJournal = e->partiesJournal;
    }
    return bilan;
}

} // namespace bilan
