// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window. It owns the models of the game (the abacus, the
// game on the exercise screen, the pupil shown), feeds them the pupil's
// events and paints its components from them. Every component is made in
// tform1.cpp (construireFenetre, which also sets the Tab order), and every
// event bound to its handler there (lierEvenements). The members are defined
// in window/, in files named for the screen or the part they hold:
//
//   tform1.cpp           making the window, binding the events, the start
//                        (FormCreate), the close, "Quitter", "Sortie", the
//                        start picture, "A propos ..."
//   ecran_accueil.cpp    the welcome screen: the list of pupils,
//                        registration, "Jouer", "Autre joueur"
//   ecran_exercice.cpp   preparing a game at a level, the next number
//   reponses.cpp         the answer: typing, judging, "La réponse", "La
//                        suite", and the learning mode
//   jauge_horloge.cpp    the gauge, the clock's tick and the end of a game,
//                        by the clock or by "J'ai fini"; "Continuer"
//   ecran_fin.cpp        the end screen's numbers missed, "Revoir mes
//                        erreurs", and the answer journal
//   dessin_boulier.cpp   the beads made, painted and clicked, the counters
//                        and "Compteurs unités"
//   clavier_boulier.cpp  the beads moved with the keyboard
//   clavier_fenetre.cpp  every screen with the keyboard alone, the focus
//                        moved to what a screen change brings
//   annonces_jeu.cpp     what a screen reader is told of the game
//   medias.cpp           pictures that react to the mouse, sounds, the
//                        spoken instruction
//   menus.cpp            "Niveau précédent", "Niveau suivant", "Choisir un
//                        joueur"
//   parametres_eleve.cpp the school's settings, the pupil's parameters file
//                        and "Paramètres individuels…"
//   resultats.cpp        the results file: loading a pupil, ending a game,
//                        saving, the title
//   sortie.cpp           the ways out when a game cannot be saved, and the
//                        games kept aside for the next start
//   bilan/menu.cpp       "Bilan de la classe…"
// The texts more than one of them shows are in textes.h.
//
// The components keep the names the program has always used. What each is:
//
//   Entree       the welcome screen (panel over the whole window)
//     ComboBox1  "Qui joue ?": the list of pupils, editable
//     Memo1      "Tes résultats": the chosen pupil's history
//     BitBtn1    "Jouer"
//     Edit2      the new pupil's name (yellow field)
//     Button5    "Inscrire"
//     BitBtn6    "Apprentissage": the abacus handled freely
//     Label5     the number of levels and the points to pass
//     Image4     the logo; Image6 the pupils' picture beside the list
//   Panel2       the exercise screen
//     Image1     the abacus frame; Shape1 its beam
//     (beads)    21 pictures named by rod and number, "unite1".."centa7",
//                made on Panel2 by creerLeBoulier
//     Label8/9/10  the counters over the hundreds, tens and units rods
//     Label6     the number to set, in digits
//     Label2     the abacus value shown (on Shape2, its pale box)
//     CommenceImg  the start picture ("Commencer")
//     Image2     the validate picture ("Valider")
//     Edit1      the answer field (reading levels)
//     Button2    "La réponse"
//     BitBtn5    "La suite"
//     Button3    "Sortie": back to the welcome screen from learning mode
//   Fini         the end screen: BitBtn2 "Continuer", BitBtn3 "Autre
//                joueur", BitBtn4 "Quitter"; Label11 the numbers missed
//                and BitBtn7 "Revoir mes erreurs", shown after a game
//                with misses
//   gauge        the time gauge with the score, right of the screens
//   Image3       the loudspeaker picture: repeats the instruction
//   BoutonFini   "J'ai fini": ends a game played with no clock
//   Timer2       the game clock (a seam: tests put their own)
//   MainMenu1    the menu bar: MenuItem3 "Fichier" (MenuItem5 "Niveau
//                précédent", MenuItem9 "Niveau suivant", MenuItem6 "Choisir
//                un  joueur", MenuItem4 "Quitter"), MenuItem7 "Différencier"
//                (MenuItem8 "Paramètres individuels…", MenuItem10 "Compteurs
//                unités"), MenuItem1 "Information" (MenuItem2 "A propos ...",
//                MenuItem11 "Bilan de la classe…")
//
// And the handlers: a name ending in Click, Change, KeyPress, DblClick,
// MouseDown/Up/Enter/Leave is that event of that component; FormCreate and
// FormClose the window's start and close; Timer2Timer a tick. Among the
// others: Toutdebut fills the welcome list, chargeinfos loads the chosen
// pupil, inscrit writes a new pupil's files, jouer and
// leniveau prepare a game at the pupil's level, proposer1 puts the next
// number, verifier judges an answer, lescore paints the gauge with the
// points (gaugeProgress without them), creerLeBoulier makes the beads, CompteursI paints the counters,
// afficherNombre shows a number on the abacus, finirLaPartie shows the end of
// a game, arreterPartie ends it and enregistrer saves the results still
// waiting.
#include "rules/abacus/boulier.h"
#include "rules/exercises/finpartie.h"
#include "rules/exercises/horlogejeu.h"
#include "rules/exercises/partie.h"
#include "rules/exercises/tirage.h"
#include "rules/players/eleve.h"
#include "rules/players/etablissement.h"
#include "rules/players/journal.h"
#include "rules/players/parametres.h"
#include "window/toolkit/composants.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class JaugeLabel;
namespace toolkit {
class Annonceur;
}

