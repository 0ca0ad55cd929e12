// SPDX-License-Identifier: GPL-3.0-or-later
// Generates src/owndates/SchulferienTabelle.cpp, the school holidays of the
// Länder, from tools/schulferien.txt: one row per period ("Land | school year |
// name | first day | last day | source | second source", days as YYYY-MM-DD,
// the last one included), ordered by Land and first day, and the school years
// of a Land that miss published periods ("Land | school year | unvollständig |
// what is missing"). Every line is checked: a known Land, a school year written
// "2025/26", real days in order, two different sources, a name once in a school
// year of a Land (it makes the UID), an incomplete school year that has rows.
//
// Usage: gen_schulferientabelle [output file]   (standard output without one)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/L_CALEND.h"

namespace {

const char* const Laender[] = {"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                               "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};

struct ZeileTyp {
    int         Land = 0;  // index in Laender
    int         Schuljahr = 0;
    std::string Name;
    DatumTyp    Beginn{}, Ende{};
};

struct LueckeTyp {
    int Land = 0;
    int Schuljahr = 0;
};

struct TabelleTyp {
    std::vector<ZeileTyp>  Zeilen;
    std::vector<LueckeTyp> Luecken;  // school years that miss published periods
};

[[noreturn]] void Abbruch(int Nummer, const std::string& Text) {
    std::fprintf(stderr, "gen_schulferientabelle: schulferien.txt, Zeile %d: %s\n", Nummer, Text.c_str());
    std::exit(1);
}

std::string Getrimmt(const std::string& Text) {
    const std::size_t a = Text.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return Text.substr(a, Text.find_last_not_of(" \t\r") - a + 1);
}

bool Ziffern(const std::string& Text) {
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

DatumTyp Tag(const std::string& Text, int Nummer) {
    if (Text.size() != 10 || Text[4] != '-' || Text[7] != '-' || !Ziffern(Text.substr(0, 4)) ||
        !Ziffern(Text.substr(5, 2)) || !Ziffern(Text.substr(8, 2)))
        Abbruch(Nummer, "kein Tag: " + Text);
    const DatumTyp d{static_cast<uint8_t>(std::stoi(Text.substr(8, 2))), static_cast<uint8_t>(std::stoi(Text.substr(5, 2))),
                     static_cast<uint16_t>(std::stoi(Text.substr(0, 4)))};
    if (!DatumGueltig(d)) Abbruch(Nummer, "kein Tag: " + Text);
    return d;
}

int LandNummer(const std::string& Text, int Nummer) {
    const auto Land = std::find(std::begin(Laender), std::end(Laender), Text);
    if (Land == std::end(Laender)) Abbruch(Nummer, "kein Land: " + Text);
    return static_cast<int>(Land - std::begin(Laender));
}

int Schuljahr(const std::string& Jahr, int Nummer) {
    if (Jahr.size() != 7 || Jahr[4] != '/' || !Ziffern(Jahr.substr(0, 4)) || !Ziffern(Jahr.substr(5)))
        Abbruch(Nummer, "kein Schuljahr: " + Jahr);
    const int Beginn = std::stoi(Jahr.substr(0, 4));
    if ((Beginn + 1) % 100 != std::stoi(Jahr.substr(5))) Abbruch(Nummer, "kein Schuljahr: " + Jahr);
    return Beginn;
}

TabelleTyp Lesen(const char* Pfad) {
    std::ifstream Datei(Pfad);
    if (!Datei) Abbruch(0, std::string("nicht lesbar: ") + Pfad);
    TabelleTyp Tabelle;
    std::vector<ZeileTyp>& Zeilen = Tabelle.Zeilen;
    std::string Zeile;
    for (int Nummer = 1; std::getline(Datei, Zeile); ++Nummer) {
        Zeile = Getrimmt(Zeile);
        if (Zeile.empty() || Zeile[0] == '#') continue;
        std::vector<std::string> Felder;
        for (std::size_t a = 0;;) {
            const std::size_t b = Zeile.find('|', a);
            Felder.push_back(Getrimmt(Zeile.substr(a, b == std::string::npos ? std::string::npos : b - a)));
            if (b == std::string::npos) break;
            a = b + 1;
        }
        if (Felder.size() == 4 && Felder[2] == "unvollständig") {
            if (Felder[3].empty()) Abbruch(Nummer, "was fehlt, sagt die Zeile nicht");
            Tabelle.Luecken.push_back({LandNummer(Felder[0], Nummer), Schuljahr(Felder[1], Nummer)});
            continue;
        }
        if (Felder.size() != 7) Abbruch(Nummer, "sieben Felder erwartet");
        ZeileTyp z;
        z.Land = LandNummer(Felder[0], Nummer);
        z.Schuljahr = Schuljahr(Felder[1], Nummer);
        z.Name = Felder[2];
        if (z.Name.empty() || z.Name.find_first_of("\"\\") != std::string::npos) Abbruch(Nummer, "kein Name");
        z.Beginn = Tag(Felder[3], Nummer);
        z.Ende = Tag(Felder[4], Nummer);
        if (Tagesnummer(z.Ende) < Tagesnummer(z.Beginn)) Abbruch(Nummer, "endet vor seinem Beginn");
        if (Felder[5].empty() || Felder[6].empty() || Felder[5] == Felder[6])
            Abbruch(Nummer, "zwei verschiedene Quellen erwartet");
        Zeilen.push_back(std::move(z));
    }
    for (std::size_t i = 0; i < Zeilen.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (Zeilen[i].Land == Zeilen[j].Land && Zeilen[i].Schuljahr == Zeilen[j].Schuljahr &&
                Zeilen[i].Name == Zeilen[j].Name)
                Abbruch(0, Zeilen[i].Name + " zweimal in einem Schuljahr von " + Laender[Zeilen[i].Land]);
    std::stable_sort(Zeilen.begin(), Zeilen.end(), [](const ZeileTyp& a, const ZeileTyp& b) {
        if (a.Land != b.Land) return a.Land < b.Land;
        return Tagesnummer(a.Beginn) < Tagesnummer(b.Beginn);
    });
    for (std::size_t i = 0; i < Tabelle.Luecken.size(); ++i) {
        const LueckeTyp& l = Tabelle.Luecken[i];
        const std::string Was = std::string(Laender[l.Land]) + " " + std::to_string(l.Schuljahr);
        if (std::none_of(Zeilen.begin(), Zeilen.end(),
                         [&](const ZeileTyp& z) { return z.Land == l.Land && z.Schuljahr == l.Schuljahr; }))
            Abbruch(0, "unvollständig, aber ohne Zeilen: " + Was);
        for (std::size_t j = 0; j < i; ++j)
            if (Tabelle.Luecken[j].Land == l.Land && Tabelle.Luecken[j].Schuljahr == l.Schuljahr)
                Abbruch(0, "zweimal unvollständig: " + Was);
    }
    std::sort(Tabelle.Luecken.begin(), Tabelle.Luecken.end(), [](const LueckeTyp& a, const LueckeTyp& b) {
        return a.Land != b.Land ? a.Land < b.Land : a.Schuljahr < b.Schuljahr;
    });
    return Tabelle;
}

}  // namespace

int main(int argc, char** argv) {
    const TabelleTyp Tabelle = Lesen(JAHRBOGEN_SCHULFERIEN_DATEI);
    const std::vector<ZeileTyp>& Zeilen = Tabelle.Zeilen;
    FILE* Aus = argc > 1 ? std::fopen(argv[1], "wb") : stdout;
    if (!Aus) Abbruch(0, std::string("nicht zu schreiben: ") + argv[1]);
    std::fprintf(Aus, "// SPDX-License-Identifier: GPL-3.0-or-later\n"
                      "// generated by tools/gen_schulferientabelle.cpp from tools/schulferien.txt, do not edit.\n"
                      "// The school holidays of the Länder, one row per period, its last day included;\n"
                      "// the sources of each row are in tools/schulferien.txt.\n"
                      "#include \"owndates/Schulferien.h\"\n\n"
                      "const SchulferienZeileTyp SchulferienTabelle[] = {\n");
    for (const ZeileTyp& z : Zeilen)
        std::fprintf(Aus, "    {\"%s\", %d, \"%s\", {%u, %u, %u}, {%u, %u, %u}},\n", Laender[z.Land], z.Schuljahr,
                     z.Name.c_str(), z.Beginn.Tag, z.Beginn.Monat, z.Beginn.Jahr, z.Ende.Tag, z.Ende.Monat,
                     z.Ende.Jahr);
    std::fprintf(Aus, "};\n\nconst std::size_t SchulferienZeilen = %zu;\n\n", Zeilen.size());
    // An array cannot be empty: a table without gaps holds one unused entry.
    std::fprintf(Aus, "const SchulferienLueckeTyp SchulferienLuecken[] = {\n");
    for (const LueckeTyp& l : Tabelle.Luecken) std::fprintf(Aus, "    {\"%s\", %d},\n", Laender[l.Land], l.Schuljahr);
    if (Tabelle.Luecken.empty()) std::fprintf(Aus, "    {\"\", 0},\n");
    std::fprintf(Aus, "};\n\nconst std::size_t SchulferienLueckenZahl = %zu;\n", Tabelle.Luecken.size());
    if (Aus != stdout && std::fclose(Aus) != 0) Abbruch(0, "nicht zu schreiben");
    return 0;
}
