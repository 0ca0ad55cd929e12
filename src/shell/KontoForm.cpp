// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/KontoForm.h"

#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>
#include <vector>

#include "owndates/Netz.h"
#include "platform/Anwendung.h"
#include "platform/QtText.h"
#include "platform/Schluesselbund.h"
#include "settings/Einstell.h"
#include "settings/Quellen.h"
#include "shell/AdresseForm.h"

namespace {

constexpr int AdresseRolle = Qt::UserRole;
constexpr int FarbeRolle = Qt::UserRole + 1;  // the server's colour, where it gives one

}  // namespace

TKontoForm::TKontoForm(std::function<void()> Uebernommen_, QWidget* Eltern)
    : QDialog(Eltern), Uebernommen(std::move(Uebernommen_)) {
    setWindowTitle("Kalenderkonto (CalDAV)");
    auto* KontoLabel = new QLabel("Ko&nto:", this);
    KontoComboBox = new QComboBox(this);
    KontoComboBox->setObjectName("KontoComboBox");
    KontoComboBox->setToolTip("Eines der Kalenderkonten, oder \"Neues Konto\" für ein weiteres; ein Konto ohne "
                              "Server wird mit OK entfernt.");
    KontoLabel->setBuddy(KontoComboBox);
    auto* ServerLabel = new QLabel("Se&rver:", this);
    ServerEdit = new QLineEdit(this);
    ServerEdit->setPlaceholderText("https://kalender.example.org/");
    ServerLabel->setBuddy(ServerEdit);
    auto* BenutzerLabel = new QLabel("&Benutzername:", this);
    BenutzerEdit = new QLineEdit(this);
    BenutzerLabel->setBuddy(BenutzerEdit);
    auto* PasswortLabel = new QLabel("&Passwort:", this);
    PasswortEdit = new QLineEdit(this);
    PasswortEdit->setEchoMode(QLineEdit::Password);
    PasswortLabel->setBuddy(PasswortEdit);
    auto* CaDateiLabel = new QLabel("&CA-Datei:", this);
    CaDateiEdit = new QLineEdit(this);
    CaDateiEdit->setPlaceholderText("(keine: die Zertifikate des Systems)");
    CaDateiEdit->setToolTip("Das Zertifikat einer eigenen Zertifizierungsstelle des Servers (etwa eines Servers zu "
                            "Hause), als PEM-Datei; ihm wird für dieses Konto vertraut.");
    CaDateiLabel->setBuddy(CaDateiEdit);
    CaDateiButton = new QPushButton("CA-Datei &wählen…", this);
    SuchenButton = new QPushButton("Kalender &suchen", this);
    auto* KalenderLabel = new QLabel("&Kalender des Kontos:", this);
    KalenderListe = new QListWidget(this);
    KalenderLabel->setBuddy(KalenderListe);
    StandLabel = new QLabel(this);
    StandLabel->setWordWrap(true);
    OkBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "&OK", this);
    OkBitBtn->setDefault(true);
    AbbruchBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "&Abbrechen", this);

    auto* g = new QGridLayout;
    g->addWidget(KontoLabel, 0, 0);
    g->addWidget(KontoComboBox, 0, 1);
    g->addWidget(ServerLabel, 1, 0);
    g->addWidget(ServerEdit, 1, 1);
    g->addWidget(BenutzerLabel, 2, 0);
    g->addWidget(BenutzerEdit, 2, 1);
    g->addWidget(PasswortLabel, 3, 0);
    g->addWidget(PasswortEdit, 3, 1);
    auto* Ca = new QHBoxLayout;
    Ca->addWidget(CaDateiEdit, 1);
    Ca->addWidget(CaDateiButton);
    g->addWidget(CaDateiLabel, 4, 0);
    g->addLayout(Ca, 4, 1);
    g->addWidget(SuchenButton, 5, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    auto* Knoepfe = new QHBoxLayout;
    Knoepfe->addStretch(1);
    Knoepfe->addWidget(OkBitBtn);
    Knoepfe->addWidget(AbbruchBitBtn);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(KalenderLabel);
    v->addWidget(KalenderListe, 1);
    v->addWidget(StandLabel);
    v->addLayout(Knoepfe);
    resize(520, 420);

    connect(KontoComboBox, &QComboBox::activated, this, AbgefangenerSlot(this, &TKontoForm::KontoComboBoxChange));
    connect(CaDateiButton, &QPushButton::clicked, this, AbgefangenerSlot(this, &TKontoForm::CaDateiButtonClick));
    connect(SuchenButton, &QPushButton::clicked, this, &TKontoForm::SuchenButtonClick);
    connect(OkBitBtn, &QPushButton::clicked, this, &TKontoForm::OkBitBtnClick);
    connect(AbbruchBitBtn, &QPushButton::clicked, this, &TKontoForm::AbbruchBitBtnClick);
}

