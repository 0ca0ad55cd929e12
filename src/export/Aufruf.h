// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of jahrbogen-export: which product to write where, and the
// settings given on the command line. Everything not given comes from the
// user's stored settings, then from the defaults; the command line only
// overrides, so that the same settings give the window's picture.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/L_CALEND.h"
#include "settings/Quellen.h"

struct EinstellTyp;
struct FlugbuchDataTyp;

// A bad command line; the text is one German line for the user.
class EAufruf : public std::runtime_error {
public:
    explicit EAufruf(const std::string& Text) : std::runtime_error(Text) {}
};

enum class ExportBefehl { Hilfe, Version, Jahresblatt, Flugtagebuch, Tage };
enum class DateiArt { Pdf, Png, Bmp, Csv, Ics };

// The year sheet's settings named on the command line.
struct BlattOptionenTyp {
    // Each setting named, by its key in the settings table (EinstellTabelle),
    // with the value the store would keep.
    std::map<std::string, int32_t> Werte;
    std::vector<TerminQuelleTyp> Quellen;      // --termine and --zeitraeume, in the order given
    bool                   KeineTermine = false;
    bool                   Schulferien = false;  // --schulferien: the built-in school holidays beside the sources
    // The value of a key, none when it was not named.
    std::optional<int32_t> Wert(const std::string& Schluessel) const;
};

// The flight diary job's range and its stored values named on the command line.
struct FlugbuchOptionenTyp {
    DatumTyp Von{};
    DatumTyp Bis{};
    // Each value named, by its key in the flight diary's table (FlugbuchTabelle),
    // with the value the store would keep (a margin in thousandths of a centimetre).
    std::map<std::string, int32_t>     Werte;
    std::map<std::string, std::string> Texte;  // the airfield, "ROZUVIVI" or "VIVUZEZADAVA"
    // The value of a key, none when it was not named.
    std::optional<int32_t> Wert(const std::string& Schluessel) const;
};

struct AufrufTyp {
    ExportBefehl        Befehl = ExportBefehl::Hilfe;
    std::string         Datei;
    DateiArt            Art = DateiArt::Pdf;
    // A PNG's or BMP's size: given (--pixel), or the paper's at Dpi (A4
    // landscape at 300 dpi is 3508 x 2480).
    bool                PixelGegeben = false;
    int32_t             PixelBreite = 3508;
    int32_t             PixelHoehe = 2480;
    int32_t             Dpi = 300;
    // The sheet as a poster on pages of this paper (PapierTyp), in the PDF.
    std::optional<int32_t> Kacheln;
    BlattOptionenTyp    Blatt;
    FlugbuchOptionenTyp Flugbuch;
    bool                OhneBom = false;     // CSV without the UTF-8 byte-order mark
    bool                Offline = false;     // calendar addresses from their kept copies, not fetched
};

// Reads the arguments after the program name; a bad one raises EAufruf.
AufrufTyp AufrufLesen(const std::vector<std::string>& Argumente);

// Puts the settings named on the command line into the record.
void BlattOptionenAnwenden(const BlattOptionenTyp& Optionen, EinstellTyp& Einstellung);
// Puts the range and the values named on the command line into the job; the
// airfield becomes one of its two names, as the setup dialog hands it on.
void FlugbuchOptionenAnwenden(const FlugbuchOptionenTyp& Optionen, FlugbuchDataTyp& Job);

std::string HilfeText();
std::string VersionText();
