// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One stored value of a record (the year sheet's settings, the flight diary's
// job): its key and how the store keeps it, its default and its range, the
// export's option with its help, and the dialog's field. Each record has a
// table of these rows; the code below reads, writes and checks a row of any.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "settings/Quellen.h"
#include "settings/l_regist.h"

// A value an option takes by its name: the row's stored integer (or a text
// row's text) and, where one option sets two stored switches, the other's.
struct SpeicherWahlTyp {
    const char* Name;             // as typed, in any case
    int32_t     Wert = 0;
    const char* Text = nullptr;
    const char* Auch = nullptr;   // the key of the other row
    int32_t     AuchWert = 0;
};

template <class Satz>
struct SpeicherZeileTyp {
    // Zahl: an integer; Schalter: stored as 1 or 0; Text: a string read as it
    // stands; Datei: the path of one of the two earlier own-date files, kept
    // in the list of sources; Quellen: the list's number (0 while the two
    // earlier keys say it all) and its keys; Konten: the number of CalDAV
    // accounts after the first and their keys. Datei, Quellen and Konten are
    // the year sheet's own (Einstell).
    enum ArtTyp { Zahl, Schalter, Datei, Quellen, Text, Konten };
    const char* Schluessel;
    ArtTyp Art;
    int32_t Satz::*ZahlFeld = nullptr;
    bool Satz::*SchalterFeld = nullptr;
    std::string Satz::*TextFeld = nullptr;
    // A number the record keeps otherwise than as an int32_t (a date's byte,
    // a margin in thousandths); the getter may raise for a value the store
    // cannot keep.
    int32_t (*ZahlHolen)(const Satz&) = nullptr;
    void (*ZahlSetzen)(Satz&, int32_t) = nullptr;
    QuellenArt DateiArt = QuellenArt::Liste;
    int32_t Vorgabe = 0;                    // of a number; 0 or 1 of a switch
    int32_t (*VorgabeRechnen)() = nullptr;  // a default that is not fixed
    const char* TextVorgabe = "";
    // A stored number outside the range keeps what the field had: a year,
    // place or time zone the dialog could never have written and the sheet
    // cannot be drawn with (the sun's hour leaves its byte, a far year takes
    // seconds per redraw). The command line and the dialog take the same range.
    int32_t Kleinster = INT32_MIN;
    int32_t Groesster = INT32_MAX;
    // The largest where another field narrows the range (a margin on a
    // double-sided print); the command line and the dialog check it as well.
    int32_t (*GroessterBei)(const Satz&) = nullptr;
    // A stored value beyond the range is taken as it stands: a margin that an
    // earlier version kept without a limit stays the user's, and the dialog and
    // the print refuse it with their reason instead of dropping it unseen.
    bool GespeichertUnbegrenzt = false;
    // Added later: a store that never had it gets it only once it differs
    // from its default.
    bool Spaeter = false;
    // A missing or unusable value gives the default, not the field's value.
    bool FehltVorgabe = false;
    // A text missing or empty in the store keeps the field's.
    bool LeerBehaelt = false;
    // A switch read as on for 1 and as off for anything else, a missing one too.
    bool NurEinsAn = false;

    // The export's option (a switch has its opposite beside it), the commands
    // that take it, the name of its value and its help, one line or several
    // (each after the first indented as in --help).
    const char* Option = nullptr;
    const char* Gegenoption = nullptr;
    uint8_t Befehle = 0;
    const char* Wertname = nullptr;
    const char* Hilfe = nullptr;
    // A switch whose option switches it off and whose opposite switches it on
    // (--vorwaerts, --rueckwaerts: the help names the usual one first).
    bool OptionAus = false;
    // The names the option takes instead of a number, in the order of the help.
    std::vector<SpeicherWahlTyp> Wahl{};
    // A row whose option this one's help names beside its own (that row has
    // no help of its own).
    const char* Mit = nullptr;

    // The dialog's field (the control's object name) and, for a number typed
    // there, what its message calls it, how many stored units make one typed
    // (100000 for degrees) and the unit after the range.
    const char* Feld = nullptr;
    const char* Feldname = nullptr;
    int32_t Massstab = 1;
    const char* Einheit = "";
    // Why the range is what it is, after it in the messages.
    std::string (*Grund)() = nullptr;
};

// The lines of --help for an option: its head (the option with its value's
// name, its opposite), padded, and its help, each line after the first
// indented; the help beside the head where there is room, else below it.
std::string OptionHilfe(const std::string& Kopf, std::string Hilfe);

// The names of a choice for a message: "komplett, ausfuellen und vorlage".
std::string WahlListe(const std::vector<SpeicherWahlTyp>& Wahl);

// The head of an option's help: "--datum, --blattnummern", "--jahr JJJJ".
template <class Satz>
std::string SpeicherKopf(const SpeicherZeileTyp<Satz>& z) {
    std::string Kopf = z.Option;
    if (z.Wertname) Kopf += std::string(" ") + z.Wertname;
    if (z.Gegenoption) Kopf += std::string(", ") + z.Gegenoption;
    return Kopf;
}

// The largest value for this record.
template <class Satz>
int32_t SpeicherGroesster(const SpeicherZeileTyp<Satz>& z, const Satz& S) {
    return z.GroessterBei ? z.GroessterBei(S) : z.Groesster;
}

