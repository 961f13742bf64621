// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/players/listeclasse.h"
#include "rules/players/format.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace listeClasse {

namespace {

// Windows-1252 from 0x80 to 0x9F; the other bytes are Latin-1's. The five
// bytes the code page leaves unassigned stay as Latin-1 reads them.
constexpr std::array<char16_t, 32> cp1252{u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020',
                                          u'\u2021', u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D',
                                          u'\u017D', u'\u008F', u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D',
                                          u'\u2022', u'\u2013', u'\u2014', u'\u02DC', u'\u2122', u'\u0161', u'\u203A',
                                          u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

// A header's words to compare: no accents, no case, no punctuation.
QString replie(const QString &texte)
{
    QString r;
    for (const QChar c : texte.normalized(QString::NormalizationForm_KD)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // Punctuation becomes a space rather than vanishing, so "Nom d'usage" gives "nom d usage",
        // the very spelling rangNom compares with.
        r.append(c.isLetterOrNumber() ? c.toCaseFolded() : QChar(u' '));
    }
    return r.simplified();
}

// Cuts one line into cells with a two-state scan: inside quotes a separator is plain text, outside
// it ends the cell. With a semicolon as separator, DUPONT;"Zoé; Léa"; gives three cells: DUPONT,
// then Zoé; Léa, then an empty one.
QStringList cellules(const QString &ligne, QChar separateur)
{
    QStringList r;
    QString cellule;
    bool entreGuillemets = false;
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        const QChar c = ligne[i];
        if (entreGuillemets) {
            // A doubled quote inside quotes stands for one quote. It is tested before the lone
            // quote, which would end the quoted part.
            if (c == u'"' && i + 1 < ligne.size() && ligne[i + 1] == u'"') {
                cellule.append(c);
                ++i;
            } else if (c == u'"') {
                entreGuillemets = false;
            } else {
                cellule.append(c);
            }
        } else if (c == u'"' && cellule.trimmed().isEmpty()) {
            // A quote opens a quoted part only when nothing but white space precedes it in the
            // cell; further on it is an ordinary character.
            entreGuillemets = true;
            cellule.clear();
        } else if (c == separateur) {
            r << cellule.simplified();
            cellule.clear();
        } else {
            cellule.append(c);
        }
    }
    r << cellule.simplified();
    return r;
}

// The separator of a table: the one the first line holds most of, outside
// quotes; none for a plain list.
QChar separateurDe(const QString &ligne)
{
    int pointsVirgules = 0, tabulations = 0, virgules = 0;
    bool entreGuillemets = false;
    for (const QChar c : ligne) {
        if (c == u'"')
            entreGuillemets = !entreGuillemets;
        else if (!entreGuillemets && c == u';')
            ++pointsVirgules;
        else if (!entreGuillemets && c == u'\t')
            ++tabulations;
        else if (!entreGuillemets && c == u',')
            ++virgules;
    }
    if (pointsVirgules == 0 && tabulations == 0 && virgules == 0)
        return {};
    // Ties go to the semicolon, then to the tab: "Dupont;Zoé, Léa" holds one semicolon and one
    // comma, and is cut at the semicolon.
    if (pointsVirgules >= tabulations && pointsVirgules >= virgules)
        return u';';
    return tabulations >= virgules ? QChar(u'\t') : QChar(u',');
}

// A column of the pupil's last name: "Nom", "Nom d'usage", "Nom de famille",
// "Nom élève"; not a parent's or the school's. The lower the better.
int rangNom(const QString &replie)
{
    const QStringList mots = replie.split(u' ');
    if (mots.isEmpty() || mots.first() != QLatin1String("nom"))
        return -1;
    // Whole words are compared, already folded by replie, hence "pere" without its accent. The
    // test comes before the ranks so that "Nom de naissance" gets none.
    for (const char *autre : {"responsable", "representant", "parent", "pere", "mere", "ecole", "classe", "enseignant",
                              "commune", "naissance", "jeune", "fille"}) {
        if (mots.contains(QLatin1String(autre)))
            return -1;
    }
    if (replie.startsWith(QLatin1String("nom d usage")))
        return 0;
    if (mots.size() == 1 || replie == QLatin1String("nom eleve"))
        return 1;
    if (replie.startsWith(QLatin1String("nom de famille")))
        return 2;
    return 3;
}

bool prenom(const QString &replie)
{
    const QStringList mots = replie.split(u' ');
    return !mots.isEmpty() && mots.first() == QLatin1String("prenom") && !mots.contains(QLatin1String("responsable"))
           && !mots.contains(QLatin1String("representant"));
}

// "DUPONT-MARTIN" as a name is written: "Dupont-Martin". A part with a
// small letter is kept as typed.
QString casse(const QString &partie)
{
    bool lettre = false;
    for (const QChar c : partie) {
        if (c.isLower())
            return partie;
        lettre = lettre || c.isLetter();
    }
    if (!lettre)
        return partie;
    QString r;
    bool debutDeMot = true;
    for (const QChar c : partie) {
        // Any character that is not a letter starts a new word, whose first letter keeps its
        // capital: "D'ARTAGNAN" gives "D'Artagnan".
        r.append(debutDeMot ? c : c.toLower());
        debutDeMot = !c.isLetter();
    }
    return r;
}

QString raisonDuRefus(const QString &nom, noms::Refus refus)
{
    switch (refus) {
    case noms::Refus::NonPortable:
        return QCoreApplication::translate("listeClasse",
                                           "un caractère qu'une clé USB ne peut pas garder (? \" * < > | :, un point "
                                           "à la fin ou un nom réservé comme CON, NUL, COM1)");
    case noms::Refus::NonSur:
        // NonSur has several causes, so the length is measured again here, with the extension of
        // the parameters file added as refusInscription does.
        if (QFile::encodeName(nom + QString::fromUtf16(format::extensionParametres)).size()
            > format::octetsMaxNomFichier)
            return QCoreApplication::translate("listeClasse", "nom trop long");
        return QCoreApplication::translate("listeClasse",
                                           "un caractère qu'un nom de fichier ne peut pas contenir (/ ou \\)");
    case noms::Refus::Invisible: return QCoreApplication::translate("listeClasse", "un caractère invisible");
    case noms::Refus::Reserve: return QCoreApplication::translate("listeClasse", "nom réservé par le programme");
    default: return QCoreApplication::translate("listeClasse", "nom refusé");
    }
}

} // namespace