// What the command line asks of the window, given to it when it is built: the
// data folder (--dossier) and the teacher's start that lifts the school's
// locks (--enseignant).
struct Lancement {
    QString dossier;
    bool enseignant = false;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const Lancement &lancement = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    const Lancement lancement;

    // Components placed on the window itself.
    JaugeLabel *gauge = nullptr;
    toolkit::TImage *Image3 = nullptr;
    toolkit::TPanel *Panel2 = nullptr;
    toolkit::TPanel *Fini = nullptr;
    toolkit::TPanel *Entree = nullptr;
    HorlogeDeJeu *Timer2 = nullptr;
    QMenuBar *MainMenu1 = nullptr;

    // The exercise screen.
    QPushButton *Button3 = nullptr;
    toolkit::TShape *Shape1 = nullptr;
    toolkit::TImage *Image1 = nullptr;
    toolkit::TShape *Shape2 = nullptr;
    toolkit::TLabel *Label2 = nullptr;
    toolkit::TLabel *Label6 = nullptr;
    toolkit::TImage *CommenceImg = nullptr;
    toolkit::TImage *Image2 = nullptr;
    toolkit::TLabel *Label8 = nullptr;
    toolkit::TLabel *Label9 = nullptr;
    toolkit::TLabel *Label10 = nullptr;
    QPushButton *BitBtn5 = nullptr;
    QPushButton *Button2 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *BoutonFini = nullptr;
    // The reply seen beside the number, for a moment after each answer: a
    // picture and a large word ("Bravo !", "Essaie encore").
    QWidget *Reaction = nullptr;
    toolkit::TImage *ImageReaction = nullptr;
    toolkit::TLabel *MotReaction = nullptr;

    // The end screen.
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    toolkit::TLabel *Label11 = nullptr;
    QPushButton *BitBtn7 = nullptr;
    toolkit::TLabel *LabelPoints = nullptr; // the game's points in large figures

    // The welcome screen.
    toolkit::TLabel *Label5 = nullptr;
    toolkit::TImage *Image6 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *BitBtn6 = nullptr;
    toolkit::TImage *Image4 = nullptr;

    // The menu bar.
    QMenu *MenuItem3 = nullptr;
    QAction *MenuItem5 = nullptr;
    QAction *MenuItem9 = nullptr;
    QAction *MenuItem6 = nullptr;
    QAction *MenuItem4 = nullptr;
    QMenu *MenuItem7 = nullptr;
    QAction *MenuItem8 = nullptr;
    QAction *MenuItem10 = nullptr;
    QMenu *MenuItem1 = nullptr;
    QAction *MenuItem2 = nullptr;
    QAction *MenuItem11 = nullptr;         // "Bilan de la classe…"
    QAction *MenuInscrireClasse = nullptr; // "Inscrire une classe…", in "Fichier"
    QLabel *LabelDossier = nullptr;        // the class folder, when not the usual one

    // The models the window paints from.
    Boulier boulier;
    Partie partie;
    Eleve eleve;
    Dossiers dossiers = Dossiers::courants();
    Generateur generateur;
    // The school's settings, and the pupil's own as their parameters file
    // gives them.
    Etablissement etablissement;
    parametrage::Reglages reglages;

    // Puts another game clock in place of the program's (tests).
    void utiliserHorloge(std::unique_ptr<HorlogeDeJeu> horloge);

    // Program start and ways out.
    void FormCreate();
    void FormClose();
    void MenuItem4Click();
    void BitBtn4Click();
    void Button3Click();
    void CommenceImgClick();
    void EntreeClick();
    void MenuItem2Click();

    // Pictures and sounds.
    void chargerImage(toolkit::TImage *image, const QString &nom);
    void jouerSon(const QString &nom);
    void Image3Click();
    // The instruction of the game's kind, heard with the screen as it stands.
    void direConsigne();
    void Image3MouseEnter();
    void Image3MouseLeave();
    void CommenceImgMouseDown();
    void CommenceImgMouseUp();
    void Image2MouseDown();
    void Image2MouseUp();

    // The abacus.
    void creerLeBoulier();
    void creerboules(int tige, int gauche);
    void clicBoule(int tige, int numero);
    // Paints the beads, the value shown and the counters from the abacus.
    void peindreBoulier();
    void CompteursI();
    void MenuItem10Click();
    void afficherNombre(int nombre);
    void preparerBoulesAuClavier();
    // The bead picture `numero` of rod `tige`, once made.
    toolkit::TImage *perle(int tige, int numero) const;

