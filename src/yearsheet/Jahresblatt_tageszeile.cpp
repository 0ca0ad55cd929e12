// SPDX-License-Identifier: GPL-3.0-or-later
#include "yearsheet/Jahresblatt.h"

#include "model/Tagesdaten.h"
#include "owndates/EigeneTermine.h"
#include "settings/Einstell.h"
#include "text/l_str.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr ZeitTyp Mitternacht = Uhr(0);
constexpr const char* OhneSonnenzeit = "--.--.--";

std::string Uhrzeit(const ZeitTyp& Zeit) { return StrTrim(ZeitText(Zeit)); }

ZeitTyp Fest(const char* Text) {
    ZeitTyp z = Mitternacht;
    TextZuZeit(z, Text);
    return z;
}

}  // namespace

Farbe JahreszeitFarbe(int32_t Jahreszeit) {
    switch (Jahreszeit) {
        case 0: return Farbe{221, 255, 221};
        case 1: return Farbe{255, 255, 221};
        case 2: return Farbe{255, 221, 221};
        case 3: return FarbeWeiss;
        default: return FarbeRot;
    }
}

Farbe MarkierFarbe(const EinstellTyp& Einstellung) {
    return Einstellung.Schwarzweiss ? FarbeMarkiertSchwarzweiss : FarbeSilber;
}

Farbe TageszeileHintergrund(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung) {
    if (TagMarkiert(Tag, Einstellung)) return MarkierFarbe(Einstellung);
    return Einstellung.Schwarzweiss ? FarbeWeiss : JahreszeitFarbe(Tag.Jahreszeit);
}

TageszeilenTeileTyp TageszeilenTeile(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung) {
    const EinstellTyp& e = Einstellung;
    TageszeilenTeileTyp t;
    t.Nummer = CnvIntToStr(Tag.Datum.Tag) + ".";
    t.Wochentag = Wochentagsnamen[checked_index(Tag.Wochentag.Wert, 8)].substr(0, 2);
    t.Termine = TexteVerbinden(Tag.EigeneTermine);
    const bool OhneTermine = Tag.EigeneTermine.empty();
    const std::string Sondertag = Tagesname(Tag);
    // Own dates stand where the name stands, also when special days are not named.
    t.NameZeigen = e.Tagesbezeichungen || !OhneTermine;
    t.Name = OhneTermine || e.Tagesbezeichungen ? Sondertag : "";
    t.TermineHinten = !Tag.Sondertage.empty() && Tag.Sondertage.front().Feiertag;
    t.Woche = KalenderwochenText(Tag, Einstellung);
    t.Mondphase = Tag.Mondphase;
    if (e.SonnenAufUnterGang) {
        t.MitZeiten = true;
        t.Zeiten = Tag.AufgangGefunden ? Uhrzeit(Tag.Aufgang) : OhneSonnenzeit;
        if (Tag.UntergangGefunden)
            t.Zeiten += "-" + Uhrzeit(Tag.Untergang);
        else
            t.Zeiten = OhneSonnenzeit;
        if (Sondertag.empty() && OhneTermine && Tag.Mondphase != 0) {
            // 17 blanks and the time as ZeitText sets it, its hour in two places.
            const std::string Zeit = ZeitText(Tag.MondphaseZeit);
            t.Mondzeit = StrTrim(Zeit);
            t.MondAbstand = checked_cast<int32_t>(17 + Zeit.size() - t.Mondzeit.size());
        }
    } else if (e.DuesenStartEnde) {
        t.MitZeiten = true;
        ZeitTyp Start = Fest("13:00"), Ende = Fest("19:00");
        if (Tag.Datum.Monat < 4 || Tag.Datum.Monat > 8) {
            // The sunset serves even where there is none: then it is the sun's transit.
            DatumTyp Datum = Tag.Datum;
            Ende = Tag.Untergang;
            AddMinuten(Datum, Ende, -30);
            Start = Ende;
            AddStunden(Datum, Start, -6);
        }
        if (Tag.Wochentag == 7 || IstFeiertag(Tag)) Start = Fest("15:00");
        // The start padded to five places.
        const std::string Beginn = Uhrzeit(Start);
        t.ZeitenVorlauf = checked_cast<int32_t>(1 + (Beginn.size() < 5 ? 5 - Beginn.size() : 0));
        t.Zeiten = Beginn + "-" + Uhrzeit(Ende);
    }
    return t;
}

