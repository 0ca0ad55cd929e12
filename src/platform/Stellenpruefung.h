// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A server's certificate chain checked against certificate authorities the
// user named, where the system's TLS cannot be handed them: Schannel takes a
// program's own authorities through a PKCS#12 import that not every Windows
// (wine among them) performs, and then reports the issuer as unknown. The
// chain is built by the system from the server's certificates and the named
// authorities, and trusted only when it is whole and valid for a server and
// its root is one of the named authorities, byte for byte. OpenSSL takes the
// named authorities itself; there the answer is always no.
#include <QByteArray>
#include <QList>

// Kette: the server's certificates (DER), its own first; Stellen: the named
// authorities (DER).
bool KetteVonGenannterStelle(const QList<QByteArray>& Kette, const QList<QByteArray>& Stellen);
