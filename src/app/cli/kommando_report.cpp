// "report": the case loaded and calculated as "calc" does, the choices made on
// the selection as "select" makes them, the project data entered, and every
// page the results window shows built as its print button builds them. Into
// the folder given go report00.txt, report01.txt, report02.txt and
// report04.txt and report05.txt for the text pages whose tab the window shows (the window's
// lines, Windows-1252, CR LF after every line) and grafik.png for the plant
// picture page; with --pdf, one PDF of what the print dialog prints with every
// box ticked. A page whose template cannot be read is reported, left out, and
// the others are written; the status is then 2, as for any error.

#include "app/cli/kommando.h"
#include "app/program.h"
#include "faelles/fejl.h"
#include "faelles/metafil.h"
#include "faelles/tekstfil.h"
#include "reports/rapportvalg.h"
#include "reports/resultater.h"
#include "reports/resultatkilde.h"

#include <QDir>

namespace korvadis::cli {

namespace {

// "TEXT;INITIALS;DATE" as typed into the project-data dialog; what is not
// given stays empty.
Projektdata projektdata(const std::optional<QString>& tekst) {
    Projektdata p;
    if (tekst) {
        const QStringList dele = tekst->split(u';');
        p.projekt = dele.value(0);
        p.initialer = dele.value(1);
        p.dato = dele.value(2);
    }
    return p;
}

// --pdf: the PDF of everything the print dialog prints with every box
// ticked, written where the results logic shows its print dialog, with every
// page built: the text pages, the plant page, the chosen products' pages and
// the capacity curve of the program's selection.
void skriv_pdf(const QString& pdffil, const Produktvalgresultater& resultater, Program& program) {
    saet_udskriftsvalg(&program);
    struct Afbryd {
        ~Afbryd() { saet_udskriftsvalg(nullptr); }
    } afbryd;
    skriv_rapport_pdf(pdffil, resultater, udskriftsgrundlag(program.sag, program.tabeller));
}

QString sidefil(const QDir& mappe, int side) {
    return mappe.filePath(side == side_grafik
                              ? QStringLiteral("grafik.png")
                              : QStringLiteral("report%1.txt").arg(side, 2, 10, QChar(u'0')));
}

} // namespace

int koer_report(const Valg& v, Program& program) {
    bool beregnet = false;
    if (const auto status = vaelg_produkter(v, program, beregnet)) {
        return *status;
    }
    program.sag.projektdata = projektdata(v.vaerdi("--project"));

    const QString mappe = *v.vaerdi("--out");
    if (!QDir().mkpath(mappe)) {
        throw IoFejl(mappe, filfejltekst("mappen kan ikke oprettes"));
    }
    const std::unique_ptr<Produktvalgresultater> resultater = lav_resultater(
        program.sag, program.tabeller, [&program] { return rapportvalg(*program.produktvalg); });
    resultater->FormActivate();
    resultater->UdskrivClick([&] {
        if (const auto pdf = v.vaerdi("--pdf")) {
            skriv_pdf(*pdf, *resultater, program);
        }
    });

    // The pages are replaced as one set: all new ones or, when any cannot
    // be written, all old ones. A page the window does not show leaves no
    // file of an earlier run.
    const QDir ud(mappe);
    std::vector<Nyfil> sider;
    for (int side = 0; side < antal_resultatsider; ++side) {
        const QString fil = sidefil(ud, side);
        // A page whose template could not be read has been reported and is
        // left out (its old file goes with the set); the others are written.
        if (!resultater->faner().contains(sidenavn(side)) || resultater->fejlet(side)) {
            sider.push_back({fil, std::nullopt});
        } else if (side == side_grafik) {
            sider.push_back({fil, png_af_billede(resultater->grafik(), fil)});
        } else {
            sider.push_back({fil, linjer_som_bytes(resultater->rapport(side))});
        }
    }
    // The pages are what the user hands on, as the PDF is: on the disk
    // before the command says they are written.
    skriv_filsaet(sider);
    return beregnet ? koert : afvist;
}

} // namespace korvadis::cli
