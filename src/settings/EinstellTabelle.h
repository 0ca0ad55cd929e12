#pragma once
// One declaration per setting of the year sheet: its stored key and how the
// store keeps it, its default and its range, jahrbogen-export's option with its
// help, and the settings dialog's field. The store (EinstellVorgabe,
// EinstellLaden, EinstellSpeichern), the export's command line and --help, and
// the dialog's checks all go by it.
#include <cstdint>
#include <string>
#include <vector>

#include "settings/Einstell.h"

// Which commands of jahrbogen-export take a setting's option.
enum EinstellBefehl : uint8_t { FuerBlatt = 1, FuerTage = 2, FuerFlugbuch = 4 };

struct EinstellZeileTyp {
    // Zahl: an integer; Schalter: stored as 1 or 0; Datei: the path of one of
    // the two earlier own-date files, kept in the list of sources; Quellen: the
    // list's number (0 while the two earlier keys say it all) and its keys;
    // Text: a text of its own field.
    enum ArtTyp { Zahl, Schalter, Datei, Quellen, Text };
    const char* Schluessel;
    ArtTyp Art;
    int32_t EinstellTyp::*ZahlFeld = nullptr;
    bool EinstellTyp::*SchalterFeld = nullptr;
    QuellenArt DateiArt = QuellenArt::Liste;
    std::string EinstellTyp::*TextFeld = nullptr;
    int32_t Vorgabe = 0;                    // of a number; 0 or 1 of a switch
    int32_t (*VorgabeRechnen)() = nullptr;  // a default that is not fixed
    // A stored number outside the range keeps what the field had: a year,
    // place or time zone the dialog could never have written and the sheet
    // cannot be drawn with (the sun's hour leaves its byte, a far year takes
    // seconds per redraw). The command line and the dialog take the same range.
    int32_t Kleinster = INT32_MIN;
    int32_t Groesster = INT32_MAX;
    // Added later: a store that never had it gets it only once it differs
    // from its default.
    bool Spaeter = false;
    // A missing or unusable value gives the default, not the field's value.
    bool FehltVorgabe = false;

    // The export's option (a switch has its opposite beside it), the commands
    // that take it, the name of its value and its help, one line or several
    // (each after the first indented as in --help).
    const char* Option = nullptr;
    const char* Gegenoption = nullptr;
    uint8_t Befehle = 0;
    const char* Wertname = nullptr;
    const char* Hilfe = nullptr;

    // The dialog's field (the control's object name) and, for a number typed
    // there, what its message calls it, how many stored units make one typed
    // (100000 for degrees) and the unit after the range.
    const char* Feld = nullptr;
    const char* Feldname = nullptr;
    int32_t Massstab = 1;
    const char* Einheit = "";
};

// The settings in the order they are read and written.
const std::vector<EinstellZeileTyp>& EinstellTabelle();
// The row of a key; raises std::out_of_range for a key that has none.
const EinstellZeileTyp& EinstellZeile(const std::string& Schluessel);

// The stored integer of a number, a switch (1 or 0) or the list of sources
// (its number, 0 while the two earlier keys say it all).
int32_t EinstellZahl(const EinstellZeileTyp& Zeile, const EinstellTyp& Einstellung);
// A number's or a switch's field set from its stored integer (a switch: on for
// anything but 0).
void    EinstellZahlSetzen(const EinstellZeileTyp& Zeile, EinstellTyp& Einstellung, int32_t Wert);

// The message of the dialog for a typed number outside the row's range:
// "Jahr: bitte eine ganze Zahl von 0 bis 9999 eingeben."
std::string EinstellFeldMeldung(const EinstellZeileTyp& Zeile);
// The lines of --help for the option: the option (and its opposite) with its
// value's name, padded, and its help.
std::string EinstellHilfe(const EinstellZeileTyp& Zeile);
