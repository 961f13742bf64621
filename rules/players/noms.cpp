// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/noms.h"
#include "rules/players/format.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace noms {

namespace {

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

// The name's characters as code points; a lone half of a surrogate pair
// stays as it is (a surrogate code point).
std::vector<char32_t> pointsDeCode(const QString &nom)
{
    std::vector<char32_t> points;
    points.reserve(std::size_t(nom.size()));
    for (qsizetype i = 0; i < nom.size(); ++i) {
        const QChar c = nom[i];
        if (c.isHighSurrogate() && i + 1 < nom.size() && nom[i + 1].isLowSurrogate()) {
            points.push_back(QChar::surrogateToUcs4(c, nom[i + 1]));
            ++i;
        } else {
            points.push_back(c.unicode());
        }
    }
    return points;
}

// A character that shows nothing, or nothing the same everywhere.
bool invisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Format:        // zero-width spaces and joiners, direction marks, soft hyphen
    case QChar::Separator_Line:      // U+2028
    case QChar::Separator_Paragraph: // U+2029
        return true;
    default: return QChar::isNonCharacter(c);
    }
}

// The first character a USB key or a Windows share cannot store, or null.
QChar signeInterdit(const QString &nom)
{
    for (const QChar c : nom) {
        if (QStringView(u"?\"*<>|:").contains(c))
            return c;
    }
    return {};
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
    for (const char32_t c : pointsDeCode(nom)) {
        if (QChar::isSurrogate(c)) // no file name holds it: it would be saved under another name
            return false;
    }
    // Counted on the file name itself in UTF-8, as Linux stores it and as
    // the Windows layer counts it too (a class folder both may share).
    return nom.toUtf8().size() <= format::octetsMaxNomFichier;
}

Refus refusInscription(const QString &nom, bool existe, const QStringList &inscrits)
{
    if (nom.isEmpty())
        return Refus::Vide;
    if (nom == QLatin1String(" "))
        return Refus::UnEspace;
    // The prompt in any language: a pupil who switches does not register it.
    if (nom == QString::fromUtf16(invite) || nom == inviteAffichee())
        return Refus::Invite;
    // "." and ".." name no file at all: refused below, silently.
    if (!nomPortable(nom) && nom != QLatin1String(".") && nom != QLatin1String(".."))
        return Refus::NonPortable;
    if (!nomDeFichierSur(nom)
        || (formeInscrite(nom) + QString::fromUtf16(format::extensionParametres)).toUtf8().size()
               > format::octetsMaxNomFichier)
        return Refus::NonSur;
    if (nom == QString::fromUtf16(aucunJoueur))
        return Refus::Reserve;
    const std::vector<char32_t> points = pointsDeCode(nom);
    if (QChar::isSpace(points.front()) || QChar::isSpace(points.back()))
        return Refus::EspacesAutour;
    if (std::any_of(points.begin(), points.end(), invisible))
        return Refus::Invisible;
    // A look-alike first: on a file system that ignores case, "zoé" exists
    // as soon as "Zoé" does.
    if (!sosie(nom, inscrits).isEmpty())
        return Refus::Sosie;
    if (existe || inscrits.contains(nom))
        return Refus::Existe;
    return Refus::Accepte;
}

