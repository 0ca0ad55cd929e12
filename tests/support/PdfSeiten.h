// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printed PDF files as the tests look at them: through poppler's tools, a page
// rendered to a picture, and where on it something is printed.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Output of a poppler tool; a failure fails the test.
inline QString Werkzeug(const QString& Programm, const QStringList& Argumente) {
    QProcess p;
    p.start(Programm, Argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << Programm.toStdString() << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The number of pages pdfinfo counts, -1 when it names none.
inline int Seiten(const QString& Pdf) {
    const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(Werkzeug("pdfinfo", {Pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Page Nummer of the file rendered at Dpi dots per inch.
inline QImage Seite(const QString& Pdf, int Dpi, int Nummer = 1) {
    const QString Stamm = Pdf + ".seite";
    Werkzeug("pdftoppm", {"-r", QString::number(Dpi), "-f", QString::number(Nummer), "-l", QString::number(Nummer),
                          "-png", "-singlefile", Pdf, Stamm});
    // Large paper at a fine resolution is larger than Qt reads by default.
    QImageReader::setAllocationLimit(0);
    const QImage Bild(Stamm + ".png");
    QFile::remove(Stamm + ".png");
    return Bild.convertToFormat(QImage::Format_RGB32);
}

// Smallest rectangle around everything printed: every pixel that is not white,
// or (with Grenze) darker than that grey level.
inline QRect Bedruckt(const QImage& Bild, int Grenze = 256) {
    QRect r;
    for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x) {
            const QRgb p = Bild.pixel(x, y);
            if ((p & 0xffffff) != 0xffffff && qGray(p) < Grenze) r |= QRect(x, y, 1, 1);
        }
    return r;
}
