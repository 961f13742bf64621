// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is to say of a change it cannot see for itself: a
// new number to set, a bead moved, right or wrong, the points, the end of a
// game. Screen readers follow the focus and a few events only; a label
// whose name changes is not read out, while a notification that appears is.
#include <QLabel>
#include <QStringList>

namespace toolkit {

// One label of one pixel, never painted, that a screen reader sees as a
// notification: each announcement is its new text given while hidden, then
// the label shown. What is said within one turn of the event loop goes out
// once, as one sentence, so that a change told twice is heard once.
class Annonceur : public QLabel {
    Q_OBJECT
public:
    explicit Annonceur(QWidget *parent);

    // Queues a sentence; the same sentence twice in one turn is said once.
    void dire(const QString &texte);
    // Sends what is queued now rather than at the end of the turn.
    void envoyer();
    // What was last sent, for the tests.
    const QString &dernier() const { return dernier_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList enAttente_;
    QString dernier_;
};

} // namespace toolkit
