// SPDX-License-Identifier: GPL-3.0-or-later
#include "players/noms.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace noms {

namespace {

// Decides which pupil names can be file names or can be registered, and sorts a list of names.
// Registration builds on the file-name check and adds refusals of its own, while sorting works on
// folded keys. Nothing here looks at the disk: the caller says whether the file exists.
constexpr int octetsMaxNomFichier = 255;
const QString extensionParametres = QStringLiteral(".param");

// Compatibility decomposition splits "é" into "e" and a combining accent; dropping the accent and
// folding case gives "Élodie" and "elodie" the same key.
QString replie(const QString &nom)
{
    const QString decompose = nom.normalized(QString::NormalizationForm_KD);
    QString r;
    r.reserve(decompose.size());
    for (const QChar c : decompose) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        r.append(c);
    }
    return r.toCaseFolded();
}

} // namespace

bool nomDeFichierSur(const QString &nom)
{
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        return false;
    for (const QChar c : nom) {
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return nom.toUtf8().size() <= octetsMaxNomFichier;
}

Refus refusInscription(const QString &nom, bool existe)
{
    if (nom.isEmpty())
        return Refus::Vide;
    if (nom == QLatin1String(" "))
        return Refus::UnEspace;
    if (nom == QString::fromUtf16(invite))
        return Refus::Invite;
    // The suffix adds 6 bytes: a name of 250 bytes passes the first test but makes 256 with it,
    // and is refused.
    if (!nomDeFichierSur(nom) || (nom + extensionParametres).toUtf8().size() > octetsMaxNomFichier)
        return Refus::NonSur;
    // The game state holds this word while no pupil is chosen, so a pupil of that name would pass
    // for nobody.
    if (nom == QString::fromUtf16(aucunJoueur))
        return Refus::Reserve;
    if (existe)
        return Refus::Existe;
    return Refus::Accepte;
}

void trierNoms(QStringList &liste)
{
    // Each name folded and encoded once, not at every comparison: a school
    // lists thousands of pupils.
    struct Cle {
        QString repliee;
        QByteArray octets;
        QString nom;
    };
    std::vector<Cle> cles;
    cles.reserve(std::size_t(liste.size()));
    for (const QString &nom : std::as_const(liste))
        cles.push_back({replie(nom), nom.toUtf8(), nom});
    std::sort(cles.begin(), cles.end(), [](const Cle &a, const Cle &b) {
        const int c = a.repliee.compare(b.repliee);
        if (c != 0)
            return c < 0;
        // std::sort does not keep equal items in order; the bytes settle "Élodie" against "elodie"
        // the same way each time.
        return a.octets < b.octets;
    });
    for (qsizetype i = 0; i < liste.size(); ++i)
        liste[i] = std::move(cles[std::size_t(i)].nom);
}

} // namespace noms
