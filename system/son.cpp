// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/son.h"

#include <QMetaObject>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace media {

namespace {
// Read by the voice's thread too.
std::atomic<LecteurSon *> lecteurInstalle = nullptr;
} // namespace

LecteurSon &lecteurSon()
{
    if (LecteurSon *installe = lecteurInstalle.load())
        return *installe;
    static const std::unique_ptr<LecteurSon> systeme = creerLecteurSysteme();
    return *systeme;
}

void installerLecteurSon(LecteurSon *l) { lecteurInstalle = l; }

// The voice's thread: waits for a sound, plays it, tells its end. At most
// one sound waits: a newer one takes its place, the older is told ended.
class Voix::Fil {
public:
    explicit Fil(Voix *voix) : voix_(voix), fil_([this] { boucle(); }) {}
    ~Fil()
    {
        {
            std::lock_guard verrou(m_);
            fin_ = true;
            if (enCours_)
                lecteurSon().couper();
        }
        cv_.notify_one();
        fil_.join();
    }

    void demander(quint64 numero, const QByteArray &wav)
    {
        quint64 sautee = 0;
        {
            std::lock_guard verrou(m_);
            sautee = suivant_;
            suivant_ = numero;
            wav_ = wav;
            if (enCours_)
                lecteurSon().couper();
        }
        if (sautee)
            voix_->recevoirFinDepuis(sautee);
        cv_.notify_one();
    }

    void couper()
    {
        quint64 sautee = 0;
        {
            std::lock_guard verrou(m_);
            sautee = std::exchange(suivant_, 0);
            wav_.clear();
            if (enCours_)
                lecteurSon().couper();
        }
        if (sautee)
            voix_->recevoirFinDepuis(sautee);
    }

private:
    void boucle()
    {
        for (;;) {
            quint64 numero = 0;
            QByteArray wav;
            {
                std::unique_lock verrou(m_);
                cv_.wait(verrou, [this] { return fin_ || suivant_; });
                if (fin_)
                    return;
                numero = std::exchange(suivant_, 0);
                wav = std::exchange(wav_, QByteArray());
                // Under the lock: a cut asked from now on reaches this sound.
                lecteurSon().reprendre();
                enCours_ = numero;
            }
            lecteurSon().jouer(wav);
            {
                std::lock_guard verrou(m_);
                enCours_ = 0;
            }
            voix_->recevoirFinDepuis(numero);
        }
    }

    Voix *voix_;
    std::mutex m_;
    std::condition_variable cv_;
    quint64 suivant_ = 0;
    QByteArray wav_;
    quint64 enCours_ = 0;
    bool fin_ = false;
    std::thread fil_;
};

Voix::Voix(QObject *parent) : QObject(parent), fil_(std::make_unique<Fil>(this)) {}

Voix::~Voix() { fil_.reset(); }

quint64 Voix::dire(const QByteArray &wav)
{
    ++attendue_;
    fil_->demander(attendue_, wav);
    return attendue_;
}

void Voix::taire() { fil_->couper(); }

void Voix::recevoirFinDepuis(quint64 numero)
{
    // From any thread: delivered on the voice's own, after what is already
    // queued there. The object outlives its thread (the destructor joins it
    // first), yet a delivery still queued when it goes is dropped.
    QMetaObject::invokeMethod(
        this, [this, numero] { recevoirFin(numero); }, Qt::QueuedConnection);
}

void Voix::recevoirFin(quint64 numero)
{
    if (numero == attendue_)
        finie_ = numero;
    emit finie(numero);
}

} // namespace media
