// SPDX-License-Identifier: GPL-3.0-or-later
#include "yearsheet/Jahresblatt.h"

#include "settings/Einstell.h"

#include <algorithm>

BlattRasterTyp BlattRaster(int32_t Breite, int32_t Hoehe, const BlattGitterTyp& Gitter) {
    // A grid of no box, of more boxes than a year has months, or of too few
    // lines for a month's days cannot be drawn.
    if (Gitter.MonateQuer < 1 || Gitter.MonateHoch < 1 || checked_mul(Gitter.MonateQuer, Gitter.MonateHoch) > 12 ||
        Gitter.ZeilenJeMonat < 32 || Gitter.ErsterMonat < 1 || Gitter.ErsterMonat > 24 || Gitter.Strichfaktor < 1)
        throw ERangeError();
    const int32_t MonatsHoehe = Hoehe / Gitter.MonateHoch;
    return {Breite / Gitter.MonateQuer, MonatsHoehe, MonatsHoehe / Gitter.ZeilenJeMonat};
}

int32_t ErsteTageszeile(const BlattGitterTyp& Gitter) { return std::clamp(Gitter.ZeilenJeMonat - 31, 1, 2); }

namespace {

// Position p (0 .. Laenge) on a stretch cut into Anzahl pieces of Stueck, the
// last one reaching to Laenge, moved onto the same stretch of NeuLaenge cut the
// same way into pieces of NeuStueck: the same piece, the same share of it.
int32_t StueckweiseUmrechnen(int32_t p, int32_t Laenge, int32_t Stueck, int32_t Anzahl, int32_t NeuLaenge,
                             int32_t NeuStueck) {
    if (Laenge <= 0) return 0;
    p = std::clamp(p, 0, Laenge);
    if (Stueck <= 0 || NeuStueck <= 0) return static_cast<int32_t>(int64_t{p} * NeuLaenge / Laenge);
    const int32_t k = std::min(p / Stueck, Anzahl - 1);
    const int32_t Anfang = k * Stueck, NeuAnfang = k * NeuStueck;
    const int32_t Lang = k == Anzahl - 1 ? Laenge - Anfang : Stueck;
    const int32_t NeuLang = k == Anzahl - 1 ? NeuLaenge - NeuAnfang : NeuStueck;
    // Rounded to the nearest pixel: the point moves by less than half of one.
    return NeuAnfang + static_cast<int32_t>((int64_t{p - Anfang} * NeuLang * 2 + Lang) / (int64_t{Lang} * 2));
}

}  // namespace

void BlattstelleUmrechnen(int32_t Breite, int32_t Hoehe, int32_t NeuBreite, int32_t NeuHoehe, int32_t& X,
                          int32_t& Y, const BlattGitterTyp& Gitter) {
    const BlattRasterTyp Alt = BlattRaster(Breite, Hoehe, Gitter), Neu = BlattRaster(NeuBreite, NeuHoehe, Gitter);
    X = StueckweiseUmrechnen(X, Breite, Alt.MonatsBreite, Gitter.MonateQuer, NeuBreite, Neu.MonatsBreite);
    // Which row of boxes, then the line within the box; the last row takes the rest.
    const int32_t Letzte = Gitter.MonateHoch - 1;
    const int32_t Reihe = Alt.MonatsHoehe > 0 ? std::clamp(Y / Alt.MonatsHoehe, 0, Letzte) : 0;
    const int32_t Oben = Reihe * Alt.MonatsHoehe, NeuOben = Reihe * Neu.MonatsHoehe;
    const int32_t Hoch = Reihe == Letzte ? Hoehe - Oben : Alt.MonatsHoehe;
    const int32_t NeuHoch = Reihe == Letzte ? NeuHoehe - NeuOben : Neu.MonatsHoehe;
    Y = NeuOben + StueckweiseUmrechnen(Y - Oben, Hoch, Alt.Zeilenhoehe, Gitter.ZeilenJeMonat, NeuHoch,
                                       Neu.Zeilenhoehe);
}

bool BlattTag(int32_t Breite, int32_t Hoehe, int32_t Jahr, int32_t X, int32_t Y, DatumTyp& Datum,
              const BlattGitterTyp& Gitter) {
    const BlattRasterTyp r = BlattRaster(Breite, Hoehe, Gitter);
    if (X < 0 || Y < 0 || r.MonatsBreite <= 0 || r.Zeilenhoehe <= 0) return false;
    const int32_t Spalte = X / r.MonatsBreite, Reihe = Y / r.MonatsHoehe;
    if (Spalte >= Gitter.MonateQuer || Reihe >= Gitter.MonateHoch) return false;
    const int32_t Zeile = (Y - Reihe * r.MonatsHoehe) / r.Zeilenhoehe;
    const int32_t Tag = Zeile - ErsteTageszeile(Gitter) + 1;
    if (Zeile >= Gitter.ZeilenJeMonat || Tag < 1 || Tag > 31) return false;
    const int32_t Folge = Gitter.ErsterMonat - 1 + Reihe * Gitter.MonateQuer + Spalte;
    const int32_t JahrDerBox = BlattJahr(Jahr) + Folge / 12;
    if (JahrDerBox > 65535) return false;
    const DatumTyp d{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Folge % 12 + 1), static_cast<uint16_t>(JahrDerBox)};
    if (Tag > TageImMonat(d) || Kalenderluecke(d)) return false;
    Datum = d;
    return true;
}

bool BlattZeile(int32_t Breite, int32_t Hoehe, int32_t Jahr, const DatumTyp& Datum, BlattZeileTyp& Zeile,
                const BlattGitterTyp& Gitter) {
    const BlattRasterTyp r = BlattRaster(Breite, Hoehe, Gitter);
    if (!DatumGueltig(Datum)) return false;
    const int32_t Box = (Datum.Jahr - BlattJahr(Jahr)) * 12 + Datum.Monat - Gitter.ErsterMonat;
    if (Box < 0 || Box >= checked_mul(Gitter.MonateQuer, Gitter.MonateHoch)) return false;
    const int32_t Links = checked_mul(r.MonatsBreite, Box % Gitter.MonateQuer);
    const int32_t Oben = checked_add(checked_mul(r.MonatsHoehe, Box / Gitter.MonateQuer),
                                     checked_mul(Datum.Tag + ErsteTageszeile(Gitter) - 1, r.Zeilenhoehe));
    Zeile = {Links, Oben, checked_add(Links, r.MonatsBreite), checked_add(Oben, r.Zeilenhoehe)};
    return true;
}
