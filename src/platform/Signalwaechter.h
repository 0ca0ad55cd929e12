#pragma once
// Logging out of the desktop (SIGHUP, SIGTERM) or Ctrl+C in a terminal (SIGINT)
// ends the program the way its own "Exit" does, with settings saved. The signal
// handler only writes one byte into a pipe; the event loop reads it and emits
// Beenden. One watcher at a time; its destruction restores the former handlers.
#include <QObject>

#include <csignal>

class QSocketNotifier;

class Signalwaechter : public QObject {
    Q_OBJECT
public:
    explicit Signalwaechter(QObject* Eltern = nullptr);
    ~Signalwaechter() override;
    Signalwaechter(const Signalwaechter&) = delete;
    Signalwaechter& operator=(const Signalwaechter&) = delete;

signals:
    void Beenden();

private:
    void Lesen();
    QSocketNotifier* Melder = nullptr;
    struct sigaction Vorher[3];
};