QString decoder(const QByteArray &octets)
{
    QByteArray corps = octets;
    if (corps.startsWith("\xEF\xBB\xBF"))
        corps.remove(0, 3);
    // Stateless, because the whole text comes in one call: otherwise a sequence cut short at the
    // end, such as a lone 0xE9, would be held back for a next call. The conversion runs when the
    // result becomes a QString, so hasError() is read after that.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8.decode(corps);
    if (!utf8.hasError())
        return texte;
    texte.clear();
    texte.reserve(corps.size());
    for (const char c : std::as_const(corps)) {
        // char may be signed: without the cast 0xE9 could be negative, miss the range below and
        // end as U+FFE9. With it, 0xE9 gives U+00E9, and 0x92 takes entry 18 of the table, U+2019.
        const auto octet = static_cast<unsigned char>(c);
        texte.append(octet >= 0x80 && octet < 0xA0 ? QChar(cp1252[octet - 0x80]) : QChar(char16_t(octet)));
    }
    return texte;
}

// The first line that is not blank decides the shape of the whole list: its separator, then
// whether it is a header. "Nom;Prénom" followed by "DUPONT;Zoé" gives colonneNom 0, colonnePrenom
// 1 and one line of two cells. A text with no such line gives an empty Lecture.
Lecture lire(const QString &texte)
{
    Lecture lecture;
    QStringList lignes;
    for (const QString &ligne : texte.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (!ligne.trimmed().isEmpty())
            lignes << ligne;
    }
    if (lignes.isEmpty())
        return lecture;
    const QChar separateur = separateurDe(lignes.first());
    // A plain list leaves entetes empty: that is what makes tableau() false and sends noms to cell
    // 0 of each line.
    if (separateur.isNull()) {
        for (const QString &ligne : std::as_const(lignes))
            lecture.lignes << QStringList{ligne.simplified()};
        return lecture;
    }
    const QStringList premiere = cellules(lignes.first(), separateur);
    // One more than the worst rank rangNom gives, so the first column it accepts is taken. After
    // that only a strictly lower rank replaces it: in "Nom de famille;Nom d'usage" rank 2 gives
    // way to rank 0 and colonneNom ends at 1, while equal ranks keep the leftmost.
    int meilleurRang = 4;
    for (int i = 0; i < premiere.size(); ++i) {
        const QString r = replie(premiere[i]);
        if (const int rang = rangNom(r); rang >= 0 && rang < meilleurRang) {
            meilleurRang = rang;
            lecture.colonneNom = i;
        }
        if (prenom(r) && lecture.colonnePrenom < 0)
            lecture.colonnePrenom = i;
    }
    // One heading found is enough to make the first line a header. With none, the loop starts at 0
    // and that line stays among the data.
    const bool entete = lecture.colonneNom >= 0 || lecture.colonnePrenom >= 0;
    qsizetype colonnes = 0;
    for (qsizetype i = entete ? 1 : 0; i < lignes.size(); ++i) {
        lecture.lignes << cellules(lignes[i], separateur);
        colonnes = std::max(colonnes, lecture.lignes.last().size());
    }
    if (entete) {
        lecture.entetes = premiere;
    } else {
        // No header to go by: every line is a pupil's, and the teacher
        // says which column holds what.
        for (qsizetype i = 0; i < colonnes; ++i)
            lecture.entetes << QCoreApplication::translate("listeClasse", "Colonne %1").arg(i + 1);
    }
    return lecture;
}

