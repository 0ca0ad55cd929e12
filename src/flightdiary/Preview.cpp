// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdiary/Preview.h"

#include "flightdiary/Druck.h"
#include "flightdiary/FlugbuchDruck.h"
#include "platform/Anwendung.h"
#include "platform/Druckdialog.h"
#include "platform/Drucker.h"
#include "platform/PdfDatei.h"
#include "platform/QtCanvas.h"
#include "platform/QtText.h"
#include "settings/Einstell.h"
#include "text/l_str.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

TPreviewForm* PreviewForm = nullptr;

namespace {

// The design size of the image; the surface never gets smaller.
constexpr int32_t MindestBreite = 3000;
constexpr int32_t MindestHoehe = 1500;

QString SeitenText(int32_t Nummer, int32_t Anzahl) {
    return QText("Seite " + CnvIntToStr(Nummer) + " von " + CnvIntToStr(Anzahl));
}

}  // namespace

TVorschauBild::TVorschauBild(QWidget* Parent) : QWidget(Parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& TVorschauBild::Oberflaeche(int32_t Breite, int32_t Hoehe) {
    // The surface has the screen's pixels: on a dense screen the sheet is drawn
    // with as many more of them, at the same size in the window.
    const qreal Dichte = devicePixelRatioF();
    const QSize Bisher = Bild.isNull() ? QSize(0, 0) : Bild.deviceIndependentSize().toSize();
    const int32_t b = std::max({Breite, MindestBreite, Bisher.width()});
    const int32_t h = std::max({Hoehe, MindestHoehe, Bisher.height()});
    if (Bild.isNull() || QSize(b, h) != Bisher || Bild.devicePixelRatio() != Dichte) {
        QImage Neu(static_cast<int>(std::ceil(b * Dichte)), static_cast<int>(std::ceil(h * Dichte)), QImage::Format_RGB32);
        Neu.setDevicePixelRatio(Dichte);
        Neu.fill(Qt::white);
        if (!Bild.isNull()) {
            QPainter p(&Neu);
            p.drawImage(0, 0, Bild);
        }
        Bild = std::move(Neu);
    }
    return Bild;
}

void TVorschauBild::paintEvent(QPaintEvent* Event) {
    QPainter p(this);
    if (Bild.isNull()) {
        p.fillRect(Event->rect(), Qt::white);
        return;
    }
    const QRectF Ziel = Event->rect();
    const qreal Dichte = Bild.devicePixelRatio();
    p.drawImage(Ziel, Bild, QRectF(Ziel.topLeft() * Dichte, Ziel.size() * Dichte));
}

TPreviewForm::TPreviewForm(FlugbuchDataTyp& Job, QWidget* Parent) : QWidget(Parent, Qt::Window), Auftrag(Job) {
    setWindowTitle(QStringLiteral("Ausdruck von Modellspeicherdaten"));
    auto* Haupt = new QVBoxLayout(this);
    Haupt->setContentsMargins(0, 0, 0, 0);
    Haupt->setSpacing(0);

    PreviewPanel = new QFrame(this);
    PreviewPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PreviewPanel->setLineWidth(2);
    PreviewPanel->setMinimumSize(40, 40);
    PreviewImage = new TVorschauBild(PreviewPanel);
    PreviewPanel->installEventFilter(this);
    Haupt->addWidget(PreviewPanel, 1);

    ButtonPanel = new QFrame(this);
    ButtonPanel->setFixedHeight(66);
    // Each with its mnemonic; the closing one is not called "Ende" after the key
    // that goes to the last sheet.
    ZurueckButton = new QPushButton(QStringLiteral("< &Zurück"), ButtonPanel);
    WeiterButton = new QPushButton(QStringLiteral("&Weiter >"), ButtonPanel);
    OkButton = new QPushButton(QStringLiteral("&Schließen"), ButtonPanel);
    DruckButton = new QPushButton(QStringLiteral("&Drucken"), ButtonPanel);
    ZurueckButton->setGeometry(8, 6, 73, 25);
    WeiterButton->setGeometry(89, 6, 73, 25);
    OkButton->setGeometry(8, 35, 73, 25);
    DruckButton->setGeometry(89, 35, 73, 25);
    PdfButton = new QPushButton(QStringLiteral("Als &PDF speichern…"), ButtonPanel);
    PdfButton->setGeometry(170, 35, std::max(130, PdfButton->sizeHint().width()), 25);
    Haupt->addWidget(ButtonPanel);

    PreviewStatusBar = new QStatusBar(this);
    PreviewStatusBar->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        PreviewStatusPanels[i] = new QLabel(PreviewStatusBar);
        PreviewStatusPanels[i]->setFixedWidth(i == 0 ? 200 : 50);
        PreviewStatusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        PreviewStatusBar->addWidget(PreviewStatusPanels[i]);
    }
    Haupt->addWidget(PreviewStatusBar);

    AbgefangenVerbinden(ZurueckButton, &QPushButton::clicked, this, &TPreviewForm::ZurueckButtonClick);
    AbgefangenVerbinden(WeiterButton, &QPushButton::clicked, this, &TPreviewForm::WeiterButtonClick);
    AbgefangenVerbinden(OkButton, &QPushButton::clicked, this, &TPreviewForm::OkButtonClick);
    AbgefangenVerbinden(DruckButton, &QPushButton::clicked, this, &TPreviewForm::DruckButtonClick);
    AbgefangenVerbinden(PdfButton, &QPushButton::clicked, this, &TPreviewForm::PdfButtonClick);

    // The keys of a viewer, for the whole window whichever button has the focus.
    const struct {
        QList<QKeySequence> Tasten;
        void (TPreviewForm::*Befehl)();
    } Tasten[] = {
        {{Qt::Key_Escape}, &TPreviewForm::OkButtonClick},
        {{Qt::Key_PageUp, Qt::Key_Left}, &TPreviewForm::ZurueckButtonClick},
        {{Qt::Key_PageDown, Qt::Key_Right}, &TPreviewForm::WeiterButtonClick},
        {{Qt::Key_Home}, &TPreviewForm::ErsteSeiteClick},
        {{Qt::Key_End}, &TPreviewForm::LetzteSeiteClick},
        {QKeySequence::keyBindings(QKeySequence::Print), &TPreviewForm::DruckButtonClick},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, &TPreviewForm::PdfButtonClick},
    };
    for (const auto& t : Tasten) {
        auto* Befehl = new QAction(this);
        Befehl->setShortcuts(t.Tasten);
        addAction(Befehl);
        AbgefangenVerbinden(Befehl, &QAction::triggered, this, t.Befehl);
    }

    VorschauHakenSetzen({[this] { BildAnordnen(); }, [this](int32_t n) { SeiteAnzeigen(n); }});
}

