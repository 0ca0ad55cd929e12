// SPDX-License-Identifier: GPL-3.0-or-later
// A CalDAV account on a system without a keychain (no session bus).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "owndates/AbonnementAbruf.h"
#include "platform/Schluesselbund.h"
#include "settings/Einstell.h"
#include "settings/Quellen.h"

namespace {
const char* const Passwort = "Seg3lfl!ug-2027";
}  // namespace

// A system without a keychain (no session bus): nothing is stored, and the
// account's calendars are said to stand from their copies.
TEST(KontoOhneSchluesselbund, NothingIsStoredAndTheAccountSaysWhy) {
    QTemporaryDir Temp;
    qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName("unix:path=" + Temp.filePath("kein-bus")));
    EXPECT_NE(SchluesselbundSchreiben("CalDAV anna https://dav.example/", Passwort).find("nicht erreichbar"),
              std::string::npos);
    EinstellTyp E;
    EinstellVorgabe(E);
    E.TermineAnzeigen = true;
    E.Quellen = {DateiQuelle("https://verein.example/kalender.ics", 0)};
    for (const char* Kalender : {"https://dav.example/anna/a/", "https://dav.example/anna/b/"}) {
        TerminQuelleTyp q = DateiQuelle(Kalender, E.Quellen.size());
        q.Art = QuellenArt::Konto;
        E.Quellen.push_back(q);
    }
    E.KontoServer = "https://dav.example/";
    E.KontoBenutzer = "anna";
    std::string Meldung;
    const std::vector<AbrufAuftragTyp> a = AbrufAuftraegeDerEinstellung(E, Meldung);
    ASSERT_EQ(a.size(), 1u) << "the subscription alone";
    EXPECT_EQ(a[0].Adresse, "https://verein.example/kalender.ics");
    EXPECT_NE(Meldung.find("Kalenderkonto „https://dav.example/“: der Schlüsselbund des Systems ist nicht erreichbar"),
              std::string::npos) << Meldung;
    EXPECT_NE(Meldung.find("; seine Kalender stehen, wie sie zuletzt geladen wurden."), std::string::npos) << Meldung;
}
