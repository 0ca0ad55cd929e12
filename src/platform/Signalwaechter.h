// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Logging out of the desktop or Ctrl+C in a terminal ends the program the way
// its own "Exit" does, with settings saved: the watcher emits Beenden in the
// event loop's thread. One watcher at a time; its destruction restores the
// former handlers.
//   POSIX: SIGHUP, SIGTERM, SIGINT; the handler only writes one byte into a
//   pipe that the event loop reads.
//   Windows: the end of the session (QGuiApplication::commitDataRequest) and
//   the console's Ctrl+C, Ctrl+Break and closing.
#include <QObject>

class Signalwaechter : public QObject {
    Q_OBJECT
public:
    explicit Signalwaechter(QObject* Eltern = nullptr);
    ~Signalwaechter() override;
    Signalwaechter(const Signalwaechter&) = delete;
    Signalwaechter& operator=(const Signalwaechter&) = delete;

signals:
    void Beenden();
};
