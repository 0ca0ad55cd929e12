// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Date lists for the benchmarks of the sheet, as a user's list file holds them.
#include <cstddef>
#include <cstdint>
#include <string>

// That many birthdays spread over the year.
inline std::string Geburtstage(int64_t Anzahl) {
    std::string Liste;
    for (int64_t i = 0; i < Anzahl; ++i)
        Liste += std::to_string(i % 28 + 1) + "." + std::to_string(i % 12 + 1) + ". Geburtstag " + std::to_string(i) + "\n";
    return Liste;
}

// One own date of that many characters.
inline std::string LangerTermin(int64_t Zeichen) {
    return "14.03. " + std::string(static_cast<std::size_t>(Zeichen), 'x') + "\n";
}
