// SPDX-License-Identifier: GPL-3.0-or-later
#include "yearsheet/Jahresblatt.h"

#include "settings/Einstell.h"
#include "text/l_str.h"

#include <algorithm>
#include <array>


namespace {

const TerminQuelleTyp* QuelleVon(const std::vector<TerminQuelleTyp>& Quellen, int32_t Quelle) {
    return Quelle >= 0 && static_cast<std::size_t>(Quelle) < Quellen.size() ? &Quellen[static_cast<std::size_t>(Quelle)]
                                                                           : nullptr;
}

}  // namespace

Farbe BandFarbe(const std::vector<TerminQuelleTyp>& Quellen, int32_t Quelle) {
    const TerminQuelleTyp* q = QuelleVon(Quellen, Quelle);
    const uint32_t f = q ? q->Farbe : QuellenVorgabeFarbe(static_cast<std::size_t>(std::max<int32_t>(Quelle, 0)));
    return Farbe{static_cast<uint8_t>(f >> 16 & 0xFF), static_cast<uint8_t>(f >> 8 & 0xFF), static_cast<uint8_t>(f & 0xFF)};
}

std::string TerminQuellenName(const std::vector<TerminQuelleTyp>& Quellen, int32_t Quelle) {
    const TerminQuelleTyp* q = QuelleVon(Quellen, Quelle);
    return q ? q->Name : "";
}

std::vector<int32_t> BlattQuellen(const std::vector<BandTyp>& Baender) {
    std::vector<int32_t> Quellen;
    for (const BandTyp& b : Baender) Quellen.push_back(b.Quelle);
    std::sort(Quellen.begin(), Quellen.end());
    Quellen.erase(std::unique(Quellen.begin(), Quellen.end()), Quellen.end());
    return Quellen;
}

bool IstBand(const TerminSpanneTyp& Termin, const std::vector<TerminQuelleTyp>& Quellen) {
    const TerminQuelleTyp* q = QuelleVon(Quellen, Termin.Quelle);
    return Tagesnummer(Termin.Ende) > Tagesnummer(Termin.Beginn) || (q && q->Zeitraeume);
}

BlattTermineTyp BlattTermine(const std::vector<TerminSpanneTyp>& Termine, const DatumTyp& Von, const DatumTyp& Bis,
                             const std::vector<TerminQuelleTyp>& Quellen) {
    BlattTermineTyp Blatt;
    const int32_t Erster = Tagesnummer(Von), Letzter = Tagesnummer(Bis);
    for (const TerminSpanneTyp& t : Termine) {
        if (!IstBand(t, Quellen)) {
            Blatt.Zeilen.push_back(t);
            continue;
        }
        const int32_t b = std::max(Tagesnummer(t.Beginn), Erster), e = std::min(Tagesnummer(t.Ende), Letzter);
        if (b <= e) Blatt.Baender.push_back({b, e, t.Text, t.Quelle, BandFarbe(Quellen, t.Quelle), 0});
    }
    // The earlier first, of two that begin together the longer: each in the
    // lowest lane that is free on all its days.
    std::stable_sort(Blatt.Baender.begin(), Blatt.Baender.end(), [](const BandTyp& a, const BandTyp& b) {
        return a.Beginn != b.Beginn ? a.Beginn < b.Beginn : a.Ende > b.Ende;
    });
    std::vector<int32_t> FreiAb;  // per lane: the first day it is free again
    for (BandTyp& b : Blatt.Baender) {
        std::size_t s = 0;
        while (s < FreiAb.size() && FreiAb[s] > b.Beginn) ++s;
        if (s == FreiAb.size()) FreiAb.push_back(0);
        FreiAb[s] = checked_add(b.Ende, 1);
        b.Spur = static_cast<int32_t>(s);
    }
    // Each band's text where it begins, and again on the first day of a month it
    // runs on into for three days or more; for bands beyond the lanes, the day
    // one of them begins on says how many the lanes do not show.
    std::vector<int32_t> Verborgen(static_cast<std::size_t>(std::max(0, Letzter - Erster + 1)), 0);
    std::vector<int32_t> VerborgenBeginnt(Verborgen.size(), 0);
    for (const BandTyp& b : Blatt.Baender) {
        if (b.Spur >= BandSpuren) {
            for (int32_t n = b.Beginn; n <= b.Ende; ++n) ++Verborgen[static_cast<std::size_t>(n - Erster)];
            VerborgenBeginnt[static_cast<std::size_t>(b.Beginn - Erster)] = 1;
            continue;
        }
        for (int32_t n = b.Beginn; n <= b.Ende; ++n) {
            const DatumTyp d = DatumAusTagesnummer(n);
            if (n == b.Beginn || (d.Tag == 1 && b.Ende - n >= 2)) {
                TerminSpanneTyp Text;
                Text.Beginn = Text.Ende = d;
                Text.Text = b.Text;
                Text.Quelle = b.Quelle;
                Blatt.Zeilen.push_back(Text);
            }
        }
    }
    for (std::size_t i = 0; i < Verborgen.size(); ++i) {
        if (!VerborgenBeginnt[i]) continue;
        TerminSpanneTyp Mehr;
        Mehr.Beginn = Mehr.Ende = DatumAusTagesnummer(Erster + static_cast<int32_t>(i));
        Mehr.Text = "+" + CnvIntToStr(Verborgen[i]) + " weitere";
        Blatt.Zeilen.push_back(Mehr);
    }
    return Blatt;
}

