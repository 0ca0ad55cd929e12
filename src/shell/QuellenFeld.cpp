// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/QuellenFeld.h"

#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "owndates/Kalenderfarbe.h"
#include "platform/Anwendung.h"
#include "platform/QtText.h"
#include "platform/System.h"
#include "shell/AdresseForm.h"

namespace {

QIcon Farbfeld(uint32_t Farbe) {
    QPixmap Feld(14, 14);
    Feld.fill(QColor::fromRgb(Farbe & 0xffffff));
    return QIcon(Feld);
}

// A period's band across a day line, the picture of the school holidays' button.
QIcon Ferienbild() {
    QPixmap Bild(14, 14);
    Bild.fill(Qt::white);
    QPainter p(&Bild);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, 13, 13);
    p.fillRect(2, 5, 10, 4, QColor::fromRgb(QuellenVorgabeFarbe(0)));
    return QIcon(Bild);
}

QToolButton* Knopf(QWidget* Eltern, const QIcon& Bild, const QString& Was) {
    auto* k = new QToolButton(Eltern);
    k->setIcon(Bild);
    k->setToolTip(Was);
    k->setAccessibleName(Was);
    k->setFocusPolicy(Qt::StrongFocus);
    return k;
}

}  // namespace

TQuellenFeld::TQuellenFeld(QWidget* Eltern) : QWidget(Eltern) {
    QuellenListe = new QListWidget(this);
    QuellenListe->setObjectName("QuellenListe");
    QuellenListe->setAccessibleName("Quellen der eigenen Termine");
    QuellenListe->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Room for four sources; more scroll.
    QuellenListe->setMinimumHeight(QuellenListe->fontMetrics().height() * 4 + 12);
    HinzufuegenButton = new QPushButton("&Datei hinzufügen…", this);
    EntfernenButton = new QPushButton("Lös&chen", this);
    EntfernenButton->setToolTip("Nimmt die Quelle aus der Liste; die Datei bleibt.");
    // Every letter is taken by the dialog's other controls: the name is changed
    // as in any list, in place.
    UmbenennenLabel = new QLabel("Umbenennen: F2", this);
    QuellenListe->setToolTip("Umbenennen: F2 oder Doppelklick; an oder aus: das Häkchen (Leertaste)");
    FarbeButton = Knopf(this, Farbfeld(0), "Farbe der Quelle wählen…");
    HochButton = Knopf(this, style()->standardIcon(QStyle::SP_ArrowUp), "Nach oben");
    RunterButton = Knopf(this, style()->standardIcon(QStyle::SP_ArrowDown), "Nach unten");
    // Every letter is taken: a picture with its name, as the arrows.
    SchulferienButton = Knopf(this, Ferienbild(), "Schulferien des Landes der Region hinzufügen");
    AdresseButton = Knopf(this, style()->standardIcon(QStyle::SP_DriveNetIcon), "Kalender im Netz hinzufügen…");
    AdresseAendernButton =
        Knopf(this, style()->standardIcon(QStyle::SP_FileDialogDetailedView), "Adresse und CA-Datei ändern…");
    ZeitraeumeCheckBox = new QCheckBox("Als Bal&ken zeichnen (Zeiträume)", this);
    ZeitraeumeCheckBox->setToolTip("Die Termine dieser Quelle sind Zeiträume wie Ferien oder Urlaub.");

    auto* Knoepfe = new QVBoxLayout;
    Knoepfe->addWidget(HinzufuegenButton);
    Knoepfe->addWidget(EntfernenButton);
    Knoepfe->addWidget(UmbenennenLabel);
    auto* Klein = new QHBoxLayout;
    Klein->addWidget(FarbeButton);
    Klein->addWidget(HochButton);
    Klein->addWidget(RunterButton);
    Klein->addWidget(SchulferienButton);
    Klein->addStretch();
    Knoepfe->addLayout(Klein);
    auto* Netz = new QHBoxLayout;
    Netz->addWidget(AdresseButton);
    Netz->addWidget(AdresseAendernButton);
    Netz->addStretch();
    Knoepfe->addLayout(Netz);
    Knoepfe->addStretch();
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(QuellenListe, 0, 0);
    g->addLayout(Knoepfe, 0, 1);
    g->addWidget(ZeitraeumeCheckBox, 1, 0, 1, 2, Qt::AlignLeft);
    g->setColumnStretch(0, 1);
    g->setVerticalSpacing(3);

    const auto Slot = [this](void (TQuellenFeld::*h)()) { return AbgefangenerSlot(this, h); };
    connect(HinzufuegenButton, &QPushButton::clicked, this, Slot(&TQuellenFeld::HinzufuegenButtonClick));
    connect(EntfernenButton, &QPushButton::clicked, this, Slot(&TQuellenFeld::EntfernenButtonClick));
    connect(FarbeButton, &QToolButton::clicked, this, Slot(&TQuellenFeld::FarbeButtonClick));
    connect(SchulferienButton, &QToolButton::clicked, this, Slot(&TQuellenFeld::SchulferienButtonClick));
    connect(AdresseButton, &QToolButton::clicked, this, Slot(&TQuellenFeld::AdresseButtonClick));
    connect(AdresseAendernButton, &QToolButton::clicked, this, Slot(&TQuellenFeld::AdresseAendernButtonClick));
    connect(HochButton, &QToolButton::clicked, this, Slot(&TQuellenFeld::HochButtonClick));
    connect(RunterButton, &QToolButton::clicked, this, Slot(&TQuellenFeld::RunterButtonClick));
    connect(ZeitraeumeCheckBox, &QCheckBox::clicked, this, Slot(&TQuellenFeld::ZeitraeumeCheckBoxClick));
    connect(QuellenListe, &QListWidget::currentRowChanged, this, [this] { Abgleichen(); });
    connect(QuellenListe, &QListWidget::itemChanged, this, [this](QListWidgetItem* Zeile) { Geaendert(Zeile); });
    Abgleichen();
}