namespace {

// The name's part: the name and the own dates, joined by ", " in their order.
std::string NameText(const TageszeilenTeileTyp& t) {
    if (t.Termine.empty()) return t.Name;
    return NameMitTerminen(t.Name, t.TermineHinten, {t.Termine});
}

// The line's blanks that a narrow line can do without: before the times, before
// the moon's time, and at the end when the name's part is empty, in this order.
struct ZeilenLueckenTyp {
    int32_t Vorlauf, Mond, Ende;
};

ZeilenLueckenTyp VolleLuecken(const TageszeilenTeileTyp& t) {
    const bool LeererName = t.MitZeiten && t.NameZeigen && NameText(t).empty();
    return {t.ZeitenVorlauf, t.MondAbstand, LeererName ? 2 : 1};
}

// A line with times up to its name's part: the times and the moon's time.
std::string ZeilenAnfang(const TageszeilenTeileTyp& t, const ZeilenLueckenTyp& l) {
    std::string Text = std::string(static_cast<std::size_t>(l.Vorlauf), ' ') + t.Zeiten;
    if (!t.Mondzeit.empty()) Text += std::string(static_cast<std::size_t>(l.Mond), ' ') + t.Mondzeit;
    return Text;
}

// The parts joined, with one blank in front and one behind.
std::string Zeile(const TageszeilenTeileTyp& t, const ZeilenLueckenTyp& l) {
    const std::string Name = t.NameZeigen ? NameText(t) : "";
    if (!t.MitZeiten) return " " + Name + " ";
    if (!Name.empty()) return ZeilenAnfang(t, l) + " " + Name + " ";
    return ZeilenAnfang(t, l) + std::string(static_cast<std::size_t>(l.Ende), ' ');
}

}  // namespace

std::string TageszeileText(const TageszeilenTeileTyp& Teile) { return Zeile(Teile, VolleLuecken(Teile)); }

std::string TageszeileText(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung) {
    return TageszeileText(TageszeilenTeile(Tag, Einstellung));
}

std::string TextGekuerzt(Canvas& Leinwand, const std::string& Text, int32_t Breite) {
    static const std::string Ellipse = "\u2026";
    // Where each character begins (never inside a UTF-8 sequence), and the end.
    std::vector<std::size_t> Grenzen;
    for (std::size_t i = 0; i < Text.size(); ++i)
        if ((static_cast<unsigned char>(Text[i]) & 0xC0) != 0x80) Grenzen.push_back(i);
    const std::size_t Zeichen = Grenzen.size();
    Grenzen.push_back(Text.size());
    const auto Anfang = [&](std::size_t n) { return Text.substr(0, Grenzen[n]); };
    // The first beginning of 1, 2, 4, ... characters too wide by itself: a text
    // far longer than a line is measured only as far as a line reaches.
    std::size_t Zuweit = 1;
    while (Zuweit < Zeichen && Leinwand.TextWidth(Anfang(Zuweit)) <= Breite) Zuweit *= 2;
    if (Zuweit >= Zeichen && Leinwand.TextWidth(Text) <= Breite) return Text;
    // The beginning of n characters ended with the mark, without blanks before it.
    const auto Gekuerzt = [&](std::size_t n) {
        std::string Kern = Anfang(n);
        Kern.erase(Kern.find_last_not_of(' ') + 1);
        return Kern + Ellipse;
    };
    // Its width grows with n from the first character that is no blank on, and a
    // beginning that is itself too wide never fits: the longest that fits lies
    // below Zuweit, found by halving.
    const std::size_t Blanks = std::min(Text.find_first_not_of(' '), Zeichen);
    std::size_t Passt = Blanks, Nicht = Blanks + 1;
    if (Blanks < Zeichen) Nicht = std::max(Nicht, std::min(Zuweit, Zeichen - 1) + 1);
    while (Nicht - Passt > 1) {
        const std::size_t n = Passt + (Nicht - Passt) / 2;
        (Leinwand.TextWidth(Gekuerzt(n)) <= Breite ? Passt : Nicht) = n;
    }
    if (Passt > Blanks) return Gekuerzt(Passt);
    return Leinwand.TextWidth(Ellipse) <= Breite ? Ellipse : std::string();
}

