// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields of a settings record as the settings table names them (each
// stored key with its stored value), and those the table does not store, so
// that tests compare whole records and GoogleTest names every field of a
// mismatch.
#include "settings/Einstell.h"
#include "settings/EinstellTabelle.h"

#include <string>
#include <utility>
#include <vector>

inline std::string QuellenText(const std::vector<TerminQuelleTyp>& Quellen) {
    std::string Text;
    for (const TerminQuelleTyp& q : Quellen)
        Text += std::to_string(static_cast<int32_t>(q.Art)) + "|" + q.Name + "|" + q.Ort + "|" + std::to_string(q.Farbe) +
                "|" + (q.An ? "an" : "aus") + "|" + (q.Zeitraeume ? "Zeitraeume" : "Termine") + "|" + q.CaDatei + "|" + q.HttpBestaetigt + "|" + q.Konto + "; ";
    return Text;
}

inline std::vector<std::pair<std::string, std::string>> Felder(const EinstellTyp& E) {
    std::vector<std::pair<std::string, std::string>> f;
    for (const EinstellZeileTyp& z : EinstellTabelle())
        if (z.Art == EinstellZeileTyp::Zahl || z.Art == EinstellZeileTyp::Schalter)
            f.emplace_back(z.Schluessel, std::to_string(EinstellZahl(z, E)));
        else if (z.Art == EinstellZeileTyp::Text)
            f.emplace_back(z.Schluessel, E.*z.TextFeld);
    f.emplace_back("Quellen", QuellenText(E.Quellen));
    std::string Konten;
    for (const KontoEinstellTyp& k : E.WeitereKonten)
        Konten += k.Server + "|" + k.Benutzer + "|" + k.CaDatei + "|" + k.HttpBestaetigt + "; ";
    f.emplace_back("WeitereKonten", Konten);
    f.emplace_back("NeuZeichnen", E.NeuZeichnen ? "1" : "0");
    f.emplace_back("QuellenZusatz", QuellenText(E.QuellenZusatz));
    return f;
}
