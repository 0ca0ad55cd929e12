// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/System.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <limits>

#include "support/KeinProzess.h"

TEST(SystemProzessStand, RunningEndedAndImpossibleIds) {
    struct Case { const char* Fall; int64_t Pid; ProzessStand Stand; };
    const Case cases[] = {
        {"dieser Prozess", getpid(), ProzessStand::Laeuft},
        {"sein Elternprozess", getppid(), ProzessStand::Laeuft},
        {"init, auch unter einem anderen Benutzer", 1, ProzessStand::Laeuft},
        {"über pid_max", KeinProzess(), ProzessStand::Beendet},
        // kill() would take these for process groups or every process.
        {"0", 0, ProzessStand::Unbekannt},
        {"-1", -1, ProzessStand::Unbekannt},
        {"jenseits von pid_t", std::numeric_limits<int64_t>::max(), ProzessStand::Unbekannt},
    };
    for (const auto& c : cases) EXPECT_EQ(SystemProzessStand(c.Pid), c.Stand) << c.Fall;
}
