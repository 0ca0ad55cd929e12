// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What differs between the operating systems, behind one interface for the
// code outside platform/.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

// The separator of paths, and the length of the root a path starts at: "/"
// here, a drive such as "C:\" on Windows.
#ifdef _WIN32
inline constexpr char SystemTrenner = '\\';
inline constexpr std::size_t SystemWurzelLaenge = 3;
#else
inline constexpr char SystemTrenner = '/';
inline constexpr std::size_t SystemWurzelLaenge = 1;
#endif

// Whether the native settings store keeps integers as decimal text (a settings
// file) or as numbers of their own type (the registry's double words).
#ifdef _WIN32
inline constexpr bool SystemSpeicherZahlAlsText = false;
#else
inline constexpr bool SystemSpeicherZahlAlsText = true;
#endif

// Whether the print dialog is Qt's own, which also prints into a PDF file (so
// that a system without printers still prints there), or the Windows system's,
// which prints to printers only.
#ifdef _WIN32
inline constexpr bool SystemDruckdialogMitDatei = false;
#else
inline constexpr bool SystemDruckdialogMitDatei = true;
#endif

// The user's documents folder, or the home folder while there is none.
std::string SystemDokumente();

// True for a path prefix ending in the separator that names a root.
bool SystemIstWurzel(const std::string& Praefix);

// The local civil time at Zeitpunkt.
std::tm SystemOrtszeit(std::time_t Zeitpunkt);

// On Windows creates the registry key that QSettings names its store by
// (fileName(), "\HKEY_CURRENT_USER\Software\...") with the subkey Gruppe, where
// it is missing. Elsewhere the native store is a file that the settings store
// makes itself: nothing to do.
void SystemSchluesselAnlegen(const std::string& Speicher, const std::string& Gruppe);

// Before the application object of a program that never shows a window: a
// platform plugin that needs no display. On Windows the native one, which
// opens nothing unless asked and alone finds the system's fonts.
void SystemFensterlos();

// Whether the process of an id still runs, for files that carry their writer's
// process id in their name. Unbekannt where the system cannot tell, or for an
// id no process can have.
enum class ProzessStand { Laeuft, Beendet, Unbekannt };
ProzessStand SystemProzessStand(int64_t Pid);

// A file read whole when it is a regular file or a link to one; a pipe or a
// device is never opened (it could hold the reader for ever), and one swapped
// in between the look and the opening is found before anything is read.
struct SystemDateiTyp {
    enum class Stand { Gelesen, Fehlt, Ordner, KeineDatei, Zugross, Unlesbar };
    Stand       Ergebnis = Stand::Fehlt;
    std::string Inhalt;  // when Gelesen
    std::string Grund;   // the system's words when Unlesbar
};
// Larger than Hoechstens bytes is Zugross, with nothing read.
SystemDateiTyp SystemDateiLesen(const std::string& Pfad, int64_t Hoechstens);

// Whether the standard error output is a terminal, where a line can be rewritten.
bool SystemFehlerausgabeIstTerminal();
