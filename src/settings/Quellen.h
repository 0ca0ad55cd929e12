// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sources of the own dates: files of calendars and date lists (and the
// kinds that other parts add: addresses, accounts, the built-in school
// holidays), each with its name, its colour, whether it is shown and whether
// its dates are periods, drawn as bands, rather than dates in the day's line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class QuellenArt : int32_t { Liste = 0, Kalender = 1, Adresse = 2, Konto = 3, Schulferien = 4 };

struct TerminQuelleTyp {
    QuellenArt  Art = QuellenArt::Liste;
    std::string Name;                // shown in the dialog and the legend
    std::string Ort;                 // a file's path or an address (https://, webcal://)
    uint32_t    Farbe = 0;           // 0xRRGGBB
    bool        An = true;
    bool        Zeitraeume = false;  // its dates are periods, drawn as bands
    // An address's own certificate authority: a PEM file trusted for it, or empty.
    std::string CaDatei;
    // The http:// address the user confirmed to be loaded unencrypted; it
    // holds only while the source's address is that one.
    std::string HttpBestaetigt;
    // A calendar of a CalDAV account: its account's user name and server
    // (KontoKennung), empty for the first account (as earlier versions kept it).
    std::string Konto;
};

bool operator==(const TerminQuelleTyp& a, const TerminQuelleTyp& b);
inline bool operator!=(const TerminQuelleTyp& a, const TerminQuelleTyp& b) { return !(a == b); }

// The colour of the Index-th source until the user (or its calendar file)
// gives it one: colours that tell sources apart on white, on the grey of the
// marked days and in the season tints.
uint32_t QuellenVorgabeFarbe(std::size_t Index);
// A file's name without its folder, the source's name until the user gives it one.
std::string QuellenVorgabeName(const std::string& Ort);
// The kind of a place: an address (https://, webcal://, http://, any case of
// the scheme), a calendar file (ending in ".ics", any case) or a date list.
QuellenArt QuellenArtDesOrts(const std::string& Ort);
// Whether Ort is a plain http:// address (any case of the scheme).
bool IstHttpAdresse(const std::string& Ort);
// Whether the address Ort may be loaded with the confirmation Bestaetigt: an
// encrypted one always, an http:// one when the user confirmed exactly it.
bool HttpErlaubt(const std::string& Ort, const std::string& Bestaetigt);
// A source as it is made from a file's path or an address: named after its
// last part, of the kind of its place, coloured by its place in the list,
// shown, its dates written into the line.
TerminQuelleTyp DateiQuelle(const std::string& Ort, std::size_t Index);

// The built-in school holidays of the sheet's Land as a source: named
// "Schulferien", without a place, coloured by its place in the list, shown,
// its dates periods.
TerminQuelleTyp SchulferienQuelle(std::size_t Index);
// The built-in school holidays in the list of places read (TerminDateienDerEinstellung):
// "schulferien:" and the sheet's region mask, a name no file of the user's
// is given by the program.
std::string SchulferienOrt(int32_t Region);
// Whether Ort is that place; Region its region mask.
bool IstSchulferienOrt(const std::string& Ort, int32_t& Region);

// Whether the list says no more than the two files of the earlier settings
// (a calendar file, then a date list, each at most once, as DateiQuelle makes
// them); only such a list is kept in the two keys alone, so that an earlier
// version of the program reads the same.
bool QuellenWieFrueher(const std::vector<TerminQuelleTyp>& Quellen);
// The list of the two earlier files, either empty for none.
std::vector<TerminQuelleTyp> QuellenAusFrueher(const std::string& Kalender, const std::string& Liste);
// The path of the first source of that kind, empty for none: what the earlier
// keys keep.
std::string ErsteDatei(const std::vector<TerminQuelleTyp>& Quellen, QuellenArt Art);

// The list from the store: "Quellen" (the number, 1 to 999) and for n from 1
// "Quelle<n>_Art", "_Name", "_Ort", "_Farbe", "_An", "_Zeitraeume", and for an
// address "_CaDatei" and "_HttpBestaetigt", for an account's calendar "_Konto"
// (kept only where the source has one, or had one). A missing or unusable number leaves the list as it is; a source
// of an unknown kind or without its place is left out, an unusable name, colour
// or switch gives what DateiQuelle would, a confirmation of another address none.
void QuellenLaden(std::vector<TerminQuelleTyp>& Quellen);
// Each source's keys (the number is the settings record's to write). With
// Gelesen (the list this instance read or last saved), a source that is the
// same at the same place there is written as unchanged (StoreWriteIntUnchanged).
void QuellenSpeichern(const std::vector<TerminQuelleTyp>& Quellen, const std::vector<TerminQuelleTyp>* Gelesen);
