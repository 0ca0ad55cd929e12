// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/Schulferien.h"

#include <algorithm>
#include <set>

#include "text/l_str.h"

namespace {

struct LandTyp {
    const char* Kennung;
    const char* Name;
};

// By region bit: the two Catholic regions are their Land's.
constexpr LandTyp LaenderDerRegionen[RegionAnzahl] = {
    {"BW", "Baden-Württemberg"}, {"BY", "Bayern"},      {"BY", "Bayern"},
    {"BE", "Berlin"},            {"BB", "Brandenburg"}, {"HB", "Bremen"},
    {"HH", "Hamburg"},           {"HE", "Hessen"},      {"MV", "Mecklenburg-Vorpommern"},
    {"NI", "Niedersachsen"},     {"NW", "Nordrhein-Westfalen"}, {"RP", "Rheinland-Pfalz"},
    {"SL", "Saarland"},          {"SN", "Sachsen"},     {"ST", "Sachsen-Anhalt"},
    {"SH", "Schleswig-Holstein"}, {"TH", "Thüringen"},  {"TH", "Thüringen"},
};

std::string SchuljahrText(int32_t Jahr) {
    const std::string Folgejahr = CnvIntToStr(Jahr + 1);
    return CnvIntToStr(Jahr) + "/" + Folgejahr.substr(Folgejahr.size() - 2);
}

// The years as a German list: "2028", "2028 und 2029", "2028, 2029 und 2030".
std::string JahreText(const std::vector<int32_t>& Jahre) {
    std::string Text;
    for (std::size_t i = 0; i < Jahre.size(); ++i) {
        if (i > 0) Text += i + 1 == Jahre.size() ? " und " : ", ";
        Text += CnvIntToStr(Jahre[i]);
    }
    return Text;
}

std::string UidTeil(const std::string& Text) {
    std::string Teil;
    for (const char c : Text) Teil += c == '/' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return Teil;
}

}  // namespace

std::string SchulferienLand(int32_t Region) {
    for (int32_t Bit = RegionAnzahl - 1; Bit >= 0; --Bit)
        if (Region & (int32_t{1} << Bit)) return LaenderDerRegionen[Bit].Kennung;
    return {};
}

std::string SchulferienLandName(const std::string& Land) {
    for (const LandTyp& l : LaenderDerRegionen)
        if (Land == l.Kennung) return l.Name;
    return {};
}

std::vector<int32_t> SchulferienSchuljahre(const std::string& Land) {
    std::set<int32_t> Jahre;
    for (std::size_t i = 0; i < SchulferienZeilen; ++i)
        if (Land == SchulferienTabelle[i].Land) Jahre.insert(SchulferienTabelle[i].Schuljahr);
    return {Jahre.begin(), Jahre.end()};
}

SchulferienErgebnisTyp SchulferienLesen(int32_t Region, const DatumTyp& Von, const DatumTyp& Bis) {
    SchulferienErgebnisTyp Ergebnis;
    const std::string Land = SchulferienLand(Region);
    if (Land.empty()) {
        Ergebnis.Meldung = "Schulferien: das Blatt hat keine Region, deren Land sie zeigen könnte.";
        return Ergebnis;
    }
    const int32_t Erster = Tagesnummer(Von), Letzter = Tagesnummer(Bis);
    for (std::size_t i = 0; i < SchulferienZeilen; ++i) {
        const SchulferienZeileTyp& z = SchulferienTabelle[i];
        if (Land != z.Land) continue;
        if (Tagesnummer(z.Ende) < Erster || Tagesnummer(z.Beginn) > Letzter) continue;
        TerminSpanneTyp t;
        t.Beginn = z.Beginn;
        t.Ende = z.Ende;
        t.Ganztaegig = true;
        t.Text = z.Name;
        // A name is once in a school year of a Land (the generator sees to it).
        t.Uid = "schulferien-" + UidTeil(Land) + "-" + UidTeil(SchuljahrText(z.Schuljahr)) + "-" + UidTeil(z.Name) +
                "@jahrbogen";
        Ergebnis.Termine.push_back(std::move(t));
    }
    // A year is known when the school year ending in it and the one beginning in it
    // are, each with all its periods.
    const std::vector<int32_t> Schuljahre = SchulferienSchuljahre(Land);
    const auto Gehalten = [&](int32_t Jahr) { return std::binary_search(Schuljahre.begin(), Schuljahre.end(), Jahr); };
    const auto Vollstaendig = [&](int32_t Jahr) {
        for (std::size_t i = 0; i < SchulferienLueckenZahl; ++i)
            if (Land == SchulferienLuecken[i].Land && SchulferienLuecken[i].Schuljahr == Jahr) return false;
        return Gehalten(Jahr);
    };
    std::vector<int32_t> Teil, NochNicht, Vorher;
    for (int32_t Jahr = Von.Jahr; Jahr <= Bis.Jahr; ++Jahr) {
        if (Vollstaendig(Jahr - 1) && Vollstaendig(Jahr)) continue;
        const bool Etwas = Gehalten(Jahr - 1) || Gehalten(Jahr);
        (Etwas ? Teil : !Schuljahre.empty() && Jahr < Schuljahre.front() ? Vorher : NochNicht).push_back(Jahr);
    }
    std::vector<std::string> Saetze;
    if (!Vorher.empty()) Saetze.push_back("die von " + JahreText(Vorher) + " sind nicht enthalten");
    if (!Teil.empty()) Saetze.push_back("die von " + JahreText(Teil) + " sind nur zum Teil bekannt");
    if (!NochNicht.empty()) Saetze.push_back("die von " + JahreText(NochNicht) + " sind noch nicht bekannt");
    if (Saetze.empty()) return Ergebnis;
    Ergebnis.Meldung = "Schulferien " + SchulferienLandName(Land) + ": ";
    if (!Schuljahre.empty())
        Ergebnis.Meldung += "die Tabelle des Programms reicht vom Schuljahr " + SchuljahrText(Schuljahre.front()) +
                            " bis " + SchuljahrText(Schuljahre.back()) + "; ";
    for (const std::string& Satz : Saetze) Ergebnis.Meldung += Satz + "; ";
    Ergebnis.Meldung += "eine Kalenderdatei mit ihnen lässt sich als Quelle hinzufügen.";
    return Ergebnis;
}
