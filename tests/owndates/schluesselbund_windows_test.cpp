// SPDX-License-Identifier: GPL-3.0-or-later
// The account's password in Windows' Credential Manager: kept, given back,
// replaced and removed by its name, and apart from any other name.
#include <gtest/gtest.h>

#include "platform/Schluesselbund.h"

TEST(Schluesselbund, TheCredentialManagerKeepsAPasswordByItsName) {
    const std::string Name = "CalDAV anna https://dav.example/";
    const std::string Anderer = "CalDAV bert https://dav.example/";
    EXPECT_EQ(SchluesselbundLoeschen(Name), "");
    SchluesselbundTyp s = SchluesselbundLesen(Name);
    EXPECT_FALSE(s.Da);
    EXPECT_EQ(s.Fehler, "");
    ASSERT_EQ(SchluesselbundSchreiben(Name, "Seg3lfl!ug-2027 äö"), "");
    ASSERT_EQ(SchluesselbundSchreiben(Anderer, "anders"), "");
    s = SchluesselbundLesen(Name);
    EXPECT_TRUE(s.Da);
    EXPECT_EQ(s.Passwort, "Seg3lfl!ug-2027 äö");
    ASSERT_EQ(SchluesselbundSchreiben(Name, "neu"), "");
    EXPECT_EQ(SchluesselbundLesen(Name).Passwort, "neu");
    EXPECT_EQ(SchluesselbundLoeschen(Name), "");
    EXPECT_FALSE(SchluesselbundLesen(Name).Da);
    EXPECT_EQ(SchluesselbundLesen(Anderer).Passwort, "anders");
    EXPECT_EQ(SchluesselbundLoeschen(Anderer), "");
}
