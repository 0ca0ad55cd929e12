// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Stellenpruefung.h"

// OpenSSL verifies against the named authorities itself: what it refused stays refused.
bool KetteVonGenannterStelle(const QList<QByteArray>&, const QList<QByteArray>&) { return false; }
