#pragma once

// The results logic over a running program: its case and calculation tables, the report pages built
// from the templates, the plant picture and the fan selection. The results
// window and the command line use the same.

#include "reports/resultater.h"
#include "reports/skabelon.h"
#include "reports/udskriftsdialog.h"

#include <functional>
#include <memory>

namespace korvadis {

struct Regnetabeller;

// `valg` tells at each showing which products the selection has chosen; without
// it none is.
std::unique_ptr<Produktvalgresultater> lav_resultater(Sag& sag, const Regnetabeller& tabeller,
                                                      std::function<Rapportvalg()> valg = {});

// What printing takes from the program: the plant picture, and from the fan
// selection connected below the chosen products' pictures and the capacity
// curve.
Udskriftsgrundlag udskriftsgrundlag(Sag& sag, const Regnetabeller& tabeller);

class Rogsugervalg;
// The fan selection whose choice printing shows (the program's, which lives
// as long as the program); nullptr: none.
void saet_udskriftsvalg(Rogsugervalg* valg);

// Picture files of what the selection has chosen.
Produktbilleder produktbilleder(const Rogsugervalg& valg);

class Kurvevisning;
// The capacity diagram the curve window shows, as a page's picture: drawn as
// lines and text into the page, laid on its side to fill an upright box.
// Empty before the window has shown a diagram.
Sidebillede kapacitetsside(const Kurvevisning& kurve);

} // namespace korvadis
