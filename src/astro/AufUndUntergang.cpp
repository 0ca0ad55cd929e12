// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Sonnauf2.h"

#include <cmath>

#include "astro/Sonnauf.h"
#include "platform/checked.h"

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

// The list head. Nodes are freed one by one, not by the chain of destructors,
// which would recurse once per node.
struct Protokoll {
    std::unique_ptr<SonnenProtokoll> Kopf;
    void Leeren() {
        while (Kopf) Kopf = std::move(Kopf->Naechster);
    }
    ~Protokoll() { Leeren(); }
};

Protokoll& Liste() {
    static Protokoll Instanz;
    return Instanz;
}

// Sunrise and sunset of a day take the sun at the same noon, and the days of a
// sheet or a page list share one place: the last of each is kept.
struct Sonnenstand {
    long double T = -1.0e9L;  // no day yet
    long double E = 0.0L;
    long double Lambda = 0.0L;
    long double Delta = 0.0L;
    long double SinDelta = 0.0L;
    long double CosDelta = 1.0L;
};
Sonnenstand LetzterStand;

const Sonnenstand& SonneAmMittag(long double T) {
    Sonnenstand& s = LetzterStand;
    if (s.T != T) {
        s.E = Zeitgleichung(T, s.Lambda, s.Delta);
        s.SinDelta = std::sin(s.Delta);
        s.CosDelta = std::cos(s.Delta);
        s.T = T;
    }
    return s;
}

struct Horizont {
    long double Hoehe = -1.0e9L;  // no place yet
    long double Breite = -1.0e9L;
    long double SinH0 = 0.0L;
    long double SinPhi = 0.0L;
    long double CosPhi = 0.0L;
};
Horizont LetzterHorizont;

const Horizont& HorizontBei(long double Breite, long double Hoehe) {
    Horizont& h = LetzterHorizont;
    if (h.Breite != Breite || h.Hoehe != Hoehe) {
        const long double H0 = Hoehe * Pi / 180.0L;
        const long double Phi = Breite * Pi / 180.0L;
        h = {Hoehe, Breite, std::sin(H0), std::sin(Phi), std::cos(Phi)};
    }
    return h;
}

}  // namespace

bool SonnenEreignis(ZeitTyp& Zeit, const DatumTyp& Datum, long double Zeitzone, int32_t Richtung,
                    long double Laenge, long double Breite, long double Hoehe) {
    Zeit = Uhr(12);
    if (IstSommerzeit(Datum, Zeit)) Zeitzone += 1.0L;  // decided at noon of the day

    const long double D = JulianischesDatum(Datum, Zeit) - 2451545.0L;
    const long double T = D / 36525.0L;
    const Sonnenstand& Sonne = SonneAmMittag(T);
    const long double E = Sonne.E;
    const long double Lambda = Sonne.Lambda;
    const long double Delta = Sonne.Delta;
    const Horizont& Ort = HorizontBei(Breite, Hoehe);

    if (Richtung == 1) {
        auto Knoten = std::make_unique<SonnenProtokoll>(
            SonnenProtokoll{Datum, Lambda, Delta, T, std::move(Liste().Kopf)});
        Liste().Kopf = std::move(Knoten);
    }

    // Cosine of the hour angle at the altitude; at +-1 and beyond the sun only touches or misses it.
    const long double c =
        (Ort.SinH0 - Ort.SinPhi * Sonne.SinDelta) / (Ort.CosPhi * Sonne.CosDelta);
    const bool Kreuzt = c > -1.0L && c < 1.0L;
    const long double H = Kreuzt ? std::acos(c) * 12.0L / Pi : 0.0L;

    const long double Aufgang = 12.0L - H - E - Laenge / 15.0L;
    const long double Untergang = 12.0L + H - E - Laenge / 15.0L;
    // A longitude beyond the valid range is no place on earth.
    if (!(Laenge >= -180.0L && Laenge <= 180.0L)) throw ERangeError();
    long double t = (Richtung < 0 ? Aufgang : Untergang) + Zeitzone;
    // West of about 165 W with zone +12 and summer time the sunset lies more than
    // a day ahead of universal time: a second correction brings it into the day.
    for (int Korrektur = 0; Korrektur < 2; ++Korrektur) {
        if (t < 0.0L)
            t += 24.0L;
        else if (t >= 24.0L)
            t -= 24.0L;
    }

    // A zone so far outside that two corrections do not reach the day has no time of day.
    if (!(t >= 0.0L && t < 24.0L)) throw ERangeError();
    int32_t Stunde = static_cast<int32_t>(t);
    int32_t Minute = static_cast<int32_t>((t - Stunde) * 60.0L + 0.5L);  // half a minute rounds up
    if (Minute >= 60) {
        Minute -= 60;
        // Within the day: a time that rounds to midnight is the day's 0:00, as a
        // set past midnight is shown at its time after it.
        Stunde = (Stunde + 1) % 24;
    }
    Zeit = Uhr(checked_cast<uint8_t>(Stunde), checked_cast<uint8_t>(Minute));
    return Kreuzt;
}

bool Sonnenaufgang(ZeitTyp& Zeit, const DatumTyp& Datum, long double Zeitzone, long double Laenge,
                   long double Breite, long double Hoehe) {
    return SonnenEreignis(Zeit, Datum, Zeitzone, -1, Laenge, Breite, Hoehe);
}

bool Sonnenuntergang(ZeitTyp& Zeit, const DatumTyp& Datum, long double Zeitzone, long double Laenge,
                     long double Breite, long double Hoehe) {
    return SonnenEreignis(Zeit, Datum, Zeitzone, 1, Laenge, Breite, Hoehe);
}

void SonnenProtokollStart() { Liste().Leeren(); }

void SonnenProtokollFreigeben() { Liste().Leeren(); }

const SonnenProtokoll* SonnenProtokollKopf() { return Liste().Kopf.get(); }
