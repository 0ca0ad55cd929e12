// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar addresses of the settings dialog and the account's dialog in
// real windows on an X server: an http:// address is asked once (yes and no),
// its confirmation kept with its source through the store and asked anew for a
// changed address; a CA file chosen for the source, a file without a
// certificate refused; the minutes between loadings within the settings
// table's range.
#include <gtest/gtest.h>

#include "../settings/SpeicherUmgebung.h"

#include "platform/Anwendung.h"
#include "settings/Einstell.h"
#include "settings/EinstellTabelle.h"
#include "shell/AdresseForm.h"
#include "shell/EinstellForm.h"
#include "shell/KontoForm.h"
#include "shell/QuellenFeld.h"
#include "support/Kuerzel.h"
#include "support/TestCa.h"
#include "support/Testdateien.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

int argc_ = 1;
char Name_[] = "shell_adresse";
char* argv_[] = {Name_, nullptr};

std::string S(const QString& Text) { return Text.toStdString(); }

// The dialogs that come up while a test clicks, answered as a user would: the
// address dialog filled in once and confirmed (cancelled when it comes back
// after a refusal), the CA file's file dialog answered with Datei, the question
// of an http:// address answered by the next of Antworten, every other message
// box read and closed.
struct Dialoge {
    std::string Adresse, CaDatei;
    bool CaWaehlen = false;  // the CA file through "CA-Datei wählen…"
    std::deque<bool> Antworten;
    std::vector<std::string> Fragen, Meldungen;

    void Bei(const std::function<void()>& Aktion) {
        bool Ausgefuellt = false, Bestaetigt = false, Zurueck = false;
        std::vector<const QWidget*> Beantwortet;
        // Clicked from the event loop, not from the watch: a click may open a dialog of its own.
        const auto Klicken = [](QAbstractButton* b) { QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection); };
        QTimer Waechter;
        QObject::connect(&Waechter, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible()) return;
            if (auto* Box = qobject_cast<QMessageBox*>(w)) {
                if (std::find(Beantwortet.begin(), Beantwortet.end(), Box) != Beantwortet.end()) return;
                Beantwortet.push_back(Box);
                if (Box->objectName() == "HttpFrage") {
                    Fragen.push_back(S(Box->text()));
                    const bool Ja = !Antworten.empty() && Antworten.front();
                    if (!Antworten.empty()) Antworten.pop_front();
                    for (QAbstractButton* b : Box->buttons())
                        if (Box->buttonRole(b) == (Ja ? QMessageBox::YesRole : QMessageBox::NoRole)) Klicken(b);
                    Zurueck = !Ja;
                } else {
                    Meldungen.push_back(S(Box->text()));
                    QMetaObject::invokeMethod(Box, &QDialog::accept, Qt::QueuedConnection);
                    Zurueck = true;
                }
            } else if (auto* d = qobject_cast<QFileDialog*>(w)) {
                d->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(CaDatei));
                QMetaObject::invokeMethod(d, &QDialog::accept, Qt::QueuedConnection);
            } else if (auto* Form = qobject_cast<TAdresseForm*>(w)) {
                if (Zurueck) {
                    Klicken(Form->AbbruchBitBtn);
                } else if (!Ausgefuellt) {
                    Ausgefuellt = true;
                    Form->AdresseEdit->setText(QString::fromStdString(Adresse));
                    Form->CaDateiEdit->setText(CaWaehlen ? QString() : QString::fromStdString(CaDatei));
                    Klicken(CaWaehlen ? Form->CaDateiButton : Form->OkBitBtn);
                    Bestaetigt = !CaWaehlen;
                } else if (!Bestaetigt && !Form->CaDateiEdit->text().isEmpty()) {
                    Bestaetigt = true;
                    Klicken(Form->OkBitBtn);
                }
            }
        });
        Waechter.start(20);
        Aktion();
    }
};

