// SPDX-License-Identifier: GPL-3.0-or-later
// The abacus on the exercise screen: 21 bead pictures laid over the frame,
// their moves, the reading of the rods, the rod counters and the showing of a
// given number. The beads hold the whole state of the abacus: each knows its
// rod by its name, its number by its Tag and its position by its Hint.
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

QString nomDeTige(const QString &prefixe)
{
    if (prefixe == QLatin1String("unite"))
        return QStringLiteral("unités");
    if (prefixe == QLatin1String("dizai"))
        return QStringLiteral("dizaines");
    return QStringLiteral("centaines");
}

// What a screen reader says of a bead: its rod, its number and whether it
// touches the beam.
void nommerPourLecteur(TImage *b, const QString &prefixe)
{
    const bool contreLaBarre = b->Hint == QLatin1String("bh") || b->Hint == QLatin1String("hb");
    b->setAccessibleName(QStringLiteral("Boule %1 des %2, %3")
                             .arg(b->Tag)
                             .arg(nomDeTige(prefixe), contreLaBarre ? QStringLiteral("contre la barre")
                                                                    : QStringLiteral("au repos")));
}

} // namespace

void TForm1::creerLeBoulier()
{
    if (etat.nbBoules != 0) {
        for (int i = 1; i <= etat.nbBoules; ++i) {
            for (const char *prefixe : {"unite", "dizai", "centa"})
                delete toolkit::trouver<TImage>(this, nomBoule(QString::fromLatin1(prefixe), i));
        }
    }
    for (const Tige &tige : tiges)
        creerboules(QString::fromLatin1(tige.prefixe), Image1->x() + tige.decalage);
}

void TForm1::creerboules(const QString &prefixe, int gauche)
{
    for (int i = 1; i <= 7; ++i) {
        etat.nbBoules = i;
        DynImage = new TImage(Panel2);
        TImage *b = DynImage;
        b->setObjectName(nomBoule(prefixe, i));
        b->Tag = i;
        b->Hint = boule(i).valeur == 1 ? QStringLiteral("bb") : QStringLiteral("hh");
        b->setGeometry(gauche, b->y(), largeurBoule, hauteurBoule);
        if (etat.typeExercice != 2)
            toolkit::lier(b, &TImage::clic, this, [this, b] { clicDynImage(b); });
        chargerImage(b, QStringLiteral("boule"));
        b->move(gauche, boule(i).valeur == 1 ? boule(i).bas : boule(i).haut);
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
    const int k = cliquee->Tag;
    auto changer = [this](int numero, const char *etatBoule) {
        if (auto *b = toolkit::trouver<TImage>(this, nomBoule(etat.nomTige, numero)))
            b->Hint = QString::fromLatin1(etatBoule);
    };
    // The clicked bead carries along every bead in its way, as a finger does.
    if (cliquee->Hint == QLatin1String("bb")) {
        for (int i = 1; i <= k; ++i)
            changer(i, "bh");
    } else if (cliquee->Hint == QLatin1String("bh")) {
        for (int i = k; i <= 5; ++i)
            changer(i, "bb");
    } else if (cliquee->Hint == QLatin1String("hb")) {
        for (int i = k; i >= 6; --i)
            changer(i, "hh");
    } else if (cliquee->Hint == QLatin1String("hh")) {
        for (int i = k; i <= 7; ++i)
            changer(i, "hb");
    }
    deplacerBoules(etat.nomTige);
    Label2->setCaption(QString::number(compterBoules(QStringLiteral("unite")) + 10 * compterBoules(QStringLiteral("dizai"))
                                       + 100 * compterBoules(QStringLiteral("centa"))));
    centrerSurShape2(Label2);
    CompteursI();
}

void TForm1::deplacerBoules(const QString &prefixe)
{
    for (int i = 1; i <= 7; ++i) {
        auto *b = toolkit::trouver<TImage>(this, nomBoule(prefixe, i));
        if (!b)
            continue;
        b->move(b->x(), b->Hint.endsWith(u'b') ? boule(i).bas : boule(i).haut);
        nommerPourLecteur(b, prefixe);
    }
}

int TForm1::compterBoules(const QString &prefixe)
{
    // A rod with no beads yet (the counters shown before the first abacus)
    // reads 0.
    int total = 0;
    for (int i = 1; i <= 7; ++i) {
        auto *b = toolkit::trouver<TImage>(this, nomBoule(prefixe, i));
        if (b && (b->Hint == QLatin1String("bh") || b->Hint == QLatin1String("hb")))
            total += boule(i).valeur;
    }
    return total;
}

void TForm1::CompteursI()
{
    Label8->setCaption(QString::number(100 * compterBoules(QStringLiteral("centa"))));
    Label8->move((53 - Label8->width()) / 2 + 110, Label8->y());
    Label9->setCaption(QString::number(10 * compterBoules(QStringLiteral("dizai"))));
    Label9->move((40 - Label9->width()) / 2 + 288, Label9->y());
    Label10->setCaption(QString::number(compterBoules(QStringLiteral("unite"))));
    Label10->move((27 - Label10->width()) / 2 + 465, Label10->y());
}

void TForm1::MenuItem10Click()
{
    if (Label8->isHidden()) {
        for (int i = 8; i <= 10; ++i) {
            if (auto *l = toolkit::trouver<TLabel>(this, QStringLiteral("Label") + QString::number(i)))
                l->show();
        }
        CompteursI();
    } else {
        Label8->hide();
        Label9->hide();
        Label10->hide();
    }
}

void TForm1::afficherNombre(int nombre)
{
    const Rangs r = decomposer(nombre);
    creerLeBoulier();
    montrerBoules(QStringLiteral("unite"), r.unites);
    montrerBoules(QStringLiteral("dizai"), r.dizaines);
    montrerBoules(QStringLiteral("centa"), r.centaines);
    Label2->setCaption(QString::number(nombre));
    centrerSurShape2(Label2);
    CompteursI();
}

void TForm1::montrerBoules(const QString &prefixe, int valeur)
{
    if (valeur >= 1 && valeur <= 15) {
        const ChiffreBoules &c = tableChiffres[valeur];
        auto mettre = [this, &prefixe](int numero, const char *etatBoule) {
            if (auto *b = toolkit::trouver<TImage>(this, nomBoule(prefixe, numero)))
                b->Hint = QString::fromLatin1(etatBoule);
        };
        for (int i = 1; i <= c.basses; ++i)
            mettre(i, "bh");
        if (c.hautes >= 1)
            mettre(7, "hb");
        if (c.hautes >= 2)
            mettre(6, "hb");
    }
    deplacerBoules(prefixe);
}
