// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through a real print server: a CUPS scheduler of the test's own
// (its configuration, spool and socket in a temporary folder; clients reach it
// through CUPS_SERVER, so the system's printers are never seen or touched) with
// a cups-pdf printer. The year sheet and a range of flight diary sheets go
// through the program's print commands and the print dialog to that printer,
// and the PDF that cups-pdf writes is checked.
//
// cups-pdf reads its settings only from /etc/cups: the scheduler (and with it the
// backend) runs in a mount namespace of its own, in which a folder of the test is
// bound over /etc/cups, so the system's /etc/cups stays as it is. That and the
// backend (run as root by the scheduler) need root; elsewhere the test is skipped.
#include <gtest/gtest.h>

#include "../settings/SpeicherUmgebung.h"
#include "support/PdfSeiten.h"

#include "flightdiary/Druck.h"
#include "flightdiary/FlugbAuswahl.h"
#include "flightdiary/Preview.h"
#include "platform/Anwendung.h"
#include "platform/Drucker.h"
#include "settings/Einstell.h"
#include "shell/CalMain.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

const QString Drucker_ = QStringLiteral("Jahrbogen-Test");

// The scheduler and its printer, for the whole test program: CUPS_SERVER must
// be set before the first printer object asks for printers.
class Druckserver {
public:
    bool Starten(QString& Fehler) {
        if (geteuid() != 0) {
            Fehler = "needs root (a mount namespace over /etc/cups for cups-pdf, its backend runs as root)";
            return false;
        }
        for (const char* Programm :
             {"/usr/sbin/cupsd", "/usr/sbin/lpadmin", "/usr/lib/cups/backend/cups-pdf", "/usr/bin/unshare"})
            if (!QFile::exists(Programm)) {
                Fehler = QString("%1 is missing (Debian cups, printer-driver-cups-pdf, util-linux)").arg(Programm);
                return false;
            }
        if (!Ordner.isValid()) return false;
        // The filters run as the scheduler's user lp: they must reach the folders.
        QFile::setPermissions(Ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                 QFile::ExeOther);
        const QString d = Ordner.path();
        for (const char* Teil : {"etc", "etc-cups", "spool", "tmp", "cache", "state", "log", "pdf", "pdf-spool"})
            QDir(d).mkpath(Teil);
        for (const char* Teil : {"/tmp", "/pdf"})
            QFile::setPermissions(d + Teil, QFile::Permissions(0x7777));
        Schreiben(d + "/etc/cupsd.conf", QString("Listen %1/cups.sock\n"
                                                 "LogLevel info\nWebInterface No\nBrowsing No\n"
                                                 "PreserveJobFiles Yes\n"
                                                 "DefaultAuthType None\n"
                                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                                 "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                                 "    Allow all\n  </Limit>\n</Policy>\n")
                                             .arg(d));
        Schreiben(d + "/etc/cups-files.conf",
                  QString("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                          "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                          "PageLog %1/log/page_log\nPrintcap %1/printcap\nSystemGroup root\n")
                      .arg(d));
        // What cups-pdf finds as /etc/cups: output, its spool, Ghostscript's files and
        // its log in the temporary folder.
        Schreiben(d + "/etc-cups/cups-pdf.conf",
                  QString("Out %1/pdf\nAnonDirName %1/pdf\nSpool %1/pdf-spool\nGSTmp %1/tmp\nLog %1/log\n"
                          "UserUMask 0022\nGrp root\n")
                      .arg(d));
        // Mounting is not permitted everywhere root is (containers without CAP_SYS_ADMIN).
        QProcess Probe;
        Probe.setProcessChannelMode(QProcess::MergedChannels);
        Probe.start("/usr/bin/unshare",
                    {"--mount", "--propagation", "private", "mount", "--bind", d + "/etc-cups", "/etc/cups"});
        if (!Probe.waitForFinished(10000) || Probe.exitStatus() != QProcess::NormalExit || Probe.exitCode() != 0) {
            Fehler = "no mount namespace of the test's own (unshare --mount, mount --bind): " +
                     QString::fromLocal8Bit(Probe.readAll()).trimmed();
            return false;
        }

        qputenv("CUPS_SERVER", (d + "/cups.sock").toLocal8Bit());
        // unshare and sh exec into cupsd: the PID started is the scheduler's, which the
        // end terminates. The namespace goes with its last process.
        Scheduler.setProgram("/usr/bin/unshare");
        Scheduler.setArguments({"--mount", "--propagation", "private", "sh", "-c",
                                "mount --bind \"$1\" /etc/cups && exec /usr/sbin/cupsd -f -c \"$2\" -s \"$3\"",
                                "sh", d + "/etc-cups", d + "/etc/cupsd.conf", d + "/etc/cups-files.conf"});
        Scheduler.setProcessChannelMode(QProcess::MergedChannels);
        // The scheduler ends with the test program, however that ends.
        Scheduler.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        Scheduler.start();
        if (!Scheduler.waitForStarted(10000)) {
            Fehler = "cupsd did not start";
            return false;
        }
        QElapsedTimer Uhr;
        Uhr.start();
        while (!Befehl("lpstat", {"-r"}).contains("is running")) {
            if (Uhr.elapsed() > 20000 || Scheduler.state() != QProcess::Running) {
                Fehler = "cupsd does not answer: " + QString::fromLocal8Bit(Scheduler.readAll());
                return false;
            }
            QTest::qWait(100);
        }
        Befehl("lpadmin", {"-p", Drucker_, "-E", "-v", "cups-pdf:/", "-P", "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"});
        if (!Befehl("lpstat", {"-v", Drucker_}).contains("cups-pdf:/")) {
            Fehler = "the printer could not be set up";
            return false;
        }
        return true;
    }

    ~Druckserver() {
        if (Scheduler.state() != QProcess::NotRunning) {
            Scheduler.terminate();  // SIGTERM to the scheduler's own PID
            if (!Scheduler.waitForFinished(10000)) Scheduler.kill();
        }
    }

    // Runs a CUPS client on this scheduler; its output.
    static QString Befehl(const QString& Programm, const QStringList& Argumente) {
        QProcess p;
        p.start(Programm, Argumente);
        p.waitForFinished(30000);
        return QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    }

    // The documents the scheduler has received (it keeps them: PreserveJobFiles),
    // as the program sent them.
    QStringList Auftraege() const {
        return QDir(Ordner.path() + "/spool").entryList({"d*-001"}, QDir::Files, QDir::Name);
    }
    QString AuftragPfad(const QString& Name) const { return Ordner.path() + "/spool/" + Name; }

    // The document of the job that came last, once a new one is there.
    QString NeuerAuftrag(const QStringList& Vorher) const {
        for (const QString& n : Auftraege())
            if (!Vorher.contains(n)) return AuftragPfad(n);
        return {};
    }

    // The PDFs cups-pdf has written so far.
    QStringList Ausgaben() const {
        return QDir(Ordner.path() + "/pdf").entryList({"*.pdf"}, QDir::Files, QDir::Name);
    }
    QString AusgabePfad(const QString& Name) const { return Ordner.path() + "/pdf/" + Name; }

    // Waits until no job is left and a new PDF is there; its path.
    QString NeueAusgabe(const QStringList& Vorher) {
        QElapsedTimer Uhr;
        Uhr.start();
        while (Uhr.elapsed() < 60000) {
            if (Befehl("lpstat", {"-o", Drucker_}).trimmed().isEmpty())
                for (const QString& n : Ausgaben())
                    if (!Vorher.contains(n)) return AusgabePfad(n);
            QTest::qWait(200);
        }
        return {};
    }

private:
    static void Schreiben(const QString& Pfad, const QString& Text) {
        QFile f(Pfad);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(Text.toUtf8());
    }

    QTemporaryDir Ordner{QDir::tempPath() + "/jb-cups-XXXXXX"};
    QProcess Scheduler;
};

Druckserver* Server = nullptr;
QString ServerFehler;

class Druckserverumgebung : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char Name[] = "shell_druckserver";
        static char* argv[] = {Name, nullptr};
        Server = new Druckserver;
        const bool Bereit = Server->Starten(ServerFehler);
        // The application (and its printer support) comes after CUPS_SERVER is set.
        new Anwendung(argc, argv);
        if (!Bereit) {
            delete Server;
            Server = nullptr;
        }
    }
    void TearDown() override {
        delete Server;
        Server = nullptr;
    }
};