class AdresseFenster : public SpeicherUmgebung {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) new Anwendung(argc_, argv_);
        // The file dialog's own widgets, whatever desktop the server has.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void SetUp() override {
        SpeicherUmgebung::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        // No keychain of the user's: a bus that is not there.
        qputenv("DBUS_SESSION_BUS_ADDRESS", QFile::encodeName("unix:path=" + Temp.filePath("kein-bus")));
        ProgrammKennungSetzen();
        EinstellVorgabe(AktuelleEinstellung);
        Form = std::make_unique<TEinstellForm>();
        Oeffnen();
    }

    void TearDown() override {
        Form.reset();
        EinstellVorgabe(AktuelleEinstellung);
        SpeicherUmgebung::TearDown();
    }

    void Oeffnen() {
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }

    // OK, the settings saved and read again as at the next start, the dialog opened on them.
    void SpeichernUndWiederOeffnen() {
        Form->OkBitBtn->click();
        ASSERT_FALSE(Form->isVisible());
        EinstellSpeichern(AktuelleEinstellung);
        EinstellVorgabe(AktuelleEinstellung);
        EinstellLaden(AktuelleEinstellung);
        Oeffnen();
    }

    QString Wert(const char* Schluessel) const {
        return QSettings(KonfigDatei(), QSettings::IniFormat).value(QString("1.0/") + Schluessel, "<fehlt>").toString();
    }

    const std::vector<TerminQuelleTyp>& Liste() const { return Form->QuellenFeld->Quellen(); }

    std::unique_ptr<TEinstellForm> Form;
};

}  // namespace

TEST_F(AdresseFenster, EveryControlOfTheNewDialogsHasAMnemonicOfItsOwn) {
    EXPECT_EQ(KuerzelFehler(*Form), "");
    const TAdresseForm Adresse;
    EXPECT_EQ(KuerzelFehler(Adresse), "");
    TKontoForm Konto(nullptr);
    Konto.Laden(AktuelleEinstellung);
    EXPECT_EQ(KuerzelFehler(Konto), "");
}

TEST_F(AdresseFenster, AnUnencryptedAddressIsAskedOnceAndItsYesKeptWithThatAddressOnly) {
    const std::string Offen = "http://kalender.example/verein.ics";
    Dialoge d;
    d.Adresse = Offen;

    // No: nothing is added, and the dialog comes back to be changed or cancelled.
    d.Antworten = {false};
    d.Bei([&] { Form->QuellenFeld->AdresseButton->click(); });
    ASSERT_EQ(d.Fragen.size(), 1u);
    for (const char* Teil : {"„http://kalender.example/verein.ics“ ist eine unverschlüsselte Adresse (http://)",
                             "jeder mitlesen und verändern", "trotzdem unverschlüsselt laden?"})
        EXPECT_NE(d.Fragen[0].find(Teil), std::string::npos) << d.Fragen[0];
    EXPECT_TRUE(Liste().empty());

    // Yes: the source with the confirmation of its address; its dates are shown.
    d.Antworten = {true};
    d.Bei([&] { Form->QuellenFeld->AdresseButton->click(); });
    ASSERT_EQ(d.Fragen.size(), 2u);
    ASSERT_EQ(Liste().size(), 1u);
    EXPECT_EQ(Liste()[0].Art, QuellenArt::Adresse);
    EXPECT_EQ(Liste()[0].Name, "verein.ics");
    EXPECT_EQ(Liste()[0].HttpBestaetigt, Offen);
    EXPECT_TRUE(Form->TermineAnzeigenCheckBox->isChecked());

    // Kept through the store: the same address is not asked again.
    SpeichernUndWiederOeffnen();
    EXPECT_EQ(S(Wert("Quelle1_HttpBestaetigt")), Offen);
    ASSERT_EQ(Liste().size(), 1u);
    EXPECT_EQ(Liste()[0].HttpBestaetigt, Offen);
    Form->QuellenFeld->QuellenListe->setCurrentRow(0);
    ASSERT_TRUE(Form->QuellenFeld->AdresseAendernButton->isEnabled());
    d.Bei([&] { Form->QuellenFeld->AdresseAendernButton->click(); });
    EXPECT_EQ(d.Fragen.size(), 2u) << "asked once";

    // A changed address is asked anew: no keeps the source as it was.
    d.Adresse = "http://kalender.example/neu.ics";
    d.Antworten = {false};
    d.Bei([&] { Form->QuellenFeld->AdresseAendernButton->click(); });
    ASSERT_EQ(d.Fragen.size(), 3u);
    EXPECT_NE(d.Fragen[2].find("„http://kalender.example/neu.ics“"), std::string::npos) << d.Fragen[2];
    EXPECT_EQ(Liste()[0].Ort, Offen);
    EXPECT_EQ(Liste()[0].HttpBestaetigt, Offen);

    // An encrypted address needs no question and keeps no confirmation.
    d.Adresse = "https://kalender.example/verein.ics";
    d.Bei([&] { Form->QuellenFeld->AdresseAendernButton->click(); });
    EXPECT_EQ(d.Fragen.size(), 3u);
    EXPECT_EQ(Liste()[0].Ort, d.Adresse);
    EXPECT_EQ(Liste()[0].HttpBestaetigt, "");
    SpeichernUndWiederOeffnen();
    EXPECT_EQ(S(Wert("Quelle1_HttpBestaetigt")), "");
    EXPECT_TRUE(d.Meldungen.empty()) << d.Meldungen.front();
}

