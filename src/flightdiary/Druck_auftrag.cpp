// SPDX-License-Identifier: GPL-3.0-or-later
// The flight diary's print job: the one job of the program, its defaults and
// the airfield's coordinates.
#include "flightdiary/Druck.h"
#include "flightdiary/FlugbuchSpeicher.h"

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
    const OrtVorgabeTyp& Gelaende = OrtVorgaben[StrUpper(Job.Gelaende) == "ROZUVIVI" ? OrtRozuvivi : OrtVivuzezadava];
    Job.GelaendeBreite = Gelaende.Breite;
    Job.GelaendeLaenge = Gelaende.Laenge;
}

std::string GelaendeName(const std::string& Gelaende) {
    return StrUpper(Gelaende).find("ROZUVIVI") != std::string::npos ? "ROZUVIVI" : "VIVUZEZADAVA";
}

void FlugbuchVorgabe(FlugbuchDataTyp& Job) {
    Job.Seiten.clear();
    Job.AktSeite = 1;
    Job.AufgangVersatz = 0;
    Job.UntergangVersatz = 0;
    FlugbuchSchluesselVorgabe(Job);
    Job.AstroGenau = false;
    GelaendeKoordinatenSetzen(Job);
}
