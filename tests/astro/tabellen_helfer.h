// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a table generator into the build folder and compares its output with
// the committed table (in Ordner of the sources), line by line.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <fstream>
#include <sstream>
#include <string>

inline std::string DateiLesen(const std::string& Pfad) {
    std::ifstream Datei(Pfad, std::ios::binary);
    std::ostringstream Inhalt;
    Inhalt << Datei.rdbuf();
    return Inhalt.str();
}

inline void NeuErzeugenUndVergleichen(const std::string& Generator, const std::string& Tabelle,
                                      const std::string& Ordner = "src/astro/") {
    const std::string Ziel = std::string(JAHRBOGEN_BINARY_DIR) + "/" + Tabelle + ".neu";
    // Without a shell, whose quoting differs between the systems.
    ASSERT_EQ(QProcess::execute(QString::fromStdString(Generator), QStringList{QString::fromStdString(Ziel)}), 0)
        << Generator << " " << Ziel;
    const std::string Neu = DateiLesen(Ziel);
    const std::string Alt = DateiLesen(std::string(JAHRBOGEN_SOURCE_DIR) + "/" + Ordner + Tabelle);
    ASSERT_FALSE(Alt.empty());
    if (Neu == Alt) return;
    std::istringstream a(Alt), n(Neu);
    std::string ZeileAlt, ZeileNeu;
    for (int Nr = 1;; ++Nr) {
        const bool MehrAlt = static_cast<bool>(std::getline(a, ZeileAlt));
        const bool MehrNeu = static_cast<bool>(std::getline(n, ZeileNeu));
        if (!MehrAlt && !MehrNeu) break;
        if (ZeileAlt != ZeileNeu || MehrAlt != MehrNeu) {
            ADD_FAILURE() << Tabelle << " differs from its generator at line " << Nr << ":\n  committed: "
                          << ZeileAlt << "\n  generated: " << ZeileNeu;
            return;
        }
    }
    ADD_FAILURE() << Tabelle << " differs from its generator";
}
