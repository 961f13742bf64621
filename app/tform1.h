// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one window. Its handlers are defined beside the subsystem
// they belong to: app/ (start and ways out), media/ (pictures and sounds),
// abacus/ (beads), exercises/ (levels, answers, gauge, clock) and players/
// (register, results file, menus).
#include "toolkit/composants.h"

#include <QMainWindow>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class JaugeLabel;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Components placed on the window itself.
    JaugeLabel *gauge = nullptr;
    toolkit::TImage *Image3 = nullptr;
    toolkit::TPanel *Panel2 = nullptr;
    toolkit::TPanel *Fini = nullptr;
    toolkit::TPanel *Entree = nullptr;
    QTimer *Timer2 = nullptr;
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

    // The end screen.
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn4 = nullptr;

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
    QAction *MenuItem11 = nullptr; // "Bilan de la classe…"

    // The bead image made last.
    toolkit::TImage *DynImage = nullptr;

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
    void Image3MouseEnter();
    void Image3MouseLeave();
    void CommenceImgMouseDown();
    void CommenceImgMouseUp();
    void Image2MouseDown();
    void Image2MouseUp();

    // The abacus.
    void creerLeBoulier();
    void creerboules(const QString &prefixe, int gauche);
    void clicDynImage(QObject *Sender);
    void deplacerBoules(const QString &prefixe);
    int compterBoules(const QString &prefixe);
    void CompteursI();
    void MenuItem10Click();
    void afficherNombre(int nombre);
    void montrerBoules(const QString &prefixe, int valeur);
    void preparerBoulesAuClavier();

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
    void Button2Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void gaugeProgress(int n);
    void lescore(int p);
    void Timer2Timer();
    void BitBtn2Click();

    // Pupils, results and settings.
    void Toutdebut();
    void Button5Click();
    void inscrit(const QString &nom, const QString &niveauTexte, const QString &dossier);
    void creerParametres(const QString &nom);
    void Edit2DblClick();
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn3Click();
    // Ends the game running, if any, and keeps its result for its pupil.
    void arreterPartie();
    // Writes the results still waiting, each to its own pupil's file.
    void enregistrer();
    void chargeinfos();
    void MenuItem5Click();
    void MenuItem9Click();
    void MenuItem6Click();

    // The class overview.
    void MenuItem11Click();

    // True once "Quitter", in the menu or on the end screen, has asked the
    // program to end.
    bool sortieDemandee() const { return quitterDemande_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void construireFenetre();
    void lierEvenements();
    void preparerClavier();
    void monterEnHaut();
    void centrerSurShape2(toolkit::TLabel *label);
    void changerDeNiveau(int nouveau);
    void ecrireNiveau();
    void afficherTitre();
    void couvrirEcrans();

    bool quitterDemande_ = false;
};

// Who offers the program, shown by "A propos ...", and the address under the
// logo. Kept in one place.
namespace apropos {
inline constexpr char16_t auteur[] = u"l'équipe Tavelune";
inline constexpr char16_t courriel[] = u"contact@tavelune.example.org";
inline constexpr char16_t siteWeb[] = u"https://tavelune.example.org";
} // namespace apropos
