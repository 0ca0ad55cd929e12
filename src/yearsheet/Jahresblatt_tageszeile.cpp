#include "yearsheet/Jahresblatt.h"

#include "model/Tagesdaten.h"
#include "owndates/EigeneTermine.h"
#include "settings/Einstell.h"
#include "text/l_str.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr ZeitTyp Mitternacht{0, 0, 0};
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

std::string TageszeileText(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung) {
    const EinstellTyp& e = Einstellung;
    const std::vector<std::string>& Termine = Tag.EigeneTermine;
    const std::string Sondertag = Tagesname(Tag);
    std::string Name = Sondertag;
    // Own dates stand where the name stands, also when special days are not named.
    const bool NameZeigen = e.Tagesbezeichungen || !Termine.empty();
    if (!Termine.empty()) {
        const bool Feiertag = !Tag.Sondertage.empty() && Tag.Sondertage.front().Feiertag;
        Name = NameMitTerminen(e.Tagesbezeichungen ? Sondertag : "", Feiertag, Termine);
    }

    std::string Text;
    if (e.SonnenAufUnterGang) {
        Text = Tag.AufgangGefunden ? Uhrzeit(Tag.Aufgang) : OhneSonnenzeit;
        if (Tag.UntergangGefunden)
            Text += "-" + Uhrzeit(Tag.Untergang);
        else
            Text = OhneSonnenzeit;
        if (Sondertag.empty() && Termine.empty() && Tag.Mondphase != 0)
            Text += std::string(17, ' ') + ZeitText(Tag.MondphaseZeit);
        if (NameZeigen) Text += " " + Name;
    } else if (e.DuesenStartEnde) {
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
        Text = StrPadLeft(Uhrzeit(Start), 5) + "-" + Uhrzeit(Ende);
        if (NameZeigen) Text += " " + Name;
    } else if (NameZeigen) {
        Text = Name;
    }
    return " " + Text + " ";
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

std::string TageszeileGekuerzt(Canvas& Leinwand, const std::string& Text, const std::vector<std::string>& Termine,
                               int32_t Breite) {
    const std::string Ganz = TextGekuerzt(Leinwand, Text, Breite);
    // Own dates behind the holiday end the text as ", <dates> ".
    const std::string Hinten = " " + TexteVerbinden(Termine) + " ";
    if (Ganz == Text || Hinten.size() < 3 || Text.size() <= Hinten.size() ||
        Text.compare(Text.size() - Hinten.size(), Hinten.size(), Hinten) != 0 ||
        Text[Text.size() - Hinten.size() - 1] != ',')
        return Ganz;
    const std::string Vorn = Text.substr(0, Text.size() - Hinten.size() - 1);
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
    const int32_t Phase = Tag.Mondphase;
    const std::vector<std::string>& Termine = Tag.EigeneTermine;
    const std::string Text = TageszeileText(Tag, Einstellung);
    const std::string Woche = KalenderwochenText(Tag, Einstellung);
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
    if (Einstellung.SonnenAufUnterGang || Einstellung.DuesenStartEnde) {
        // A moon phase time that would not end before the icon (a wide font, a
        // narrow sheet) moves left over its blanks before anything is cut.
        std::string Zeile = Text;
        for (std::size_t Luecke = Zeile.find("  "); Luecke != std::string::npos &&
                                                    Leinwand.TextWidth(Zeile) > TextEnde - InhaltLinks;
             Luecke = Zeile.find("  "))
            Zeile.erase(Luecke, 1);
        Leinwand.FillRect(InhaltLinks, ZeileOben, InhaltRechts, Unten);
        Leinwand.TextRect(InhaltLinks, ZeileOben, InhaltRechts, Unten, InhaltLinks, ZeileOben,
                          TageszeileGekuerzt(Leinwand, Zeile, Termine, TextEnde - InhaltLinks));
    } else if (!StrTrim(Text).empty()) {
        // Centred in the area, but moved left so that it ends before the week or
        // the icon; cut only where the whole room to their left is too narrow.
        const std::string Zeile = TageszeileGekuerzt(Leinwand, Text, Termine, std::max(TextEnde - InhaltLinks, 0));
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
        Bild Symbol = MondBild(Symbole.Phase(Phase), Pixel);
        Symbol.Dichte = static_cast<double>(Pixel) / Zeilenhoehe;
        if (Einstellung.Schwarzweiss) Graustufen(Symbol);
        Leinwand.DrawImage(checked_sub(InhaltRechts, Zeilenhoehe), ZeileOben, Symbol);
    }
}