TPreviewForm::~TPreviewForm() {
    VorschauHakenSetzen({});
    if (PreviewForm == this) PreviewForm = nullptr;
}

int32_t TPreviewForm::VorschauBildHoehe() const { return PreviewPanel->height() - 8; }

int32_t TPreviewForm::VorschauBildBreite() const { return SeitenBreite(VorschauBildHoehe()); }

void TPreviewForm::BildAnordnen() {
    const int32_t b = VorschauBildBreite(), h = VorschauBildHoehe();
    PreviewImage->setGeometry((PreviewPanel->width() - b) / 2, 4, std::max(b, 0), std::max(h, 0));
}

void TPreviewForm::SeiteAnzeigen(int32_t Nummer) {
    PreviewStatusPanels[0]->setText(SeitenText(Nummer, SeitenAnzahl(Auftrag)));
}

void TPreviewForm::BildZeichnen() {
    const int32_t h = VorschauBildHoehe();
    {
        QtCanvas Leinwand(PreviewImage->Oberflaeche(VorschauBildBreite(), h));
        BlattZeichnen(Leinwand, Auftrag, h);
    }
    PreviewImage->update();
}

void TPreviewForm::VorschauErneuern() {
    Auftrag.AstroGenau = AktuelleEinstellung.AstroGenau != 0;
    SeitenErstellen(Auftrag);
    // A range without a single day has no current sheet.
    if (SeitenAnzahl(Auftrag) == 0) Auftrag.AktSeite = 0;
    BildZeichnen();
}

void TPreviewForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (!Event->spontaneous()) Abgefangen([this] { FormShow(); });
}

bool TPreviewForm::eventFilter(QObject* Objekt, QEvent* Event) {
    // The sheet follows its panel, not the window: the rows below the panel
    // take their heights from the machine's fonts and may settle after the
    // first drawing, changing the panel's height in a window of the same size.
    if (Objekt == PreviewPanel && Event->type() == QEvent::Resize) Abgefangen([this] { FormResize(); });
    return QWidget::eventFilter(Objekt, Event);
}

void TPreviewForm::setVisible(bool Sichtbar) {
    // Before the first showing the window system does not know the frame yet:
    // a position given once the window is on its way puts the inside at (2, 2)
    // and the title bar off the screen. Placed beforehand, the frame stands there.
    if (Sichtbar && !isVisible()) Platzieren();
    QWidget::setVisible(Sichtbar);
}

void TPreviewForm::Platzieren() {
    QScreen* Schirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!Schirm) return;
    const QRect s = Schirm->geometry();
    move(2, 2);
    resize(s.width() - 4, s.height() - 40);
}