    // Levels, proposals, answers, gauge and clock.
    void jouer();
    void leniveau();
    void reinitialiser();
    void proposer1();
    void Edit1KeyPress(QChar &Key);
    void Edit1Change();
    void Edit1DblClick();
    void Image2Click();
    void verifier();
    // Shows the reply to an answer beside the number, whatever the sound
    // does, and hides it again a moment later.
    void montrerReaction(bool juste);
    void cacherReaction();
    void Button2Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void gaugeProgress(int n);
    void lescore(int p);
    void Timer2Timer();
    void BitBtn2Click();
    // The end of a game, by the clock or by "J'ai fini": the box, the end
    // screen, the result kept and saved.
    void finirLaPartie();

    // The answer journal, the numbers missed and "Revoir mes erreurs".
    // Appends the answer just given to the pupil's journal, within a game.
    void noterReponse(journal::Resultat resultat);
    // A journal that could not be written is said to the teacher once in the
    // program's run, when the game ends.
    void signalerJournal();
    // Shows on the end screen the points, what comes next and the numbers
    // missed with the review's button, or that they were reviewed.
    void montrerManques(bool revueFaite = false);
    // The end screen's sentence spoken, when the pupil's voice is on.
    void direApresLaPartie(const ResultatPartie &r);
    void BitBtn7Click();
    // The next number: of the game, or of the review, which ends on the
    // end screen once its last number is answered.
    void suivante();

    // Pupils, results and settings.
    void Toutdebut();
    void Button5Click();
    void inscrit(const QString &nom, const QString &niveauTexte, const QString &dossier);
    void Edit2DblClick();
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn3Click();
    // Ends the game running, if any, and keeps its result for its pupil.
    void arreterPartie();
    // Every way out: ends the game, tries the saves waiting and, when a
    // game still cannot be saved, asks whether to quit all the same; it is
    // then kept aside in the working folder for the next start. True when
    // the program may end.
    bool sortieAcceptee();
    // Writes the games kept aside by an earlier exit into their pupils'
    // files, as far as they can be written now.
    void reprendreAttente();
    // Lists the pupils again when the folder changed (another computer
    // registered one), keeping the text shown.
    void rafraichirListe();
    // Writes the results still waiting, each to its own pupil's file,
    // merged with what other computers wrote there meanwhile. Every one is
    // tried; those that fail keep waiting and the error names their pupils.
    void enregistrer();
    // The pupils whose results still wait for a save, oldest first.
    QStringList elevesEnAttente() const;
    void chargeinfos();
    void MenuItem5Click();
    void MenuItem9Click();
    void MenuItem6Click();

    // The class overview.
    void MenuItem11Click();
    // Registers the pupils of a class list the teacher chooses.
    void MenuInscrireClasseClick();

    // What a screen reader is told of the game (annonces_jeu.cpp): the
    // number to set, a bead moved, right or wrong (a miss also shows on the
    // number to set where no answer field shows), the answer, the points,
    // the end; and the abacus read rod by rod.
    toolkit::Annonceur *annonces = nullptr;
    void annoncerNombre();
    void annoncerBoule(int tige);
    void annoncerReponse(bool juste);
    void annoncerSolution();
    void annoncerFin();
    void lireLeBoulier();
    // The pupil's settings: the dialog, the file, the pace in force, the
    // game with no clock.
    void MenuItem8Click();
    void BoutonFiniClick();
    void chargerParametres();
    Rythme rythmeEnVigueur() const;
    // "Paramètres individuels…" is offered for a pupil who can play, between
    // games, unless the school locked it.
    void majMenuParametres();

    // True once "Quitter", in the menu or on the end screen, has asked the
    // program to end.
    bool sortieDemandee() const { return quitterDemande_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    // Makes every component; the helpers are called from it only.
    void construireFenetre();
    void construireEcranExercice();
    void construireEcranFin();
    void construireAccueil();
    void construireMenus();
    void construireBoutonFini();
    void ordonnerTabulation();
    void lierEvenements();
    void preparerParametres();
    void preparerClavier();
    void monterEnHaut();
    void centrerSurShape2(toolkit::TLabel *label);
    void changerDeNiveau(int nouveau);
    void ecrireNiveau();
    void afficherTitre();
    void couvrirEcrans();
    void afficherValeur(int valeur);
    // The pupil shown can play: chosen, registered, file readable.
    bool eleveJouable() const;
    // The level menus may prepare a game for the pupil shown.
    bool niveauModifiable() const;

    std::unique_ptr<HorlogeDeJeu> horloge_;
    // The bead pictures, by rod then number; empty before the first abacus.
    std::array<std::array<toolkit::TImage *, boulesParTige>, Boulier::nombreDeTiges> perles_{};
    bool quitterDemande_ = false;
    QString journalEnEchec_;      // what to tell the teacher of the journal, at the game's end
    bool journalSignale_ = false; // told once already
    bool fermetureAcceptee_ = false;
    QFileSystemWatcher *surveillance_ = nullptr;
    QTimer *finReaction_ = nullptr;
};

// Who offers the program, shown by "A propos ...", and the address under the
// logo. Kept in one place.
namespace apropos {
inline constexpr char16_t auteur[] = u"l'équipe Tavelune";
inline constexpr char16_t courriel[] = u"contact@tavelune.example.org";
inline constexpr char16_t siteWeb[] = u"https://tavelune.example.org";
} // namespace apropos
