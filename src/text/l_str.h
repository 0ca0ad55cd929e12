// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text helpers: trimming, padding, cutting, upper case and number text in both
// directions. Texts are 8-bit strings, positions counted from 1; widths and
// counts are 0..255. No locale changes a result.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

std::string StrTrimLeft(const std::string& Text);
std::string StrTrimRight(const std::string& Text);
std::string StrTrim(const std::string& Text);
std::string StrUpper(const std::string& Text);
// A name as compared with what a user typed: lower case ASCII, umlauts spelled
// out (ae, oe, ue, ss), blanks, hyphens, dots, underscores and brackets dropped:
// "Thüringen (katholisch)" and "thueringen-katholisch" are the same name.
std::string StrVergleichsform(const std::string& Text);
std::string StrPadLeft(const std::string& Text, uint8_t Breite);
std::string StrPadRight(const std::string& Text, uint8_t Breite);
std::string StrPadZeroLeft(const std::string& Text, uint8_t Breite);
std::string StrPadZeroRight(const std::string& Text, uint8_t Breite);
std::string StrBefore(const std::string& Text, const std::string& Trenner);
std::string StrAfter(const std::string& Text, const std::string& Trenner);
std::string StrNumPrefix(const std::string& Text);
// A number as the user types it: all of Text, blanks around it aside, reads as
// one number the way CnvStrToReal reads it (point or comma, an exponent), with
// a digit before the exponent.
bool        StrIsNumber(const std::string& Text);
std::string StrStripTrailingZeros(const std::string& Text);
std::string StrRemoveChar(char c, const std::string& Text);

std::string CnvRealToStr(double x, uint8_t Breite, uint8_t MaxLaenge, uint8_t MinDez, uint8_t MaxDez);
double      CnvStrToReal(const std::string& Text);
// The integer at the start of Text: blanks, a sign, decimal digits, or
// hexadecimal ones after "$", "x" or "0x"; the reading stops at the first
// character that does not belong to it and before a digit that would take it
// beyond 32 bits. 0 when no digit is read.
int32_t     CnvStrToInt(const std::string& Text);
// One number field at the start of a date or time text: blanks, a sign,
// decimal digits, a value beyond 32 bits held at the nearest 32-bit bound.
// Trenner is the position (from 1) of the first character after the digits, 0
// when the number fills the whole text; a text without digits reads as 0.
struct GanzzahlFeldTyp {
    int32_t     Wert;
    std::size_t Trenner;
};
GanzzahlFeldTyp GanzzahlFeld(const std::string& Text);
// The whole of Text, any characters of Leerraum around it aside, as one
// decimal integer: an optional sign and at least one digit. Nothing for any
// other text, or a value beyond 64 bits.
std::optional<int64_t> GanzeZahl(const std::string& Text, const char* Leerraum = "");
// The white space that the readers of stored values allow around a number.
inline constexpr const char* LeerraumAscii = " \t\n\v\f\r";
std::string CnvIntToStr(int32_t n);
