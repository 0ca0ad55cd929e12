// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/Kalenderfarbe.h"

#include <QColor>
#include <QString>

#include "owndates/TerminDateien.h"
#include "platform/System.h"
#include "text/l_str.h"

#include <algorithm>
#include <cstddef>

namespace {

// The next unfolded line from Stelle on (a line end of CR LF, LF or CR; a line
// that begins with a blank or a tab continues the one before it).
bool NaechsteZeile(const std::string& Text, std::size_t& Stelle, std::string& Zeile) {
    if (Stelle >= Text.size()) return false;
    Zeile.clear();
    while (Stelle < Text.size()) {
        const std::size_t Ende = Text.find_first_of("\r\n", Stelle);
        Zeile += Text.substr(Stelle, Ende == std::string::npos ? std::string::npos : Ende - Stelle);
        if (Ende == std::string::npos) {
            Stelle = Text.size();
            break;
        }
        Stelle = Ende + (Text.compare(Ende, 2, "\r\n") == 0 ? 2 : 1);
        if (Stelle >= Text.size() || (Text[Stelle] != ' ' && Text[Stelle] != '\t')) break;
        ++Stelle;
    }
    return true;
}

}  // namespace

std::string KalenderFarbe(const std::string& Inhalt) {
    std::size_t Stelle = Inhalt.compare(0, 3, "\xef\xbb\xbf") == 0 ? 3 : 0;
    std::string Zeile, Farbe, Apple;
    bool Drin = false;
    while (NaechsteZeile(Inhalt, Stelle, Zeile)) {
        const std::size_t Doppelpunkt = Zeile.find(':');
        if (Doppelpunkt == std::string::npos) continue;
        // The name, without its parameters.
        const std::string Name = StrUpper(StrTrim(Zeile.substr(0, std::min(Doppelpunkt, Zeile.find(';')))));
        const std::string Wert = StrTrim(Zeile.substr(Doppelpunkt + 1));
        if (!Drin) {
            Drin = Name == "BEGIN" && StrUpper(Wert) == "VCALENDAR";
            continue;
        }
        if (Name == "BEGIN" || Name == "END") break;
        if (Name == "COLOR" && Farbe.empty()) Farbe = Wert;
        if (Name == "X-APPLE-CALENDAR-COLOR" && Apple.empty()) Apple = Wert;
    }
    if (!Farbe.empty()) return Farbe;
    // "#RRGGBBAA": the colour without its opacity.
    if (Apple.size() == 9 && Apple[0] == '#') Apple.resize(7);
    return Apple;
}

std::optional<uint32_t> KalenderDateiFarbe(const std::string& Datei) {
    const SystemDateiTyp Gelesen = SystemDateiLesen(Datei, TerminDateiHoechstens);
    if (Gelesen.Ergebnis != SystemDateiTyp::Stand::Gelesen) return std::nullopt;
    const QColor Farbe = QColor::fromString(QString::fromStdString(KalenderFarbe(Gelesen.Inhalt)));
    if (!Farbe.isValid()) return std::nullopt;
    return static_cast<uint32_t>(Farbe.rgb() & 0xffffff);
}
