// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings record of the year sheet, its defaults, the horizon altitude of
// each sun mode, and its loading from and saving to the settings store. No
// widgets here: the settings dialog lives in EinstellForm.
#include "calendar/L_CALEND.h"
#include "settings/Quellen.h"

#include <cstdint>
#include <string>
#include <vector>

// A CalDAV account as the settings keep it; its password lives in the
// system's keychain, never here.
struct KontoEinstellTyp {
    std::string Server;
    std::string Benutzer;
    std::string CaDatei;         // the server's own certificate authority (PEM), or empty
    std::string HttpBestaetigt;  // the http:// server address the user confirmed
};
bool operator==(const KontoEinstellTyp& a, const KontoEinstellTyp& b);
inline bool operator!=(const KontoEinstellTyp& a, const KontoEinstellTyp& b) { return !(a == b); }

// Region: one of the region bits of calendar/L_CALEND.h, bit i for entry i of
// the 18 regions (RegionBW 1 Baden-Württemberg, RegionBY 2 Bayern, ...
// RegionTHKatholisch 131072 Thüringen (katholisch)). Laenge and Breite: degrees
// times 100000, east and north positive. Rechenmode: 0 astronomisch,
// 1 amtlich (für Nürnberg), 2 nautisch, 3 bürgerlich. Zeitzone: whole hours
// east of UTC in winter.
struct EinstellTyp {
    int32_t Region;
    int32_t Ort;
    int32_t Laenge;
    int32_t Breite;
    int32_t Rechenmode;
    int32_t Zeitzone;
    bool    MarkFeiertage;
    bool    MarkSamstage;
    bool    MarkSonntage;
    bool    SonnenAufUnterGang;
    bool    DuesenStartEnde;
    bool    Tagesbezeichungen;
    int32_t Jahr;
    // Set by the settings dialog when the sheet must be redrawn; never stored.
    bool    NeuZeichnen;
    // 0: moon phases and season starts as stepped from known moments; 1: their
    // true moments; every search of a season or phase is handed it. Stored only
    // once it has been switched on.
    int32_t AstroGenau;
    // The sources of the user's own dates (calendar files, date lists, ...),
    // in their order; those that are on are shown when TermineAnzeigen.
    std::vector<TerminQuelleTyp> Quellen;
    bool        TermineAnzeigen;
    // The ISO week on every Monday's line.
    bool        Kalenderwochen;
    // For a printer without colour: the shading in greys that a laser printer
    // shows, no season colours, the moon in greys.
    bool        Schwarzweiss;
    // The legend in the sheet's last line: seasons, shading, moon icons.
    bool        Legende;
    // Minutes between two loadings of the calendar addresses while the window is open.
    int32_t     AbonnementMinuten;
    // The sheet's shape on paper, in the export and in the window: the paper
    // (0 A4, 1 A3, 2 A2, 3 A1, 4 A0, 5 Letter, 6 Legal, 7 Tabloid), upright or
    // across, how the months share the pages (0 the year on one page, 1 the
    // year in 3 x 4 months upright, 2 half a year on each of two pages) and the
    // month the sheet begins with (1 January .. 12 December; from a later one
    // the sheet reaches into the next year).
    int32_t     Papier;
    bool        Hochformat;
    int32_t     Aufteilung;
    int32_t     AbMonat;
    // The first CalDAV account, in the keys of one account as earlier versions
    // kept it: its server and user name (the password lives in the system's
    // keychain, never here), the server's own certificate authority (a PEM
    // file) or empty, and the http:// server address the user confirmed to be
    // asked unencrypted. Its calendars are sources of the kind Konto.
    std::string KontoServer;
    std::string KontoBenutzer;
    std::string KontoCaDatei;
    std::string KontoHttpBestaetigt;
    // The accounts after the first (KontenDerEinstellung gives them all).
    std::vector<KontoEinstellTyp> WeitereKonten;
    // Sources named for one run only (the export's --termine and --zeitraeume);
    // they replace the stored ones. Never stored.
    std::vector<TerminQuelleTyp> QuellenZusatz;
};

// The one program-wide record, read by the main window, the year sheet and
// the settings dialog.
extern EinstellTyp AktuelleEinstellung;

// Every field its default; Jahr is today's year (VorgabeJahr).
void   EinstellVorgabe(EinstellTyp& Einstellung);
// Today's year by the clock of the defaults, a two-digit clock year taken as
// 19xx or 20xx (100 added while below 1980).
int32_t VorgabeJahr();
// Whether two records hold the same settings, as far as the store keeps them
// (NeuZeichnen and the run's own-date files aside).
bool   EinstellGleich(const EinstellTyp& a, const EinstellTyp& b);
// The clock EinstellVorgabe reads today's date from; HeuteDatum unless a test
// puts in its own.
void   EinstellUhrSetzen(void (*Uhr)(DatumTyp& Datum));
// Today by that clock, a two-digit year read as EinstellVorgabe reads it.
DatumTyp EinstellHeute();
// Altitude in degrees of the sun's centre at rising and setting for the
// record's Rechenmode: 0 for 0, -70' for 2, -50' for every other mode.
double SonnenHoehe(const EinstellTyp& Einstellung);

