// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts between the program (std::string, UTF-8) and Qt (QString). Qt Core only.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <string>

inline QString QText(const std::string& Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

inline std::string StdText(const QString& Text) {
    const QByteArray Bytes = Text.toUtf8();
    return std::string(Bytes.constData(), static_cast<std::size_t>(Bytes.size()));
}
