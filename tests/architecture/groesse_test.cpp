// SPDX-License-Identifier: GPL-3.0-or-later
// A file of the program holds one thing: one that grows past a few hundred
// lines is doing two, and is split by what its parts do.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(Groesse, NoFileOfTheProgramIsLongerThan600Lines) {
    const fs::path Wurzel = fs::path(JAHRBOGEN_SOURCE_DIR) / "src";
    int Dateien = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(Wurzel)) {
        const std::string Endung = e.path().extension().string();
        if (!e.is_regular_file() || (Endung != ".cpp" && Endung != ".h")) continue;
        ++Dateien;
        std::ifstream Ein(e.path());
        const auto Zeilen = std::count(std::istreambuf_iterator<char>(Ein), std::istreambuf_iterator<char>(), '\n');
        EXPECT_LE(Zeilen, 600) << fs::relative(e.path(), Wurzel).string();
    }
    EXPECT_GT(Dateien, 100);
}
