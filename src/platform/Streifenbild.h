// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture file written in strips of rows, never whole in memory: a PNG
// (deflated with zlib) or a 24-bit BMP, through a Zwischendatei, so that the
// file replaces its target only when it is complete.
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

class QImage;

// Why a picture of Breite x Hoehe pixels cannot be a file of the kind ("PNG",
// "BMP"): a German sentence, empty when it can.
std::string BildGroesseFehler(int64_t Breite, int64_t Hoehe, const char* Format);

class Streifenbild {
public:
    // Raises std::runtime_error for a size the kind cannot hold, EDateifehler
    // when the file cannot be written at all.
    Streifenbild(const QString& Datei, const char* Format, int32_t Breite, int32_t Hoehe);
    ~Streifenbild();
    Streifenbild(const Streifenbild&) = delete;
    Streifenbild& operator=(const Streifenbild&) = delete;

    // Whether the strips go to the file from the picture's bottom up (a BMP).
    bool VonUnten() const;
    // The next strip in the file's order: its rows (in Format_RGB32, Breite
    // wide) top to bottom, from the picture's top strip on, or for a BMP from
    // its bottom strip on.
    void Streifen(const QImage& Teil);
    // After the last strip: puts the file in place. Raises when rows are
    // missing or a write failed; the target stays as it was then.
    void Fertig();

private:
    struct Zustand;
    std::unique_ptr<Zustand> z;
};