void TQuellenFeld::Setzen(const std::vector<TerminQuelleTyp>& Quellen) {
    Liste = Quellen;
    Zeigen(Liste.empty() ? -1 : 0);
}

int TQuellenFeld::Gewaehlt() const {
    const int i = QuellenListe->currentRow();
    return i >= 0 && i < static_cast<int>(Liste.size()) ? i : -1;
}

void TQuellenFeld::Zeigen(int Auswahl) {
    {
        const QSignalBlocker Still(QuellenListe);
        QuellenListe->clear();
        for (const TerminQuelleTyp& q : Liste) {
            auto* Zeile = new QListWidgetItem(Farbfeld(q.Farbe), QText(q.Name), QuellenListe);
            Zeile->setFlags(Zeile->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
            Zeile->setCheckState(q.An ? Qt::Checked : Qt::Unchecked);
            Zeile->setToolTip(q.Art == QuellenArt::Schulferien ? QString("Die Schulferien des Landes der Region")
                                                               : QText(q.Ort));
        }
        QuellenListe->setCurrentRow(Auswahl);
    }
    Abgleichen();
}

void TQuellenFeld::Abgleichen() {
    const int i = Gewaehlt();
    for (QWidget* w : std::initializer_list<QWidget*>{EntfernenButton, FarbeButton, ZeitraeumeCheckBox})
        w->setEnabled(i >= 0);
    AdresseAendernButton->setEnabled(i >= 0 && Liste[i].Art == QuellenArt::Adresse);
    HochButton->setEnabled(i > 0);
    RunterButton->setEnabled(i >= 0 && i + 1 < static_cast<int>(Liste.size()));
    SchulferienButton->setEnabled(std::none_of(Liste.begin(), Liste.end(), [](const TerminQuelleTyp& q) {
        return q.Art == QuellenArt::Schulferien;
    }));
    ZeitraeumeCheckBox->setChecked(i >= 0 && Liste[i].Zeitraeume);
    FarbeButton->setIcon(Farbfeld(i >= 0 ? Liste[i].Farbe : 0));
}

void TQuellenFeld::Geaendert(QListWidgetItem* Zeile) {
    const int i = QuellenListe->row(Zeile);
    if (i < 0 || i >= static_cast<int>(Liste.size())) return;
    Liste[i].An = Zeile->checkState() == Qt::Checked;
    // A name typed away keeps the one before.
    const std::string Name = StdText(Zeile->text().trimmed());
    if (!Name.empty()) Liste[i].Name = Name;
    if (Zeile->text() != QText(Liste[i].Name)) {
        const QSignalBlocker Still(QuellenListe);
        Zeile->setText(QText(Liste[i].Name));
    }
}

void TQuellenFeld::HinzufuegenButtonClick() {
    const int i = Gewaehlt();
    const QString Ordner = i >= 0 && !Liste[i].Ort.empty() ? QFileInfo(QText(Liste[i].Ort)).absolutePath()
                                                          : QText(SystemDokumente());
    QFileDialog Dialog(this, "Kalender oder Terminliste hinzufügen", Ordner,
                       "Kalender und Terminlisten (*.ics *.txt);;iCalendar-Dateien (*.ics);;Textdateien (*.txt);;"
                       "Alle Dateien (*)");
    Dialog.setFileMode(QFileDialog::ExistingFiles);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return;
    for (const QString& Datei : Dialog.selectedFiles()) {
        TerminQuelleTyp Quelle = DateiQuelle(StdText(Datei), Liste.size());
        if (Quelle.Art == QuellenArt::Kalender) {
            if (const auto Farbe = KalenderDateiFarbe(Quelle.Ort)) Quelle.Farbe = *Farbe;
        }
        Liste.push_back(Quelle);
    }
    Zeigen(static_cast<int>(Liste.size()) - 1);
    emit DateienHinzugefuegt();
}

void TQuellenFeld::SchulferienButtonClick() {
    for (const TerminQuelleTyp& q : Liste)
        if (q.Art == QuellenArt::Schulferien) return;
    Liste.push_back(SchulferienQuelle(Liste.size()));
    Zeigen(static_cast<int>(Liste.size()) - 1);
    emit DateienHinzugefuegt();
}

void TQuellenFeld::AdresseButtonClick() {
    TerminQuelleTyp Quelle = DateiQuelle("", Liste.size());
    TAdresseForm Form(this);
    if (!Form.Bearbeiten(Quelle)) return;
    Liste.push_back(Quelle);
    Zeigen(static_cast<int>(Liste.size()) - 1);
    emit DateienHinzugefuegt();
}

void TQuellenFeld::AdresseAendernButtonClick() {
    const int i = Gewaehlt();
    if (i < 0 || Liste[i].Art != QuellenArt::Adresse) return;
    TAdresseForm Form(this);
    if (Form.Bearbeiten(Liste[i])) Zeigen(i);
}

void TQuellenFeld::EntfernenButtonClick() {
    const int i = Gewaehlt();
    if (i < 0) return;
    Liste.erase(Liste.begin() + i);
    Zeigen(std::min(i, static_cast<int>(Liste.size()) - 1));
}

void TQuellenFeld::FarbeButtonClick() {
    const int i = Gewaehlt();
    if (i < 0) return;
    const QColor Farbe = QColorDialog::getColor(QColor::fromRgb(Liste[i].Farbe), this, "Farbe der Quelle");
    if (!Farbe.isValid()) return;
    Liste[i].Farbe = Farbe.rgb() & 0xffffff;
    Zeigen(i);
}

void TQuellenFeld::Verschieben(int Um) {
    const int i = Gewaehlt(), j = i + Um;
    if (i < 0 || j < 0 || j >= static_cast<int>(Liste.size())) return;
    std::swap(Liste[i], Liste[j]);
    Zeigen(j);
}

void TQuellenFeld::HochButtonClick() { Verschieben(-1); }

void TQuellenFeld::RunterButtonClick() { Verschieben(1); }

void TQuellenFeld::ZeitraeumeCheckBoxClick() {
    const int i = Gewaehlt();
    if (i >= 0) Liste[i].Zeitraeume = ZeitraeumeCheckBox->isChecked();
}
