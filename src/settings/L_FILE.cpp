// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/L_FILE.h"

#include <filesystem>
#include <system_error>

#include "text/l_str.h"

namespace fs = std::filesystem;

namespace {

const std::string Trenner(1, FileTrenner);

}  // namespace

bool FileCheckExists(const std::string& Pfad) {
    std::error_code Fehler;
    return fs::is_regular_file(fs::path(Pfad), Fehler);
}

void FileEraseQuiet(const std::string& Pfad) {
    std::error_code Fehler;
    // Files only: an empty directory of that name stays.
    if (fs::is_directory(fs::path(Pfad), Fehler)) return;
    fs::remove(fs::path(Pfad), Fehler);
}

std::string FilePathNoBackslash(const std::string& Pfad) {
    std::string Ergebnis = StrTrim(Pfad);
    if (Ergebnis.size() > SystemWurzelLaenge && Ergebnis.back() == FileTrenner) Ergebnis.pop_back();
    return Ergebnis;
}

bool FileMakePath(const std::string& Pfad) {
    std::string Rest = StrTrim(Pfad);
    std::string Praefix;
    std::error_code Letzter;
    while (!Rest.empty()) {
        Praefix += StrBefore(Rest, Trenner) + Trenner;
        Rest = StrAfter(Rest, Trenner);
        if (SystemIstWurzel(Praefix)) continue;
        // Only the last attempt counts: an earlier level may fail for lack of
        // rights and still exist. A file where the directory should be is a
        // failure, not "already there".
        Letzter.clear();
        fs::create_directory(fs::path(FilePathNoBackslash(Praefix)), Letzter);
    }
    return !Letzter;
}
