// Writes the program's icon: the full moon of the year sheet, point-sampled at
// the icon's size as the day lines sample it, its background transparent.
//   gen_icon SIZE FILE.png
#include <QImage>
#include <QString>

#include <cstdlib>
#include <iostream>

#include "shell/Jahresblatt.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: gen_icon SIZE FILE.png\n";
        return 2;
    }
    const int32_t Groesse = std::atoi(argv[1]);
    if (Groesse < 1 || Groesse > 1024) {
        std::cerr << "gen_icon: size 1..1024\n";
        return 2;
    }
    const MondSymbole Symbole;
    const Bild Mond = MondBild(Symbole.Vollmond, Groesse);
    QImage Icon(Mond.Breite, Mond.Hoehe, QImage::Format_ARGB32);
    for (int32_t y = 0; y < Mond.Hoehe; ++y) {
        for (int32_t x = 0; x < Mond.Breite; ++x) Icon.setPixel(x, y, Mond.Pixel[static_cast<std::size_t>(y * Mond.Breite + x)]);
    }
    if (!Icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << "gen_icon: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
