// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SpeicherZeile.h"

std::string OptionHilfe(const std::string& Kopf, std::string Hilfe) {
    const std::string Einzug(27, ' ');
    for (std::size_t Stelle = 0; (Stelle = Hilfe.find('\n', Stelle)) != std::string::npos; Stelle += Einzug.size() + 1)
        Hilfe.insert(Stelle + 1, Einzug);
    return Kopf.size() <= 23 ? "  " + Kopf + std::string(25 - Kopf.size(), ' ') + Hilfe + "\n"
                             : "  " + Kopf + "\n" + Einzug + Hilfe + "\n";
}

std::string WahlListe(const std::vector<SpeicherWahlTyp>& Wahl) {
    std::string Text;
    for (std::size_t i = 0; i < Wahl.size(); ++i)
        Text += std::string(i == 0 ? "" : i + 1 == Wahl.size() ? " und " : ", ") + Wahl[i].Name;
    return Text;
}
