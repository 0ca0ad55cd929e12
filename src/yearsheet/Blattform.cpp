// SPDX-License-Identifier: GPL-3.0-or-later
#include "yearsheet/Blattform.h"

#include "platform/checked.h"
#include "settings/Einstell.h"
#include "text/l_str.h"

#include <algorithm>

namespace {

constexpr PapierMassTyp Papiere[PapierAnzahl] = {
    {"A4", 2100, 2970},     {"A3", 2970, 4200},     {"A2", 4200, 5940},   {"A1", 5940, 8410},
    {"A0", 8410, 11890},    {"Letter", 2159, 2794}, {"Legal", 2159, 3556}, {"Tabloid", 2794, 4318},
};

// The landscape A4 sheet's line: 2100 / 68 tenths of a millimetre.
constexpr int32_t A4Hoehe = 2100;
constexpr int32_t A4Zeilen = 68;

// Whether lines of Hoehe / Zeilen are at least as high as the A4 sheet's.
bool NichtKleiner(int32_t Hoehe, int32_t Zeilen) {
    return int64_t{Hoehe} * A4Zeilen >= int64_t{A4Hoehe} * Zeilen;
}

}  // namespace

const PapierMassTyp& PapierMass(PapierTyp Papier) {
    return Papiere[checked_index(static_cast<int32_t>(Papier), static_cast<size_t>(PapierAnzahl))];
}

std::optional<PapierTyp> PapierAusName(const std::string& Name) {
    for (int32_t i = 0; i < PapierAnzahl; ++i)
        if (StrVergleichsform(Papiere[i].Name) == StrVergleichsform(Name)) return static_cast<PapierTyp>(i);
    return std::nullopt;
}

BlattFormTyp BlattForm(const EinstellTyp& e) {
    const PapierMassTyp& p = PapierMass(static_cast<PapierTyp>(e.Papier));
    BlattFormTyp f;
    f.SeitenBreite = e.Hochformat ? p.Breite : p.Hoehe;
    f.SeitenHoehe = e.Hochformat ? p.Hoehe : p.Breite;
    f.Aufteilung = static_cast<AufteilungTyp>(e.Aufteilung);
    f.AbMonat = e.AbMonat;
    return f;
}

bool EigeneBlattForm(const EinstellTyp& e) {
    return e.Papier != 0 || e.Hochformat || e.Aufteilung != 0 || e.AbMonat != 1;
}

BlattSeitenTyp BlattSeiten(const BlattFormTyp& Form) {
    BlattSeitenTyp Ergebnis;
    const bool Hoch = Form.SeitenHoehe > Form.SeitenBreite;
    if (Form.SeitenBreite <= 0 || Form.SeitenHoehe <= 0) {
        Ergebnis.Fehler = "Das Papier hat keine Fläche.";
        return Ergebnis;
    }
    if (Form.AbMonat < 1 || Form.AbMonat > 12) {
        Ergebnis.Fehler = "Der erste Monat muss zwischen 1 und 12 liegen.";
        return Ergebnis;
    }
    BlattGitterTyp g;
    g.SeitenBreite = Form.SeitenBreite;
    g.SeitenHoehe = Form.SeitenHoehe;
    int32_t Seiten = 1;
    switch (Form.Aufteilung) {
    case AufteilungTyp::Jahr:
        g.MonateQuer = Hoch ? 4 : 6;
        g.MonateHoch = Hoch ? 3 : 2;
        break;
    case AufteilungTyp::JahrDreiSpalten:
        if (!Hoch) {
            Ergebnis.Fehler = "Das Jahr in 3 × 4 Monaten gibt es nur im Hochformat.";
            return Ergebnis;
        }
        g.MonateQuer = 3;
        g.MonateHoch = 4;
        break;
    case AufteilungTyp::Halbjahr:
        g.MonateQuer = 3;
        g.MonateHoch = 2;
        Seiten = 2;
        break;
    default:
        Ergebnis.Fehler = "Diese Aufteilung der Monate gibt es nicht.";
        return Ergebnis;
    }
    // The blank lines go first where the text would be smaller than on A4.
    const int32_t Boxen = g.MonateHoch;
    while (g.ZeilenJeMonat > 32 && !NichtKleiner(Form.SeitenHoehe, Boxen * g.ZeilenJeMonat)) --g.ZeilenJeMonat;
    if (!NichtKleiner(Form.SeitenHoehe, Boxen * g.ZeilenJeMonat)) {
        Ergebnis.Fehler = "Auf diesem Papier wäre die Schrift bei " + CnvIntToStr(g.MonateQuer) + " × " +
                          CnvIntToStr(g.MonateHoch) + " Monaten kleiner als auf A4 quer; bitte ein größeres "
                          "Papier, das Querformat oder das Halbjahr je Seite wählen.";
        return Ergebnis;
    }
    // Lines: the text's size against A4's, rounded to a whole number.
    const int64_t Zaehler = int64_t{Form.SeitenHoehe} * A4Zeilen;
    const int64_t Nenner = int64_t{A4Hoehe} * Boxen * g.ZeilenJeMonat;
    g.Strichfaktor = std::max<int32_t>(1, static_cast<int32_t>((2 * Zaehler + Nenner) / (2 * Nenner)));
    for (int32_t s = 0; s < Seiten; ++s) {
        g.ErsterMonat = Form.AbMonat + s * g.MonateQuer * g.MonateHoch;
        Ergebnis.Seiten.push_back(g);
    }
    return Ergebnis;
}