TKontoForm::~TKontoForm() {
    Abbrechen = true;
    if (Faden.joinable()) Faden.join();
}

void TKontoForm::Laden(const EinstellTyp& Einstellung) {
    Konten = KontenDerEinstellung(Einstellung);
    Quellen = Einstellung.Quellen;
    {
        const QSignalBlocker Still(KontoComboBox);
        KontoComboBox->clear();
        for (const KontoEinstellTyp& k : Konten) KontoComboBox->addItem(QText(k.Benutzer + " – " + k.Server));
        KontoComboBox->addItem("Neues Konto");
        KontoComboBox->setCurrentIndex(0);
    }
    KontoZeigen(0);
}

void TKontoForm::KontoComboBoxChange() { KontoZeigen(KontoComboBox->currentIndex()); }

void TKontoForm::KontoZeigen(int i) {
    Konto = i >= 0 && i < static_cast<int>(Konten.size()) ? i : static_cast<int>(Konten.size());
    const KontoEinstellTyp k = Konto < static_cast<int>(Konten.size()) ? Konten[Konto] : KontoEinstellTyp{};
    ServerEdit->setText(QText(k.Server));
    BenutzerEdit->setText(QText(k.Benutzer));
    PasswortEdit->clear();
    CaDateiEdit->setText(QText(k.CaDatei));
    HttpBestaetigt = k.HttpBestaetigt == k.Server ? k.Server : "";
    const bool Gespeichert = !k.Server.empty() && SchluesselbundLesen(KontoPasswortName(k.Server, k.Benutzer)).Da;
    PasswortEdit->setPlaceholderText(Gespeichert ? "(im Schlüsselbund gespeichert)" : "");
    KalenderGewaehlt = " ";
    KalenderListe->clear();
    for (const TerminQuelleTyp& q : Quellen) {
        if (KontoDerQuelle(Konten, q) != Konto) continue;
        KalenderGewaehlt += q.Ort + " ";
        auto* e = new QListWidgetItem(QText(q.Name), KalenderListe);
        e->setData(AdresseRolle, QText(q.Ort));
        e->setData(FarbeRolle, q.Farbe);
        e->setToolTip(QText(q.Ort));
        e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
        e->setCheckState(Qt::Checked);
    }
    StandLabel->clear();
}

KontoTyp TKontoForm::KontoDerFelder() const {
    KontoTyp k;
    k.Server = StdText(ServerEdit->text().trimmed());
    k.Benutzer = StdText(BenutzerEdit->text().trimmed());
    k.Passwort = StdText(PasswortEdit->text());
    if (k.Passwort.empty()) k.Passwort = SchluesselbundLesen(KontoPasswortName(k.Server, k.Benutzer)).Passwort;
    k.CaDatei = StdText(CaDateiEdit->text().trimmed());
    k.HttpBestaetigt = IstHttpAdresse(k.Server) && HttpErlaubt(k.Server, HttpBestaetigt);
    return k;
}

bool TKontoForm::FelderPruefen() {
    const std::string Server = StdText(ServerEdit->text().trimmed());
    if (!CaDateiPruefen(this, CaDateiEdit)) return false;
    if (!IstHttpAdresse(Server) || HttpErlaubt(Server, HttpBestaetigt)) return true;
    if (!HttpBestaetigen(this, Server, true)) {
        ServerEdit->setFocus();
        return false;
    }
    HttpBestaetigt = Server;
    return true;
}

void TKontoForm::CaDateiButtonClick() { CaDateiWaehlen(this, CaDateiEdit); }

void TKontoForm::SuchenButtonClick() {
    if (Laeuft || !FelderPruefen()) return;
    if (Faden.joinable()) Faden.join();  // its result has come already
    Laeuft = true;
    SuchenButton->setEnabled(false);
    KontoComboBox->setEnabled(false);
    StandLabel->setText("Die Kalender werden gesucht…");
    NetzVorbereiten();
    Faden = std::thread([this, k = KontoDerFelder()] {
        KontoSucheTyp s = KontoKalenderSuchen(k, &Abbrechen);
        QMetaObject::invokeMethod(
            this, [this, s = std::move(s)] { Gefunden(s); }, Qt::QueuedConnection);
    });
}

