// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fixture.h"
#include "app/program.h"
#include "window/toolkit/touches.h"

#include "rules/erreur.h"
#include "window/ressources.h"
#include "window/toolkit/boites.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace {

// The tests' language is the one their environment names (French, set for
// each test in tests/CMakeLists.txt), installed as the program installs it
// as soon as the application exists.
void langueDesTests() { tavelune::installerLaLangue(); }
Q_COREAPP_STARTUP_FUNCTION(langueDesTests)

} // namespace

void BoitesEnregistrees::message(QWidget *, const QString &texte)
{
    messages << texte;
    // The text is already in `messages` when the hook runs, so the hook can check the list or act
    // on the window as if the box were still open.
    if (pendantMessage)
        pendantMessage(texte);
}

void BoitesEnregistrees::erreur(QWidget *, const QString &texte) { erreurs << texte; }

bool BoitesEnregistrees::question(QWidget *, const QString &texte)
{
    questions << texte;
    return reponse;
}

namespace {

// The samples of a sound of the resources, after its 44-byte header.
QByteArray echantillons(const QByteArray &wav) { return wav.mid(44); }

// A sound made of pieces put end to end, said as "phrase" and the pieces'
// names ("phrase tu_as nombre14 points"), or nothing when it is not one.
QString pieces(const QByteArray &wav)
{
    // QDir sorts the names, so pieces are tried in name order and the first whose samples begin
    // the rest is taken, with no going back on that choice.
    const QStringList noms = QDir(QStringLiteral(":/media/sons")).entryList({QStringLiteral("*.wav")});
    QByteArray reste = echantillons(wav);
    QStringList dits;
    while (!reste.isEmpty()) {
        bool trouve = false;
        for (const QString &fichier : noms) {
            // Drops ".wav": "points.wav" gives "points", the name media::son() takes.
            const QString nom = fichier.chopped(4);
            const QByteArray piece = echantillons(media::son(nom));
            // Each byte string begins with the empty one: without the first test, a piece with no
            // samples would match for ever and `reste` would never shrink.
            if (!piece.isEmpty() && reste.startsWith(piece)) {
                dits << nom;
                reste = reste.mid(piece.size());
                trouve = true;
                break;
            }
        }
        // One stretch that matches no piece rejects the whole sound; the null string leaves
        // jouer() with its "?".
        if (!trouve)
            return {};
    }
    return QStringLiteral("phrase ") + dits.join(QLatin1Char(' '));
}

} // namespace

void SonsEnregistres::jouer(const QByteArray &wav)
{
    QString nom = QStringLiteral("?");
    for (const char *candidat : {"bien", "encore", "consigne1", "consigne2"}) {
        if (media::son(QString::fromLatin1(candidat)) == wav)
            nom = QString::fromLatin1(candidat);
    }
    // More than 44 bytes means at least one byte of samples: a bare header would otherwise come
    // out of pieces() as a sentence with no pieces.
    if (nom == QLatin1String("?") && wav.size() > 44 && wav.startsWith("RIFF")) {
        if (const QString phrase = pieces(wav); !phrase.isEmpty())
            nom = phrase;
    }
    joues << nom;
    if (pendantSon)
        pendantSon(nom);
}

Banc::Banc(const std::function<void()> &avant, bool montrer, const Lancement &lancement)
    : montrer_(montrer), lancement_(lancement)
{
    ancienDossier_ = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    // The recorders go in before the window is built, so that what it shows or plays while being
    // built is recorded too.
    toolkit::installerBoites(&boites);
    media::installerLecteurSon(&sons);
    toolkit::installerHorlogeDesTouches(&touches);
    if (avant)
        avant();
    redemarrer();
}

void Banc::redemarrer()
{
    // Destroys the old window first: the assignment below would otherwise build the new one while
    // the old one still lived on the same folder.
    fenetre.reset();
    fenetre = std::make_unique<TForm1>(lancement_);
    auto h = std::make_unique<HorlogeDeTest>();
    // The window takes ownership of the clock below; this plain pointer is valid only until the
    // next restart or the bench's end.
    horloge = h.get();
    fenetre->utiliserHorloge(std::move(h));
    // A fixed seed, so that each run of a test draws the same numbers.
    fenetre->generateur.semer(12345);
    if (montrer_) {
        fenetre->show();
        if (!QTest::qWaitForWindowExposed(fenetre.get()))
            echouer(QStringLiteral("la fenêtre ne s'est pas affichée"));
    }
}

