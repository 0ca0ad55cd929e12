// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Streifenbild.h"

#include "platform/Zwischendatei.h"

#include <QByteArray>
#include <QImage>

#include <zlib.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

// What a PNG's and a BMP's header can say: a side of 2^31 - 1 pixels, and a
// BMP of at most 2^31 - 1 bytes (its size field is read as signed by many).
constexpr int64_t SeiteHoechstens = 0x7FFFFFFF;
constexpr int64_t BmpHoechstens = 0x7FFFFFFF;

int64_t BmpZeile(int64_t Breite) { return (Breite * 3 + 3) / 4 * 4; }

void Wort(QByteArray& b, uint32_t w) {  // big-endian, as PNG has it
    const char t[4] = {char(w >> 24), char(w >> 16), char(w >> 8), char(w)};
    b.append(t, 4);
}
void Klein(QByteArray& b, uint32_t w, int Bytes) {  // little-endian, as BMP has it
    for (int i = 0; i < Bytes; ++i) b.append(char(w >> (8 * i)));
}

std::string Mb(int64_t Bytes) { return std::to_string((Bytes + (1 << 20) - 1) >> 20) + " MB"; }

}  // namespace

std::string BildGroesseFehler(int64_t Breite, int64_t Hoehe, const char* Format) {
    const std::string Art = Format;
    const std::string Groesse = std::to_string(Breite) + " x " + std::to_string(Hoehe) + " Pixel";
    if (Breite < 1 || Hoehe < 1) return "ein Bild von " + Groesse + " hat keine Fläche";
    if (Breite > SeiteHoechstens || Hoehe > SeiteHoechstens)
        return "ein " + Art + " von " + Groesse + " ist größer, als eine " + Art + "-Datei fassen kann";
    if (Art == "BMP" && 54 + BmpZeile(Breite) * Hoehe > BmpHoechstens)
        return "ein BMP von " + Groesse + " wäre " + Mb(54 + BmpZeile(Breite) * Hoehe) +
               " groß, eine BMP-Datei fasst höchstens 2048 MB; bitte PNG oder eine kleinere Auflösung (--dpi) wählen";
    return "";
}

struct Streifenbild::Zustand {
    Zwischendatei Datei;
    bool Png;
    int32_t Breite, Hoehe;
    int32_t Geschrieben = 0;  // rows
    // PNG: the deflate stream, the chunk being filled, the row before (unfiltered).
    z_stream Strom{};
    bool StromOffen = false;
    QByteArray Ausgabe;
    std::vector<uint8_t> Vorher, Zeile, Sub, Oben;

    Zustand(const QString& Name, bool IstPng, int32_t b, int32_t h) : Datei(Name), Png(IstPng), Breite(b), Hoehe(h) {}
    ~Zustand() {
        if (StromOffen) deflateEnd(&Strom);
    }

    void Chunk(const char* Typ, const QByteArray& Daten) {
        QByteArray c;
        Wort(c, static_cast<uint32_t>(Daten.size()));
        c.append(Typ, 4);
        c.append(Daten);
        uLong Pruef = crc32(0L, reinterpret_cast<const Bytef*>(c.constData() + 4), static_cast<uInt>(c.size() - 4));
        Wort(c, static_cast<uint32_t>(Pruef));
        Datei.Schreiben(c);
    }

    // Deflates the bytes (or finishes the stream), writing each full chunk.
    void Packen(const uint8_t* Daten, size_t n, int Schluss) {
        Strom.next_in = const_cast<Bytef*>(Daten);
        Strom.avail_in = static_cast<uInt>(n);
        constexpr int Stueck = 1 << 18;
        do {
            const qsizetype Alt = Ausgabe.size();
            Ausgabe.resize(Alt + Stueck);
            Strom.next_out = reinterpret_cast<Bytef*>(Ausgabe.data() + Alt);
            Strom.avail_out = Stueck;
            const int r = deflate(&Strom, Schluss);
            if (r == Z_STREAM_ERROR) throw std::runtime_error("das PNG ließ sich nicht packen");
            Ausgabe.resize(Alt + Stueck - static_cast<qsizetype>(Strom.avail_out));
            if (Ausgabe.size() >= Stueck) {
                Chunk("IDAT", Ausgabe);
                Ausgabe.clear();
            }
        } while (Strom.avail_out == 0);
    }
};

