// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tform1.h"
#include "system/horloge.h"

#include "rules/exercises/niveaux.h"
#include "rules/players/format.h"
#include "rules/players/noms.h"
#include "window/jauge.h"
#include "window/ressources.h"
#include "window/textes.h"
#include "window/toolkit/annonceur.h"
#include "window/toolkit/boites.h"
#include "window/toolkit/liaison.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

QFont police(const char *famille, int pixels, bool gras = false, bool italique = false)
{
    QFont f(QString::fromLatin1(famille));
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

void colorer(QWidget *w, QPalette::ColorRole role, const QColor &couleur)
{
    // Active and inactive only: a disabled control keeps the style's greyed
    // colours, so "Jouer" looks disabled until a pupil is chosen.
    QPalette pal = w->palette();
    for (const auto groupe : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(groupe, role, couleur);
        if (role == QPalette::Text)
            pal.setColor(groupe, QPalette::WindowText, couleur);
    }
    w->setPalette(pal);
}

const QColor marron(128, 0, 0);
const QColor bleuMarine(0, 0, 128);
const QColor pourpre(128, 0, 128);
const QColor vert(0, 128, 0);

template <class W>
W *placer(W *w, const char *nom, int gauche, int haut, int largeur, int hauteur)
{
    w->setObjectName(QString::fromLatin1(nom));
    w->setGeometry(gauche, haut, largeur, hauteur);
    return w;
}

toolkit::TLabel *etiquette(QWidget *parent, const char *nom, int g, int h, int l, int ht, const QString &texte,
                           const QFont &f, const QColor &couleur, bool autoSize = true)
{
    auto *label = placer(new toolkit::TLabel(parent, autoSize), nom, g, h, l, ht);
    label->setFont(f);
    colorer(label, QPalette::WindowText, couleur);
    label->setCaption(texte);
    return label;
}

QPushButton *bouton(QWidget *parent, const char *nom, int g, int h, int l, int ht, const QString &texte, const QFont &f,
                    const QColor &couleur, const char *image = nullptr)
{
    auto *b = placer(new QPushButton(texte, parent), nom, g, h, l, ht);
    b->setFont(f);
    colorer(b, QPalette::ButtonText, couleur);
    if (image) {
        b->setIcon(QIcon(media::image(QString::fromLatin1(image))));
        b->setIconSize(QSize(60, 60));
    }
    return b;
}

} // namespace