void TPreviewForm::FormShow() {
    VorschauAktiv = false;
    Platzieren();
    // Lay out the children at the new size now, so the first sheet is drawn
    // at the size it is shown.
    layout()->activate();
    VorschauErneuern();
    // After the list is built: the count is the new list's.
    SeiteAnzeigen(Auftrag.AktSeite);
    VorschauAktiv = true;
}

void TPreviewForm::FormResize() {
    if (VorschauAktiv) BildZeichnen();
}

void TPreviewForm::WeiterButtonClick() {
    if (SeiteVor(Auftrag)) BildZeichnen();
    SeiteAnzeigen(Auftrag.AktSeite);
}

void TPreviewForm::ZurueckButtonClick() {
    if (SeiteZurueck(Auftrag)) BildZeichnen();
    SeiteAnzeigen(Auftrag.AktSeite);
}

void TPreviewForm::ErsteSeiteClick() { SeiteGehen(1); }

void TPreviewForm::LetzteSeiteClick() { SeiteGehen(SeitenAnzahl(Auftrag)); }

void TPreviewForm::SeiteGehen(int32_t Nummer) {
    if (Nummer != Auftrag.AktSeite && SeiteGehe(Auftrag, Nummer)) BildZeichnen();
    SeiteAnzeigen(Auftrag.AktSeite);
}

void TPreviewForm::OkButtonClick() {
    VorschauAktiv = false;
    hide();
}

int32_t TPreviewForm::DruckbareSeiten() {
    const int32_t n = SeitenAnzahl(Auftrag);
    if (n == 0)
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Der Zeitbereich enthält keinen Tag: es gibt nichts zu drucken."));
    return n;
}

void TPreviewForm::PdfButtonClick() {
    const int32_t n = DruckbareSeiten();
    if (n == 0) return;
    const QString Datei = PdfDateiFragen(this, QText(FlugbuchDateiname(Auftrag)));
    if (Datei.isEmpty()) return;
    PdfZiel Ziel(Datei, QPageLayout::Portrait);
    SeitenDrucken(Ziel, 1, n);
}

void TPreviewForm::DruckButtonClick() {
    const int32_t n = DruckbareSeiten();
    if (n == 0) return;
    if (OhneDrucker(this, [this] { PdfButtonClick(); })) return;
    QPrinter& p = Drucker();
    p.setDocName(QString::fromUtf8(FlugbuchDruckTitel));
    p.setPageOrientation(QPageLayout::Portrait);
    if (!DruckDialog) {
        DruckDialog = new QPrintDialog(&p, this);
        DruckDialog->setOption(QAbstractPrintDialog::PrintToFile, true);
        DruckdialogEinrichten(*DruckDialog);
    }
    DruckdateiVorschlagen(*DruckDialog, QText(FlugbuchDateiname(Auftrag)));
    // The dialog and the printer are shared with the year sheet, which prints one
    // page: it gets both back as they were, without a page range.
    const QAbstractPrintDialog::PrintDialogOptions Optionen = DruckDialog->options();
    const int Kleinste = DruckDialog->minPage(), Groesste = DruckDialog->maxPage();
    DruckDialog->setMinMax(1, n);
    DruckDialog->setFromTo(1, n);
    DruckDialog->setPrintRange(QAbstractPrintDialog::PageRange);
    const bool Angenommen = DruckDialog->exec() == QDialog::Accepted;
    int32_t Von = 1, Bis = n;
    if (DruckDialog->printRange() == QAbstractPrintDialog::PageRange) {
        Von = DruckDialog->fromPage();
        Bis = DruckDialog->toPage();
    }
    DruckDialog->setMinMax(Kleinste, Groesste);  // turns the page range on, so first
    DruckDialog->setOptions(Optionen);
    p.setPrintRange(QPrinter::AllPages);
    p.setFromTo(0, 0);
    if (Angenommen) SeitenDrucken(Druckerziel(), Von, Bis);
}

void TPreviewForm::SeitenDrucken(Druckziel& Ziel, int32_t Von, int32_t Bis) {
    // The status bar follows the sheets being drawn; afterwards, also when the
    // print fails, it names the sheet on view again.
    struct StatusZurueck {
        TPreviewForm& Form;
        ~StatusZurueck() { Form.SeiteAnzeigen(Form.Auftrag.AktSeite); }
    } Zurueck{*this};
    FlugbuchDrucken(Ziel, Auftrag, Von, Bis);
}

void TPreviewForm::AlleButtonClick() { VorschauErneuern(); }
void TPreviewForm::KeineButtonClick() { VorschauErneuern(); }
void TPreviewForm::GeaenderteButtonClick() { VorschauErneuern(); }
