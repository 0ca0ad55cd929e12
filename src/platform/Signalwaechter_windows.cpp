// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Signalwaechter.h"

#include <QGuiApplication>

#include <mutex>
#include <stdexcept>

#include <windows.h>

namespace {

std::mutex Sperre;
Signalwaechter* Aktiv = nullptr;
// Set once the watcher is gone, that is when main has saved and is returning.
HANDLE Fertig = nullptr;

// Runs in a thread of its own that the system starts for the event.
BOOL WINAPI KonsolenEreignis(DWORD Art) {
    switch (Art) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return FALSE;
    }
    {
        const std::lock_guard<std::mutex> Halt(Sperre);
        if (!Aktiv) return FALSE;
        Signalwaechter* Waechter = Aktiv;
        QMetaObject::invokeMethod(Waechter, [Waechter] { emit Waechter->Beenden(); }, Qt::QueuedConnection);
    }
    // After these three the system ends the process as soon as the handler
    // returns: wait (within the system's few seconds) until the program is done.
    if (Art == CTRL_CLOSE_EVENT || Art == CTRL_LOGOFF_EVENT || Art == CTRL_SHUTDOWN_EVENT)
        WaitForSingleObject(Fertig, 4500);
    return TRUE;
}

}  // namespace

Signalwaechter::Signalwaechter(QObject* Eltern) : QObject(Eltern) {
    {
        const std::lock_guard<std::mutex> Halt(Sperre);
        if (Aktiv) throw std::logic_error("only one signal watcher at a time");
        if (!Fertig) Fertig = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        ResetEvent(Fertig);
        Aktiv = this;
    }
    SetConsoleCtrlHandler(KonsolenEreignis, TRUE);
    // The end of the session: Windows asks every program to keep its data.
    if (qGuiApp) connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { emit Beenden(); });
}

Signalwaechter::~Signalwaechter() {
    SetConsoleCtrlHandler(KonsolenEreignis, FALSE);
    {
        const std::lock_guard<std::mutex> Halt(Sperre);
        Aktiv = nullptr;
    }
    SetEvent(Fertig);
}
