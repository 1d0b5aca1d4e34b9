#pragma once

// The pages of the results window: the text pages built from the templates of
// the current language, and the plant picture. The results logic
// (Produktvalgresultater) decides which pages show and builds them through this
// when their tabs are first visited.

#include "calc/tabeller.h"
#include "case/sag.h"
#include "reports/resultater.h"
#include "reports/skabelon.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace korvadis {

// The template of a text page in the current language: "report00." + code.
QString skabelonfil(int side);

// Builds the pages of one showing of the results window. Holds the tag engine,
// whose value and record tables carry over from page to page as the window's do:
// the DIN report reads the value table the last product page left.
class Rapportsider {
public:
    Rapportsider(Sag& sag, const Regnetabeller& tabeller, Rapportvalg valg);

    // A new showing of the window: empty value and record tables, and the
    // products chosen now.
    void ny_visning(Rapportvalg valg);

    // Loads the page's template and expands it: pages 0 to 2 fill the value
    // table first, page 4 keeps the heat producer's sections. A template of a
    // single line is shown as loaded. `fremskridt` hears 0..100 while the lines
    // are expanded. Throws IoFejl when the template cannot be read.
    QStringList byg_tekstside(int side, const std::function<void(int)>& fremskridt = {});
    // Page 3: the plant picture with its result lines. Throws IoFejl.
    QImage byg_grafik();

    Rapportmotor& motor() { return motor_; }

private:
    Sag& sag_;
    const Regnetabeller& tabeller_;
    Rapportmotor motor_;
};

} // namespace korvadis
