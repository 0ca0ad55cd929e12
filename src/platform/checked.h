// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Range- and overflow-checked integer operations. The program's integer
// arithmetic is 32-bit and checked: a store into a narrower field, an index out
// of its array or an overflowing operation raises an error that ends the current
// event handler (the application's top-level handler shows it).
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

class ERangeError : public std::runtime_error {
public:
    ERangeError() : std::runtime_error("Fehler bei Bereichsprüfung") {}
};

class EIntOverflow : public std::runtime_error {
public:
    EIntOverflow() : std::runtime_error("Integer-Überlauf") {}
};

// Stores v into the integer type T; a value outside T's range raises ERangeError.
// From a floating-point value the fraction is dropped (toward zero) first.
template <typename T, typename V>
constexpr T checked_cast(V v) {
    static_assert(std::is_integral_v<T>, "checked_cast stores into integers");
    if constexpr (std::is_floating_point_v<V>) {
        // Compare in long double: every 32-bit bound is exact there, and NaN fails both tests.
        const long double x = static_cast<long double>(v);
        if (!(x > static_cast<long double>(std::numeric_limits<T>::min()) - 1.0L &&
              x < static_cast<long double>(std::numeric_limits<T>::max()) + 1.0L))
            throw ERangeError();
        return static_cast<T>(v);
    } else {
        static_assert(std::is_integral_v<V>, "checked_cast reads integers or reals");
        if constexpr (std::is_signed_v<V> == std::is_signed_v<T>) {
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                throw ERangeError();
        } else if constexpr (std::is_signed_v<V>) {
            if (v < 0 || static_cast<std::make_unsigned_t<V>>(v) > std::numeric_limits<T>::max())
                throw ERangeError();
        } else {
            if (v > static_cast<std::make_unsigned_t<T>>(std::numeric_limits<T>::max()))
                throw ERangeError();
        }
        return static_cast<T>(v);
    }
}

inline int32_t checked_add(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_add_overflow(a, b, &r)) throw EIntOverflow();
    return r;
}

inline int32_t checked_sub(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r)) throw EIntOverflow();
    return r;
}

inline int32_t checked_mul(int32_t a, int32_t b) {
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r)) throw EIntOverflow();
    return r;
}

// An index i into an array of n elements; outside 0..n-1 raises ERangeError.
template <typename I>
constexpr std::size_t checked_index(I i, std::size_t n) {
    static_assert(std::is_integral_v<I>, "an index is an integer");
    if constexpr (std::is_signed_v<I>) {
        if (i < 0) throw ERangeError();
    }
    if (static_cast<std::make_unsigned_t<I>>(i) >= n) throw ERangeError();
    return static_cast<std::size_t>(i);
}

// An index into an array whose first element has the index Low (such as months 1..12).
template <typename I>
constexpr std::size_t checked_index(I i, std::int64_t Low, std::size_t n) {
    const std::int64_t k = static_cast<std::int64_t>(i) - Low;
    if (k < 0 || static_cast<std::uint64_t>(k) >= n) throw ERangeError();
    return static_cast<std::size_t>(k);
}
