// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file size limit for this process (POSIX only): the system refuses the
// bytes beyond it as a full disk does, without needing one.
#include <sys/resource.h>

#include <csignal>

class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t Bytes) : Signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &Vorher);
        rlimit Neu = Vorher;
        Neu.rlim_cur = Bytes;
        Gesetzt = setrlimit(RLIMIT_FSIZE, &Neu) == 0;
    }
    ~Dateigrenze() {
        setrlimit(RLIMIT_FSIZE, &Vorher);
        std::signal(SIGXFSZ, Signal);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

    bool Gesetzt = false;

private:
    rlimit Vorher{};
    void (*Signal)(int);
};