std::string BlattJahreText(int32_t Jahr, const std::vector<BlattGitterTyp>& Seiten) {
    for (const BlattGitterTyp& g : Seiten)
        if (g.ErsterMonat - 1 + g.MonateQuer * g.MonateHoch > 12)
            return " " + CnvIntToStr(Jahr) + "/" + CnvIntToStr(checked_add(Jahr, 1));
    return "";
}

KachelnTyp Kacheln(int32_t PosterBreite, int32_t PosterHoehe, int32_t Breite, int32_t Hoehe, int32_t Ueberlappung) {
    if (Ueberlappung < 0 || Breite <= Ueberlappung || Hoehe <= Ueberlappung || PosterBreite < 1 || PosterHoehe < 1)
        throw ERangeError();
    // Each page after the first adds its width less the overlap.
    const auto Anzahl = [&](int32_t Poster, int32_t Seite) {
        const int32_t Schritt = Seite - Ueberlappung;
        return Poster <= Seite ? 1 : 1 + (Poster - Seite + Schritt - 1) / Schritt;
    };
    KachelnTyp k;
    k.Zeilen = Anzahl(PosterHoehe, Hoehe);
    k.Spalten = Anzahl(PosterBreite, Breite);
    for (int32_t z = 0; z < k.Zeilen; ++z)
        for (int32_t s = 0; s < k.Spalten; ++s)
            k.Seiten.push_back({z, s, checked_mul(s, Breite - Ueberlappung), checked_mul(z, Hoehe - Ueberlappung)});
    return k;
}

std::pair<int32_t, int32_t> KachelSeite(const BlattGitterTyp& Gitter, PapierTyp Seite) {
    const PapierMassTyp& p = PapierMass(Seite);
    const auto Anzahl = [&](int32_t b, int32_t h) {
        return Kacheln(Gitter.SeitenBreite, Gitter.SeitenHoehe, b - 100, h - 100 - 60, 100).Seiten.size();
    };
    return Anzahl(p.Hoehe, p.Breite) < Anzahl(p.Breite, p.Hoehe) ? std::pair{p.Hoehe, p.Breite}
                                                                  : std::pair{p.Breite, p.Hoehe};
}

std::string PosterName(const EinstellTyp& e, PapierTyp Seite) {
    const std::string Jahre = BlattJahreText(e.Jahr, BlattSeiten(BlattForm(e)).Seiten);
    return "Jahrbogen" + (Jahre.empty() ? " " + CnvIntToStr(e.Jahr) : Jahre) + ", " + PapierMass(static_cast<PapierTyp>(e.Papier)).Name + (e.Hochformat ? " hoch" : " quer") + " auf " +
           PapierMass(Seite).Name;
}

std::string PosterFehler(const EinstellTyp& e, PapierTyp Seite) {
    const PapierMassTyp& Poster = PapierMass(static_cast<PapierTyp>(e.Papier));
    const PapierMassTyp& Blatt = PapierMass(Seite);
    if (int64_t{Poster.Breite} * Poster.Hoehe > int64_t{Blatt.Breite} * Blatt.Hoehe) return "";
    return std::string("Ein Poster braucht ein größeres Papier als ") + Blatt.Name + " (A3, A2, A1 oder A0).";
}
