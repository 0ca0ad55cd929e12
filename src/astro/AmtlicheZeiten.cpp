// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/SONNAUF3.h"

#include "platform/checked.h"

namespace {

void Nachschlagen(ZeitTyp& Zeit, DatumTyp& Datum, uint16_t AmtlichZeile::*Spalte) {
    Zeit.Sekunde = 0;
    const AmtlichZeile& Zeile = AmtlichTabelle[checked_index(TagImJahr(Datum), 1, 366)];
    const int32_t v = Zeile.*Spalte;
    Zeit.Stunde = checked_cast<uint8_t>(v / 100);
    Zeit.Minute = checked_cast<uint8_t>(v % 100);
    // Summer time is asked with the table's universal time.
    AddStunden(Datum, Zeit, IstSommerzeit(Datum, Zeit) ? 2 : 1);
    AddMinuten(Datum, Zeit, -6);
}

}  // namespace

void AmtlichSonnenaufgang(ZeitTyp& Zeit, DatumTyp& Datum) {
    Nachschlagen(Zeit, Datum, &AmtlichZeile::Aufgang);
}

void AmtlichSonnenuntergang(ZeitTyp& Zeit, DatumTyp& Datum) {
    Nachschlagen(Zeit, Datum, &AmtlichZeile::Untergang);
}
