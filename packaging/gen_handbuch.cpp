// SPDX-License-Identifier: GPL-3.0-or-later
// The user's guide: docs/Benutzerhandbuch.md as one HTML file, its pictures
// embedded, so that it opens in any browser from wherever it is installed.
// Knows the Markdown the guide uses: headings, paragraphs, nested lists,
// indented code, tables, pictures, links and `code`.
//   gen_handbuch <Benutzerhandbuch.md> <Benutzerhandbuch.html>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Zeilen = std::vector<std::string>;

std::string Ordner;  // the guide's, where its pictures' paths start

std::string DateiLesen(const std::string& Name, bool& Gut) {
    std::ifstream Ein(Name, std::ios::binary);
    std::ostringstream Inhalt;
    Inhalt << Ein.rdbuf();
    Gut = static_cast<bool>(Ein) || Ein.eof();
    return Inhalt.str();
}

std::string Base64(const std::string& Daten) {
    static const char Zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string Text;
    for (std::size_t i = 0; i < Daten.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, Daten.size() - i);
        uint32_t Block = 0;
        for (std::size_t k = 0; k < 3; ++k)
            Block = Block << 8 | (k < n ? static_cast<unsigned char>(Daten[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) Text += k <= n ? Zeichen[(Block >> (18 - 6 * k)) & 63] : '=';
    }
    return Text;
}

std::string Maskiert(const std::string& Text) {
    std::string Ergebnis;
    for (const char c : Text) {
        switch (c) {
            case '&': Ergebnis += "&amp;"; break;
            case '<': Ergebnis += "&lt;"; break;
            case '>': Ergebnis += "&gt;"; break;
            case '"': Ergebnis += "&quot;"; break;
            default: Ergebnis += c;
        }
    }
    return Ergebnis;
}

bool Fehlschlag = false;

// A picture of the guide's folder as a data address.
std::string Bildquelle(const std::string& Pfad) {
    bool Gut = false;
    const std::string Daten = DateiLesen(Ordner + "/" + Pfad, Gut);
    if (!Gut || Daten.empty()) {
        std::cerr << "gen_handbuch: the picture " << Pfad << " cannot be read\n";
        Fehlschlag = true;
        return Maskiert(Pfad);
    }
    return "data:image/png;base64," + Base64(Daten);
}

// `code`, ![picture](path) and [text](address) in a line of text.
std::string Zeile(const std::string& Text) {
    std::string Html;
    for (std::size_t i = 0; i < Text.size();) {
        if (Text[i] == '`') {
            const std::size_t Ende = Text.find('`', i + 1);
            if (Ende != std::string::npos) {
                Html += "<code>" + Maskiert(Text.substr(i + 1, Ende - i - 1)) + "</code>";
                i = Ende + 1;
                continue;
            }
        }
        const bool Bild = Text.compare(i, 2, "![") == 0;
        if (Bild || Text[i] == '[') {
            const std::size_t Anfang = i + (Bild ? 2 : 1);
            const std::size_t Mitte = Text.find("](", Anfang);
            const std::size_t Ende = Mitte == std::string::npos ? Mitte : Text.find(')', Mitte);
            if (Ende != std::string::npos) {
                const std::string Wort = Text.substr(Anfang, Mitte - Anfang);
                const std::string Ziel = Text.substr(Mitte + 2, Ende - Mitte - 2);
                if (Bild)
                    Html += "<img src=\"" + Bildquelle(Ziel) + "\" alt=\"" + Maskiert(Wort) + "\">";
                else
                    Html += "<a href=\"" + Maskiert(Ziel) + "\">" + Zeile(Wort) + "</a>";
                i = Ende + 1;
                continue;
            }
        }
        Html += Maskiert(std::string(1, Text[i]));
        ++i;
    }
    return Html;
}

bool Leer(const std::string& z) { return z.find_first_not_of(' ') == std::string::npos; }
std::size_t Einzug(const std::string& z) { return Leer(z) ? std::string::npos : z.find_first_not_of(' '); }
bool Punkt(const std::string& z) { return z.rfind("- ", 0) == 0; }

std::string Getrimmt(const std::string& t) {
    const std::size_t a = t.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') + 1 - a);
}

// The cells of a table row "| a | b |".
std::vector<std::string> Zellen(const std::string& z) {
    std::vector<std::string> Teile;
    std::size_t Anfang = 1;
    for (std::size_t Ende; (Ende = z.find('|', Anfang)) != std::string::npos; Anfang = Ende + 1)
        Teile.push_back(Getrimmt(z.substr(Anfang, Ende - Anfang)));
    return Teile;
}

void Bloecke(const Zeilen& z, std::string& Html) {
    for (std::size_t i = 0; i < z.size();) {
        const std::string& l = z[i];
        if (Leer(l)) {
            ++i;
        } else if (Einzug(l) >= 4) {
            // Indented code, to the last indented line (blank lines inside kept).
            std::size_t Ende = i;
            for (std::size_t k = i; k < z.size() && (Leer(z[k]) || Einzug(z[k]) >= 4); ++k)
                if (!Leer(z[k])) Ende = k;
            Html += "<pre><code>";
            for (std::size_t k = i; k <= Ende; ++k) Html += Maskiert(z[k].size() > 4 ? z[k].substr(4) : "") + "\n";
            Html += "</code></pre>\n";
            i = Ende + 1;
        } else if (l[0] == '#') {
            const std::size_t Stufe = l.find_first_not_of('#');
            Html += "<h" + std::to_string(Stufe) + ">" + Zeile(l.substr(Stufe + 1)) + "</h" + std::to_string(Stufe) + ">\n";
            ++i;
        } else if (Punkt(l)) {
            // Each item: its first line and what follows indented by two, blank lines included.
            Html += "<ul>\n";
            while (i < z.size() && Punkt(z[i])) {
                Zeilen Inhalt{z[i].substr(2)};
                ++i;
                while (i < z.size() && !Punkt(z[i])) {
                    if (!Leer(z[i]) && Einzug(z[i]) < 2) break;
                    if (Leer(z[i])) {
                        std::size_t k = i;
                        while (k < z.size() && Leer(z[k])) ++k;
                        if (k == z.size() || Einzug(z[k]) < 2) break;
                    }
                    Inhalt.push_back(Leer(z[i]) ? "" : z[i].substr(2));
                    ++i;
                }
                Html += "<li>";
                Bloecke(Inhalt, Html);
                Html += "</li>\n";
                while (i < z.size() && Leer(z[i]) && i + 1 < z.size() && Punkt(z[i + 1])) ++i;
            }
            Html += "</ul>\n";
        } else if (l[0] == '|') {
            Html += "<table>\n";
            bool Kopf = true;
            for (; i < z.size() && !z[i].empty() && z[i][0] == '|'; ++i) {
                if (z[i].find_first_not_of("|-: ") == std::string::npos) continue;
                Html += "<tr>";
                for (const std::string& Zelle : Zellen(z[i]))
                    Html += std::string(Kopf ? "<th>" : "<td>") + Zeile(Zelle) + (Kopf ? "</th>" : "</td>");
                Html += "</tr>\n";
                Kopf = false;
            }
            Html += "</table>\n";
        } else {
            std::string Absatz;
            for (; i < z.size() && !Leer(z[i]) && !Punkt(z[i]) && z[i][0] != '#' && z[i][0] != '|'; ++i)
                Absatz += (Absatz.empty() ? "" : "\n") + z[i].substr(Einzug(z[i]));
            Html += "<p>" + Zeile(Absatz) + "</p>\n";
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gen_handbuch <Benutzerhandbuch.md> <Benutzerhandbuch.html>\n";
        return 2;
    }
    const std::string Quelle = argv[1];
    const std::size_t Trenner = Quelle.find_last_of('/');
    Ordner = Trenner == std::string::npos ? "." : Quelle.substr(0, Trenner);
    bool Gut = false;
    std::istringstream Ein(DateiLesen(Quelle, Gut));
    if (!Gut) {
        std::cerr << "gen_handbuch: " << Quelle << " cannot be read\n";
        return 1;
    }
    Zeilen z;
    for (std::string l; std::getline(Ein, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        z.push_back(l);
    }
    std::string Html =
        "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Jahrbogen: Benutzerhandbuch</title>\n<style>\n"
        "body { font-family: sans-serif; max-width: 60em; margin: 1em auto; padding: 0 1em; line-height: 1.4; }\n"
        "img { max-width: 100%; border: 1px solid #ccc; }\n"
        "pre { background: #f4f4f4; padding: 0.5em; overflow-x: auto; }\n"
        "table { border-collapse: collapse; } th, td { border: 1px solid #ccc; padding: 0.2em 0.5em; }\n"
        "</style>\n</head>\n<body>\n";
    Bloecke(z, Html);
    Html += "</body>\n</html>\n";
    if (Fehlschlag) return 1;
    std::ofstream Aus(argv[2], std::ios::binary | std::ios::trunc);
    Aus << Html;
    Aus.close();
    if (!Aus) {
        std::cerr << "gen_handbuch: " << argv[2] << " cannot be written\n";
        return 1;
    }
    return 0;
}
