// SPDX-License-Identifier: GPL-3.0-or-later
// The abacus on the exercise screen: 21 bead pictures laid over the frame,
// their moves, the reading of the rods, the rod counters and the showing of a
// given number. The beads hold the whole state of the abacus: each knows its
// rod by its name, its number by its Tag and its position by its Hint.
#include "abacus/regles.h"
#include "abacus/tables.h"
#include "app/gamestate.h"
#include "app/tform1.h"
#include "media/ressources.h"
#include "toolkit/liaison.h"
#include "toolkit/recherche.h"

using toolkit::TImage;
using toolkit::TLabel;

namespace {

QString nomBoule(const QString &prefixe, int numero) { return prefixe + QString::number(numero); }

// The rod whose beads' names start with `prefixe`; the hundreds for any
// other prefix.
const Tige &tigeDe(const QString &prefixe)
{
    for (const Tige &t : tiges) {
        if (prefixe == QLatin1String(t.prefixe))
            return t;
    }
    return tigeDesCentaines;
}

// What a screen reader says of a bead: its rod, its number and whether it
// touches the beam.
void nommerPourLecteur(TImage *b, const QString &prefixe)
{
    const std::optional<EtatBoule> e = etatDeTexte(b->Hint);
    b->setAccessibleName(QStringLiteral("Boule %1 des %2, %3")
                             .arg(b->Tag)
                             .arg(QString::fromUtf16(tigeDe(prefixe).nom), e && contreLaBarre(*e)
                                                                               ? QStringLiteral("contre la barre")
                                                                               : QStringLiteral("au repos")));
}

// The beads of a rod as the rules see them, read from their hints; a bead
// not made yet has no state.
EtatTige lireTige(const QObject *fenetre, const QString &prefixe)
{
    EtatTige tige;
    for (int i = 1; i <= boulesParTige; ++i) {
        if (const auto *b = toolkit::trouver<TImage>(fenetre, nomBoule(prefixe, i)))
            tige[std::size_t(i - 1)] = etatDeTexte(b->Hint);
    }
    return tige;
}

void ecrireTige(const QObject *fenetre, const QString &prefixe, const EtatTige &tige)
{
    for (int i = 1; i <= boulesParTige; ++i) {
        const auto &e = tige[std::size_t(i - 1)];
        if (!e)
            continue;
        if (auto *b = toolkit::trouver<TImage>(fenetre, nomBoule(prefixe, i)))
            b->Hint = texteDeEtat(*e);
    }
}

} // namespace

void TForm1::creerLeBoulier()
{
    if (etat.nbBoules != 0) {
        for (int i = 1; i <= etat.nbBoules; ++i) {
            for (const Tige &tige : tiges)
                delete toolkit::trouver<TImage>(this, nomBoule(QString::fromLatin1(tige.prefixe), i));
        }
    }
    for (const Tige &tige : tiges)
        creerboules(QString::fromLatin1(tige.prefixe), Image1->x() + tige.decalage);
    preparerBoulesAuClavier();
}

void TForm1::creerboules(const QString &prefixe, int gauche)
{
    for (int i = 1; i <= boulesParTige; ++i) {
        etat.nbBoules = i;
        DynImage = new TImage(Panel2);
        TImage *b = DynImage;
        b->setObjectName(nomBoule(prefixe, i));
        b->Tag = i;
        b->Hint = texteDeEtat(etatAuRepos(i));
        b->setGeometry(gauche, b->y(), largeurBoule, hauteurBoule);
        if (etat.typeExercice != 2)
            toolkit::lier(b, &TImage::clic, this, [this, b] { clicDynImage(b); });
        chargerImage(b, QStringLiteral("boule"));
        b->move(gauche, hautDeBoule(i, etatAuRepos(i)));
        nommerPourLecteur(b, prefixe);
        b->show();
    }
}

void TForm1::clicDynImage(QObject *Sender)
{
    auto *cliquee = qobject_cast<TImage *>(Sender);
    if (!cliquee)
        return;
    etat.nomTige = cliquee->objectName().left(5);
    EtatTige tige = lireTige(this, etat.nomTige);
    cliquerBoule(tige, cliquee->Tag);
    ecrireTige(this, etat.nomTige, tige);
    deplacerBoules(etat.nomTige);
    int valeur = 0;
    for (const Tige &t : tiges)
        valeur += t.poids * compterBoules(QString::fromLatin1(t.prefixe));
    Label2->setCaption(QString::number(valeur));
    centrerSurShape2(Label2);
    CompteursI();
}

void TForm1::deplacerBoules(const QString &prefixe)
{
    for (int i = 1; i <= boulesParTige; ++i) {
        auto *b = toolkit::trouver<TImage>(this, nomBoule(prefixe, i));
        if (!b)
            continue;
        if (const std::optional<EtatBoule> e = etatDeTexte(b->Hint))
            b->move(b->x(), hautDeBoule(i, *e));
        nommerPourLecteur(b, prefixe);
    }
}

int TForm1::compterBoules(const QString &prefixe)
{
    // A rod with no beads yet (the counters shown before the first abacus)
    // reads 0.
    return valeurTige(lireTige(this, prefixe));
}

void TForm1::CompteursI()
{
    for (const Tige &t : tiges) {
        auto *compteur = toolkit::trouver<TLabel>(this, QString::fromLatin1(t.compteur));
        compteur->setCaption(texteDuCompteur(t, compterBoules(QString::fromLatin1(t.prefixe))));
        compteur->move(gaucheDuCompteur(t, compteur->width()), compteur->y());
    }
}

void TForm1::MenuItem10Click()
{
    const bool montrer = Label8->isHidden();
    for (const Tige &t : tiges)
        toolkit::trouver<TLabel>(this, QString::fromLatin1(t.compteur))->setVisible(montrer);
    if (montrer)
        CompteursI();
}

void TForm1::afficherNombre(int nombre)
{
    const Rangs r = decomposer(nombre);
    creerLeBoulier();
    montrerBoules(QString::fromLatin1(tigeDesUnites.prefixe), r.unites);
    montrerBoules(QString::fromLatin1(tigeDesDizaines.prefixe), r.dizaines);
    montrerBoules(QString::fromLatin1(tigeDesCentaines.prefixe), r.centaines);
    Label2->setCaption(QString::number(nombre));
    centrerSurShape2(Label2);
    CompteursI();
}

void TForm1::montrerBoules(const QString &prefixe, int valeur)
{
    EtatTige tige = lireTige(this, prefixe);
    montrerChiffre(tige, valeur);
    ecrireTige(this, prefixe, tige);
    deplacerBoules(prefixe);
}
