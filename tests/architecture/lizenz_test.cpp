// SPDX-License-Identifier: GPL-3.0-or-later
// Every source file names its licence in its first lines, so that a file taken
// out of the project still says under which terms it may be used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string Lizenzzeile = "SPDX-License-Identifier: GPL-3.0-or-later";

// Source files by their name: programs, headers, scripts, build and packaging files.
bool IstQuelldatei(const fs::path& Datei) {
    static const std::set<std::string> Endungen = {".cpp", ".h",        ".js", ".sh",   ".py",
                                                   ".cmake", ".nsi", ".manifest", ".in", ".conf", ".supp"};
    const std::string Name = Datei.filename().string();
    return Name == "CMakeLists.txt" || Endungen.count(Datei.extension().string()) > 0;
}

// The folders of the project's sources; data, pictures and build output are none.
bool Uebergehen(const fs::path& Ordner) {
    static const std::set<std::string> Namen = {"build", "node_modules", "korpus", "daten", "docs", ".git"};
    return Namen.count(Ordner.filename().string()) > 0;
}

bool NenntLizenz(const fs::path& Datei) {
    std::ifstream Ein(Datei);
    std::string Zeile;
    for (int i = 0; i < 3 && std::getline(Ein, Zeile); ++i)
        if (Zeile.find(Lizenzzeile) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(Lizenz, EverySourceFileNamesItInItsFirstLines) {
    const fs::path Wurzel = JAHRBOGEN_SOURCE_DIR;
    std::vector<fs::path> Dateien = {Wurzel / "CMakeLists.txt", Wurzel / "jb", Wurzel / ".ci" / "run"};
    for (const char* Ordner : {"src", "tests", "bench", "fuzz", "tools", "packaging"}) {
        for (auto it = fs::recursive_directory_iterator(Wurzel / Ordner); it != fs::recursive_directory_iterator();
             ++it) {
            if (it->is_directory() && Uebergehen(it->path())) {
                it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file() && IstQuelldatei(it->path())) Dateien.push_back(it->path());
        }
    }
    ASSERT_GT(Dateien.size(), 250u);
    for (const fs::path& Datei : Dateien)
        EXPECT_TRUE(NenntLizenz(Datei)) << fs::relative(Datei, Wurzel).string() << " lacks \"" << Lizenzzeile << "\"";
}
