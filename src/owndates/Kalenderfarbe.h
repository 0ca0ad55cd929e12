// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calendar file's own colour, as calendar programs write it for the whole
// calendar: COLOR (RFC 7986: a CSS colour name; some programs write "#RRGGBB")
// or X-APPLE-CALENDAR-COLOR ("#RRGGBB" or "#RRGGBBAA"), among the properties of
// the file's first VCALENDAR before its first component.
#include <cstdint>
#include <optional>
#include <string>

// The colour as written ("turquoise", "#1F5FBF"; an alpha part cut off), COLOR
// before the other; empty when the calendar names none.
std::string KalenderFarbe(const std::string& Inhalt);
// The colour of a calendar file, read now (only a regular file of at most
// 10 MB), as 0xRRGGBB; none when it names none that CSS knows, or cannot be read.
std::optional<uint32_t> KalenderDateiFarbe(const std::string& Datei);
