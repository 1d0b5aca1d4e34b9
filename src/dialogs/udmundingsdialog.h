#pragma once

// The "Udmunding" dialog without the window: where the chimney ends (roof,
// heights, distances, the openings near it, when the flue was built or
// changed, the German answers) and the outlet check shown live beside the
// inputs. Opened from the design conditions and the plant description.

#include "calc/udmunding.h"
#include "case/feltgraenser.h"
#include "case/sag.h"
#include "faelles/feltstatus.h"
#include "faelles/valgliste.h"

#include <QString>

#include <array>
#include <vector>

namespace korvadis {

class Udmundingsdialog {
public:
    explicit Udmundingsdialog(Sag& sag) : sag_(sag) {}

    // Every text, the lists from the case, the check.
    void aktiver();

    // The lists: their new positions into the case.
    void regelsaetChange();
    void tilstandChange();
    void landChange();
    // Range checks when a field is left; true: the range message was shown.
    bool taghaeldningExit();
    bool over_kipExit();
    bool afstand_kipExit();
    bool afstand_tagfodExit();
    bool over_tagfladeExit();
    bool afstand_tagfladeExit();
    bool over_terraenExit();
    bool indfyretExit();
    bool ydelseExit();
    // The date as typed (YYYY-MM-DD or DD.MM.YYYY), written as YYYY-MM-DD; one
    // that is no date is refused with a message and emptied (not known).
    bool datoExit();
    // Any other change (a tick): the check again.
    void kontroller();
    // An opening's field left: its text stays as typed (empty: no opening).
    bool aabningExit() {
        kontroller();
        return false;
    }
    void AfslutClick() {}

    Valgliste regelsaet; // none, Denmark, Germany
    Valgliste tilstand;  // new, substantially changed, unchanged
    Valgliste land;      // the Länder

    struct Felter {
        QString titel;
        QString tag, aabninger, tyskland, kontrol; // group titles
        Feltstatus regelsaet, taghaeldning, over_kip, afstand_kip, afstand_tagfod, over_tagflade,
            afstand_tagflade, over_terraen, tilstand, dato, land, indfyret, ydelse;
        QString tilladt_foer_2022, bloedt_tag, vdi_afvigelse;
        bool tyske_felter = false;                 // the German answers apply
        QString aabning_afstand, aabning_overkant; // column heads
        QString effektkilde;                       // where the powers come from
        QString afslut, hjaelp;
    };
    const Felter& felter() const { return f_; }
    const udmunding::Resultat& resultat() const { return resultat_; }
    const std::vector<udmunding::Linje>& linjer() const { return linjer_; }

    static constexpr int hjaelp_emne = 120;

private:
    bool interval(QString Udmundingsdata::*felt, const Feltstatus& status, Feltgraense g);
    void tilstande();

    Sag& sag_;
    Felter f_;
    udmunding::Resultat resultat_;
    std::vector<udmunding::Linje> linjer_;
};

} // namespace korvadis
