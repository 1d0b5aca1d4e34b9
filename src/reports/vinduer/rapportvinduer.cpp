/*
 * Joins the report layer to its dialogs and to one shared printer. vaelg_udskriftsmaal() turns the
 * choice in the platform's dialog into a print target: a PDF file, or a PrinterMaal, which opens a
 * painter on the printer for each job and closes it again. vis_resultater() runs two modal dialogs
 * in turn, and saet_rapportvinduer() gives the report layer the functions that open its windows.
 */
#include "reports/vinduer/rapportvinduer.h"

#include "faelles/vinduer/vinduer.h"
#include "reports/resultatkilde.h"
#include "reports/vinduer/layout_vindue.h"
#include "reports/vinduer/projektdata_vindue.h"
#include "reports/vinduer/resultater_vindue.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace korvadis {

namespace {

// Empty until saet_maalvalg() sets it; once set, it replaces the print dialog in
// vaelg_udskriftsmaal().
Maalvalg maalvalg;

// Null when no window of the program is active; the dialogs then open without a parent.
QWidget* aktivt_vindue() {
    return QApplication::activeWindow();
}

} // namespace

QPrinter& programprinter() {
    // Built on the first call and not deleted, so no QPrinter destructor runs at exit after the
    // application object is gone.
    static QPrinter* printer = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setPageSize(QPageSize(QPageSize::A4));
        // Layouts and text margins are measured from the paper's edge.
        p->setFullPage(true);
        return p;
    }();
    return *printer;
}

// The printer is borrowed and must outlive the target; the painter belongs to the target.
struct PrinterMaal::Data {
    explicit Data(QPrinter& p) : printer(p) {}
    QPrinter& printer;
    QPainter maler;
};

PrinterMaal::PrinterMaal(QPrinter& printer) : d_(std::make_unique<Data>(printer)) {}

// Ends a job still open when the caller drops the target early. After a normal end this does
// nothing, as slut_job() tests whether the painter is active.
PrinterMaal::~PrinterMaal() {
    afslut();
}

bool PrinterMaal::start_job(const QString& titel, QString& fejl) {
    // The name must be set before begin(), which starts the print job.
    d_->printer.setDocName(titel);
    if (!d_->maler.begin(&d_->printer)) {
        // The caller gets the printer's name here, not a description of the error.
        fejl = d_->printer.printerName();
        return false;
    }
    return true;
}

QPainter& PrinterMaal::maler() {
    return d_->maler;
}

QPagedPaintDevice& PrinterMaal::enhed() {
    return d_->printer;
}

void PrinterMaal::ny_side() {
    // Needs an active painter, so it belongs between start_job() and slut_job().
    d_->printer.newPage();
}

void PrinterMaal::slut_job() {
    // One print job a page of the results: it ends here.
    if (d_->maler.isActive()) {
        d_->maler.end();
    }
}

void PrinterMaal::afslut() {
    slut_job();
}

void saet_maalvalg(Maalvalg valg) {
    maalvalg = std::move(valg);
}

std::unique_ptr<Udskriftsmaal> vaelg_udskriftsmaal(QWidget* ejer, const QString& titel) {
    if (maalvalg) {
        return maalvalg(ejer, titel);
    }
    QPrinter& printer = programprinter();
    QPrintDialog dialog(&printer, ejer);
    dialog.setWindowTitle(titel);
    if (dialog.exec() != QDialog::Accepted) {
        // Null tells the caller that the user cancelled.
        return nullptr;
    }
    // A PDF file gets every job of the print, written like every other file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        return std::make_unique<PdfMaal>(printer.outputFileName());
    }
    return std::make_unique<PrinterMaal>(printer);
}

void vis_resultater(Sag& sag, const Regnetabeller& tabeller, QWidget* ejer,
                    std::function<Rapportvalg()> valg) {
    ProjektdataVindue projektdata(sag, ejer);
    if (projektdata.exec() != QDialog::Accepted) {
        return;
    }
    // Made only after OK, so that cancelling the project data costs no work on results.
    ResultaterVindue resultater(sag, tabeller, lav_resultater(sag, tabeller, std::move(valg)),
                                ejer);
    resultater.exec();
}

void saet_rapportvinduer() {
    // Both dialogs work on programprinter(), so what is accepted here also holds for later prints.
    saet_printeropsaetning([](bool platform) {
        if (platform) {
            QPrintDialog dialog(&programprinter(), aktivt_vindue());
            dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
            dialog.exec();
        } else {
            QPageSetupDialog dialog(&programprinter(), aktivt_vindue());
            dialog.exec();
        }
    });
    saet_layouttjenester({}, [](const QString& titel, const QString& fil) {
        LayoutVindue vindue(fil, aktivt_vindue());
        vindue.setWindowTitle(titel);
        vindue.exec();
    });
}

} // namespace korvadis