Banc::~Banc()
{
    // The window goes while the recorders are still installed. The folder is left last but before
    // `tmp`, destroyed after this body, removes it: Windows does not delete a process's current
    // folder.
    fenetre.reset();
    toolkit::installerBoites(nullptr);
    media::installerLecteurSon(nullptr);
    toolkit::installerHorlogeDesTouches(nullptr);
    QDir::setCurrent(ancienDossier_);
}

void HorlogeDeTest::avancer(int ticks)
{
    // `active_` is read again before each tick: with avancer(5) and a third tick that calls
    // arreter(), three ticks run. A stopped clock gives none.
    for (int i = 0; i < ticks && active_; ++i)
        auTic();
}

QString Banc::fichierEleve(const QString &nom) const { return tmp.path() + QStringLiteral("/Eleves/MIRVO/") + nom; }

// Takes the name without its extension, added here, whereas fichierEleve() takes the whole file
// name.
QString Banc::fichierParam(const QString &nom) const
{
    return tmp.path() + QStringLiteral("/Eleves/MIRVO/Param/") + nom + QStringLiteral(".param");
}

void echouer(const QString &message)
{
    // qFail() records the failure but returns, so a helper that must not go on has to return by
    // itself after calling this.
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    else
        qFatal("%s", qPrintable(message));
}

bool gerer(const std::function<void()> &gestionnaire) { return toolkit::executerGestionnaire(gestionnaire); }

void ecrireFichier(const QString &chemin, const QByteArray &contenu)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    // The flush brings out a write error that buffering would otherwise hide until the file
    // closes.
    if (!f.open(QIODevice::WriteOnly) || f.write(contenu) != contenu.size() || !f.flush())
        echouer(QStringLiteral("impossible d'écrire %1").arg(chemin));
}

QByteArray lireTout(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) {
        echouer(QStringLiteral("impossible de lire %1").arg(chemin));
        return {};
    }
    return f.readAll();
}

bool choisir(Banc &b, const QString &nom)
{
    const int i = b->ComboBox1->findText(nom, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0) {
        echouer(QStringLiteral("pas d'élève « %1 » dans la liste").arg(nom));
        return false;
    }
    b->ComboBox1->setCurrentIndex(i);
    // Looks at the pupil the window holds, not at the list's index, which changes even if the
    // window did not load the pupil. Choosing the entry already current sends no signal, and
    // passes if that pupil is loaded.
    if (b->eleve.nom != nom) {
        echouer(QStringLiteral("le choix de « %1 » n'a pas pris").arg(nom));
        return false;
    }
    return true;
}

void taper(Banc &b, const QString &texte)
{
    for (const QChar c : texte) {
        // The `char` form of keyClick() is for ASCII; a letter such as "é" is sent as an unknown
        // key that carries its text.
        if (c.unicode() < 128)
            QTest::keyClick(b->Edit1, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, b->Edit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void commencer(Banc &b)
{
    // What the game plays from its start: the instruction heard when it was
    // prepared is left out.
    b.sons.joues.clear();
    QTest::mouseClick(b->CommenceImg, Qt::LeftButton);
    if (!b->Timer2->active())
        echouer(QStringLiteral("le jeu n'a pas démarré son horloge"));
}

void partie(Banc &b, int niveau)
{
    // Set before jouer(), so that the game is prepared at this level.
    b->eleve.niveau = niveau;
    b->jouer();
    commencer(b);
}

void avancer(Banc &b, int ticks)
{
    // An error in one tick lands in the bench's `erreurs` and the remaining ticks still run, since
    // the result of gerer() is not looked at.
    for (int i = 0; i < ticks; ++i)
        gerer([&b] { b->Timer2Timer(); });
}
