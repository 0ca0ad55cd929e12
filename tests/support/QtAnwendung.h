// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One application object for a whole test program, made before the first test
// and destroyed after the last one: it must end before the libraries' exit
// handlers run (the print dialog's plugin has its own), so it cannot be a static.
// Every header that needs it names the same variable, so it is made once:
//     inline auto* const Qt = AnwendungAngemeldet<QApplication>;
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

template <class App>
class AnwendungsUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        if (!QCoreApplication::instance()) Objekt = std::make_unique<App>(Argc, Argv);
    }
    void TearDown() override { Objekt.reset(); }

private:
    int Argc = 1;
    char Name[16] = "jahrbogen_tests";
    char* Argv[2] = {Name, nullptr};
    std::unique_ptr<App> Objekt;
};

template <class App>
inline ::testing::Environment* const AnwendungAngemeldet =
    ::testing::AddGlobalTestEnvironment(new AnwendungsUmgebung<App>);
