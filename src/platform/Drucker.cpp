#include "platform/Drucker.h"

QPrinter& Drucker() {
    static QPrinter p(QPrinter::HighResolution);
    static const bool Angemeldet = [] {
        DruckerAnmelden({&p, [](const std::string& Titel) { p.setDocName(QString::fromStdString(Titel)); },
                         [] { p.abort(); }});
        return true;
    }();
    (void)Angemeldet;
    return p;
}