Streifenbild::Streifenbild(const QString& Datei, const char* Format, int32_t Breite, int32_t Hoehe) {
    const std::string Fehler = BildGroesseFehler(Breite, Hoehe, Format);
    if (!Fehler.empty()) throw std::runtime_error(Fehler);
    z = std::make_unique<Zustand>(Datei, std::string(Format) == "PNG", Breite, Hoehe);
    QByteArray Kopf;
    if (z->Png) {
        Kopf.append("\x89PNG\r\n\x1a\n", 8);
        z->Datei.Schreiben(Kopf);
        QByteArray Ihdr;
        Wort(Ihdr, static_cast<uint32_t>(Breite));
        Wort(Ihdr, static_cast<uint32_t>(Hoehe));
        Ihdr.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, adaptive filters, not interlaced
        z->Chunk("IHDR", Ihdr);
        if (deflateInit(&z->Strom, 6) != Z_OK) throw std::runtime_error("das PNG ließ sich nicht packen");
        z->StromOffen = true;
        const size_t n = static_cast<size_t>(Breite) * 3;
        z->Vorher.assign(n, 0);
        z->Zeile.resize(n + 1);
        z->Sub.resize(n + 1);
        z->Oben.resize(n + 1);
        return;
    }
    // A bitmap as Qt writes one: 24 bits, rows from the bottom, each padded to 4 bytes.
    const QImage Muster(1, 1, QImage::Format_RGB32);
    const int64_t Bild = BmpZeile(Breite) * Hoehe;
    Kopf.append("BM", 2);
    Klein(Kopf, static_cast<uint32_t>(54 + Bild), 4);
    Klein(Kopf, 0, 4);
    Klein(Kopf, 54, 4);
    Klein(Kopf, 40, 4);
    Klein(Kopf, static_cast<uint32_t>(Breite), 4);
    Klein(Kopf, static_cast<uint32_t>(Hoehe), 4);
    Klein(Kopf, 1, 2);
    Klein(Kopf, 24, 2);
    Klein(Kopf, 0, 4);
    Klein(Kopf, static_cast<uint32_t>(Bild), 4);
    Klein(Kopf, static_cast<uint32_t>(Muster.dotsPerMeterX()), 4);
    Klein(Kopf, static_cast<uint32_t>(Muster.dotsPerMeterY()), 4);
    Klein(Kopf, 0, 4);
    Klein(Kopf, 0, 4);
    z->Datei.Schreiben(Kopf);
}

Streifenbild::~Streifenbild() = default;

bool Streifenbild::VonUnten() const { return !z->Png; }

void Streifenbild::Streifen(const QImage& Teil) {
    if (Teil.width() != z->Breite || Teil.format() != QImage::Format_RGB32 ||
        z->Geschrieben + Teil.height() > z->Hoehe)
        throw std::logic_error("a strip that does not fit the picture");
    const size_t n = static_cast<size_t>(z->Breite) * 3;
    if (!z->Png) {
        QByteArray Zeilen;
        const int64_t Zeile = BmpZeile(z->Breite);
        Zeilen.reserve(static_cast<qsizetype>(Zeile * Teil.height()));
        for (int y = Teil.height() - 1; y >= 0; --y) {
            const auto* p = reinterpret_cast<const QRgb*>(Teil.constScanLine(y));
            for (int32_t x = 0; x < z->Breite; ++x) {
                const char bgr[3] = {char(qBlue(p[x])), char(qGreen(p[x])), char(qRed(p[x]))};
                Zeilen.append(bgr, 3);
            }
            Zeilen.append(static_cast<qsizetype>(Zeile - static_cast<int64_t>(n)), '\0');
        }
        z->Datei.Schreiben(Zeilen);
        z->Geschrieben += Teil.height();
        return;
    }
    for (int y = 0; y < Teil.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(Teil.constScanLine(y));
        uint8_t* r = z->Zeile.data() + 1;
        for (int32_t x = 0; x < z->Breite; ++x) {
            r[3 * x] = static_cast<uint8_t>(qRed(p[x]));
            r[3 * x + 1] = static_cast<uint8_t>(qGreen(p[x]));
            r[3 * x + 2] = static_cast<uint8_t>(qBlue(p[x]));
        }
        // The filter that leaves the smallest bytes (as libpng chooses): none,
        // the left neighbour's difference or the row above's.
        z->Sub[0] = 1;
        z->Oben[0] = 2;
        uint64_t Keine = 0, Links = 0, Darueber = 0;
        const auto Mass = [](uint8_t b) { return static_cast<uint64_t>(b < 128 ? b : 256 - b); };
        for (size_t i = 0; i < n; ++i) {
            const uint8_t s = static_cast<uint8_t>(r[i] - (i >= 3 ? r[i - 3] : 0));
            const uint8_t o = static_cast<uint8_t>(r[i] - z->Vorher[i]);
            z->Sub[i + 1] = s;
            z->Oben[i + 1] = o;
            Keine += Mass(r[i]);
            Links += Mass(s);
            Darueber += Mass(o);
        }
        z->Zeile[0] = 0;
        const std::vector<uint8_t>& Gefiltert =
            Keine <= Links && Keine <= Darueber ? z->Zeile : (Links <= Darueber ? z->Sub : z->Oben);
        z->Packen(Gefiltert.data(), n + 1, Z_NO_FLUSH);
        std::copy(r, r + n, z->Vorher.begin());
    }
    z->Geschrieben += Teil.height();
}

void Streifenbild::Fertig() {
    if (z->Geschrieben != z->Hoehe) throw std::logic_error("a picture ended before its last row");
    if (z->Png) {
        z->Packen(nullptr, 0, Z_FINISH);
        if (!z->Ausgabe.isEmpty()) z->Chunk("IDAT", z->Ausgabe);
        z->Ausgabe.clear();
        z->Chunk("IEND", QByteArray());
    }
    z->Datei.Uebernehmen();
}
