// SPDX-License-Identifier: GPL-3.0-or-later
// The dependency rule, held by the build: every #include under src/ is read and
// checked against the order of the folders, and no core file reaches a widget.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder may include its own headers and those of the folders before it;
// folders of one step are siblings and include neither the other.
const std::vector<std::vector<std::string>> Ordnung = {
    {"platform"}, {"text"},  {"calendar"},                {"astro"}, {"settings"},
    {"owndates"}, {"model"}, {"yearsheet", "flightdiary"}, {"shell"}, {"export"}};
// Below these, no Qt header at all.
const std::set<std::string> OhneQt = {"text", "calendar", "astro"};

int Stufe(const std::string& Ordner) {
    for (std::size_t i = 0; i < Ordnung.size(); ++i)
        if (std::find(Ordnung[i].begin(), Ordnung[i].end(), Ordner) != Ordnung[i].end()) return static_cast<int>(i);
    return -1;
}

// Whether a file of folder Von may include the project header Ziel ("calendar/L_CALEND.h").
bool DarfEinbinden(const std::string& Von, const std::string& Ziel) {
    const std::string Ordner = Ziel.substr(0, Ziel.find('/'));
    if (Stufe(Von) < 0 || Stufe(Ordner) < 0) return false;
    return Ordner == Von || Stufe(Ordner) < Stufe(Von);
}

bool IstQtHeader(const std::string& Name) { return !Name.empty() && Name[0] == 'Q'; }

// A header of the operating system rather than of C++ or a library.
bool IstSystemHeader(const std::string& Name) {
    static const std::set<std::string> Namen = {
        "unistd.h", "windows.h", "fcntl.h", "io.h",     "signal.h",  "pwd.h",   "dirent.h",   "direct.h",
        "process.h", "dlfcn.h",  "poll.h",  "termios.h", "pthread.h", "shlobj.h", "shellapi.h", "winsock2.h"};
    for (const char* Ordner : {"sys/", "linux/", "win", "mach/"})
        if (Name.rfind(Ordner, 0) == 0) return true;
    return Namen.count(Name) > 0;
}

bool IstWidgetHeader(const std::string& Name) {
    if (Name.rfind("QtWidgets", 0) == 0 || Name.rfind("QtPrintSupport", 0) == 0) return true;
    return IstQtHeader(Name) && (fs::exists(fs::path(QT_WIDGETS_HEADER) / Name) ||
                                 fs::exists(fs::path(QT_PRINTSUPPORT_HEADER) / Name));
}

struct Einbindung {
    std::string Name;  // as written between the quotes or brackets
    bool Projekt;      // "..." rather than <...>
    int Zeile;
};

std::vector<Einbindung> Einbindungen(const fs::path& Datei) {
    static const std::regex Muster(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Einbindung> e;
    std::ifstream In(Datei);
    std::string z;
    for (int n = 1; std::getline(In, z); ++n) {
        std::smatch m;
        if (std::regex_search(z, m, Muster)) e.push_back({m[2], m[1] == "\"", n});
    }
    return e;
}

const fs::path Quellen = fs::path(JAHRBOGEN_SOURCE_DIR) / "src";

// Every source and header under src/, as "folder/name".
std::vector<std::string> Dateien() {
    std::vector<std::string> d;
    for (const auto& e : fs::recursive_directory_iterator(Quellen)) {
        const std::string x = e.path().extension().string();
        if (e.is_regular_file() && (x == ".cpp" || x == ".h")) d.push_back(fs::relative(e.path(), Quellen).string());
    }
    std::sort(d.begin(), d.end());
    return d;
}

// The window files: the listed sources ("target folder|source") and the
// headers named like them.
std::set<std::string> Fensterdateien() {
    std::set<std::string> f;
    std::ifstream In(FENSTERDATEIEN);
    for (std::string z; std::getline(In, z);) {
        const std::size_t Strich = z.find('|');
        if (Strich == std::string::npos) continue;
        const fs::path p = fs::weakly_canonical(fs::path(z.substr(0, Strich)) / z.substr(Strich + 1));
        const std::string r = fs::relative(p, fs::weakly_canonical(Quellen)).string();
        if (r.rfind("..", 0) == 0) continue;  // generated files of the build
        f.insert(r);
        f.insert(fs::path(r).replace_extension(".h").string());
        // The Windows side of a file, which this build does not compile, goes with it.
        f.insert(fs::path(r).replace_extension("").string() + "_windows.cpp");
    }
    return f;
}

std::string Ordner(const std::string& Datei) { return Datei.substr(0, Datei.find('/')); }

}  // namespace

