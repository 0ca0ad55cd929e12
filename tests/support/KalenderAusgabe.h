// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How test messages show dates and times: «5.6.2010», «13:05:00».
#include "calendar/L_CALEND.h"

#include <ostream>
#include <string>

inline std::string Zeigen(const DatumTyp& d) {
    return std::to_string(d.Tag) + "." + std::to_string(d.Monat) + "." + std::to_string(d.Jahr);
}

inline std::string Zeigen(const ZeitTyp& z) {
    const auto Zwei = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(z.Stunde) + ":" + Zwei(z.Minute) + ":" + Zwei(z.Sekunde);
}

// GoogleTest prints values through these.
inline std::ostream& operator<<(std::ostream& o, const DatumTyp& d) { return o << Zeigen(d); }
inline std::ostream& operator<<(std::ostream& o, const ZeitTyp& z) { return o << Zeigen(z); }