TForm1::TForm1(const Lancement &lancement, QWidget *parent) : QMainWindow(parent), lancement(lancement)
{
    setObjectName(QStringLiteral("Form1"));
    toolkit::definirFenetrePrincipale(this);
    construireFenetre();
    lierEvenements();
    preparerParametres();
    preparerClavier();
    toolkit::executerGestionnaire([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::construireFenetre()
{
    setWindowTitle(textes::titreDuProgramme());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(902, 657);
    client->setAutoFillBackground(true);
    colorer(client, QPalette::Window, QColor(0xFF, 0xFF, 0xD0));
    setCentralWidget(client);

    // Within one parent, pictures, labels and shapes come first and windowed
    // controls after them, each group in the order of the layout: Qt stacks a
    // later sibling above an earlier one. Each component also takes its place
    // in the focus chain as it is made, which the Tab order then rearranges
    // among the components that take the focus (the pictures made buttons
    // included): the order of these calls is part of what the pupil sees.
    gauge = placer(new JaugeLabel(client), "gauge", 792, 24, 87, 458);
    Image3 = placer(new toolkit::TImage(client), "Image3", 789, 528, 101, 104);
    Image3->setPictureDifferee([] { return media::image(QStringLiteral("mega1")); });
    Image3->setAccessibleName(tr("Écouter la consigne"));
    Image3->setBouton(true);
    Panel2 = placer(new toolkit::TPanel(client, QColor(0xFF, 0xFF, 0xD0)), "Panel2", 15, 8, 772, 641);
    Fini = placer(new toolkit::TPanel(client, QColor(0x80, 0xFF, 0x00)), "Fini", 175, 26, 296, 614);
    Fini->hide();
    Entree = placer(new toolkit::TPanel(client, QColor(0xDD, 0xDD, 0xFF)), "Entree", 5, 4, 892, 645);

    utiliserHorloge(std::make_unique<HorlogeReelle>());

    construireEcranExercice();
    construireEcranFin();
    construireAccueil();
    construireMenus();
    // Made after the menu bar, so "J'ai fini" comes last in the focus chain.
    construireBoutonFini();
    // A double click on any button of the screens is one click.
    for (QPushButton *b : client->findChildren<QPushButton *>())
        toolkit::clicSimple(b);
    // What a screen reader is told, said by a label nobody sees.
    annonces = new toolkit::Annonceur(client);
    // The list of pupils is labelled "Qui joue ?" whatever it shows: a
    // screen reader names a combo box by its text, and reads its label
    // first. The label is never shown: the list shows the words itself.
    auto *quiJoue = new QLabel(noms::quiJoueAffiche(), Entree);
    quiJoue->setObjectName(QStringLiteral("etiquetteQuiJoue"));
    quiJoue->setBuddy(ComboBox1);
    quiJoue->hide();
    ordonnerTabulation();

    // Keys typed before any click go to "Qui joue ?", never to the screens
    // the welcome screen covers.
    Entree->installEventFilter(this);
    couvrirEcrans();
    ComboBox1->setFocus();

    // The client area is fixed; the window is that plus the menu bar.
    setFixedSize(902, 657 + MainMenu1->sizeHint().height());
}

void TForm1::construireEcranExercice()
{
    // The welcome screen covers it at start: its pictures are decoded when
    // first painted.
    Shape1 = placer(new toolkit::TShape(Panel2, Qt::white), "Shape1", 27, 234, 615, 8);
    Image1 = placer(new toolkit::TImage(Panel2), "Image1", 8, 7, 602, 628);
    Image1->setPictureDifferee([] { return media::image(QStringLiteral("boulier")); });
    Image1->setAccessibleName(tr("Boulier"));
    Shape2 = placer(new toolkit::TShape(Panel2, QColor(0xDF, 0xFF, 0xFF)), "Shape2", 617, 205, 144, 65);
    Label2 =
        etiquette(Panel2, "Label2", 673, 200, 33, 74, QStringLiteral("0"), police("Times New Roman", 64), Qt::black);
    Label2->setAccessibleDescription(textes::valeurDuBoulier());
    // The abacus value is named only while shown: at some levels it is the
    // answer. The number to set is named even as it comes with its label.
    Label2->setAnnonce(textes::valeurDuBoulier());
    Label6 = etiquette(Panel2, "Label6", 673, 80, 33, 74, QStringLiteral("0"), police("Times New Roman", 64), marron);
    Label6->setAccessibleDescription(textes::nombreAPlacer());
    Label6->setAnnonce(textes::nombreAPlacer(), true);
    CommenceImg = placer(new toolkit::TImage(Panel2), "CommenceImg", 177, 165, 268, 149);
    CommenceImg->setAccessibleName(tr("Commencer"));
    CommenceImg->setBouton(true);
    Image2 = placer(new toolkit::TImage(Panel2), "Image2", 628, 415, 123, 98);
    Image2->setPictureDifferee([] { return media::image(QStringLiteral("validoS")); });
    Image2->setAccessibleName(tr("Valider"));
    Image2->setBouton(true);
    Image2->hide();
    const QFont compteur = police("Arial", 21, true);
    Label8 = etiquette(Panel2, "Label8", 132, 226, 13, 25, QStringLiteral("0"), compteur, marron);
    Label9 = etiquette(Panel2, "Label9", 303, 226, 13, 25, QStringLiteral("0"), compteur, marron);
    Label10 = etiquette(Panel2, "Label10", 472, 226, 13, 25, QStringLiteral("0"), compteur, marron);
    Label8->hide();
    Label9->hide();
    Label10->hide();
    Button3 = bouton(Panel2, "Button3", 640, 448, 98, 35, tr("Sortie"), police("Arial", 19, true), marron);
    BitBtn5 = bouton(Panel2, "BitBtn5", 640, 549, 93, 56, tr("La suite"), police("Times New Roman", 19), marron);
    BitBtn5->hide();
    Button2 = bouton(Panel2, "Button2", 649, 563, 75, 25, textes::laReponse(), police("Times New Roman", 13, true),
                     Qt::black);
    Button2->hide();
    Edit1 = placer(new QLineEdit(Panel2), "Edit1", 618, 326, 143, 72);
    Edit1->setFont(police("Times New Roman", 56));
    colorer(Edit1, QPalette::Text, bleuMarine);
    Edit1->setAlignment(Qt::AlignCenter);
    Edit1->setMaxLength(4);
    Edit1->setAccessibleName(tr("Ta réponse"));
    // The reply to an answer, where nothing of the kind played stands: under
    // the abacus value where beads are set, above the answer field where the
    // number is typed (montrerReaction moves it). A screen reader hears the
    // reply from the announcer, not from here.
    Reaction = placer(new QWidget(Panel2), "Reaction", 617, 278, 150, 132);
    ImageReaction = placer(new toolkit::TImage(Reaction), "ImageReaction", 45, 0, 60, 59);
    MotReaction = placer(new toolkit::TLabel(Reaction, false), "MotReaction", 0, 60, 150, 72);
    MotReaction->setFont(police("Times New Roman", 30, true));
    MotReaction->setWordWrap(true);
    MotReaction->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Reaction->hide();
    finReaction_ = new QTimer(this);
    finReaction_->setSingleShot(true);
    finReaction_->setInterval(2000);
    connect(finReaction_, &QTimer::timeout, this, [this] { cacherReaction(); });
}

void TForm1::construireEcranFin()
{
    const QFont finGras = police("Times New Roman", 21, true);
    BitBtn2 = bouton(Fini, "BitBtn2", 49, 55, 200, 94, tr("Continuer"), finGras, Qt::black, "balleporte");
    BitBtn3 = bouton(Fini, "BitBtn3", 48, 247, 202, 92, tr("Autre joueur"), finGras, Qt::black, "joueurs");
    BitBtn4 = bouton(Fini, "BitBtn4", 78, 493, 142, 80, textes::quitter(), police("Times New Roman", 19, false, true),
                     Qt::black, "sortie");
    // What comes next and the numbers missed, between "Continuer" and "Autre
    // joueur", and "Revoir mes erreurs", shown after a game with misses,
    // between "Autre joueur" and "Quitter": the places the end screen leaves
    // free.
    Label11 = placer(new toolkit::TLabel(Fini, false), "Label11", 16, 152, 264, 92);
    Label11->setFont(police("Times New Roman", 19, true));
    Label11->setWordWrap(true);
    Label11->setAlignment(Qt::AlignCenter);
    Label11->hide();
    BitBtn7 = placer(new QPushButton(tr("Revoir mes erreurs"), Fini), "BitBtn7", 48, 370, 202, 80);
    BitBtn7->setFont(finGras);
    BitBtn7->hide();
    // The game's points in large figures, above "Continuer".
    LabelPoints = placer(new toolkit::TLabel(Fini, false), "LabelPoints", 16, 4, 264, 48);
    LabelPoints->setFont(police("Times New Roman", 40, true));
    LabelPoints->setAlignment(Qt::AlignCenter);
    LabelPoints->hide();
}

void TForm1::construireAccueil()
{
    Label5 = etiquette(Entree, "Label5", 29, 535, 160, 22, tr("Niveaux disponibles :"), police("Times New Roman", 19),
                       Qt::black);
    Image6 = placer(new toolkit::TImage(Entree), "Image6", 365, 283, 61, 67);
    Image6->setPicture(media::image(QStringLiteral("joueurs")));
    Image6->setAccessibleName(tr("Les élèves de la classe"));
    Image4 = placer(new toolkit::TImage(Entree), "Image4", 3, 4, 118, 116);
    Image4->setPicture(media::image(QStringLiteral("logo")));
    Image4->setToolTip(QString::fromUtf16(apropos::siteWeb));
    Image4->setAccessibleName(tr("Logo Tavelune"));
    ComboBox1 = placer(new QComboBox(Entree), "ComboBox1", 61, 286, 288, 63);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // Every change is the pupil's name as typed: completing "Léa" into
    // "Léane" would let a pupil play under a classmate's name. The drop-down
    // list still offers the names.
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setFont(police("Times New Roman", 48));
    colorer(ComboBox1, QPalette::Text, pourpre);
    ComboBox1->setStyleSheet(QStringLiteral("QComboBox QAbstractItemView::item { min-height: 55px; }"));
    ComboBox1->setEditText(noms::quiJoueAffiche());
    ComboBox1->setAccessibleName(noms::quiJoueAffiche());
    Memo1 = placer(new QPlainTextEdit(Entree), "Memo1", 448, 12, 432, 551);
    Memo1->setFont(police("Times New Roman", 19));
    colorer(Memo1, QPalette::Base, QColor(0xD0, 0xFF, 0xCF));
    Memo1->setAccessibleName(tr("Tes résultats"));
    BitBtn1 = bouton(Entree, "BitBtn1", 121, 382, 167, 106, tr("Jouer"), police("Times New Roman", 32, true), Qt::black,
                     "balleporte");
    BitBtn1->setEnabled(false);
    Edit2 = placer(new QLineEdit(noms::inviteAffichee(), Entree), "Edit2", 100, 131, 288, 31);
    Edit2->setFont(police("Times New Roman", 21));
    colorer(Edit2, QPalette::Base, QColor(0xFA, 0xFE, 0xC7));
    Edit2->setCursorPosition(0);
    Edit2->setAccessibleName(tr("Nom du nouveau joueur"));
    Button5 =
        bouton(Entree, "Button5", 196, 174, 93, 30, tr("Inscrire"), police("Times New Roman", 21, true), Qt::black);
    BitBtn6 = bouton(Entree, "BitBtn6", 556, 571, 203, 61, tr("Apprentissage"), police("Times New Roman", 27), vert);
    colorer(BitBtn6, QPalette::Button, QColor(0xF4, 0x00, 0xF4));
}

void TForm1::construireMenus()
{
    // Alt and the underlined letter open a menu.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto entree = [this](QMenu *menu, const char *nom, const QString &texte, const char *image) {
        auto *action = menu->addAction(texte);
        action->setObjectName(QString::fromLatin1(nom));
        action->setParent(this);
        menu->addAction(action);
        if (image)
            action->setIcon(QIcon(media::image(QString::fromLatin1(image))));
        return action;
    };
    MenuItem3 = MainMenu1->addMenu(tr("&Fichier"));
    MenuItem3->setObjectName(QStringLiteral("MenuItem3"));
    MenuItem5 = entree(MenuItem3, "MenuItem5", tr("Niveau précédent"), "niveaux");
    MenuItem9 = entree(MenuItem3, "MenuItem9", tr("Niveau suivant"), nullptr);
    MenuItem6 = entree(MenuItem3, "MenuItem6", tr("Choisir un  joueur"), "joueurs");
    MenuInscrireClasse = entree(MenuItem3, "MenuInscrireClasse", tr("Inscrire une classe…"), nullptr);
    MenuItem4 = entree(MenuItem3, "MenuItem4", textes::quitter(), "sortie");
    MenuItem7 = MainMenu1->addMenu(tr("&Différencier"));
    MenuItem7->setObjectName(QStringLiteral("MenuItem7"));
    MenuItem8 = entree(MenuItem7, "MenuItem8", tr("Paramètres individuels…"), nullptr);
    MenuItem8->setEnabled(false);
    MenuItem10 = entree(MenuItem7, "MenuItem10", tr("Compteurs unités"), nullptr);
    // Its check mark tells whether the counters show.
    MenuItem10->setCheckable(true);
    MenuItem1 = MainMenu1->addMenu(tr("&Information"));
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    MenuItem2 = entree(MenuItem1, "MenuItem2", tr("A propos ..."), "sourire");
    MenuItem11 = entree(MenuItem1, "MenuItem11", tr("Bilan de la classe…"), nullptr);
}

void TForm1::construireBoutonFini()
{
    // Top right, where nothing of a game stands: "Valider", the answer
    // field and the number to set are all lower. It looks like "Sortie".
    BoutonFini = placer(new QPushButton(tr("J'ai fini"), Panel2), "BoutonFini", 625, 20, 130, 40);
    BoutonFini->setFont(Button3->font());
    BoutonFini->setPalette(Button3->palette());
    BoutonFini->hide();
}

void TForm1::ordonnerTabulation()
{
    // Each screen from top to bottom. The exercise screen: the start picture,
    // the abacus (its one bead in the order is put there by the abacus), the
    // answer field, "Valider", the buttons under it, and the loudspeaker
    // last.
    QWidget::setTabOrder(BitBtn2, BitBtn3);
    QWidget::setTabOrder(BitBtn3, BitBtn4);
    QWidget::setTabOrder(BitBtn3, BitBtn7);
    QWidget::setTabOrder(BitBtn7, BitBtn4);
    QWidget::setTabOrder(ComboBox1, Memo1);
    QWidget::setTabOrder(Memo1, BitBtn1);
    QWidget::setTabOrder(BitBtn1, Edit2);
    QWidget::setTabOrder(Edit2, Button5);
    QWidget::setTabOrder(Button5, BitBtn6);
    QWidget::setTabOrder(Entree, Fini);
    QWidget::setTabOrder(Fini, Panel2);
    QWidget::setTabOrder(CommenceImg, Edit1);
    QWidget::setTabOrder(Edit1, Image2);
    QWidget::setTabOrder(Image2, Button2);
    QWidget::setTabOrder(Button2, BitBtn5);
    QWidget::setTabOrder(BitBtn5, Button3);
    QWidget::setTabOrder(Button3, Image3);
}

void TForm1::lierEvenements()
{
    using toolkit::lier;
    using toolkit::TImage;
    lier(Image3, &TImage::clic, this, [this] { Image3Click(); });
    lier(Image3, &TImage::entree, this, [this] { Image3MouseEnter(); });
    lier(Image3, &TImage::sortie, this, [this] { Image3MouseLeave(); });
    lier(Entree, &toolkit::TPanel::clic, this, [this] { EntreeClick(); });
    lier(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    lier(CommenceImg, &TImage::appuye, this, [this] { CommenceImgMouseDown(); });
    lier(CommenceImg, &TImage::clic, this, [this] { CommenceImgClick(); });
    lier(CommenceImg, &TImage::relache, this, [this] { CommenceImgMouseUp(); });
    lier(Image2, &TImage::appuye, this, [this] { Image2MouseDown(); });
    lier(Image2, &TImage::clic, this, [this] { Image2Click(); });
    lier(Image2, &TImage::relache, this, [this] { Image2MouseUp(); });
    lier(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    lier(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    lier(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    Edit1->installEventFilter(this);
    lier(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    lier(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    lier(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    lier(ComboBox1, &QComboBox::editTextChanged, this, [this] { ComboBox1Change(); });
    lier(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    Edit2->installEventFilter(this);
    lier(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    lier(Edit2, &QLineEdit::returnPressed, this, [this] { Button5Click(); });
    lier(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    lier(MenuItem5, &QAction::triggered, this, [this] { MenuItem5Click(); });
    lier(MenuItem9, &QAction::triggered, this, [this] { MenuItem9Click(); });
    lier(MenuItem6, &QAction::triggered, this, [this] { MenuItem6Click(); });
    lier(MenuItem4, &QAction::triggered, this, [this] { MenuItem4Click(); });
    lier(MenuItem10, &QAction::triggered, this, [this] { MenuItem10Click(); });
    lier(MenuItem2, &QAction::triggered, this, [this] { MenuItem2Click(); });
    lier(MenuItem11, &QAction::triggered, this, [this] { MenuItem11Click(); });
    lier(MenuInscrireClasse, &QAction::triggered, this, [this] { MenuInscrireClasseClick(); });
    lier(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
    lier(BoutonFini, &QPushButton::clicked, this, [this] { BoutonFiniClick(); });
    lier(MenuItem8, &QAction::triggered, this, [this] { MenuItem8Click(); });
    connect(MenuItem7, &QMenu::aboutToShow, this, [this] { majMenuParametres(); });
}

bool TForm1::eventFilter(QObject *objet, QEvent *event)
{
    if (objet == Entree && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        couvrirEcrans();
    if (objet == Entree && event->type() == QEvent::ShowToParent)
        rafraichirListe(); // pupils another computer registered meanwhile
    if (objet == Edit1 && event->type() == QEvent::KeyPress) {
        auto *touche = static_cast<QKeyEvent *>(event);
        QChar c;
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab)
            return false; // moving between controls is not typing
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter)
            c = QChar(13);
        else if (touche->key() == Qt::Key_Backspace)
            c = QChar(8);
        else if (touche->key() == Qt::Key_Delete)
            return false; // it carries a control character (127) yet is no typed character: the field handles it
        else if (touche->text().size() == 1)
            c = touche->text().at(0);
        else
            return false; // arrows, Home, End...: not characters, the field handles them
        const QChar tapee = c;
        toolkit::executerGestionnaire([this, &c] { Edit1KeyPress(c); });
        // A character turned to null is swallowed; Enter never reaches the
        // one-line field.
        return c.isNull() || tapee == QChar(13);
    }
    // The prompt of the new pupil's field is selected whenever the field
    // takes the focus or a click, so what a child types replaces it (after
    // the field has placed its cursor for the click).
    if (objet == Edit2 && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease)
        && Edit2->text() == QString::fromUtf16(noms::invite)) {
        QTimer::singleShot(0, Edit2, [this] {
            if (Edit2->text() == QString::fromUtf16(noms::invite))
                Edit2->selectAll();
        });
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (objet == Edit1) {
            toolkit::executerGestionnaire([this] { Edit1DblClick(); });
            return true;
        }
        if (objet == Edit2) {
            toolkit::executerGestionnaire([this] { Edit2DblClick(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(objet, event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (quitterDemande_) {
        event->accept();
        return;
    }
    // A game that cannot be recorded keeps the window open, unless the
    // teacher, asked, chooses to quit all the same.
    fermetureAcceptee_ = false;
    if (toolkit::executerGestionnaire([this] { FormClose(); }) && fermetureAcceptee_)
        event->accept();
    else
        event->ignore();
}

void TForm1::utiliserHorloge(std::unique_ptr<HorlogeDeJeu> horloge)
{
    horloge_ = std::move(horloge);
    Timer2 = horloge_.get();
    Timer2->auTic = [this] { toolkit::executerGestionnaire([this] { Timer2Timer(); }); };
}

void TForm1::monterEnHaut() { move(x(), 0); }

void TForm1::centrerSurShape2(toolkit::TLabel *label)
{
    label->move((Shape2->width() - label->width()) / 2 + Shape2->x(), label->y());
}

void TForm1::couvrirEcrans()
{
    // The welcome screen covers the exercise screen and the end screen
    // whole: while it shows, their controls take neither keys nor clicks.
    const bool couverts = !Entree->isHidden();
    Panel2->setEnabled(!couverts);
    Fini->setEnabled(!couverts);
    Image3->setEnabled(!couverts); // the loudspeaker, under the welcome screen too
    if (couverts) {
        if (ComboBox1->isEnabled())
            ComboBox1->setFocus();
        return;
    }
    // What the exercise screen showed while it was still covered (the start
    // picture, the abacus in learning mode) could not take the focus then:
    // the first of its controls in the Tab order takes it now.
    QWidget *w = CommenceImg;
    do {
        if (Panel2->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    } while (w != CommenceImg);
}

void TForm1::FormCreate()
{
    chargerImage(CommenceImg, QStringLiteral("commencerh"));
    Toutdebut();
    generateur.semer(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    eleve.nom = QString::fromUtf16(noms::aucunJoueur);
    Label5->setCaption(tr("Nombre de niveaux disponibles : %1.").arg(nombreDeNiveaux) + QLatin1Char('\r')
                       + tr("Passage au niveau suivant : %1 points.").arg(seuilDePassage + 1));
}

void TForm1::FormClose() { fermetureAcceptee_ = sortieAcceptee(); }

void TForm1::MenuItem4Click()
{
    if (!sortieAcceptee())
        return;
    quitterDemande_ = true;
    QCoreApplication::exit(0);
}

void TForm1::BitBtn4Click()
{
    if (!sortieAcceptee())
        return;
    quitterDemande_ = true;
    QCoreApplication::exit(0);
}

void TForm1::Button3Click()
{
    partie.apprentissage = false;
    Entree->show();
}

void TForm1::CommenceImgClick()
{
    monterEnHaut();
    CommenceImg->hide();
    partie.commencer(eleve.nom, eleve.niveau, rythmeEnVigueur(), QDateTime::currentDateTime());
    reinitialiser();
    if (rythmeChronometre(partie.rythme)) {
        Timer2->regler(partie.intervalle());
        Timer2->demarrer();
    } else {
        BoutonFini->show();
    }
    majMenuParametres();
    proposer1();
}

void TForm1::EntreeClick() { monterEnHaut(); }

void TForm1::MenuItem2Click()
{
    toolkit::boites().message(this, tr("Ce logiciel vous est proposé par ") + QString::fromUtf16(apropos::auteur)
                                        + QLatin1Char('\r') + QString::fromUtf16(apropos::courriel) + QLatin1Char('\r')
                                        + tr("Version %1").arg(QStringLiteral(TAVELUNE_VERSION)));
}
