// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every harness needs: the fuzzer's bytes as a text, and a check that
// ends the run with a message, so that a broken promise counts as a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

inline std::string EingabeText(const uint8_t* Daten, size_t Groesse) {
    return std::string(reinterpret_cast<const char*>(Daten), Groesse);
}

#define FUZZ_PRUEFEN(Bedingung)                                                        \
    do {                                                                               \
        if (!(Bedingung)) {                                                            \
            std::fprintf(stderr, "%s:%d: nicht erfüllt: %s\n", __FILE__, __LINE__, #Bedingung); \
            std::abort();                                                              \
        }                                                                              \
    } while (0)
