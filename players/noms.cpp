#include "players/noms.h"

#include <algorithm>

namespace noms {

namespace {

constexpr int octetsMaxNomFichier = 255;
const QString extensionParametres = QStringLiteral(".param");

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
    return (nom + extensionParametres).toUtf8().size() <= octetsMaxNomFichier;
}

Refus refusInscription(const QString &nom, bool existe)
{
    if (nom.isEmpty())
        return Refus::Vide;
    if (nom == QLatin1String(" "))
        return Refus::UnEspace;
    if (nom == QString::fromUtf16(invite))
        return Refus::Invite;
    if (!nomDeFichierSur(nom))
        return Refus::NonSur;
    if (nom == QString::fromUtf16(aucunJoueur))
        return Refus::Reserve;
    if (existe)
        return Refus::Existe;
    return Refus::Accepte;
}

void trierNoms(QStringList &liste)
{
    std::sort(liste.begin(), liste.end(), [](const QString &a, const QString &b) {
        const int c = replie(a).compare(replie(b));
        if (c != 0)
            return c < 0;
        return a.toUtf8() < b.toUtf8();
    });
}

} // namespace noms
