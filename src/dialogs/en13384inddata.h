#pragma once

// The inputs only EN 13384-1 needs, in two small dialogs: the heat producer's
// lowest load and greatest draught (opened from the boiler and the stove
// dialog), and the operation and the wind situation at the mouth (opened from
// the design conditions), where the roof and neighbour questions decide the
// situation; there too the national values of the outside air and the mouth,
// and a combustion-air duct. All of it is kept in the case.

#include "calc/en13384.h"
#include "case/feltgraenser.h"
#include "case/sag.h"
#include "faelles/feltstatus.h"

#include <QString>

#include <array>

namespace korvadis {

class En13384last {
public:
    // The values as the dialog opens, for Afbryd.
    explicit En13384last(Sag& sag) : sag_(sag), foer_(sag.en13384) {}

    // Looks up every text.
    void aktiver();

    // Range checks when a field is left, as in the other dialogs. True: the
    // range message was shown and the field takes the focus again.
    bool qn_minExit();
    bool massestrom_minExit();
    bool roggastemp_minExit();
    bool co2_minExit();
    bool pw_minExit();
    bool pb_minExit();
    bool pw_maxExit();
    void AfslutClick() {}
    // Every field of the dialog back to what it held when it opened.
    void AfbrydClick();

    struct Felter {
        QString titel;
        QString forklaring; // what 0 means
        Feltstatus qn_min, massestrom_min, roggastemp_min, co2_min, pw_min, pb_min, pw_max;
        QString afslut, afbryd, hjaelp;
    };
    const Felter& felter() const { return f_; }
    static constexpr int hjaelp_emne = 175;

private:
    bool interval(QString En13384data::*felt, const Feltstatus& status, Feltgraense g);
    Sag& sag_;
    En13384data foer_;
    Felter f_;
};

class En13384forud {
public:
    explicit En13384forud(Sag& sag) : sag_(sag) {}

    // Looks up every text and fills the two lists from the case.
    void aktiver();

    // The lists: their new positions into the case.
    void driftChange();
    void vindChange();
    // The roof slope [°] when it is left.
    bool taghaeldningExit();
    // National values [°C] when left: empty is the standard's value.
    bool tl_pExit();
    bool tl_tExit();
    bool tuo_tExit();
    // The duct's tick and fields.
    void luftkanalClick();
    bool kanal_laengdeExit();
    bool kanal_diameterExit();
    bool kanal_ruhedExit();
    bool kanal_zetaExit();
    // The wind situation that the answers give, into the case and its list.
    void bestemClick();
    void AfslutClick() {}

    // The answers (in the case), in the order of the tick boxes: > 40 cm,
    // > 2.30 m, same side, < 1 m, neighbour, coast.
    std::array<bool, 6>& svar() { return sag_.en13384.tagsvar; }
    const Sag& sag() const { return sag_; }
    Valgliste drift; // dry, wet
    Valgliste vind;  // not adverse, adverse inland, adverse by the coast

    struct Felter {
        QString titel;
        Feltstatus drift, vind, taghaeldning;
        QString spoergsmaal; // group of the questions
        std::array<QString, 6> svar;
        QString bestem, afslut, hjaelp;
        QString nationalt; // group of the national values, and what empty means
        QString nationalt_forklaring;
        Feltstatus tl_p, tl_t, tuo_t;
        QString luftkanal; // the tick
        Feltstatus kanal_laengde, kanal_diameter, kanal_ruhed, kanal_zeta;
    };
    const Felter& felter() const { return f_; }
    static constexpr int hjaelp_emne = 180;

    // The answers as the decision list takes them.
    en13384::Tagforhold tagforhold() const;

private:
    bool national(QString En13384data::*felt, const Feltstatus& status);
    bool kanal(QString En13384data::*felt, const Feltstatus& status, Feltgraense g);
    Sag& sag_;
    Felter f_;
};

} // namespace korvadis
