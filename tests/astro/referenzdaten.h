// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a reference table in tests/astro/daten, without its comment lines.
#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::string> DatenZeilen(const std::string& Name) {
    std::ifstream Datei(std::string(JAHRBOGEN_SOURCE_DIR) + "/tests/astro/daten/" + Name);
    std::vector<std::string> Zeilen;
    for (std::string z; std::getline(Datei, z);)
        if (!z.empty() && z[0] != '#') Zeilen.push_back(z);
    return Zeilen;
}