// Sets the store's identity to this program (Ostrelin, Jahrbogen, 1.0); first
// thing before any other store call.
void   ProgrammKennungSetzen();
// Overwrites the fields with the values found in the store; a missing value,
// or a boolean stored as anything but 0 or 1, leaves its field as it was
// (AstroGenau reads as 0 then).
void   EinstellLaden(EinstellTyp& Einstellung);
// The sources the sheet and the exports show, in their order: those named for
// the run, else the stored ones that are on when TermineAnzeigen, else none. A
// span's Quelle is its index in this list.
std::vector<TerminQuelleTyp> QuellenDerEinstellung(const EinstellTyp& Einstellung);
// Their places (a file's path, an address), in the same order, for the readers.
std::vector<std::string> TerminDateienDerEinstellung(const EinstellTyp& Einstellung);
// Every CalDAV account of the record, the first one first; none while
// KontoServer is empty.
std::vector<KontoEinstellTyp> KontenDerEinstellung(const EinstellTyp& Einstellung);
// The record's accounts set to Konten (the first into the fields of one account).
void KontenSetzen(EinstellTyp& Einstellung, const std::vector<KontoEinstellTyp>& Konten);
// What a calendar of the account keeps of it (TerminQuelleTyp::Konto): its user name and server.
std::string KontoKennung(const KontoEinstellTyp& Konto);
// The index in KontenDerEinstellung of the account whose calendar Quelle is
// (its Konto, empty for the first); -1 for none, or for a source of another kind.
int KontoDerQuelle(const std::vector<KontoEinstellTyp>& Konten, const TerminQuelleTyp& Quelle);

// Writes the thirteen stored fields (NeuZeichnen and the run's sources are
// never stored), and AstroGenau and the later ones (own dates, week numbers,
// Schwarzweiss, Legende, AbonnementMinuten, the sheet's shape, the account) each when it differs from its
// default or was stored before. The first CalDAV account is kept in
// "KontoServer", "KontoBenutzer", "KontoCaDatei", "KontoHttpBestaetigt", the
// others in "Konten" (their number) and "Konto<n>_Server", "_Benutzer",
// "_CaDatei", "_HttpBestaetigt" for n from 2. A list of
// sources that says no more than the earlier calendar file and date list is
// kept in their two keys "TermineKalender" and "TermineListe" alone, any other
// also in "Quellen" (their number) and "Quelle<n>_Art", "_Name", "_Ort",
// "_Farbe", "_An", "_Zeitraeume" for n from 1 (the two keys then keep its first
// calendar file and date list, for an earlier version of the program);
// StoreWriteFailed (l_regist) tells afterwards whether a write failed.
void   EinstellSpeichern(const EinstellTyp& Einstellung);
// The same for an instance that has read the store into Gelesen (or last saved
// that): only the fields that differ from Gelesen are written; every other one
// only where the store holds no value of it at that moment, so that another
// instance's later change of a field this one did not touch stays.
void   EinstellSpeichern(const EinstellTyp& Einstellung, const EinstellTyp& Gelesen);

// ---- The regions and places of the settings dialog's lists ----------------

// Name of the highest of the bits 0..17 set in Maske ("Baden-Württemberg" for
// bit 0 ... "Thüringen (katholisch)" for bit 17); empty when none is set.
std::string RegionText(int32_t Maske);

// Index = EinstellTyp::Ort. Entry 0, "Positionseingabe", takes typed
// coordinates; 1..9 are preset places. Degrees, north and east positive.
struct OrtVorgabeTyp {
    const char* Name;
    double      Breite;
    double      Laenge;
};
constexpr int32_t OrtAnzahl = 10;
extern const OrtVorgabeTyp OrtVorgaben[OrtAnzahl];
// The club's two airfields among the places; the flight diary flies from them.
constexpr int32_t OrtRozuvivi = 4;
constexpr int32_t OrtVivuzezadava = 9;
// The year of the sheet's dates for a stored year: its low 16 bits, read as a
// short year the way a typed date is (0..79 as 2000.., 80..99 as 1980..).
uint16_t BlattJahr(int32_t Jahr);
// How many calendar years the sheet of the record shows: 2 from a first month
// after January (AbMonat), else 1.
int32_t BlattJahre(const EinstellTyp& Einstellung);
// The place list's entry; empty outside the list.
std::string OrtText(int32_t Index);
// A coordinate in degrees as the settings dialog shows it, and the stored value
// (EinstellTyp::Laenge, Breite) of such a text; a value beyond int32_t raises.
std::string KoordinateText(double Grad);
int32_t     KoordinateWert(const std::string& Text);
// KoordinateWert(KoordinateText(Grad)) without the text, for a coordinate within
// ±180 degrees: rounded to ten decimals, then cut to the stored five.
int32_t     KoordinateAusGrad(double Grad);
// Grad + Min/60 + Sec/3600.
constexpr double CnvPositionGradMinSecToGrad(int32_t Grad, int32_t Min, double Sec) {
    return Grad / 1.0 + Min / 60.0 + Sec / 3600.0;
}
