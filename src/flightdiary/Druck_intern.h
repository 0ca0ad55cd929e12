#pragma once
// What the files of the flight diary share among themselves.
#include "calendar/L_CALEND.h"
#include "text/l_str.h"

#include <cstdint>
#include <string>

namespace druck {

// The flight diary's dates and times are Central European.
constexpr int32_t Zeitzone = 1;

// A time of day as the sheet prints it: «6:05».
inline std::string Text(const ZeitTyp& z) { return StrTrim(ZeitText(z)); }

}  // namespace druck
