// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndeZuEnde.h"

#include <QDir>
#include <QImage>
#include <QSettings>

#include <ctime>

TEST(EndeZuEnde, StartsMaximizedShowsTheSheetAndEndsCleanlyOnSigterm) {
    const QString Aus = JAHRBOGEN_BINARY_DIR "/tests/shell/ende_zu_ende";
    QDir(Aus).removeRecursively();
    EndeZuEndeLaufen(Aus, "199");
    if (HasFailure()) return;

    // Maximized: the window manager says so, and the window covers the screen.
    const QString Zustand = Lesen(Aus + "/zustand");
    EXPECT_TRUE(Zustand.contains("_NET_WM_STATE_MAXIMIZED_VERT") && Zustand.contains("_NET_WM_STATE_MAXIMIZED_HORZ"))
        << Zustand.toStdString();
    const QImage Bild = QImage(Aus + "/bildschirm.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Bild.size(), QSize(1280, 1024));
    for (const QPoint Ecke : {QPoint(1279, 1023), QPoint(1279, 0), QPoint(0, 1023)})
        EXPECT_NE(Bild.pixel(Ecke) & 0xffffff, 0u) << Ecke.x() << "," << Ecke.y();
    // The sheet: its Sundays in silver.
    int Silber = 0;
    for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x) Silber += (Bild.pixel(x, y) & 0xffffff) == 0xc0c0c0;
    EXPECT_GT(Silber, 1000);

    // The values of the run, written at its end.
    QSettings Gespeichert(Aus + "/home/.config/Ostrelin/Jahrbogen.conf", QSettings::IniFormat);
    const std::time_t Jetzt = std::time(nullptr);
    std::tm Heute{};
    localtime_r(&Jetzt, &Heute);
    EXPECT_EQ(Gespeichert.value("1.0/Zoom").toString(), "950");
    EXPECT_EQ(Gespeichert.value("1.0/VertScrollBar").toString(), "0");
    EXPECT_EQ(Gespeichert.value("1.0/HorzScrollBar").toString(), "0");
    EXPECT_EQ(Gespeichert.value("1.0/Jahr").toInt(), Heute.tm_year + 1900);
    EXPECT_EQ(Gespeichert.value("1.0/Region").toString(), "2");
}
