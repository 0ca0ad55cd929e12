// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object and the program's top-level error handler: an exception
// that leaves an event handler ends that handler and is shown in a message box;
// the program goes on.
#include <QApplication>

#include <functional>
#include <string>

class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv);
    bool notify(QObject* Empfaenger, QEvent* Ereignis) override;
};

// Runs Handler and shows an exception that leaves it the way the top-level handler
// does. Slots run through this, so that no exception crosses Qt's signal code.
void Abgefangen(const std::function<void()>& Handler);

// A slot that runs Objekt's Handler through Abgefangen.
template <typename T>
auto AbgefangenerSlot(T* Objekt, void (T::*Handler)()) {
    return [Objekt, Handler] { Abgefangen([Objekt, Handler] { (Objekt->*Handler)(); }); };
}

// Connects Signal of Quelle to Objekt's Handler, run through Abgefangen.
template <typename Sender, typename SignalTyp, typename T>
QMetaObject::Connection AbgefangenVerbinden(const Sender* Quelle, SignalTyp Signal, T* Objekt,
                                            void (T::*Handler)()) {
    return QObject::connect(Quelle, Signal, Objekt, AbgefangenerSlot(Objekt, Handler));
}

// The message box of the top-level handler. While one is open, further failures
// (a paint event that keeps failing behind it) are not shown again.
void FehlerZeigen(const std::string& Meldung);