TEST(Architektur, TheRuleLetsAFolderIncludeOnlyItselfAndTheFoldersBeforeIt) {
    struct Case { const char* Von; const char* Ziel; bool Erlaubt; };
    const Case cases[] = {
        {"calendar", "platform/checked.h", true},     {"calendar", "calendar/L_CALEND.h", true},
        {"calendar", "astro/SONNAUF3.h", false},      {"settings", "astro/SONNAUF3.h", true},
        {"settings", "owndates/TerminDateien.h", false}, {"owndates", "settings/Einstell.h", true},
        {"owndates", "model/Tagesdaten.h", false},    {"model", "owndates/EigeneTermine.h", true},
        {"yearsheet", "model/Tagesdaten.h", true},    {"flightdiary", "model/Tagesdaten.h", true},
        {"yearsheet", "flightdiary/Druck.h", false},  {"flightdiary", "yearsheet/Jahresblatt.h", false},
        {"yearsheet", "shell/CalMain.h", false},      {"flightdiary", "shell/CalMain.h", false},
        {"shell", "flightdiary/Druck.h", true},       {"shell", "yearsheet/Jahresblatt.h", true},
        {"export", "yearsheet/Jahresblatt.h", true},  {"platform", "text/l_str.h", false},
        {"shell", "export/Aufruf.h", false},          {"shell", "tools/SonneGenau.h", false},
        {"nirgends", "text/l_str.h", false},
    };
    for (const auto& c : cases) EXPECT_EQ(DarfEinbinden(c.Von, c.Ziel), c.Erlaubt) << c.Von << " -> " << c.Ziel;
    for (const char* w : {"QWidget", "QPrinter", "QPrintDialog", "QMessageBox", "QtWidgets/QLabel"})
        EXPECT_TRUE(IstWidgetHeader(w)) << w;
    for (const char* k : {"QImage", "QPainter", "QPdfWriter", "QString", "QSettings", "vector", "Qt"})
        EXPECT_FALSE(IstWidgetHeader(k)) << k;
}

TEST(Architektur, EveryIncludeFollowsTheDependencyRule) {
    int Gelesen = 0;
    for (const std::string& Datei : Dateien()) {
        for (const Einbindung& e : Einbindungen(Quellen / Datei)) {
            ++Gelesen;
            if (e.Projekt) {
                EXPECT_TRUE(DarfEinbinden(Ordner(Datei), e.Name)) << Datei << ":" << e.Zeile << " includes " << e.Name;
                EXPECT_TRUE(fs::exists(Quellen / e.Name)) << Datei << ":" << e.Zeile << " names no file of src/: " << e.Name;
            } else if (OhneQt.count(Ordner(Datei))) {
                EXPECT_FALSE(IstQtHeader(e.Name)) << Datei << ":" << e.Zeile << " includes Qt's " << e.Name;
            }
        }
    }
    EXPECT_GT(Gelesen, 300) << "the sources were found and read";
}

TEST(Architektur, SystemHeadersAreIncludedOnlyInPlatform) {
    for (const char* h : {"unistd.h", "windows.h", "sys/stat.h", "fcntl.h", "io.h", "signal.h", "winbase.h"})
        EXPECT_TRUE(IstSystemHeader(h)) << h;
    for (const char* h : {"cstdio", "csignal", "QSettings", "libical/ical.h", "system_error", "iostream"})
        EXPECT_FALSE(IstSystemHeader(h)) << h;
    int Gefunden = 0;
    for (const std::string& Datei : Dateien()) {
        for (const Einbindung& e : Einbindungen(Quellen / Datei)) {
            if (e.Projekt || !IstSystemHeader(e.Name)) continue;
            ++Gefunden;
            EXPECT_EQ(Ordner(Datei), "platform") << Datei << ":" << e.Zeile << " includes the system's " << e.Name;
        }
    }
    EXPECT_GT(Gefunden, 0) << "platform/ was read";
}

TEST(Architektur, NoCoreFileIncludesAWidgetHeaderOrAWindowFile) {
    const std::set<std::string> Fenster = Fensterdateien();
    ASSERT_TRUE(Fenster.count("shell/CalMain.cpp")) << "the list of window files was read";
    ASSERT_TRUE(Fenster.count("shell/EinstellForm.h"));
    ASSERT_FALSE(Fenster.count("flightdiary/Druck_blatt.cpp"));
    for (const std::string& Datei : Dateien()) {
        if (Fenster.count(Datei)) continue;
        for (const Einbindung& e : Einbindungen(Quellen / Datei)) {
            if (e.Projekt)
                EXPECT_FALSE(Fenster.count(e.Name)) << Datei << ":" << e.Zeile << " is core and includes the window file " << e.Name;
            else
                EXPECT_FALSE(IstWidgetHeader(e.Name)) << Datei << ":" << e.Zeile << " is core and includes " << e.Name;
        }
    }
}

// The export draws the year sheet and the flight diary without the window: it
// reaches nothing of shell/.
TEST(Architektur, TheExportReachesNothingOfTheWindow) {
    int Exportdateien = 0;
    for (const std::string& Datei : Dateien()) {
        if (Ordner(Datei) != "export") continue;
        ++Exportdateien;
        for (const Einbindung& e : Einbindungen(Quellen / Datei)) {
            if (e.Projekt) {
                EXPECT_NE(Ordner(e.Name), "shell") << Datei << ":" << e.Zeile << " includes " << e.Name;
            }
        }
    }
    EXPECT_GT(Exportdateien, 3) << "the export's folder was found";
}