std::string TageszeileGekuerzt(Canvas& Leinwand, const TageszeilenTeileTyp& Teile, int32_t Breite) {
    // A line with times moves its moon time left over its blanks, then drops
    // the other spare blanks, before anything is cut.
    ZeilenLueckenTyp l = VolleLuecken(Teile);
    std::string Text = Zeile(Teile, l);
    while (Teile.MitZeiten && Leinwand.TextWidth(Text) > Breite) {
        int32_t* Luecke = l.Vorlauf > 1 ? &l.Vorlauf : (!Teile.Mondzeit.empty() && l.Mond > 1) ? &l.Mond
                          : l.Ende > 1                                                      ? &l.Ende
                                                                                            : nullptr;
        if (!Luecke) break;
        --*Luecke;
        Text = Zeile(Teile, l);
    }
    const std::string Ganz = TextGekuerzt(Leinwand, Text, Breite);
    // Own dates behind the holiday: both are seen, the holiday first.
    const std::string& Termine = Teile.Termine;
    if (Ganz == Text || !Teile.TermineHinten || Teile.Name.empty() || Termine.empty()) return Ganz;
    const std::string Vorn = (Teile.MitZeiten ? ZeilenAnfang(Teile, l) : "") + " " + Teile.Name;
    const std::string Hinten = " " + Termine + " ";
    // The dates keep a quarter of the width, at least their first letter and
    // "…" (less when they are shorter), the holiday the rest; each cut with "…"
    // where it does not fit.
    std::size_t Buchstabe = 2;
    while (Buchstabe < Hinten.size() && (static_cast<unsigned char>(Hinten[Buchstabe]) & 0xC0) == 0x80) ++Buchstabe;
    const int32_t Anteil = std::max(Breite / 4, Leinwand.TextWidth(Hinten.substr(0, Buchstabe) + "\u2026"));
    const int32_t Mindest = Leinwand.TextWidth(TextGekuerzt(Leinwand, Hinten, Anteil));
    const std::string Erst = TextGekuerzt(Leinwand, Vorn, Breite - Mindest - Leinwand.TextWidth(",")) + ",";
    // Widths of parts may add up to a unit more than the whole is wide.
    for (int32_t Rest = Breite - Leinwand.TextWidth(Erst);; --Rest) {
        const std::string Zeile = Erst + TextGekuerzt(Leinwand, Hinten, Rest);
        if (Rest <= 0 || Leinwand.TextWidth(Zeile) <= Breite) return Zeile;
    }
}

std::string KalenderwochenText(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung) {
    if (!Einstellung.Kalenderwochen || Tag.Wochentag != 1 || Tag.Kalenderwoche == 0) return "";
    return "KW " + CnvIntToStr(Tag.Kalenderwoche);
}

void TageszeileFuellen(Canvas& Leinwand, const TagesdatenTyp& Tag, int32_t ZeileOben, int32_t InhaltLinks,
                       int32_t InhaltRechts, int32_t Zeilenhoehe, const EinstellTyp& Einstellung,
                       const MondSymbole& Symbole) {
    TageszeileFuellen(Leinwand, Tag, TageszeilenTeile(Tag, Einstellung), ZeileOben, InhaltLinks, InhaltRechts,
                      Zeilenhoehe, Einstellung, Symbole);
}

