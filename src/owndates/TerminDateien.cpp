// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/TerminDateien.h"

#include <algorithm>
#include <iterator>

#include "owndates/Abonnement.h"
#include "owndates/Schulferien.h"
#include "platform/System.h"
#include "platform/checked.h"
#include "settings/Einstell.h"
#include "settings/Quellen.h"
#include "text/l_str.h"

namespace {

std::string Anzeigename(const std::string& Datei) { return "„" + Datei + "“"; }

bool IstIcsName(const std::string& Datei) {
    return Datei.size() >= 4 && StrUpper(Datei.substr(Datei.size() - 4)) == ".ICS";
}

// The bad lines of a list with their reasons, the first ten of them named.
std::string Zeilenfehler(const std::vector<TerminZeilenfehlerTyp>& Fehler) {
    std::string Text = Fehler.size() == 1 ? ", " : ": ";
    const std::size_t Zeigen = std::min<std::size_t>(Fehler.size(), 10);
    for (std::size_t i = 0; i < Zeigen; ++i)
        Text += (i > 0 ? "; Zeile " : "Zeile ") + CnvIntToStr(Fehler[i].Zeile) + ": " + Fehler[i].Grund;
    if (Zeigen < Fehler.size())
        Text += "; dazu " + CnvIntToStr(static_cast<int32_t>(Fehler.size() - Zeigen)) + " weitere Zeilen";
    return Text + "; die übrigen Zeilen gelten.";
}

}  // namespace

TerminDateiErgebnisTyp TerminDateiLesen(const std::string& Datei, const DatumTyp& Von, const DatumTyp& Bis,
                                        int32_t Zeitzone, const std::atomic<bool>* Abbruch) {
    TerminDateiErgebnisTyp Ergebnis;
    if (int32_t Region = 0; IstSchulferienOrt(Datei, Region)) {
        SchulferienErgebnisTyp Ferien = SchulferienLesen(Region, Von, Bis);
        Ergebnis.Termine = std::move(Ferien.Termine);
        Ergebnis.Meldung = std::move(Ferien.Meldung);
        return Ergebnis;
    }
    const std::string Name = "Eigene Termine: " + Anzeigename(Datei);
    // An address is read from its kept copy, an iCalendar file with a limit of its own.
    const bool Adresse = IstAdresse(Datei);
    const int64_t Hoechstens = Adresse ? AbonnementHoechstens : TerminDateiHoechstens;
    SystemDateiTyp Gelesen = SystemDateiLesen(Adresse ? AbonnementKopie(Datei) : Datei, Hoechstens);
    using Stand = SystemDateiTyp::Stand;
    switch (Gelesen.Ergebnis) {
    case Stand::Gelesen: break;
    case Stand::Fehlt: Ergebnis.Meldung = Name + (Adresse ? " ist noch nicht geladen." : " gibt es nicht."); return Ergebnis;
    case Stand::Ordner: Ergebnis.Meldung = Name + " ist ein Ordner, keine Datei."; return Ergebnis;
    case Stand::KeineDatei:
        Ergebnis.Meldung = Name + " ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät) und wird nicht gelesen.";
        return Ergebnis;
    case Stand::Zugross:
        Ergebnis.Meldung = Name + " ist größer als " + CnvIntToStr(static_cast<int32_t>(Hoechstens >> 20)) +
                           " MB und wird nicht gelesen.";
        return Ergebnis;
    case Stand::Unlesbar:
        Ergebnis.Meldung = Name + " kann nicht gelesen werden (" + Gelesen.Grund + ").";
        return Ergebnis;
    }
    const std::string Inhalt = std::move(Gelesen.Inhalt);
    if (Adresse || IstIcsName(Datei)) {
        std::string Fehler;
        Ergebnis.Termine = TermineAusIcs(Inhalt, Von, Bis, Zeitzone, Fehler, Abbruch);
        if (!Fehler.empty()) Ergebnis.Meldung = Name + " " + Fehler + ".";
        return Ergebnis;
    }
    std::vector<TerminZeilenfehlerTyp> Fehler;
    Ergebnis.Termine = TermineAusText(Inhalt, Von, Bis, Fehler);
    if (!Fehler.empty()) Ergebnis.Meldung = Name + Zeilenfehler(Fehler);
    return Ergebnis;
}

TermineGelesenTyp TermineAusDateien(const std::vector<std::string>& Dateien, int32_t Jahr, int32_t Zeitzone,
                                    const std::atomic<bool>* Abbruch, int32_t Jahre) {
    TermineGelesenTyp Gelesen;
    const DatumTyp Von{1, 1, static_cast<uint16_t>(Jahr)},
        Bis{31, 12, checked_cast<uint16_t>(checked_add(Jahr, Jahre - 1))};
    for (std::size_t i = 0; i < Dateien.size(); ++i) {
        const std::string& Datei = Dateien[i];
        if (Datei.empty()) continue;
        TerminDateiErgebnisTyp e = TerminDateiLesen(Datei, Von, Bis, Zeitzone, Abbruch);
        for (TerminSpanneTyp& t : e.Termine) t.Quelle = static_cast<int32_t>(i);
        Gelesen.Termine.insert(Gelesen.Termine.end(), std::make_move_iterator(e.Termine.begin()),
                               std::make_move_iterator(e.Termine.end()));
        Gelesen.Dateien.push_back(Datei);
        Gelesen.Meldungen.push_back(std::move(e.Meldung));
    }
    return Gelesen;
}

TermineGelesenTyp TermineDerEinstellung(const EinstellTyp& Einstellung) {
    const std::vector<std::string> Dateien = TerminDateienDerEinstellung(Einstellung);
    if (Dateien.empty()) return {};
    return TermineAusDateien(Dateien, BlattJahr(Einstellung.Jahr), Einstellung.Zeitzone, nullptr,
                             BlattJahre(Einstellung));
}
