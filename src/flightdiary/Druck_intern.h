// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the files of the flight diary share among themselves.
#include "calendar/L_CALEND.h"
#include "text/l_str.h"

#include <cstdint>
#include <string>

namespace druck {

// The flight diary's dates and times are Central European.
constexpr int32_t Zeitzone = 1;

// The club's airfields lie in Bavaria. A sheet is doubled on the holidays of
// the whole of Bavaria; its Sunday-or-holiday flying times also follow those
// of its Catholic communes, which add Mariä Himmelfahrt (15 August).
constexpr int32_t VerdopplungRegionen = RegionBY;
constexpr int32_t FeiertagRegionen = RegionBYKatholisch;

// A time of day as the sheet prints it: «6:05».
inline std::string Text(const ZeitTyp& z) { return StrTrim(ZeitText(z)); }

}  // namespace druck