void TKontoForm::Gefunden(const KontoSucheTyp& Suche) {
    Laeuft = false;
    SuchenButton->setEnabled(true);
    KontoComboBox->setEnabled(true);
    if (!Suche.Meldung.empty()) {
        StandLabel->setText(QText(Suche.Meldung));
        return;
    }
    KalenderListe->clear();
    for (const KontoKalenderTyp& k : Suche.Kalender) {
        auto* e = new QListWidgetItem(QText(k.Name), KalenderListe);
        e->setData(AdresseRolle, QText(k.Adresse));
        e->setToolTip(QText(k.Adresse));
        e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
        e->setCheckState(KalenderGewaehlt.find(" " + k.Adresse + " ") != std::string::npos ? Qt::Checked
                                                                                           : Qt::Unchecked);
        if (k.MitFarbe) {
            e->setData(FarbeRolle, k.Farbe);
            QPixmap Farbfeld(14, 14);
            Farbfeld.fill(QColor::fromRgb(k.Farbe));
            e->setIcon(Farbfeld);
        }
    }
    StandLabel->setText(QString("%1 Kalender gefunden.").arg(Suche.Kalender.size()));
}

void TKontoForm::OkBitBtnClick() {
    if (!ServerEdit->text().trimmed().isEmpty() && !FelderPruefen()) return;
    const std::string Server = StdText(ServerEdit->text().trimmed());
    const std::string Benutzer = StdText(BenutzerEdit->text().trimmed());
    // The accounts as they are now (the settings dialog may have changed the sources meanwhile).
    std::vector<KontoEinstellTyp> Alle = KontenDerEinstellung(AktuelleEinstellung);
    const bool Neu = Konto >= static_cast<int>(Alle.size());
    const std::string Fehler =
        Server.empty()                   ? (Neu ? std::string()
                                                : SchluesselbundLoeschen(KontoPasswortName(Alle[Konto].Server, Alle[Konto].Benutzer)))
        : PasswortEdit->text().isEmpty() ? std::string()
                                         : SchluesselbundSchreiben(KontoPasswortName(Server, Benutzer),
                                                                   StdText(PasswortEdit->text()));
    if (!Fehler.empty()) {
        QMessageBox::warning(this, "Jahrbogen", QText("Das Passwort konnte nicht gespeichert werden: " + Fehler + "."));
        return;
    }
    const KontoEinstellTyp Eingegeben{Server, Benutzer, StdText(CaDateiEdit->text().trimmed()),
                                      IstHttpAdresse(Server) && Server == HttpBestaetigt ? Server : ""};
    // The account's calendars are sources like any other; one kept keeps what
    // the user made of it (name, colour, periods) in the settings dialog. The
    // other accounts' calendars and the other sources stay as they are.
    std::vector<TerminQuelleTyp> Behalten, Alte;
    for (const TerminQuelleTyp& q : AktuelleEinstellung.Quellen)
        (!Neu && KontoDerQuelle(Alle, q) == Konto ? Alte : Behalten).push_back(q);
    if (Server.empty()) {
        if (!Neu) Alle.erase(Alle.begin() + Konto);
    } else if (Neu) {
        Alle.push_back(Eingegeben);
    } else {
        Alle[Konto] = Eingegeben;
    }
    const int Stelle = Neu ? static_cast<int>(Alle.size()) - 1 : Konto;
    // The first account's calendars name none, as earlier versions kept them.
    const std::string Kennung = Stelle == 0 ? "" : KontoKennung(Eingegeben);
    bool Gewaehlt = false;
    for (int i = 0; !Server.empty() && i < KalenderListe->count(); ++i) {
        const QListWidgetItem* e = KalenderListe->item(i);
        if (e->checkState() != Qt::Checked) continue;
        TerminQuelleTyp q;
        q.Art = QuellenArt::Konto;
        q.Name = StdText(e->text());
        q.Ort = StdText(e->data(AdresseRolle).toString());
        q.Farbe = e->data(FarbeRolle).isValid() ? e->data(FarbeRolle).toUInt() : QuellenVorgabeFarbe(Behalten.size());
        for (const TerminQuelleTyp& a : Alte)
            if (a.Ort == q.Ort) q = a;
        q.Konto = Kennung;
        Behalten.push_back(q);
        Gewaehlt = true;
    }
    KontenSetzen(AktuelleEinstellung, Alle);
    AktuelleEinstellung.Quellen = std::move(Behalten);
    // Choosing a calendar shows the own dates, as choosing a file does.
    if (Gewaehlt) AktuelleEinstellung.TermineAnzeigen = true;
    AktuelleEinstellung.NeuZeichnen = true;
    PasswortEdit->clear();
    hide();
    if (Uebernommen) Uebernommen();
}

void TKontoForm::AbbruchBitBtnClick() { hide(); }
