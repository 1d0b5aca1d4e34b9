#pragma once

// What the outlet position check needs about where the chimney ends: the roof,
// the openings around it, when the flue was built or changed. Distances in m,
// the pitch in degrees, texts as the dialog shows them.

#include <QString>

#include <array>

namespace korvadis {

enum Udmundingsregler { regler_ingen = 0, regler_danmark = 1, regler_tyskland = 2 };

// How the flue came to be as it is now.
enum Aftraekstilstand { aftraek_nyt = 0, aftraek_vaesentligt_aendret = 1, aftraek_uaendret = 2 };

// A window, door or air intake near the outlet. An empty distance: no opening.
struct Udmundingsaabning {
    QString afstand;  // horizontal distance from the outlet
    QString overkant; // height of its top edge relative to the outlet (below: negative)

    bool tom() const { return afstand.trimmed().isEmpty(); }
};

constexpr int antal_udmundingsaabninger = 8;

// The Länder of Germany in the order of the choice list; of their building
// rules only Niedersachsen's was read.
constexpr int antal_laender = 16;
constexpr int niedersachsen = 8;

struct Udmundingsdata {
    int regelsaet = regler_ingen;
    QString taghaeldning = QStringLiteral("0");     // roof pitch [°]
    QString over_kip = QStringLiteral("0");         // outlet above the ridge (below: negative)
    QString afstand_kip = QStringLiteral("0");      // horizontal distance to the ridge
    QString afstand_tagfod = QStringLiteral("0");   // horizontal distance to the eaves
    QString over_tagflade = QStringLiteral("0");    // vertically above the roof surface
    QString afstand_tagflade = QStringLiteral("0"); // horizontally to the roof surface
    QString over_terraen = QStringLiteral("0");     // above the ground
    int tilstand = aftraek_nyt;
    QString dato; // of building or change, YYYY-MM-DD; empty: not known
    // Germany only.
    bool tilladt_foer_2022 = false; // building built or permitted before 2022
    int land = -1;                  // the Land, -1 not chosen
    bool bloedt_tag = false;        // soft roofing (thatch, reed)
    bool vdi_afvigelse = false;     // outlet height claimed from VDI 3781 Blatt 4, 6.2.1
    // For a stove or a fireplace, whose dialogs give no power.
    QString indfyret = QStringLiteral("0"); // nominal heat input [kW]
    QString ydelse = QStringLiteral("0");   // heat output [kW]
    std::array<Udmundingsaabning, antal_udmundingsaabninger> aabninger;
};

} // namespace korvadis
