#include "platform/Drucker.h"

#include "platform/QtText.h"

QPrinter& Drucker() {
    static QPrinter p(QPrinter::HighResolution);
    static const bool Angemeldet = [] {
        DruckerAnmelden({&p, [](const std::string& Titel) { p.setDocName(QText(Titel)); },
                         [] { p.abort(); }});
        return true;
    }();
    (void)Angemeldet;
    return p;
}
