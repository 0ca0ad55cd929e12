// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(CheckedCast, StoresInRangeAndRefusesOutside) {
    EXPECT_EQ(checked_cast<uint8_t>(int32_t{255}), 255);
    EXPECT_THROW(checked_cast<uint8_t>(int32_t{256}), ERangeError);
    EXPECT_THROW(checked_cast<uint8_t>(int32_t{-1}), ERangeError);
    EXPECT_EQ(checked_cast<uint16_t>(int32_t{65535}), 65535);
    EXPECT_THROW(checked_cast<uint16_t>(int32_t{65536}), ERangeError);
    EXPECT_EQ(checked_cast<int32_t>(uint32_t{2147483647u}), 2147483647);
    EXPECT_THROW(checked_cast<int32_t>(uint32_t{2147483648u}), ERangeError);
    EXPECT_THROW(checked_cast<uint32_t>(int32_t{-5}), ERangeError);
    EXPECT_EQ(checked_cast<int8_t>(int64_t{-128}), -128);
    EXPECT_THROW(checked_cast<int8_t>(int64_t{-129}), ERangeError);
}

TEST(CheckedCast, RealsTruncateTowardZeroAndNaNIsOutOfRange) {
    EXPECT_EQ(checked_cast<int32_t>(-2.9), -2);
    EXPECT_EQ(checked_cast<uint8_t>(255.99L), 255);
    EXPECT_EQ(checked_cast<uint8_t>(-0.5), 0);
    EXPECT_THROW(checked_cast<uint8_t>(256.0), ERangeError);
    EXPECT_THROW(checked_cast<uint8_t>(-1.0), ERangeError);
    EXPECT_EQ(checked_cast<int32_t>(2147483647.9L), 2147483647);
    EXPECT_THROW(checked_cast<int32_t>(2147483648.0L), ERangeError);
    EXPECT_THROW(checked_cast<int32_t>(std::nan("")), ERangeError);
    EXPECT_THROW(checked_cast<int32_t>(std::numeric_limits<double>::infinity()), ERangeError);
}

TEST(CheckedArithmetic, OverflowRaisesIntOverflow) {
    const int32_t Max = std::numeric_limits<int32_t>::max(), Min = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(checked_add(Max - 1, 1), Max);
    EXPECT_THROW(checked_add(Max, 1), EIntOverflow);
    EXPECT_THROW(checked_sub(Min, 1), EIntOverflow);
    EXPECT_EQ(checked_mul(46340, 46340), 2147395600);
    EXPECT_THROW(checked_mul(46341, 46341), EIntOverflow);
    EXPECT_THROW(checked_mul(-1, Min), EIntOverflow);
}

TEST(CheckedIndex, BoundsAndMessages) {
    EXPECT_EQ(checked_index(0, 3), 0u);
    EXPECT_EQ(checked_index(2, 3), 2u);
    EXPECT_THROW(checked_index(3, 3), ERangeError);
    EXPECT_THROW(checked_index(-1, 3), ERangeError);
    EXPECT_EQ(checked_index(12, 1, 12), 11u);
    EXPECT_THROW(checked_index(0, 1, 12), ERangeError);
    EXPECT_STREQ(ERangeError().what(), "Fehler bei Bereichsprüfung");
    EXPECT_STREQ(EIntOverflow().what(), "Integer-Überlauf");
}
