// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handful of component kinds the main window is made of, as the pupil
// sees them: pictures that take clicks, labels that size themselves to their
// caption, plain shapes and panels that know a click on their own background.
#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace toolkit {

// A picture component: shows its picture at natural size from the top-left
// corner, cut to the component. Carries a number (Tag) and a short text
// (Hint) for the code that owns it; the hint is never shown.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent = nullptr);

    void setPicture(const QPixmap &image);
    // A picture made only when first painted or asked for: for pictures that
    // the first screen covers, so that starting the program does not decode
    // them.
    void setPictureDifferee(std::function<QPixmap()> faire);
    const QPixmap &picture() const;

    // A picture that acts as a button: Tab reaches it, Space, Enter and
    // Return do what a click does, a screen reader hears a button. A click
    // of the mouse still gives it no focus. The ring that shows the focus is
    // round for a bead, rounded square for the others.
    void setBouton(bool bouton, bool anneauRond = false);
    bool estBouton() const { return bouton_; }
    // What a click does, without the mouse (keys, screen reader).
    void activer() { emit clic(); }

    // A picture a screen reader sees as a check box while it acts as a
    // button (a bead, checked while it touches the beam): the change of
    // state is told to the screen reader, which reads it out on the focused
    // one. `siCochee` ends its name while checked.
    void setCaseACocher(bool cochee, const QString &siCochee = {});
    bool estCaseACocher() const { return caseACocher_; }
    bool estCochee() const { return cochee_; }
    const QString &siCochee() const { return siCochee_; }

    int Tag = 0;
    QString Hint;

signals:
    void appuye(Qt::MouseButton bouton);  // mouse button pressed
    void relache(Qt::MouseButton bouton); // mouse button released
    void clic();                          // left press and release over the picture
    void entree();                        // pointer enters
    void sortie();                        // pointer leaves

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    mutable QPixmap image_;
    mutable std::function<QPixmap()> aFaire_;
    bool gaucheAppuye_ = false;
    bool bouton_ = false;
    bool anneauRond_ = false;
    bool caseACocher_ = false;
    bool cochee_ = false;
    QString siCochee_;
};

// A button whose second press of a double click is a double click, not a
// second click: a child double-clicking "La suite" gives one answer, as the
// window's buttons always did. Call once per button.
void clicSimple(QAbstractButton *bouton);

// A text label. With autoSize on, it takes the size of its caption at every
// change, as the code that centres it expects. A carriage return in a caption
// breaks the line.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr, bool autoSize = true);

    void setCaption(const QString &caption);
    const QString &caption() const { return caption_; }

    // A label a screen reader names "intitule : caption". Hidden, it is
    // named by "intitule" alone (its caption may be the answer), unless
    // memeCachee: a caption about to be shown.
    void setAnnonce(const QString &intitule, bool memeCachee = false);

    // The name a screen reader reads when it comes to the label, made when
    // asked: a label renamed at each change would only flood the screen
    // reader with events it does not read out. Empty: the screen reader's
    // own (the text).
    virtual QString nomPourLecteur() const;

private:
    QString caption_;
    QString intitule_;
    bool annonceCachee_ = false;
    bool autoSize_;
};

// A plain rectangle with a fill and a one-pixel outline.
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(QWidget *parent, QColor remplissage, QColor contour = Qt::black);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor remplissage_;
    QColor contour_;
};

// A screen panel with its background colour. clic() is emitted only for a
// left click on the panel's own background, not on one of its components.
class TPanel : public QFrame {
    Q_OBJECT
public:
    TPanel(QWidget *parent, QColor fond);

signals:
    void clic();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool gaucheAppuye_ = false;
};

} // namespace toolkit
