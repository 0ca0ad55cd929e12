#include "flightdiary/FlugbuchDruck.h"

#include "flightdiary/Druck.h"
#include "platform/Druckdokument.h"

#include <algorithm>

void FlugbuchDrucken(int32_t Von, int32_t Bis) {
    FlugbuchDataTyp& Job = FlugbuchDaten();
    Von = std::max<int32_t>(Von, 1);
    Bis = std::min(Bis, SeitenAnzahl(Job));
    if (Von > Bis) return;
    DruckBeginnen(FlugbuchDruckTitel);
    try {
        for (int32_t i = Von; i <= Bis; ++i) {
            if (i != Von) DruckNeueSeite();
            SeiteGehe(Job, i);
            BlattZeichnen(DruckerLeinwand(), DruckerSeitenHoehe());
        }
    } catch (...) {
        // A sheet that cannot be drawn must not leave a half-printed job behind.
        DruckAbbrechen();
        DruckBeenden();
        throw;
    }
    DruckBeenden();
}
