// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A process id that no process of this machine can have: one above the
// kernel's highest.
#include <cstdint>
#include <fstream>

inline int64_t KeinProzess() {
    int64_t Hoechste = 4194304;  // the kernel's limit, where pid_max cannot be read
    std::ifstream("/proc/sys/kernel/pid_max") >> Hoechste;
    return Hoechste + 1;
}