BandbelegungTyp::BandbelegungTyp(const std::vector<BandTyp>& Baender, int32_t Erster, int32_t Letzter)
    : Erster(Erster), Spuren(static_cast<std::size_t>(std::max(0, Letzter - Erster + 1)), {-1, -1, -1}) {
    for (std::size_t i = 0; i < Baender.size(); ++i) {
        const BandTyp& b = Baender[i];
        if (b.Spur >= BandSpuren) continue;
        for (int32_t n = std::max(b.Beginn, Erster); n <= std::min(b.Ende, Letzter); ++n)
            Spuren[static_cast<std::size_t>(n - Erster)][static_cast<std::size_t>(b.Spur)] = static_cast<int32_t>(i);
    }
}

const std::array<int32_t, BandSpuren>& BandbelegungTyp::AmTag(int32_t Nummer) const {
    static const std::array<int32_t, BandSpuren> Leer = {-1, -1, -1};
    if (Nummer < Erster || Nummer - Erster >= static_cast<int32_t>(Spuren.size())) return Leer;
    return Spuren[static_cast<std::size_t>(Nummer - Erster)];
}

int32_t BandStreifenBreite(int32_t Zeilenhoehe) { return checked_mul(BandSpuren, std::max<int32_t>(3, Zeilenhoehe / 2)); }

void BandFlaeche(Canvas& Leinwand, int32_t l, int32_t o, int32_t r, int32_t u, Farbe Farbton, int32_t Quelle,
                 bool Schwarzweiss) {
    if (!Schwarzweiss) {
        Leinwand.SetBrushColor(Farbton);
        Leinwand.FillRect(l, o, r, u);
        return;
    }
    const int32_t Strich = std::max<int32_t>(1, Leinwand.ThinnestLine());
    Leinwand.SetBrushColor(FarbeSchwarz);
    switch (std::max<int32_t>(Quelle, 0) % 4) {
        case 0: Leinwand.FillRect(l, o, r, u); break;
        case 1:
            Leinwand.FillRect(l, o, std::min(r, l + Strich), u);
            Leinwand.FillRect(std::max(l, r - Strich), o, r, u);
            break;
        case 2:
            for (int32_t y = o; y < u; y += 3 * Strich) Leinwand.FillRect(l, y, r, std::min(u, y + Strich));
            break;
        default:
            for (int32_t y = o; y < u; y += 2 * Strich)
                for (int32_t x = l + ((y - o) / (2 * Strich)) % 2 * Strich; x < r; x += 2 * Strich)
                    Leinwand.FillRect(x, y, std::min(r, x + Strich), std::min(u, y + Strich));
            break;
    }
}

void BaenderZeichnen(Canvas& Leinwand, const std::vector<BandTyp>& Baender, const std::array<int32_t, BandSpuren>& Belegung,
                     int32_t Nummer, int32_t Links, int32_t ZeileOben, int32_t Zeilenhoehe, Farbe Grund,
                     const EinstellTyp& Einstellung) {
    const int32_t Spur = std::max<int32_t>(3, Zeilenhoehe / 2);
    const int32_t Unten = checked_add(ZeileOben, Zeilenhoehe - 1);
    Leinwand.SetBrushColor(Grund);
    Leinwand.FillRect(Links, ZeileOben, checked_add(Links, checked_mul(Spur, BandSpuren)), Unten);
    const int32_t Rand = std::max<int32_t>(1, Spur / 4);
    for (int32_t s = 0; s < BandSpuren; ++s) {
        const int32_t i = Belegung[static_cast<std::size_t>(s)];
        if (i < 0) continue;
        const BandTyp& b = Baender[static_cast<std::size_t>(i)];
        const int32_t l = checked_add(Links, checked_add(checked_mul(s, Spur), Rand));
        const int32_t r = checked_add(Links, checked_sub(checked_mul(s + 1, Spur), Rand));
        // The ends rounded off by a step: where a band begins and ends shows.
        const int32_t o = Nummer == b.Beginn ? checked_add(ZeileOben, Zeilenhoehe / 4) : ZeileOben;
        const int32_t u = Nummer == b.Ende ? checked_sub(Unten, Zeilenhoehe / 4) : Unten;
        BandFlaeche(Leinwand, l, o, r, u, b.Farbton, b.Quelle, Einstellung.Schwarzweiss);
    }
}
