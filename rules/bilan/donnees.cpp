// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/bilan/donnees.h"

#include "rules/players/fichierresultats.h"
#include "rules/players/format.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace bilan {

namespace {

// A damaged line quoted in a sentence: a file of several megabytes must not
// make a row of as many.
QString extrait(const QString &texte)
{
    constexpr qsizetype longueurMax = 40;
    // A text of 41 characters becomes its first 40 and an ellipsis.
    return texte.size() <= longueurMax ? texte : texte.left(longueurMax) + QStringLiteral("…");
}

// The quotation marks of the language shown.
QString cite(const QString &texte) { return QCoreApplication::translate("bilan", "« %1 »").arg(extrait(texte)); }

// A whole number with a sign or not, whatever its size.
bool queDesChiffres(const QString &texte)
{
    const qsizetype debut = texte.startsWith(u'-') || texte.startsWith(u'+') ? 1 : 0;
    // Without this test an empty text or a lone sign would pass, since all_of is true on an empty
    // range.
    if (texte.size() == debut)
        return false;
    return std::all_of(texte.begin() + debut, texte.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Why line 2 gives no level, in words that point at the cause.
QString problemeDuNiveau(const QString &ligne, bool coupee)
{
    if (ligne.isEmpty() && !coupee)
        return QCoreApplication::translate("bilan", "Fichier abîmé : la ligne du niveau (deuxième ligne) est vide.");
    const QString nu = ligne.trimmed();
    // Spaces are blamed only when a number remains without them: " 12" gets this sentence, " abc"
    // falls through to the last one.
    if (nu != ligne && !coupee && (resultats::lireNiveau(nu) || queDesChiffres(nu)))
        return QCoreApplication::translate(
                   "bilan", "Fichier abîmé : la deuxième ligne (%1) a un espace avant ou après le nombre.")
            .arg(cite(ligne));
    // Digits reach this point when lireNiveau found no level in them or when the line was cut for
    // its length; both are put down to size.
    if (queDesChiffres(ligne))
        return QCoreApplication::translate(
                   "bilan", "Fichier abîmé : le niveau de la deuxième ligne (%1) est un nombre trop grand.")
            .arg(cite(ligne));
    return QCoreApplication::translate("bilan",
                                       "Fichier abîmé : la deuxième ligne (%1) devrait donner le niveau en chiffres.")
        .arg(cite(ligne));
}

// Powers of 1000 with one decimal: 2,500,000 bytes reads as 2.5 megabytes, in the notation of the
// locale.
QString tailleEnMots(qint64 octets) { return QLocale().formattedDataSize(octets, 1, QLocale::DataSizeSIFormat); }

} // namespace

// Results go straight into the caller's record, which must outlive the analysis. The callback
// holds this object's address, so the object must stay in place while pieces are added.
Analyse::Analyse(Fiche &fiche)
    : fiche_(fiche), decoupeur_(longueurMaxLigne, [this](QByteArrayView l, bool coupee) { ligne(l, coupee); })
{
}

// Content may come in several pieces, in file order. The byte total serves finir, which uses it to
// tell an empty file from one with too few lines.
void Analyse::ajouter(QByteArrayView morceau)
{
    octets_ += morceau.size();
    decoupeur_.ajouter(morceau);
}

void Analyse::finir()
{
    // Closed before the checks below, so that a last line delivered at this point is already
    // counted in numero_.
    decoupeur_.finir();
    if (octets_ == 0) {
        fiche_.etat = EtatFiche::Abime;
        fiche_.probleme = QCoreApplication::translate("bilan", "Fichier vide.");
    } else if (numero_ < 2) {
        fiche_.etat = EtatFiche::Abime;
        fiche_.probleme =
            QCoreApplication::translate("bilan", "Fichier abîmé : la ligne du niveau (deuxième ligne) manque.");
    }
    // A damaged record keeps no games, so the scores and counts drawn from `parties` find nothing
    // to show.
    if (!fiche_.lisible())
        fiche_.parties.clear();
}

void Analyse::ligne(QByteArrayView octets, bool coupee)
{
    // `numero` is this line's index from 0, and numero_ becomes the number of lines seen. Counting
    // comes before the early return so that finir gets the full count even when lines are skipped.
    const qsizetype numero = numero_++;
    // The first line is passed over unchecked, and once the level has proved unreadable the
    // history is not parsed.
    if (numero == 0 || !fiche_.lisible())
        return;
    const QString texte = QString::fromUtf8(octets);
    if (numero == 1) {
        // A cut line is not parsed: the beginning of a long row of digits could pass for a valid
        // level.
        if (const auto niveau = coupee ? std::nullopt : resultats::lireNiveau(texte)) {
            fiche_.niveau = *niveau;
        } else {
            fiche_.etat = EtatFiche::Abime;
            fiche_.probleme = problemeDuNiveau(texte, coupee);
        }
        return;
    }
    // A line that gives no game is counted as ignored unless it is blank or is the heading in its
    // place, the third line. The same heading further down is counted.
    if (const auto partie = coupee ? std::nullopt : resultats::lireLigne(texte))
        fiche_.parties.append(Partie{partie->niveau, partie->points, partie->rythme});
    else if (!(numero == 2 && texte == QStringView(format::enteteResultats)) && !texte.trimmed().isEmpty())
        ++fiche_.lignesIgnorees;
}

// Works on its own copy of the record and returns it with the state and the sentence filled in.
// `taille` matters only for TropGros and `erreur` only for Erreur.
Fiche illisible(Fiche fiche, RaisonIllisible raison, qint64 taille, int erreur)
{
    fiche.etat = EtatFiche::Illisible;
    switch (raison) {
    case RaisonIllisible::Disparu:
        fiche.probleme = QCoreApplication::translate("bilan", "Fichier disparu pendant la lecture du dossier.");
        break;
    case RaisonIllisible::Lien:
        fiche.probleme =
            QCoreApplication::translate("bilan", "Lien symbolique, pas un fichier d'élève : il n'a pas été lu.");
        break;
    case RaisonIllisible::Refuse:
        fiche.probleme = QCoreApplication::translate("bilan", "Fichier illisible : la lecture en est refusée.");
        break;
    case RaisonIllisible::PasOrdinaire:
        fiche.probleme =
            QCoreApplication::translate("bilan", "Pas un fichier ordinaire (tube, dossier ou appareil), pas un fichier "
                                                 "d'élève : il n'a pas été lu.");
        break;
    case RaisonIllisible::TropGros:
        fiche.probleme = QCoreApplication::translate(
                             "bilan", "Fichier de %1, trop gros pour être celui d'un élève : il n'a pas été lu.")
                             .arg(tailleEnMots(taille));
        break;
    case RaisonIllisible::Erreur:
        fiche.probleme = QCoreApplication::translate("bilan", "Fichier illisible (erreur du système %1).").arg(erreur);
        break;
    }
    return fiche;
}

std::optional<Partie> Fiche::derniere() const
{
    if (parties.isEmpty())
        return std::nullopt;
    return parties.last();
}

std::optional<int> Fiche::meilleurScore() const
{
    // Starting from no value rather than 0 keeps "no game" distinct from a best score of 0.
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

// Gives the reason for helping a pupil in words, or an empty string when there is none. A pupil
// stuck at a level is found by counting the latest failed games there, then setting aside those
// whose points keep rising.
QString Fiche::besoinDAide() const
{
    if (!lisible() || toutReussi())
        return {};
    // Games of 0 points are not written: no game is a pupil who never
    // played or whose games all scored nothing, which the words cover both.
    if (parties.isEmpty())
        return QCoreApplication::translate("bilan", "n'a pas encore marqué de point");
    const int niveauEnCours = parties.last().niveau;
    qsizetype serie = 0;
    // Goes back from the latest game and stops at a success or another level. Failures at levels
    // 3, 4, 4, 4 give a run of 3 at level 4.
    for (qsizetype i = parties.size() - 1; i >= 0; --i) {
        if (parties[i].niveau != niveauEnCours || parties[i].reussie())
            break;
        ++serie;
    }
    // Past this test there are at least that many games, which keeps the index i - 1 below from
    // going under 0.
    if (serie < partiesSansReussiteAvantAide)
        return {};
    // Getting better at each of the last games: on the way, not stuck.
    const qsizetype n = parties.size();
    bool progresse = true;
    // Each game must beat the one before. Over a window of three, points of 4, 6, 9 count as
    // progress; 4, 6, 6 do not.
    for (qsizetype i = n - partiesSansReussiteAvantAide + 1; i < n; ++i)
        progresse = progresse && parties[i].points > parties[i - 1].points;
    if (progresse)
        return {};
    return QCoreApplication::translate("bilan", "%1 parties au niveau %2 sans le réussir")
        .arg(QLocale().toString(serie))
        .arg(niveauEnCours);
}

// Several remarks can apply to one pupil; they are joined into one text, which is empty when there
// is nothing to say.
QString Fiche::remarque() const
{
    QStringList r;
    if (!nomUtf8)
        r << QCoreApplication::translate(
            "bilan", "Nom de fichier dans un ancien codage (pas en UTF-8) : l'écran d'accueil ne le montre "
                     "pas.");
    if (!lisible())
        r << probleme;
    else if (lignesIgnorees > 0)
        r << QCoreApplication::translate("bilan", "%Ln ligne(s) qui ne sont pas des résultats ont été ignorée(s).",
                                         nullptr, int(lignesIgnorees));
    if (!memeNomQue.isEmpty())
        r << QCoreApplication::translate("bilan",
                                         "Même nom que « %1 » : deux élèves dont les noms ne diffèrent que par "
                                         "les majuscules.")
                 .arg(memeNomQue);
    return r.join(QLatin1Char(' '));
}

// Takes the same path as content added in pieces, with the whole file as one piece. finir must run
// before the record is returned, since it marks files that are empty or too short.
Fiche analyserFichier(const QString &nom, const QByteArray &contenu)
{
    Fiche fiche;
    fiche.nom = nom;
    Analyse analyse(fiche);
    analyse.ajouter(contenu);
    analyse.finir();
    return fiche;
}

int Bilan::illisibles() const
{
    return int(std::count_if(eleves.begin(), eleves.end(), [](const Fiche &f) { return !f.lisible(); }));
}

// The results file lacks games of 0 points, so the larger count wins: 12 in the journal and 9 in
// the file give 12, and no journal gives 9.
int Fiche::partiesJouees() const { return std::max(partiesDuJournal.value_or(0), int(parties.size())); }

void Bilan::ajouter(Fiche fiche)
{
    // An unreadable record enters no tally but is still listed. Having passed everything is tested
    // first, so such a pupil is not also counted at a level.
    if (fiche.lisible()) {
        if (fiche.toutReussi())
            ++toutReussi;
        else if (fiche.niveau >= 1 && fiche.niveau <= niveauxAffiches)
            ++parNiveau[std::size_t(fiche.niveau - 1)];
        else
            ++horsNiveaux;
        // The record is appended at the end of this method, so the current size is the row it will
        // take.
        if (fiche.aBesoinDAide())
            aAider.append(eleves.size());
    }
    if (fiche.nomUtf8) {
        const QString cle = noms::cleSansCasse(fiche.nom);
        // The rows may have been changed since (a caller fills `eleves` itself):
        // the place is checked before it is used.
        const auto premier = parCle_.constFind(cle);
        if (premier != parCle_.cend() && *premier < eleves.size() && eleves[*premier].nomUtf8
            && noms::cleSansCasse(eleves[*premier].nom) == cle) {
            // This reference points into `eleves` and is used before the append below, which may
            // move the rows in memory.
            Fiche &autre = eleves[*premier];
            fiche.memeNomQue = autre.nom;
            // The first namesake found is kept. If A, B and C share a key, B and C both name A,
            // while A names B.
            if (autre.memeNomQue.isEmpty())
                autre.memeNomQue = fiche.nom;
        } else {
            // Also replaces an entry whose row no longer matches, so the key leads to this record
            // from now on.
            parCle_.insert(cle, eleves.size());
        }
    }
    eleves.append(std::move(fiche));
}

} // namespace bilan
