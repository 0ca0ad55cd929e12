// SPDX-License-Identifier: GPL-3.0-or-later
// jahrbogen-export: the year sheet, the flight diary and the days of a year as
// files, without a window and without changing the user's settings.
#include "platform/Schriften.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <iostream>
#include <string>
#include <vector>

#include "astro/Sonnauf2.h"
#include "export/Aufruf.h"
#include "export/Ausgabe.h"
#include "owndates/Kalenderfarbe.h"
#include "owndates/TerminDateien.h"
#include "owndates/AbonnementAbruf.h"
#include "platform/QtText.h"
#include "platform/System.h"
#include "settings/Einstell.h"
#include "settings/l_regist.h"

namespace {

constexpr const char* Programm = "jahrbogen-export";

// Long ranges report each sheet; on a terminal in one line that is rewritten.
void Fortschritt(int32_t Blatt, int32_t Anzahl) {
    if (Anzahl < 32) return;
    static const bool Terminal = SystemFehlerausgabeIstTerminal();
    if (Terminal) {
        std::cerr << "\rFlugtagebuch: Blatt " << Blatt << " von " << Anzahl << (Blatt == Anzahl ? "\n" : "")
                  << std::flush;
    } else if (Blatt == Anzahl || Blatt % 25 == 0) {
        std::cerr << "Flugtagebuch: Blatt " << Blatt << " von " << Anzahl << "\n";
    }
}

// Qt's notes on its surroundings (no runtime directory and the like) do not
// concern an export; only its errors reach the user.
void QtMeldung(QtMsgType Art, const QMessageLogContext&, const QString& Text) {
    if (Art == QtCriticalMsg || Art == QtFatalMsg) std::cerr << Programm << ": " << StdText(Text) << "\n";
}

// The calendar addresses among the sources of own dates, fetched anew into
// their kept copies; one that cannot be fetched is said and its copy stands.
void AdressenLaden(const EinstellTyp& Einstellung) {
    std::string Meldung;
    for (const AbrufAuftragTyp& Auftrag : AbrufAuftraegeDerEinstellung(Einstellung, Meldung)) {
        const AbrufErgebnisTyp Ergebnis = AbonnementAbrufen(Auftrag);
        if (!Ergebnis.Meldung.empty()) std::cerr << Programm << ": " << Ergebnis.Meldung << "\n";
    }
    if (!Meldung.empty()) std::cerr << Programm << ": " << Meldung << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    AufrufTyp Aufruf;
    try {
        Aufruf = AufrufLesen(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const EAufruf& Fehler) {
        std::cerr << Programm << ": " << Fehler.what() << " (" << Programm << " --help zeigt alle Optionen)\n";
        return 2;
    }
    if (Aufruf.Befehl == ExportBefehl::Hilfe) {
        std::cout << HilfeText();
        return 0;
    }
    if (Aufruf.Befehl == ExportBefehl::Version) {
        std::cout << VersionText();
        return 0;
    }

    // An export never shows a window, so it needs no display.
    SystemFensterlos();
    SchriftMaschineWaehlen();
    qInstallMessageHandler(QtMeldung);
    QGuiApplication Anwendung(argc, argv);
    Anwendung.setApplicationName("Jahrbogen");  // the window's cache folder
    SchriftenErgaenzen();

    // The user's settings, read as the program reads them at start; nothing is
    // ever written back.
    ProgrammKennungSetzen();
    StoreSetReadOnly();
    EinstellVorgabe(AktuelleEinstellung);
    EinstellLaden(AktuelleEinstellung);
    if (const std::string Grund = StoreReadError(); !Grund.empty())
        std::cerr << Programm << ": Die Einstellungen konnten nicht gelesen werden: " << Grund
                  << "; es gelten die Vorgaben\n";
    BlattOptionenAnwenden(Aufruf.Blatt, AktuelleEinstellung);
    // A calendar file named for the run comes in its own colour, as when it is added in the dialog.
    for (TerminQuelleTyp& Quelle : AktuelleEinstellung.QuellenZusatz)
        if (Quelle.Art == QuellenArt::Kalender)
            if (const auto Farbe = KalenderDateiFarbe(Quelle.Ort)) Quelle.Farbe = *Farbe;

    // The own dates are read once at the start, the calendar addresses fetched
    // first; a file that cannot be read leaves the export without its dates.
    // The flight diary shows none.
    TermineGelesenTyp Termine;
    if (Aufruf.Befehl == ExportBefehl::Jahresblatt || Aufruf.Befehl == ExportBefehl::Tage) {
        if (!Aufruf.Offline) AdressenLaden(AktuelleEinstellung);
        Termine = TermineDerEinstellung(AktuelleEinstellung);
        for (const std::string& Meldung : Termine.Meldungen)
            if (!Meldung.empty()) std::cerr << Programm << ": " << Meldung << "\n";
    }

    int Ergebnis = 0;
    try {
        switch (Aufruf.Befehl) {
        case ExportBefehl::Jahresblatt: JahresblattSchreiben(Aufruf, AktuelleEinstellung, Termine.Termine); break;
        case ExportBefehl::Tage: TageSchreiben(Aufruf, AktuelleEinstellung, Termine.Termine); break;
        case ExportBefehl::Flugtagebuch: {
            const int32_t Blaetter = FlugtagebuchSchreiben(Aufruf, AktuelleEinstellung, Fortschritt);
            std::cout << Aufruf.Datei << ": " << Blaetter << (Blaetter == 1 ? " Blatt" : " Blätter") << "\n";
            break;
        }
        default: break;
        }
    } catch (const std::exception& Fehler) {
        std::cerr << Programm << ": " << Fehler.what() << "\n";
        Ergebnis = 1;
    }
    SonnenProtokollFreigeben();
    return Ergebnis;
}
