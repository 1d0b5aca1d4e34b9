#pragma once

// What the print dialog decides and prints, without the window: its tick
// boxes and which of them can be ticked, the set-up button by PRINTERSETUP,
// and "udskriv", which prints the ticked parts in a fixed order through the
// report layer.

#include "calc/dimensionering.h"
#include "faelles/feltstatus.h"
#include "reports/resultater.h"
#include "reports/udskrift.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace korvadis {

enum Udskriftskasse {
    CheckBox1 = 0, // project data
    CheckBox2,     // fan
    CheckBox3,     // control
    CheckBox5,     // plant page and product pages
    CheckBox6,     // DIN 4705 results
    kapacitetscheck,
    udmundingscheck,      // where the chimney ends
    dimensioneringscheck, // the sizing diagram
    en13384check,         // the EN 13384-1 check, a page of its own
    antal_udskriftskasser
};

// The picture files (product data in the working folder) of what the fan
// selection has chosen; empty where nothing is chosen or the choice has none.
struct Produktbilleder {
    QString rogsuger;
    QString automatik;
    QString spjaeld; // only a damper: an accessory whose picture is the logo is none
    QString tilbehor;
    QString eldiagram; // the control's wiring picture, a metafile
    bool operator==(const Produktbilleder&) const = default;
};

// What printing takes from the rest of the program. Every picture passes in
// memory, from whoever draws or loads it to the page.
struct Udskriftsgrundlag {
    // The plant picture as the description window shows it.
    std::function<QImage()> anlaegsbillede;
    // The chosen products' pictures.
    std::function<Produktbilleder()> produktbilleder;
    // The fireplace picture of the case ("pejs5.bmp" for an open fireplace);
    // empty for other plants.
    std::function<QString()> pejsbillede;
    // Shows the curve window, runs its print button on this report layer and
    // closes it.
    std::function<void(Rapportlag&)> kapacitetskurve;
    // The project and date every graphic page names in its footer.
    std::function<QString()> sidefod;
    // The sizing grid of the case, calculated when its page is printed.
    std::function<Dimensionering()> dimensionering;
};

// The graphic page of a picture, printed with "demo.lbl" and no drawing. The
// picture is also written as "test.wmf" for other programs (`eksport`, a
// picture of the screen's size, made when the layer writes it: see
// Rapportlag::eksport); a failure to write that file is no failure of the
// print. The curve window prints its diagram the same way.
void udskriv_billedside(Rapportlag& lag, const Sidebillede& billede,
                        std::function<QImage()> eksport, const QString& titel);

// ".BMP" (in any letter case) at the end replaced by ".WMF".
QString tegningsnavn(const QString& billedfil);

class Udskriftsdialog {
public:
    static constexpr int hjaelp_emne = 170;
    Udskriftsdialog(const Produktvalgresultater& resultater, Udskriftsgrundlag grundlag);

    void FormActivate();
    // Prints what is ticked on the target, in order: the three first text
    // pages, the plant and product pages, the DIN page, the capacity curve.
    void udskrivClick(Udskriftsmaal& maal);
    // PRINTERSETUP "YES": the report layer's printer set-up; "WIN": the
    // platform's; anything else: nothing.
    void OpsaetningClick();

    const QString& titel() const { return titel_; }
    Knapstatus kasse(int k) const { return kasser_[std::size_t(k)]; }
    bool kryds(int k) const { return kryds_[std::size_t(k)]; }
    void saet_kryds(int k, bool kryds) { kryds_[std::size_t(k)] = kryds; }
    const Knapstatus& udskriv() const { return udskriv_; }
    const Knapstatus& opsaetning() const { return opsaetning_; }
    const Knapstatus& fortryd() const { return fortryd_; }
    const Knapstatus& hjaelp() const { return hjaelp_; }

private:
    void produktsider(Rapportlag& lag, const QString& titel);
    const QImage& anlaegsbillede();

    const Produktvalgresultater& resultater_;
    Udskriftsgrundlag grundlag_;
    QImage anlaeg_; // drawn for the print under way
    QString titel_;
    std::array<Knapstatus, antal_udskriftskasser> kasser_{};
    std::array<bool, antal_udskriftskasser> kryds_{};
    Knapstatus udskriv_;
    Knapstatus opsaetning_;
    Knapstatus fortryd_;
    Knapstatus hjaelp_;
};

// Everything the print dialog prints with every box ticked that can be ticked,
// into one PDF file: the pages of the results must be built (UdskrivClick).
// A start that fails shows its message; the file is then not written. Throws
// IoFejl when a layout cannot be read or the file cannot be put in place.
// Returns the number of pages written.
int skriv_rapport_pdf(const QString& pdffil, const Produktvalgresultater& resultater,
                      const Udskriftsgrundlag& grundlag);

} // namespace korvadis