QStringList noms(const Lecture &lecture, int colonneNom, int colonnePrenom)
{
    QStringList r;
    for (const QStringList &ligne : lecture.lignes) {
        // A column of -1, or one past the end of a short line, reads as an empty cell.
        const auto cellule = [&ligne](int i) { return i >= 0 && i < ligne.size() ? casse(ligne[i]) : QString(); };
        // Only table cells go through casse; a line of a plain list keeps its capitals. An empty
        // cell leaves a stray space in the join, removed by simplified() below: "DUPONT" with no
        // first name gives "Dupont".
        const QString nom =
            lecture.tableau() ? QStringList{cellule(colonnePrenom), cellule(colonneNom)}.join(u' ') : ligne.value(0);
        if (!nom.simplified().isEmpty())
            r << nom.simplified();
    }
    return r;
}

// Gives one Nom for each name read, in the same order, and registers nothing. A name that passes
// every test keeps the default sort, AInscrire. The tests look both at the pupils registered and
// at the names met earlier in the list.
QList<Nom> prevoir(const QStringList &nomsLus, const QStringList &inscrits)
{
    QSet<QString> exacts;
    QHash<QString, QString> parCasse; // folded form: the name as registered or met first
    for (const QString &inscrit : inscrits) {
        const QString forme = noms::formeInscrite(inscrit);
        // Both sides are compared in NFC, so a name registered with "e" and a separate accent
        // still matches one typed with "é".
        exacts.insert(forme);
        parCasse.insert(forme.toCaseFolded(), inscrit);
    }
    QSet<QString> dansLaListe;
    QList<Nom> r;
    for (const QString &lu : nomsLus) {
        Nom n;
        n.nom = noms::formeInscrite(lu);
        noms::Refus refus = noms::refusInscription(n.nom, exacts.contains(n.nom), inscrits);
        // The same name in other capitals is refused below, naming the one
        // it meets; in another Unicode form only, it is there already.
        if (refus == noms::Refus::Sosie && !exacts.contains(n.nom))
            refus = noms::Refus::Accepte;
        // Tested first, so the second mention of a name is refused as a double even when the first
        // was DejaInscrit or refused.
        if (dansLaListe.contains(n.nom)) {
            n.sort = Sort::Refuse;
            n.raison = QCoreApplication::translate("listeClasse", "deux fois dans la liste");
        } else if (refus == noms::Refus::Existe || refus == noms::Refus::Sosie) {
            n.sort = Sort::DejaInscrit;
        } else if (refus != noms::Refus::Accepte) {
            n.sort = Sort::Refuse;
            n.raison = raisonDuRefus(n.nom, refus);
        } else if (const auto autre = parCasse.constFind(n.nom.toCaseFolded()); autre != parCasse.cend()) {
            n.sort = Sort::Refuse;
            n.raison = QCoreApplication::translate("listeClasse", "le même nom qu'« %1 », en d'autres lettres "
                                                                  "majuscules ou minuscules")
                           .arg(*autre);
        }
        // Every name goes in here, whatever its sort, but only those to be registered join
        // parCasse. After "Zoé" is accepted, "zoé" is refused with "Zoé" named; a name that was
        // itself refused blocks no other spelling.
        dansLaListe.insert(n.nom);
        if (n.sort == Sort::AInscrire)
            parCasse.insert(n.nom.toCaseFolded(), n.nom);
        r << n;
    }
    return r;
}

} // namespace listeClasse