const auto* const Umgebung_ = ::testing::AddGlobalTestEnvironment(new Druckserverumgebung);

// The whole sheet is on the page: a margin of paper on every side, and the
// printed part as wide and high as a sheet of that shape can be.
::testing::AssertionResult GanzAufDerSeite(const QImage& Bild, double Seitenverhaeltnis) {
    const QRect r = Bedruckt(Bild, 250);
    if (r.isEmpty()) return ::testing::AssertionFailure() << "empty page";
    if (r.left() < 2 || r.top() < 2 || r.right() > Bild.width() - 3 || r.bottom() > Bild.height() - 3)
        return ::testing::AssertionFailure() << "printed up to the paper's edge: " << r.x() << "," << r.y() << " "
                                             << r.width() << "x" << r.height() << " on " << Bild.width() << "x"
                                             << Bild.height();
    const double Verhaeltnis = double(r.width()) / r.height();
    if (std::abs(Verhaeltnis - Seitenverhaeltnis) > 0.08 * Seitenverhaeltnis)
        return ::testing::AssertionFailure() << "shape " << Verhaeltnis << " instead of " << Seitenverhaeltnis;
    if (r.width() < Bild.width() * 0.8 && r.height() < Bild.height() * 0.8)
        return ::testing::AssertionFailure() << "only " << r.width() << "x" << r.height();
    return ::testing::AssertionSuccess();
}

