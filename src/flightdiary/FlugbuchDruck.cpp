// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdiary/FlugbuchDruck.h"

#include "flightdiary/Druck.h"
#include "platform/Druckdokument.h"
#include "text/l_str.h"

#include <algorithm>
#include <cctype>

void FlugbuchDrucken(Druckziel& Ziel, FlugbuchDataTyp& Job, int32_t Von, int32_t Bis) {
    Von = std::max<int32_t>(Von, 1);
    Bis = std::min(Bis, SeitenAnzahl(Job));
    if (Von > Bis) return;
    struct SeiteZurueck {
        FlugbuchDataTyp& Job;
        const int32_t Seite;
        ~SeiteZurueck() { Job.AktSeite = Seite; }
    } Gezeigt{Job, Job.AktSeite};
    Druckdokument Dokument(Ziel);
    Dokument.DruckBeginnen(FlugbuchDruckTitel);
    for (int32_t i = Von; i <= Bis; ++i) {
        if (i != Von) Dokument.NeueSeite();
        SeiteGehe(Job, i);
        BlattZeichnen(Dokument.Leinwand(), Job, Dokument.SeitenHoehe());
    }
    Dokument.DruckBeenden();
}

std::string FlugbuchDateiname(const FlugbuchDataTyp& Job) {
    // Letters and digits of the airfield only, the first one upper case.
    std::string Gelaende;
    for (const char c : Job.Gelaende)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            Gelaende += Gelaende.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                                         : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "Flugtagebuch-" + (Gelaende.empty() ? std::string() : Gelaende + "-") + CnvIntToStr(Job.DatumVon.Jahr) +
           ".pdf";
}
