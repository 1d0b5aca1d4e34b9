#pragma once

// What the "EN 13384-1" window shows, without the window: per load the four
// requirements as lines coloured by whether they are met, and a table of the
// runs with the values they rest on.

#include "calc/en13384.h"
#include "calc/tabeller.h"
#include "case/sag.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace korvadis {

struct En13384linje {
    QString tekst;
    QColor farve; // met, not met, or black for a heading or a requirement not judged
    bool overskrift = false;
};

struct En13384visning {
    // A text instead of results (an open fireplace); empty otherwise.
    QString besked;
    std::vector<En13384linje> linjer;
    // The EN inputs the check rests on (operation, wind, PWmax, the lowest
    // load, national values where given), a line each, for the page too.
    QStringList inddata;
    QStringList kolonner;             // the run's name, then the values
    std::vector<QStringList> raekker; // one a run

    // DIN 4705 and EN 13384-1 side by side: a row a check, the columns the
    // check's name, DIN 4705, EN at nominal and at lowest load; each value
    // cell its value with its unit and verdict, coloured by it (black: the
    // standard has no such check, or it is not judged).
    struct Celle {
        QString tekst;
        QColor farve;
    };
    QStringList sammenligning_kolonner;
    std::vector<std::vector<Celle>> sammenligning;
};

// The side-by-side rows of a DIN calculation's tables and its EN check.
void en13384_sammenligning(En13384visning& v, const Regnetabeller& tabeller,
                           const en13384::Resultat& r);

// The view of a check: nullopt result = an open fireplace.
En13384visning en13384_visning(const std::optional<en13384::Resultat>& resultat);
// The inputs of a plant's check as lines, into v.inddata and as a block at
// the head of v.linjer.
void en13384_inddata(En13384visning& v, const en13384::Anlaeg& a);
// The remarks on a plant's check: sections whose zone and DIN share in the
// open disagree (the check follows the zone), and heat transfer outside the
// range of the Nusselt formula.
void en13384_bemaerkninger(En13384visning& v, const en13384::Anlaeg& a, const en13384::Resultat& r);

// The EN 13384-1 block of the plant description window, beside the picture's
// five DIN 4705 lines: a row a requirement, a column a load (nominal, and the
// lowest where given), each cell the value with its unit, coloured by its
// verdict. A cell whose verdict is the opposite of DIN 4705's for the same
// check (the draught, the wall temperature at the mouth) ends in " *", and the
// check gets a note. When the check cannot be made, grund says why and there
// are no rows.
struct En13384beskrivelse {
    using Celle = En13384visning::Celle;
    struct Krav {
        QString navn;
        // One a load; one only, across the loads, when none of them is judged.
        std::vector<Celle> celler;
    };
    QStringList kolonner; // the loads
    std::vector<Krav> krav;
    QStringList afvigelser; // a note a check where the standards disagree
    QString grund;
};
// The block for a case whose DIN calculation filled the tables; shows nothing.
En13384beskrivelse en13384_beskrivelse(const Sag& sag, const Regnetabeller& tabeller);

// The check of a case after a successful DIN calculation, as the
// window shows it; nullopt when the check could not be made (its message was
// shown). An open fireplace gives the view with its text.
std::optional<En13384visning> en13384_visning(const Sag& sag, const Regnetabeller& tabeller);

} // namespace korvadis
