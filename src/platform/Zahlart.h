// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A number of its own kind: made from a number only by naming its kind, read as
// the number. A record whose fields are such numbers cannot be given them in a
// swapped order, nor one kind where another belongs.
#include <cstdint>

// Art: a type that only names the kind.
template <class Art, class T = int32_t>
struct Zahlart {
    constexpr Zahlart() = default;
    constexpr explicit Zahlart(T w) : Wert(w) {}
    constexpr operator T() const { return Wert; }
    T Wert{};
};
