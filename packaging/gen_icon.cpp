// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon: the full moon of the year sheet, point-sampled at
// the icon's size as the day lines sample it, its background transparent.
//   gen_icon SIZE FILE.png
#include <QImage>
#include <QString>

#include <cstdlib>
#include <iostream>

#include "platform/QtCanvas.h"
#include "yearsheet/Jahresblatt.h"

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
    if (!QtBild(Mond).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << "gen_icon: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