TEST_F(AdresseFenster, TheSourcesCaFileIsChosenCheckedAndKept) {
    const TestCaTyp Ca = TestCaMachen(Temp.filePath("ca"));
    ASSERT_TRUE(Ca.Fehler.isEmpty()) << Ca.Fehler.toStdString();
    ASSERT_TRUE(TestDateiSchreiben(Temp.filePath("kein.pem"), "kein Zertifikat\n"));
    Dialoge d;
    d.Adresse = "webcal://heim.example/familie.ics";

    // A file without a certificate, and one that is not there, are refused with their names.
    for (const QString& Datei : {Temp.filePath("kein.pem"), Temp.filePath("fehlt.pem")}) {
        d.CaDatei = S(Datei);
        d.Bei([&] { Form->QuellenFeld->AdresseButton->click(); });
        ASSERT_FALSE(d.Meldungen.empty());
        EXPECT_NE(d.Meldungen.back().find("Die CA-Datei „" + d.CaDatei + "“"), std::string::npos) << d.Meldungen.back();
        EXPECT_TRUE(Liste().empty());
    }
    EXPECT_NE(d.Meldungen[0].find("enthält kein Zertifikat"), std::string::npos) << d.Meldungen[0];
    EXPECT_NE(d.Meldungen[1].find("kann nicht gelesen werden"), std::string::npos) << d.Meldungen[1];

    // The authority's certificate, chosen with "CA-Datei wählen…".
    d.CaDatei = S(Ca.Ca);
    d.CaWaehlen = true;
    const std::size_t Vorher = d.Meldungen.size();
    d.Bei([&] { Form->QuellenFeld->AdresseButton->click(); });
    EXPECT_EQ(d.Meldungen.size(), Vorher);
    ASSERT_EQ(Liste().size(), 1u);
    EXPECT_EQ(Liste()[0].CaDatei, d.CaDatei);
    EXPECT_TRUE(d.Fragen.empty()) << "webcal is https";
    SpeichernUndWiederOeffnen();
    EXPECT_EQ(S(Wert("Quelle1_CaDatei")), d.CaDatei);
    ASSERT_EQ(Liste().size(), 1u);
    EXPECT_EQ(Liste()[0].CaDatei, d.CaDatei);
    EXPECT_EQ(Liste()[0].Ort, "webcal://heim.example/familie.ics");
}

