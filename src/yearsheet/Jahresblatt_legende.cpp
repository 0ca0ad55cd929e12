// SPDX-License-Identifier: GPL-3.0-or-later
#include "yearsheet/Jahresblatt.h"

#include "settings/Einstell.h"

#include <algorithm>
#include <cmath>

std::vector<LegendenEintragTyp> LegendenEintraege(const EinstellTyp& Einstellung, const std::vector<int32_t>& Quellen) {
    std::vector<LegendenEintragTyp> Eintraege;
    if (!Einstellung.Schwarzweiss) {
        const char* const Jahreszeiten[] = {"Frühling", "Sommer", "Herbst", "Winter"};
        for (int32_t j = 0; j < 4; ++j) Eintraege.push_back({JahreszeitFarbe(j), 0, Jahreszeiten[j], -1});
    }
    std::vector<std::string> Markiert;
    if (Einstellung.MarkSamstage) Markiert.push_back("Samstage");
    if (Einstellung.MarkSonntage) Markiert.push_back("Sonntage");
    if (Einstellung.MarkFeiertage) Markiert.push_back("Feiertage");
    if (!Markiert.empty()) {
        std::string Text = Markiert.front();
        for (std::size_t i = 1; i < Markiert.size(); ++i)
            Text += (i + 1 == Markiert.size() ? " und " : ", ") + Markiert[i];
        Eintraege.push_back({MarkierFarbe(Einstellung), 0, Text, -1});
    }
    const char* const Phasen[] = {"Neumond", "Erstes Viertel", "Vollmond", "Letztes Viertel"};
    for (int32_t k = 1; k <= 4; ++k) Eintraege.push_back({FarbeWeiss, k, Phasen[k - 1], -1});
    const std::vector<TerminQuelleTyp> Gezeigt = Quellen.empty() ? std::vector<TerminQuelleTyp>{}
                                                                   : QuellenDerEinstellung(Einstellung);
    for (const int32_t q : Quellen) {
        const std::string Name = TerminQuellenName(Gezeigt, q);
        // In black and white the hatching on white tells the source.
        Eintraege.push_back({Einstellung.Schwarzweiss ? FarbeWeiss : BandFarbe(Gezeigt, q), 0,
                             Name.empty() ? "Eigene Termine" : Name, q});
    }
    return Eintraege;
}

void LegendeZeichnen(Canvas& Leinwand, int32_t Links, int32_t Oben, int32_t Rechts, int32_t Zeilenhoehe,
                     const EinstellTyp& Einstellung, const MondSymbole& Symbole, const std::vector<int32_t>& Quellen) {
    const int32_t r = Zeilenhoehe;
    if (r < 1) return;
    const int32_t Strich = Leinwand.ThinnestLine();
    const int32_t Luecke = std::max<int32_t>(2, r / 4);
    const std::string Ellipse = "\u2026";
    const std::vector<LegendenEintragTyp> Eintraege = LegendenEintraege(Einstellung, Quellen);
    // Where each entry would begin; as many as fit, with room for "…" behind
    // them when not all do.
    std::vector<int32_t> Anfang{Links};
    for (const LegendenEintragTyp& e : Eintraege)
        Anfang.push_back(checked_add(Anfang.back(), checked_add(checked_add(r, Luecke), Leinwand.TextWidth(e.Text)) + r));
    const auto Passt = [&](std::size_t n) { return Anfang[n] - r <= Rechts; };
    std::size_t n = Eintraege.size();
    const int32_t Mark = Leinwand.TextWidth(Ellipse);
    if (!Passt(n)) {
        n = 0;
        while (n + 1 < Eintraege.size() && Passt(n + 1) && Anfang[n + 1] - r + Luecke + Mark <= Rechts) ++n;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const LegendenEintragTyp& e = Eintraege[i];
        const int32_t x = Anfang[i];
        if (e.Mondphase > 0) {
            const int32_t Pixel = std::max<int32_t>(r, static_cast<int32_t>(std::lround(r * Leinwand.PixelRatio())));
            Leinwand.DrawImage(x, Oben, Symbole.Abbild(e.Mondphase, Pixel, r, Einstellung.Schwarzweiss));
        } else {
            // A square a little smaller than the line, framed, so that white shows too.
            const int32_t Rand = std::max<int32_t>(1, r / 8);
            Leinwand.SetPenColor(FarbeSchwarz);
            Leinwand.SetBrushColor(e.Flaeche);
            Leinwand.SetPenWidth(Strich);
            Leinwand.Rectangle(x + Rand, Oben + Rand, x + r - Rand, Oben + r - Rand);
            // A source's square shows its bands' colour or hatching inside the frame.
            if (e.Quelle >= 0)
                BandFlaeche(Leinwand, x + Rand + Strich, Oben + Rand + Strich, x + r - Rand - Strich,
                            Oben + r - Rand - Strich, e.Flaeche, e.Quelle, Einstellung.Schwarzweiss);
        }
        Leinwand.SetBrushColor(FarbeWeiss);
        Leinwand.TextOut(checked_add(x, checked_add(r, Luecke)), Oben, e.Text);
    }
    Leinwand.SetBrushColor(FarbeWeiss);
    if (n < Eintraege.size() && Anfang[n] - r + Luecke + Mark <= Rechts)
        Leinwand.TextOut(Anfang[n] - r + Luecke, Oben, Ellipse);
    Leinwand.SetBrushColor(FarbeWeiss);
}
