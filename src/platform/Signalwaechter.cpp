// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Signalwaechter.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int Signale[3] = {SIGTERM, SIGHUP, SIGINT};

// Read end [0], write end [1]; -1 while no watcher lives.
int Rohr[2] = {-1, -1};
struct sigaction Vorher[3];
QSocketNotifier* Melder = nullptr;  // on the read end

extern "C" void SignalEmpfangen(int) {
    const int GesichertesErrno = errno;
    const char Byte = 1;
    const ssize_t Geschrieben = write(Rohr[1], &Byte, 1);  // a full pipe already carries the news
    (void)Geschrieben;
    errno = GesichertesErrno;
}

}  // namespace

Signalwaechter::Signalwaechter(QObject* Eltern) : QObject(Eltern) {
    if (Rohr[0] != -1) throw std::logic_error("only one signal watcher at a time");
    if (pipe2(Rohr, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe2 failed");
    Melder = new QSocketNotifier(Rohr[0], QSocketNotifier::Read, this);
    connect(Melder, &QSocketNotifier::activated, this, [this] {
        char Puffer[64];
        bool Empfangen = false;
        while (read(Rohr[0], Puffer, sizeof Puffer) > 0) Empfangen = true;
        if (Empfangen) emit Beenden();
    });

    struct sigaction Neu {};
    Neu.sa_handler = SignalEmpfangen;
    sigemptyset(&Neu.sa_mask);
    Neu.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) sigaction(Signale[i], &Neu, &Vorher[i]);
}

Signalwaechter::~Signalwaechter() {
    for (int i = 0; i < 3; ++i) sigaction(Signale[i], &Vorher[i], nullptr);
    delete Melder;  // before its pipe closes
    Melder = nullptr;
    close(Rohr[0]);
    close(Rohr[1]);
    Rohr[0] = Rohr[1] = -1;
}