bool nomPortable(const QString &nom)
{
    if (!signeInterdit(nom).isNull() || nom.endsWith(QLatin1Char('.')))
        return false;
    // A device name, with or without an extension, with or without spaces
    // before it.
    QString base = nom.section(QLatin1Char('.'), 0, 0);
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    base = base.toUpper();
    static const QStringList appareils{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                       QStringLiteral("NUL")};
    if (appareils.contains(base))
        return false;
    if (base.size() == 4 && (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT")))
        && base[3] >= u'1' && base[3] <= u'9')
        return false;
    return true;
}

QString cleSansCasse(const QString &nom)
{
    return nom.normalized(QString::NormalizationForm_C).toCaseFolded().normalized(QString::NormalizationForm_C);
}

QString sosie(const QString &nom, const QStringList &inscrits)
{
    const QString cle = cleSansCasse(nom);
    for (const QString &inscrit : inscrits) {
        if (inscrit != nom && cleSansCasse(inscrit) == cle)
            return inscrit;
    }
    return {};
}

QString messageRefus(Refus refus, const QString &nom, const QStringList &inscrits)
{
    switch (refus) {
    case Refus::EspacesAutour:
        return QCoreApplication::translate("noms",
                                           "Ce nom commence ou finit par un espace. Enlève-le puis recommence.");
    case Refus::Invisible:
        return QCoreApplication::translate("noms",
                                           "Ce nom contient un caractère invisible. Retape-le puis recommence.");
    case Refus::Sosie: {
        const QString inscrit = sosie(nom, inscrits);
        if (inscrit.isEmpty())
            return QCoreApplication::translate("noms", "Ce nom est déjà inscrit : choisis ton nom dans la liste.");
        return QCoreApplication::translate("noms", "%1 est déjà inscrit(e) : choisis ton nom dans la liste.")
            .arg(inscrit);
    }
    case Refus::NonPortable: {
        if (const QChar c = signeInterdit(nom); !c.isNull())
            return QCoreApplication::translate(
                       "noms", "Un nom ne peut pas contenir le signe « %1 ». Enlève-le puis recommence.")
                .arg(c);
        if (nom.endsWith(QLatin1Char('.')))
            return QCoreApplication::translate("noms", "Un nom ne peut pas finir par un point.");
        return QCoreApplication::translate("noms", "Ce nom est réservé par l'ordinateur. Choisis-en un autre.");
    }
    default: return {};
    }
}

QString raisonRefus(Refus refus, const QString &nom)
{
    switch (refus) {
    case Refus::NonPortable:
        if (const QChar c = signeInterdit(nom); !c.isNull())
            return QStringLiteral("caractère interdit par FAT et SMB : %1").arg(c);
        if (nom.endsWith(QLatin1Char('.')))
            return QStringLiteral("point final, ôté par FAT et SMB");
        return QStringLiteral("nom de périphérique Windows (CON, PRN, AUX, NUL, COM1-9, LPT1-9)");
    case Refus::Sosie:
        return QStringLiteral("même fichier qu'un nom inscrit sur un système de fichiers insensible à la casse");
    default: return {};
    }
}

QString messageInscritAilleurs(const QString &nom)
{
    return QCoreApplication::translate("noms", "Le nom « %1 » est déjà inscrit, peut-être depuis un autre ordinateur. "
                                               "Choisis-le dans la liste.")
        .arg(nom);
}

QString inviteAffichee() { return QCoreApplication::translate("noms", "Inscrire nouveau joueur ici."); }

QString quiJoueAffiche() { return QCoreApplication::translate("noms", "Qui joue ?"); }

QString formeInscrite(const QString &nom) { return nom.normalized(QString::NormalizationForm_C); }

QList<FichierEleve> fichiersEleves(const QList<QByteArray> &nomsDeFichiers)
{
    QList<FichierEleve> eleves;
    eleves.reserve(nomsDeFichiers.size());
    for (const QByteArray &octets : nomsDeFichiers) {
        FichierEleve f;
        f.octets = octets;
        f.nom = QString::fromUtf8(octets);
        f.nomUtf8 = f.nom.toUtf8() == octets;
        eleves.append(std::move(f));
    }
    trierEleves(eleves);
    return eleves;
}

QStringList nomsInscrits(const QList<FichierEleve> &eleves)
{
    QStringList noms;
    for (const FichierEleve &f : eleves) {
        if (f.nomUtf8)
            noms.append(f.nom);
    }
    return noms;
}

void trierEleves(QList<FichierEleve> &eleves)
{
    // Each name folded once, not at every comparison: a school lists
    // thousands of pupils.
    struct Cle {
        QString repliee;
        qsizetype rang;
    };
    std::vector<Cle> cles;
    cles.reserve(std::size_t(eleves.size()));
    for (qsizetype i = 0; i < eleves.size(); ++i)
        cles.push_back({replie(eleves[i].nom), i});
    std::sort(cles.begin(), cles.end(), [&eleves](const Cle &a, const Cle &b) {
        const int c = a.repliee.compare(b.repliee);
        if (c != 0)
            return c < 0;
        return eleves[a.rang].octets < eleves[b.rang].octets;
    });
    QList<FichierEleve> tries;
    tries.reserve(eleves.size());
    for (const Cle &cle : cles)
        tries.append(std::move(eleves[cle.rang]));
    eleves = std::move(tries);
}

} // namespace noms
