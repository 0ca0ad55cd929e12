// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window as at program start, on a settings store of its own in a
// temporary directory, and the sheet it should show, drawn apart for comparison.
#include "../platform/Meldungen.h"
#include "../settings/SpeicherUmgebung.h"

#include "owndates/TerminDateien.h"
#include "platform/Anwendung.h"
#include "platform/Bildfeld.h"
#include "platform/QtCanvas.h"
#include "settings/Einstell.h"
#include "shell/CalMain.h"
#include "support/QtAnwendung.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFrame>
#include <QSettings>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

// The program's own application object, with its error handler.
inline auto* const ShellAnwendung = AnwendungAngemeldet<Anwendung>;

// Runs the event loop until Bedingung holds or Millisekunden have passed.
inline bool Warten(const std::function<bool()>& Bedingung, int Millisekunden = 3000) {
    QElapsedTimer Uhr;
    Uhr.start();
    while (!Bedingung()) {
        if (Uhr.elapsed() > Millisekunden) return false;
        QEventLoop Schleife;
        QTimer::singleShot(10, &Schleife, &QEventLoop::quit);
        Schleife.exec();
    }
    return true;
}

class FensterTest : public SpeicherUmgebung {
protected:
    void SetUp() override {
        ASSERT_NE(QCoreApplication::instance(), nullptr);
        SpeicherUmgebung::SetUp();
    }

    // Puts integer values into the store the way an earlier run left them.
    void Vorher(std::initializer_list<std::pair<const char*, int32_t>> Werte) const {
        QSettings Datei(KonfigDatei(), QSettings::IniFormat);
        for (const auto& [Name, Wert] : Werte) Datei.setValue(QString("1.0/") + Name, Wert);
        Datei.sync();
    }

    // What the store holds now; 2147483647 when the value is missing.
    int32_t Gespeichert(const char* Name) const {
        const QVariant v = QSettings(KonfigDatei(), QSettings::IniFormat).value(QString("1.0/") + Name);
        return v.isValid() ? v.toInt() : 2147483647;
    }

    static std::unique_ptr<TMainForm> Starten() { return std::make_unique<TMainForm>(); }

    // The window shown as the program shows it, its first drawing done.
    static std::unique_ptr<TMainForm> StartenUndZeigen() {
        auto f = Starten();
        f->show();
        QCoreApplication::processEvents();
        return f;
    }

    // The sheet of the current settings at this size, drawn on its own, with
    // room for its last border lines.
    static QImage Blatt(const TMainForm& f, int32_t Breite, int32_t Hoehe) {
        QImage Bild(Breite + 1, Hoehe + 1, QImage::Format_RGB32);
        Bild.fill(Qt::white);
        {
            QtCanvas Leinwand(Bild);
            JahresblattZeichnen(Leinwand, Breite, Hoehe, AktuelleEinstellung, f.MondBilder,
                                TermineDerEinstellung(AktuelleEinstellung).Termine);
        }
        return Bild;
    }

    // The window's image holds the sheet at the panel's size at its top left
    // corner and white everywhere else. The sheet's last border lines lie one
    // pixel beyond its width and height.
    static ::testing::AssertionResult ZeigtDasGanzeBlatt(const TMainForm& f) {
        const QImage& Bild = f.MainImage->Bild();
        const int32_t B = f.MainPanel->width(), H = f.MainPanel->height();
        if (Bild.width() < B || Bild.height() < H)
            return ::testing::AssertionFailure() << "image " << Bild.width() << "x" << Bild.height()
                                                 << " smaller than the sheet " << B << "x" << H;
        const int32_t BlattB = std::min(B + 1, Bild.width()), BlattH = std::min(H + 1, Bild.height());
        if (Bild.copy(0, 0, BlattB, BlattH) != Blatt(f, B, H).copy(0, 0, BlattB, BlattH))
            return ::testing::AssertionFailure() << "sheet differs";
        for (int y = 0; y < Bild.height(); ++y) {
            const auto* Zeile = reinterpret_cast<const QRgb*>(Bild.constScanLine(y));
            for (int x = y < BlattH ? BlattB : 0; x < Bild.width(); ++x)
                if ((Zeile[x] & 0xffffff) != 0xffffff)
                    return ::testing::AssertionFailure() << "not white outside the sheet at " << x << "," << y;
        }
        return ::testing::AssertionSuccess();
    }
};
