// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Stellenpruefung.h"

#include <windows.h>
#include <wincrypt.h>

#include <memory>

namespace {

struct SpeicherZu {
    void operator()(void* s) const { CertCloseStore(static_cast<HCERTSTORE>(s), 0); }
};
using Speicher = std::unique_ptr<void, SpeicherZu>;

Speicher Neuer() {
    return Speicher(CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, CERT_STORE_CREATE_NEW_FLAG, nullptr));
}

bool Hinein(HCERTSTORE s, const QByteArray& Der, PCCERT_CONTEXT* Eintrag = nullptr) {
    return CertAddEncodedCertificateToStore(s, X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(Der.constData()),
                                            static_cast<DWORD>(Der.size()), CERT_STORE_ADD_ALWAYS, Eintrag);
}

}  // namespace

bool KetteVonGenannterStelle(const QList<QByteArray>& Kette, const QList<QByteArray>& Stellen) {
    if (Kette.isEmpty() || Stellen.isEmpty()) return false;
    Speicher Server = Neuer(), Genannt = Neuer(), Alle(CertOpenStore(CERT_STORE_PROV_COLLECTION, 0, 0,
                                                                     CERT_STORE_CREATE_NEW_FLAG, nullptr));
    if (!Server || !Genannt || !Alle) return false;
    PCCERT_CONTEXT Blatt = nullptr;
    if (!Hinein(Server.get(), Kette.front(), &Blatt)) return false;
    const std::unique_ptr<const CERT_CONTEXT, decltype(&CertFreeCertificateContext)> BlattFrei(Blatt,
                                                                                              CertFreeCertificateContext);
    for (qsizetype i = 1; i < Kette.size(); ++i) Hinein(Server.get(), Kette[i]);
    for (const QByteArray& s : Stellen) Hinein(Genannt.get(), s);
    CertAddStoreToCollection(Alle.get(), Server.get(), 0, 0);
    CertAddStoreToCollection(Alle.get(), Genannt.get(), 0, 0);

    CERT_CHAIN_PARA Parameter{};
    Parameter.cbSize = sizeof(Parameter);
    LPSTR Zweck = const_cast<LPSTR>(szOID_PKIX_KP_SERVER_AUTH);
    Parameter.RequestedUsage.dwType = USAGE_MATCH_TYPE_AND;
    Parameter.RequestedUsage.Usage.cUsageIdentifier = 1;
    Parameter.RequestedUsage.Usage.rgpszUsageIdentifier = &Zweck;
    PCCERT_CHAIN_CONTEXT Kontext = nullptr;
    if (!CertGetCertificateChain(nullptr, Blatt, nullptr, Alle.get(), &Parameter, 0, nullptr, &Kontext) || !Kontext)
        return false;
    const std::unique_ptr<const CERT_CHAIN_CONTEXT, decltype(&CertFreeCertificateChain)> KontextFrei(
        Kontext, CertFreeCertificateChain);
    if (Kontext->cChain != 1) return false;
    const CERT_SIMPLE_CHAIN* Weg = Kontext->rgpChain[0];
    // Whole and valid in every link; an unknown root is all that may be said of it.
    if ((Weg->TrustStatus.dwErrorStatus & ~DWORD{CERT_TRUST_IS_UNTRUSTED_ROOT}) != 0 || Weg->cElement == 0) return false;
    const CERT_CONTEXT* Wurzel = Weg->rgpElement[Weg->cElement - 1]->pCertContext;
    if (!(Weg->rgpElement[Weg->cElement - 1]->TrustStatus.dwInfoStatus & CERT_TRUST_IS_SELF_SIGNED)) return false;
    const QByteArray WurzelDer(reinterpret_cast<const char*>(Wurzel->pbCertEncoded),
                               static_cast<qsizetype>(Wurzel->cbCertEncoded));
    return Stellen.contains(WurzelDer);
}
