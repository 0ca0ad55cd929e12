// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The next day of the historical calendar, stepped by hand from the month
// lengths (15 October 1582 after the 4th), for the tests of the day counts.
#include "calendar/L_CALEND.h"

inline DatumTyp TagVonHandWeiter(DatumTyp d) {
    if (d.Tag == 4 && d.Monat == 10 && d.Jahr == 1582) {
        d.Tag = 15;
    } else if (d.Tag < TageImMonat(d)) {
        ++d.Tag;
    } else if (d.Monat < 12) {
        d.Tag = 1;
        ++d.Monat;
    } else {
        d = {1, 1, static_cast<uint16_t>(d.Jahr + 1)};
    }
    return d;
}
