#pragma once

// The report windows in the program: the project-data dialog and the results
// window behind "Udskriv"/"Resultater", the print dialog, the layout editor,
// the program's printer and the printer set-ups.

#include "case/sag.h"
#include "reports/skabelon.h"
#include "reports/udskrift.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace korvadis {

struct Regnetabeller;

// The printer all print commands use; its set-up lasts while the program runs.
QPrinter& programprinter();

// Jobs on a printer. On paper each job is a print job of its own; printed to
// a PDF file (the platform print dialog offers it) every job goes into the
// one file.
class PrinterMaal : public Udskriftsmaal {
public:
    explicit PrinterMaal(QPrinter& printer);
    ~PrinterMaal() override;
    bool start_job(const QString& titel, QString& fejl) override;
    QPainter& maler() override;
    QPagedPaintDevice& enhed() override;
    void ny_side() override;
    void slut_job() override;
    void afslut() override;

private:
    struct Data;
    std::unique_ptr<Data> d_;
};

// Where a print command prints: the platform print dialog over the program's
// printer; nothing when the user cancels it. Tests install a PDF file.
using Maalvalg = std::function<std::unique_ptr<Udskriftsmaal>(QWidget* ejer, const QString& titel)>;
void saet_maalvalg(Maalvalg valg);
std::unique_ptr<Udskriftsmaal> vaelg_udskriftsmaal(QWidget* ejer, const QString& titel);

// "Udskriv"/"Resultater": the project-data dialog, then the results window.
// The application layer connects it to the description window over its
// program (app/vinduer/rapportvisning.h); `valg` tells the products the
// selection has chosen when the window is shown.
void vis_resultater(Sag& sag, const Regnetabeller& tabeller, QWidget* ejer,
                    std::function<Rapportvalg()> valg = {});

// Connects the report layer's services (layout choice and editor, printer
// set-ups) to its windows.
void saet_rapportvinduer();

} // namespace korvadis
