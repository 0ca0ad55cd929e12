// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fenster.h"

#include "export/Aufruf.h"
#include "flightdiary/FlugbAuswahl.h"
#include "flightdiary/Preview.h"
#include "shell/AdresseForm.h"
#include "shell/EinstellForm.h"
#include "shell/KontoForm.h"
#include "shell/Programmfenster.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <set>
#include <string>

// The German user's guide names what the program shows: the names are taken from
// the program itself, so that a menu entry, a control or an option added later
// without a word in the guide fails here.
namespace {

// Blanks as a line break of the guide's source or a caption's two spaces.
QString Einfach(QString Text) { return Text.remove('&').replace(QRegularExpression("\\s+"), " ").trimmed(); }

QString HandbuchText() {
    QFile Datei(QStringLiteral(JAHRBOGEN_SOURCE_DIR "/docs/Benutzerhandbuch.md"));
    EXPECT_TRUE(Datei.open(QIODevice::ReadOnly));
    return Einfach(QString::fromUtf8(Datei.readAll()));
}

void Menueintraege(const QList<QAction*>& Aktionen, std::set<QString>& Namen) {
    for (const QAction* a : Aktionen) {
        if (a->isSeparator()) continue;
        Namen.insert(Einfach(a->text()));
        if (a->menu()) Menueintraege(a->menu()->actions(), Namen);
    }
}

// A window's title, its groups' titles, its buttons' captions (those with a word)
// and its fields' labels (without their colon); not those of Qt's own dialogs
// that it keeps (the print dialog).
void Beschriftungen(const QWidget& Fenster, std::set<QString>& Namen) {
    Namen.insert(Einfach(Fenster.windowTitle()));
    for (const QGroupBox* g : Fenster.findChildren<QGroupBox*>())
        if (g->window() == &Fenster) Namen.insert(Einfach(g->title()));
    for (const QAbstractButton* b : Fenster.findChildren<QAbstractButton*>()) {
        const QString Text = Einfach(b->text());
        if (b->window() == &Fenster && Text.contains(QRegularExpression("\\w"))) Namen.insert(Text);
    }
    for (const QLabel* l : Fenster.findChildren<QLabel*>())
        if (l->window() == &Fenster && l->buddy()) Namen.insert(Einfach(l->text()).remove(QRegularExpression(":$")));
}

}  // namespace

class Handbuch : public FensterTest {};

TEST_F(Handbuch, NamesEveryMenuEntryAndEveryCaptionOfTheWindowsInQuotes) {
    const ProgrammFensterTyp Fenster;
    std::set<QString> Namen;
    Menueintraege(Fenster.Haupt->menuBar()->actions(), Namen);
    ASSERT_GE(Namen.size(), 15u) << "the menus were not found";
    Beschriftungen(*Fenster.Haupt, Namen);
    Beschriftungen(*Fenster.Einstell, Namen);
    Beschriftungen(*Fenster.FlugbuchSetup, Namen);
    Beschriftungen(*Fenster.Vorschau, Namen);
    const TAdresseForm Adresse;
    Beschriftungen(Adresse, Namen);
    const TKontoForm Konto(nullptr);
    Beschriftungen(Konto, Namen);
    // A sample of what must be among them, so that the walk is known to reach them.
    for (const char* Probe : {"Als Poster drucken…", "Benutzerhandbuch", "Einstellungen", "Flugbuch drucken",
                              "Als Balken zeichnen (Zeiträume)", "Ausdruck von Modellspeicherdaten", "Schließen"})
        EXPECT_TRUE(Namen.count(QString::fromUtf8(Probe))) << Probe;

    const QString Text = HandbuchText();
    for (const QString& Name : Namen)
        EXPECT_TRUE(Text.contains(QStringLiteral("„") + Name + QStringLiteral("“")))
            << "the guide does not name „" << Name.toStdString() << "“";
}

TEST_F(Handbuch, NamesEveryCommandAndOptionOfTheExport) {
    const QString Hilfe = QString::fromStdString(HilfeText());
    std::set<QString> Namen;
    const QRegularExpression Option("(?<![\\w-])(--[a-z][a-z0-9-]*|-[a-z](?![\\w-]))");
    for (auto t = Option.globalMatch(Hilfe); t.hasNext();) Namen.insert(t.next().captured(1));
    ASSERT_GE(Namen.size(), 40u) << "the options were not found in --help";
    const QRegularExpression Befehl("jahrbogen-export ([a-z]+)");
    std::set<QString> Befehle;
    for (auto t = Befehl.globalMatch(Hilfe); t.hasNext();) Befehle.insert(t.next().captured(1));
    EXPECT_EQ(Befehle, (std::set<QString>{"flugtagebuch", "jahresblatt", "tage"}));

    const QString Text = HandbuchText();
    for (const QString& Name : Namen) {
        const QRegularExpression Genannt("(?<![\\w-])" + QRegularExpression::escape(Name) + "(?![\\w-])");
        EXPECT_TRUE(Text.contains(Genannt)) << "the guide does not name " << Name.toStdString();
    }
    for (const QString& Name : Befehle)
        EXPECT_TRUE(Text.contains("`" + Name + "`")) << "the guide does not name the command " << Name.toStdString();
}