void TageszeileFuellen(Canvas& Leinwand, const TagesdatenTyp& Tag, const TageszeilenTeileTyp& Teile,
                       int32_t ZeileOben, int32_t InhaltLinks, int32_t InhaltRechts, int32_t Zeilenhoehe,
                       const EinstellTyp& Einstellung, const MondSymbole& Symbole) {
    const int32_t Phase = Teile.Mondphase;
    const std::string& Woche = Teile.Woche;
    Leinwand.SetBrushColor(TageszeileHintergrund(Tag, Einstellung));
    const int32_t Unten = checked_add(ZeileOben, Zeilenhoehe - 1);
    // No text runs under the moon icon: one that would ends in "…" a little before it.
    const bool MitSymbol = Phase > 0 && Zeilenhoehe >= 1;
    int32_t TextEnde =
        MitSymbol ? checked_sub(InhaltRechts, checked_add(Zeilenhoehe, std::max<int32_t>(1, Zeilenhoehe / 8)))
                  : InhaltRechts;
    // The week number stands right-aligned before the icon or the border, a gap
    // from it and from the text.
    int32_t WocheLinks = TextEnde;
    if (!Woche.empty()) {
        const int32_t Abstand = std::max<int32_t>(2, Zeilenhoehe / 4);
        const int32_t Rechts = checked_sub(MitSymbol ? checked_sub(InhaltRechts, Zeilenhoehe) : InhaltRechts, Abstand);
        WocheLinks = checked_sub(Rechts, Leinwand.TextWidth(Woche));
        TextEnde = checked_sub(WocheLinks, Abstand);
    }
    if (Teile.MitZeiten) {
        // The times from the area's left; a moon phase time that would not end
        // before the icon (a wide font, a narrow sheet) moves left first.
        Leinwand.FillRect(InhaltLinks, ZeileOben, InhaltRechts, Unten);
        Leinwand.TextRect(InhaltLinks, ZeileOben, InhaltRechts, Unten, InhaltLinks, ZeileOben,
                          TageszeileGekuerzt(Leinwand, Teile, TextEnde - InhaltLinks));
    } else if (Teile.NameZeigen && !NameText(Teile).empty()) {
        // Centred in the area, but moved left so that it ends before the week or
        // the icon; cut only where the whole room to their left is too narrow.
        const std::string Zeile = TageszeileGekuerzt(Leinwand, Teile, std::max(TextEnde - InhaltLinks, 0));
        const int32_t w = Leinwand.TextWidth(Zeile);
        const int32_t x = std::max(InhaltLinks, std::min(InhaltLinks + (checked_sub(InhaltRechts, InhaltLinks) - w) / 2,
                                                          checked_sub(TextEnde, w)));
        if (!Zeile.empty()) Leinwand.TextOut(x, ZeileOben, Zeile);
    }
    if (!Woche.empty()) {
        const int32_t WocheRechts = checked_add(WocheLinks, Leinwand.TextWidth(Woche));
        Leinwand.TextRect(WocheLinks, ZeileOben, WocheRechts, Unten, WocheLinks, ZeileOben, Woche);
    }
    if (MitSymbol) {
        // On a dense screen the icon is sampled with the screen's pixels.
        const int32_t Pixel = std::max<int32_t>(
            Zeilenhoehe, static_cast<int32_t>(std::lround(Zeilenhoehe * Leinwand.PixelRatio())));
        Leinwand.DrawImage(checked_sub(InhaltRechts, Zeilenhoehe), ZeileOben,
                           Symbole.Abbild(Phase, Pixel, Zeilenhoehe, Einstellung.Schwarzweiss));
    }
}