class Druckserver_ : public SpeicherUmgebung {
protected:
    void SetUp() override {
        if (!Server) GTEST_SKIP() << "no print server of the test's own: " << ServerFehler.toStdString();
        SpeicherUmgebung::SetUp();
        Drucker().setOutputFormat(QPrinter::NativeFormat);
        Drucker().setPrinterName(Drucker_);
        ASSERT_EQ(Drucker().printerName(), Drucker_);
        Haupt = std::make_unique<TMainForm>();
        Haupt->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        Haupt.reset();
        SpeicherUmgebung::TearDown();
    }

    // Accepts the print dialog when it shows, with the printer of the test
    // chosen; Bereich: the sheets to print, or none.
    void DialogAnnehmen(int Von = 0, int Bis = 0) {
        QTimer::singleShot(0, [this, Von, Bis] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_EQ(d, Haupt->PrintDialog);
            Gefragt = true;
            if (Von > 0) {
                auto* a = d->findChild<QSpinBox*>("from");
                auto* b = d->findChild<QSpinBox*>("to");
                ASSERT_TRUE(a && b);
                b->setValue(Bis);
                a->setValue(Von);
            }
            d->accept();
        });
    }

    // Runs the print command with the dialog accepted (sheets Von to Bis, or
    // all); what the printer made and the document the scheduler received.
    void Drucken(const std::function<void()>& Befehl, int Von, int Bis, QString& Pdf, QString& Auftrag) {
        const QStringList Vorher = Server->Ausgaben(), AuftraegeVorher = Server->Auftraege();
        DialogAnnehmen(Von, Bis);
        Befehl();
        ASSERT_TRUE(Gefragt) << "no print dialog";
        Pdf = Server->NeueAusgabe(Vorher);
        ASSERT_FALSE(Pdf.isEmpty()) << "no job came out of the printer";
        Auftrag = Server->NeuerAuftrag(AuftraegeVorher);
        ASSERT_FALSE(Auftrag.isEmpty()) << "the scheduler kept no document";
    }

    std::unique_ptr<TMainForm> Haupt;
    bool Gefragt = false;
};

}  // namespace

TEST_F(Druckserver_, ThePrinterIsOnlyTheTestsOwn) {
    const QStringList Namen = QPrinterInfo::availablePrinterNames();
    EXPECT_EQ(Namen, QStringList{Drucker_});
}

