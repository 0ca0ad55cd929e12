// The flight diary's print job: the one job of the program, its defaults and
// the airfield's coordinates.
#include "flightdiary/Druck.h"

#include "settings/Einstell.h"
#include "text/l_str.h"

namespace {

FlugbuchDataTyp Job_;

}  // namespace

FlugbuchDataTyp& FlugbuchDaten() {
    GelaendeKoordinatenSetzen(Job_);
    return Job_;
}

void GelaendeKoordinatenSetzen(FlugbuchDataTyp& Job) {
    if (StrUpper(Job.Gelaende) == "ROZUVIVI") {
        Job.GelaendeBreite = CnvPositionGradMinSecToGrad(49, 40, 21.42);
        Job.GelaendeLaenge = CnvPositionGradMinSecToGrad(11, 6, 10.84);
    } else {
        Job.GelaendeBreite = CnvPositionGradMinSecToGrad(49, 37, 26.53);
        Job.GelaendeLaenge = CnvPositionGradMinSecToGrad(11, 4, 46.07);
    }
}

void FlugbuchVorgabe(FlugbuchDataTyp& Job) {
    Job.Seiten.clear();
    Job.AktSeite = 1;
    Job.DatumDrucken = true;
    Job.DatenDrucken = true;
    Job.Doppelseitig = false;
    Job.DoppelWochenende = false;
    Job.AufgangVersatz = 0;
    Job.UntergangVersatz = 0;
    Job.TabelleDrucken = true;
    Job.Gelaende = "rozuvivi";
    Job.DatumVon = DatumTyp{1, 1, 2010};
    Job.DatumBis = DatumTyp{31, 3, Job.DatumVon.Jahr};
    Job.Rueckwaerts = false;
    Job.LinkerRand = 0.5;
    Job.ObererRand = 0.5;
    GelaendeKoordinatenSetzen(Job);
}
