#include "players/fichiers.h"
#include "toolkit/erreurs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace fichiers {

std::function<void()> auMilieuDeLEcriture;

QStringList lireLignes(const QByteArray &contenu)
{
    const QString texte = QString::fromUtf8(contenu);
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte[i];
        if (c == u'\n' || c == u'\r') {
            lignes.append(texte.mid(debut, i - debut));
            if (c == u'\r' && i + 1 < n && texte[i + 1] == u'\n')
                ++i;
            debut = i + 1;
        }
    }
    if (debut < n)
        lignes.append(texte.mid(debut));
    return lignes;
}

QByteArray ecrireLignes(const QStringList &lignes)
{
    QByteArray contenu;
    for (const QString &ligne : lignes) {
        contenu += ligne.toUtf8();
        contenu += "\r\n";
    }
    return contenu;
}

void enregistrerAtomique(const QString &chemin, const QByteArray &contenu)
{
    const auto echec = [&chemin] {
        return toolkit::Erreur(QStringLiteral("Impossible d'enregistrer le fichier « %1 ». "
                                              "Vérifiez que le dossier existe, qu'on peut y écrire et qu'il reste de la place.")
                                   .arg(chemin));
    };
    QSaveFile fichier(chemin);
    // Never write in place: a folder standing where the file goes, or a full
    // disk, must leave the old file as it was.
    fichier.setDirectWriteFallback(false);
    if (!fichier.open(QIODevice::WriteOnly))
        throw echec();
    const qsizetype moitie = contenu.size() / 2;
    bool ok = fichier.write(contenu.constData(), moitie) == moitie;
    if (ok && auMilieuDeLEcriture)
        auMilieuDeLEcriture(); // may throw: the unfinished temporary file is then discarded
    ok = ok && fichier.write(contenu.constData() + moitie, contenu.size() - moitie) == contenu.size() - moitie;
    if (!ok) {
        fichier.cancelWriting();
        throw echec();
    }
    if (!fichier.commit())
        throw echec();
}

QByteArray lireFichier(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        throw toolkit::Erreur(QStringLiteral("Impossible de lire le fichier « %1 ».").arg(chemin));
    return fichier.readAll();
}

bool estFichier(const QString &chemin)
{
    const QFileInfo info(chemin);
    return info.exists() && !info.isDir();
}

} // namespace fichiers
