#pragma once
// The fields of a settings record as one tuple, so that tests compare whole
// records and GoogleTest prints every field of a mismatch.
#include "settings/Einstell.h"

#include <tuple>

inline auto Felder(const EinstellTyp& E) {
    return std::make_tuple(E.Region, E.Ort, E.Laenge, E.Breite, E.Rechenmode, E.Zeitzone, E.MarkFeiertage,
                           E.MarkSamstage, E.MarkSonntage, E.SonnenAufUnterGang, E.DuesenStartEnde,
                           E.Tagesbezeichungen, E.Jahr, E.NeuZeichnen, E.AstroGenau, E.Quellen,
                           E.TermineAnzeigen, E.Kalenderwochen, E.Schwarzweiss, E.Legende, E.AbonnementMinuten, E.Papier,
                           E.Hochformat, E.Aufteilung, E.AbMonat, E.QuellenZusatz);
}