TEST_F(Druckserver_, TheYearSheetComesOutAsOneWholePage) {
    AktuelleEinstellung.Jahr = 2024;
    QString Pdf, Auftrag;
    Drucken([this] { Haupt->MainMenuDrucken->trigger(); }, 0, 0, Pdf, Auftrag);
    if (HasFatalFailure()) return;

    // What the printer made: one page, the job's title.
    EXPECT_EQ(Seiten(Pdf), 1);
    EXPECT_TRUE(Werkzeug("pdfinfo", {Pdf}).contains(QRegularExpression("Title:\\s+\\(?Jahrbogen")));
    // Landscape on the printer's portrait paper: turned, whole, with paper around it.
    const QImage Bild = Seite(Pdf, 50);
    ASSERT_FALSE(Bild.isNull());
    Druckdokument Masse(Druckerziel());
    const double Blatt = 6.0 * ((Masse.SeitenBreite() - 40) / 6) / (2 * ((Masse.SeitenHoehe() - 10) / 2));
    EXPECT_TRUE(GanzAufDerSeite(Bild, Bild.width() < Bild.height() ? 1 / Blatt : Blatt));
    // What the program sent (the printer's own conversion keeps no searchable text):
    // the sheet of 2024 on one page.
    EXPECT_EQ(Seiten(Auftrag), 1);
    const QString Text = Werkzeug("pdftotext", {Auftrag, "-"});
    for (const char* Wort : {"Januar", "Juni", "Dezember", "2024", "Neujahr", "Hl. drei Könige", "31.", "So"})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(Wort))) << Wort;
}

TEST_F(Druckserver_, ARangeOfDiarySheetsComesOutOnePagePerSheet) {
    TFlugbuchSetupForm Setup(FlugbuchDaten());
    FlugbuchSetupForm = &Setup;
    TPreviewForm Vorschau(FlugbuchDaten());
    PreviewForm = &Vorschau;
    Vorschau.DruckDialog = Haupt->PrintDialog;

    Haupt->FktFlugtagebuch->trigger();
    Setup.TagVonEdit->setText("1");
    Setup.MonatVonEdit->setText("6");
    Setup.TagBisEdit->setText("10");
    Setup.MonatBisEdit->setText("6");
    Setup.JahrEdit->setText("2024");
    Setup.DatumRadioButton->click();
    Setup.KomplettRadioButton->click();
    Setup.DruckButton->click();
    ASSERT_TRUE(Vorschau.isVisible());
    ASSERT_EQ(SeitenAnzahl(FlugbuchDaten()), 10);

    QString Pdf, Auftrag;
    Drucken([&Vorschau] { Vorschau.DruckButton->click(); }, 3, 5, Pdf, Auftrag);
    if (HasFatalFailure()) return;

    // Three upright pages, each sheet whole on its page.
    ASSERT_EQ(Seiten(Pdf), 3);
    EXPECT_TRUE(Werkzeug("pdfinfo", {Pdf}).contains(QRegularExpression("Title:\\s+\\(?Flugtagebuch")));
    for (int i = 1; i <= 3; ++i) {
        const QImage Bild = Seite(Pdf, 50, i);
        ASSERT_FALSE(Bild.isNull());
        EXPECT_GT(Bild.height(), Bild.width()) << i << ": portrait";
        const QRect r = Bedruckt(Bild, 250);
        EXPECT_TRUE(r.left() >= 2 && r.top() >= 2 && r.right() <= Bild.width() - 3 && r.bottom() <= Bild.height() - 3)
            << i << ": printed up to the paper's edge";
        EXPECT_GT(r.height(), Bild.height() * 0.85) << i;
    }
    // Sheets 3 to 5 of the range, as the program sent them.
    const QStringList Seiten = Werkzeug("pdftotext", {"-layout", Auftrag, "-"}).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(Seiten.size(), 3);
    const char* Daten[] = {"03.06.24", "04.06.24", "05.06.24"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Seiten[i].contains("FLUGTAGEBUCH ROZUVIVI")) << i;
        EXPECT_TRUE(Seiten[i].contains(Daten[i])) << i;
        EXPECT_TRUE(Seiten[i].contains("Fortsetzung auf Blatt Nummer:")) << i;
    }
    Vorschau.OkButton->click();
    PreviewForm = nullptr;
    FlugbuchSetupForm = nullptr;
}