TEST_F(AdresseFenster, TheMinutesBetweenLoadingsAreTypedWithinTheTablesRange) {
    QLineEdit* Minuten = Form->AbonnementMinutenEdit;
    EXPECT_EQ(S(Minuten->text()), "60");
    // Alt and ß reach the field from the label.
    QApplication::setActiveWindow(Form.get());
    Form->JahrEdit->setFocus();
    QTest::keyClick(Form->JahrEdit, Qt::Key_ssharp, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Minuten; }, 2000));

    // Unchanged, nothing more is stored than before.
    SpeichernUndWiederOeffnen();
    EXPECT_EQ(Wert("AbonnementMinuten"), "<fehlt>");
    for (const char* Falsch : {"0", "1441", "x"}) {
        Minuten->setText(Falsch);
        Dialoge d;
        d.Bei([&] { Form->OkBitBtn->click(); });
        ASSERT_EQ(d.Meldungen.size(), 1u) << Falsch;
        EXPECT_EQ(d.Meldungen[0], EinstellFeldMeldung(EinstellZeile("AbonnementMinuten")));
        EXPECT_EQ(d.Meldungen[0], "Kalender im Netz laden alle … Minuten: bitte eine ganze Zahl von 1 bis 1440 eingeben.");
        EXPECT_TRUE(Form->isVisible());
        EXPECT_EQ(AktuelleEinstellung.AbonnementMinuten, 60);
    }
    Minuten->setText("15");
    SpeichernUndWiederOeffnen();
    EXPECT_EQ(Wert("AbonnementMinuten"), "15");
    EXPECT_EQ(S(Form->AbonnementMinutenEdit->text()), "15");
}

TEST_F(AdresseFenster, TheAccountsHttpServerIsAskedOnceAndItsCaFileKept) {
    const TestCaTyp Ca = TestCaMachen(Temp.filePath("ca"));
    ASSERT_TRUE(Ca.Fehler.isEmpty()) << Ca.Fehler.toStdString();
    Form->hide();
    const std::string Server = "http://127.0.0.1:1/dav/";
    TKontoForm Konto(nullptr);
    Konto.Laden(AktuelleEinstellung);
    Konto.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Konto));
    Konto.ServerEdit->setText(QString::fromStdString(Server));
    Konto.BenutzerEdit->setText("anna");
    Konto.CaDateiEdit->setText(Ca.Ca);

    // Searching asks first; no: nothing is sent.
    Dialoge d;
    d.Antworten = {false};
    Konto.PasswortEdit->setText("geheim");
    d.Bei([&] { Konto.SuchenButton->click(); });
    ASSERT_EQ(d.Fragen.size(), 1u);
    for (const char* Teil : {"„http://127.0.0.1:1/dav/“ ist eine unverschlüsselte Adresse (http://)",
                             "Benutzername, Passwort und Termine", "auf dem Weg verändern"})
        EXPECT_NE(d.Fragen[0].find(Teil), std::string::npos) << d.Fragen[0];
    EXPECT_FALSE(Konto.Sucht());
    EXPECT_EQ(S(Konto.StandLabel->text()), "");

    // Yes at OK (no password typed, so the keychain is not asked): kept with the server.
    Konto.PasswortEdit->clear();
    d.Antworten = {true};
    d.Bei([&] { Konto.OkBitBtn->click(); });
    ASSERT_EQ(d.Fragen.size(), 2u);
    EXPECT_FALSE(Konto.isVisible());
    EXPECT_EQ(AktuelleEinstellung.KontoHttpBestaetigt, Server);
    EXPECT_EQ(AktuelleEinstellung.KontoCaDatei, S(Ca.Ca));
    EinstellSpeichern(AktuelleEinstellung);
    EXPECT_EQ(S(Wert("KontoHttpBestaetigt")), Server);
    EXPECT_EQ(S(Wert("KontoCaDatei")), S(Ca.Ca));

    // Read again: not asked again for that server, asked for another one.
    EinstellVorgabe(AktuelleEinstellung);
    EinstellLaden(AktuelleEinstellung);
    Konto.Laden(AktuelleEinstellung);
    EXPECT_EQ(S(Konto.CaDateiEdit->text()), S(Ca.Ca));
    Konto.show();
    d.Bei([&] { Konto.OkBitBtn->click(); });
    EXPECT_EQ(d.Fragen.size(), 2u);
    Konto.Laden(AktuelleEinstellung);
    Konto.show();
    Konto.ServerEdit->setText("http://127.0.0.1:2/dav/");
    d.Antworten = {false};
    d.Bei([&] { Konto.OkBitBtn->click(); });
    EXPECT_EQ(d.Fragen.size(), 3u);
    EXPECT_TRUE(Konto.isVisible());
    EXPECT_EQ(AktuelleEinstellung.KontoServer, Server);
    EXPECT_TRUE(d.Meldungen.empty()) << d.Meldungen.front();
}