// A row with jahrbogen-export's option for the commands Befehle (the
// EinstellBefehl bits), its value's name and its help; a switch with its opposite.
template <class Satz>
SpeicherZeileTyp<Satz> MitOption(SpeicherZeileTyp<Satz> z, const char* Option, uint8_t Befehle, const char* Wertname,
                                 const char* Hilfe, const char* Gegenoption = nullptr) {
    z.Option = Option;
    z.Befehle = Befehle;
    z.Wertname = Wertname;
    z.Hilfe = Hilfe;
    z.Gegenoption = Gegenoption;
    return z;
}

// A row whose option takes these names instead of a number.
template <class Satz>
SpeicherZeileTyp<Satz> MitWahl(SpeicherZeileTyp<Satz> z, std::vector<SpeicherWahlTyp> Namen) {
    z.Wahl = std::move(Namen);
    return z;
}

// The default of a number or a switch.
template <class Satz>
int32_t SpeicherVorgabe(const SpeicherZeileTyp<Satz>& z) {
    return z.VorgabeRechnen ? z.VorgabeRechnen() : z.Vorgabe;
}

// The stored integer of a number or a switch (1 or 0).
template <class Satz>
int32_t SpeicherZahl(const SpeicherZeileTyp<Satz>& z, const Satz& S) {
    if (z.Art == SpeicherZeileTyp<Satz>::Schalter) return S.*z.SchalterFeld ? 1 : 0;
    return z.ZahlHolen ? z.ZahlHolen(S) : S.*z.ZahlFeld;
}

// A number's or a switch's field set from its stored integer (a switch: on
// for anything but 0).
template <class Satz>
void SpeicherZahlSetzen(const SpeicherZeileTyp<Satz>& z, Satz& S, int32_t Wert) {
    if (z.Art == SpeicherZeileTyp<Satz>::Schalter) S.*z.SchalterFeld = Wert != 0;
    if (z.Art != SpeicherZeileTyp<Satz>::Zahl) return;
    if (z.ZahlSetzen) z.ZahlSetzen(S, Wert);
    else S.*z.ZahlFeld = Wert;
}

// A number, a switch or a text at its default.
template <class Satz>
void SpeicherVorgabeSetzen(const SpeicherZeileTyp<Satz>& z, Satz& S) {
    if (z.Art == SpeicherZeileTyp<Satz>::Text) S.*z.TextFeld = z.TextVorgabe;
    else SpeicherZahlSetzen(z, S, SpeicherVorgabe(z));
}

template <class Satz>
bool SpeicherGleich(const SpeicherZeileTyp<Satz>& z, const Satz& a, const Satz& b) {
    if (z.Art == SpeicherZeileTyp<Satz>::Text) return a.*z.TextFeld == b.*z.TextFeld;
    return SpeicherZahl(z, a) == SpeicherZahl(z, b);
}

// A number, a switch or a text from the store, by the row's rules of reading.
template <class Satz>
void SpeicherLesen(const SpeicherZeileTyp<Satz>& z, Satz& S) {
    using Zeile = SpeicherZeileTyp<Satz>;
    if (z.Art == Zeile::Text) {
        const std::string Wert = StoreReadStr(z.Schluessel, HKEY_CURRENT_USER);
        if (!Wert.empty() || !z.LeerBehaelt) S.*z.TextFeld = Wert;
        return;
    }
    const int32_t Wert = StoreReadInt(z.Schluessel, HKEY_CURRENT_USER);
    if (z.Art == Zeile::Schalter) {
        if (Wert == 1 || Wert == 0 || z.NurEinsAn) S.*z.SchalterFeld = Wert == 1;
        return;
    }
    if (z.FehltVorgabe) SpeicherZahlSetzen(z, S, SpeicherVorgabe(z));
    if (Wert != StoreNotFound && (z.GespeichertUnbegrenzt || (Wert >= z.Kleinster && Wert <= z.Groesster)))
        SpeicherZahlSetzen(z, S, Wert);
}

// A number's or a switch's stored integer Wert into the store. Unveraendert: a
// field this instance has not changed since it read the store; it fills in a
// missing value only, and a later key only once used.
template <class Satz>
void SpeicherSchreiben(const SpeicherZeileTyp<Satz>& z, int32_t Wert, bool Unveraendert) {
    const int32_t Vorgabe = SpeicherVorgabe(z);
    if (Unveraendert) {
        if (!z.Spaeter || Wert != Vorgabe) StoreWriteIntUnchanged(z.Schluessel, HKEY_CURRENT_USER, Wert);
    } else if (!z.Spaeter || Wert != Vorgabe || StoreReadInt(z.Schluessel, HKEY_CURRENT_USER) != StoreNotFound) {
        StoreWriteInt(z.Schluessel, HKEY_CURRENT_USER, Wert);
    }
}

// A text into the store, by the same rule.
template <class Satz>
void SpeicherTextSchreiben(const SpeicherZeileTyp<Satz>& z, const Satz& S, bool Unveraendert) {
    const std::string& Wert = S.*z.TextFeld;
    if (Unveraendert) StoreWriteStrUnchanged(z.Schluessel, HKEY_CURRENT_USER, Wert);
    else StoreWriteStr(z.Schluessel, HKEY_CURRENT_USER, Wert);
}
