// SPDX-License-Identifier: GPL-3.0-or-later
#include "yearsheet/Jahresblatt.h"

#include "astro/L_AstroMoon.h"
#include "model/Tagesdaten.h"
#include "owndates/EigeneTermine.h"
#include "settings/Einstell.h"
#include "text/l_str.h"

#include <string>
#include <vector>

namespace {

const char* const Jahreszeiten[] = {"Frühling", "Sommer", "Herbst", "Winter"};

std::string Uhrzeit(const ZeitTyp& Zeit) { return StrTrim(ZeitText(Zeit)); }

}  // namespace

std::string TagesAuskunft(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung) {
    std::vector<std::string> Teile;
    const DatumTyp& d = Tag.Datum;
    Teile.push_back(Wochentagsnamen[checked_index(Tag.Wochentag.Wert, 8)] + ", " + CnvIntToStr(d.Tag) + ". " +
                    Monatsnamen[checked_index(d.Monat, 13)] + " " + CnvIntToStr(d.Jahr));
    Teile.push_back((Tag.AufgangGefunden ? "Sonnenaufgang " + Uhrzeit(Tag.Aufgang) : "kein Sonnenaufgang") + ", " +
                    (Tag.UntergangGefunden ? "Sonnenuntergang " + Uhrzeit(Tag.Untergang) : "kein Sonnenuntergang"));
    // The holidays say whose they are: they are what the grey shading marks.
    const std::string Region = RegionText(Einstellung.Region);
    for (const SondertagEintragTyp& s : Tag.Sondertage)
        Teile.push_back(s.Feiertag ? s.Name + (Region.empty() ? " (Feiertag)" : " (Feiertag in " + Region + ")")
                                   : s.Name);
    if (!Tag.EigeneTermine.empty()) Teile.push_back("Eigene Termine: " + TexteVerbinden(Tag.EigeneTermine));
    if (Tag.Mondphase != 0) Teile.push_back(MondphasenName(Tag.Mondphase) + " " + Uhrzeit(Tag.MondphaseZeit));
    if (Tag.Jahreszeit >= 0 && Tag.Jahreszeit <= 3) Teile.push_back(Jahreszeiten[Tag.Jahreszeit]);
    Teile.push_back(Tag.Kalenderwoche != 0 ? "KW " + CnvIntToStr(Tag.Kalenderwoche) : "julianischer Kalender");
    std::string Text;
    for (const std::string& t : Teile) Text += (Text.empty() ? "" : " · ") + t;
    return Text;
}
