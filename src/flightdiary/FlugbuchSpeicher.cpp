#include "flightdiary/FlugbuchSpeicher.h"

#include "platform/checked.h"
#include "settings/l_regist.h"

#include <cstdint>
#include <limits>

namespace {

int32_t Lesen(const char* Name) { return StoreReadInt(Name, HKEY_CURRENT_USER); }
void Schreiben(const char* Name, int32_t Wert) { StoreWriteInt(Name, HKEY_CURRENT_USER, Wert); }
void Schreiben(const char* Name, bool Wert) { Schreiben(Name, int32_t{Wert ? 1 : 0}); }

// A byte or word of the job from the store. A missing value keeps what the job
// has, and so does one the field cannot hold, which the dialog never writes.
template <typename T>
void Lesen(const char* Name, T& Feld) {
    const int32_t v = Lesen(Name);
    if (v != StoreNotFound && v >= 0 && v <= std::numeric_limits<T>::max()) Feld = static_cast<T>(v);
}

void RandLesen(const char* Name, double& Rand) {
    const int32_t v = Lesen(Name);
    if (v != StoreNotFound) Rand = v / 1000.0;
}

int32_t Tausendstel(double Rand) { return checked_cast<int32_t>(Rand * 1000 + 0.5); }

}  // namespace

void FlugbuchLaden(FlugbuchDataTyp& Job) {
    if (Lesen("Flugbuch_DatumDrucken") == StoreNotFound) return;
    Job.DatumDrucken = Lesen("Flugbuch_DatumDrucken") == 1;
    Job.DatenDrucken = Lesen("Flugbuch_DatenDrucken") == 1;
    Job.TabelleDrucken = Lesen("Flugbuch_TabelleDrucken") == 1;
    Job.Gelaende = StoreReadStr("Flugbuch_Gelaende", HKEY_CURRENT_USER);
    Lesen("Flugbuch_DatumVon_Tag", Job.DatumVon.Tag);
    Lesen("Flugbuch_DatumVon_Monat", Job.DatumVon.Monat);
    Lesen("Flugbuch_Datum_Jahr", Job.DatumVon.Jahr);
    Lesen("Flugbuch_DatumBis_Tag", Job.DatumBis.Tag);
    Lesen("Flugbuch_DatumBis_Monat", Job.DatumBis.Monat);
    Job.DatumBis.Jahr = Job.DatumVon.Jahr;
    Job.Rueckwaerts = Lesen("Flugbuch_Rueckwaerts") == 1;
    RandLesen("Flugbuch_LinkerRand", Job.LinkerRand);
    RandLesen("Flugbuch_ObererRand", Job.ObererRand);
    Job.Doppelseitig = Lesen("Flugbuch_Doppelseitig") == 1;
    Job.DoppelWochenende = Lesen("Flugbuch_DoppelWochenende") == 1;
}

void FlugbuchSpeichern(const FlugbuchDataTyp& Job) {
    const int32_t Links = Tausendstel(Job.LinkerRand), Oben = Tausendstel(Job.ObererRand);
    StoreBeginBatch();
    Schreiben("Flugbuch_DoppelWochenende", Job.DoppelWochenende);
    Schreiben("Flugbuch_Doppelseitig", Job.Doppelseitig);
    Schreiben("Flugbuch_DatumDrucken", Job.DatumDrucken);
    Schreiben("Flugbuch_DatenDrucken", Job.DatenDrucken);
    Schreiben("Flugbuch_TabelleDrucken", Job.TabelleDrucken);
    StoreWriteStr("Flugbuch_Gelaende", HKEY_CURRENT_USER, Job.Gelaende);
    Schreiben("Flugbuch_DatumVon_Tag", int32_t{Job.DatumVon.Tag});
    Schreiben("Flugbuch_DatumVon_Monat", int32_t{Job.DatumVon.Monat});
    Schreiben("Flugbuch_Datum_Jahr", int32_t{Job.DatumVon.Jahr});
    Schreiben("Flugbuch_DatumBis_Tag", int32_t{Job.DatumBis.Tag});
    Schreiben("Flugbuch_DatumBis_Monat", int32_t{Job.DatumBis.Monat});
    Schreiben("Flugbuch_Rueckwaerts", Job.Rueckwaerts);
    Schreiben("Flugbuch_LinkerRand", Links);
    Schreiben("Flugbuch_ObererRand", Oben);
    StoreEndBatch();
}
