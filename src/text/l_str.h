#pragma once
// Text helpers: trimming, padding, cutting, upper case and number text in both
// directions. Texts are 8-bit strings, positions counted from 1; widths and
// counts are 0..255. No locale changes a result.
#include <cstdint>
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
int32_t     CnvStrToInt(const std::string& Text);
std::string CnvIntToStr(int32_t n);
