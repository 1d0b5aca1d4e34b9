#pragma once

// The product selection dialog's logic: from the heat source to a complete
// product (fuel, draught, flow control and its accessory, damper loss, fan,
// fan accessory and flange, burner, control), one criterion after another by
// fixed rules over the product tables and the fan search. The lists and number
// fields live in the case record (sag.produktvalgsprogram); the rows behind the
// lists (record numbers, pictures) and the found fans live here.

#include "case/sag.h"
#include "faelles/feltstatus.h"
#include "fans/rogsugersoegning.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace korvadis {

// The criteria in their fixed order; the rules name them by position.
enum Kriterie {
    varmegiver_k = 0,
    braendsel_k,
    aftraek_k,
    flowkontrol_k,
    flowkontroltilbehor_k,
    tryktabspjaeld_k,
    rogsugertype_k,
    rogsugertilbehor_k,
    flangediameter_k,
    braendertype_k,
    automatiktype_k,
    antal_kriterier
};
inline constexpr std::array<const char*, antal_kriterier> kriterieorden{
    "varmegiver",          "braendsel",      "aftraek",      "flowkontrol",
    "flowkontroltilbehor", "tryktabspjaeld", "rogsugertype", "rogsugertilbehor",
    "flangediameter",      "braendertype",   "automatiktype"};
// The position of a control name; -1 for a name that is no criterion.
int kriterie_nr(const QString& navn);
// The list a criterion shows; none for the damper loss (a number field).
inline constexpr std::array<Valgliste Produktfelter::*, antal_kriterier> kriterielister{
    &Produktfelter::varmegiver,
    &Produktfelter::braendsel,
    &Produktfelter::aftraek,
    &Produktfelter::flowkontrol,
    &Produktfelter::flowkontroltilbehor,
    nullptr,
    &Produktfelter::rogsugertype,
    &Produktfelter::rogsugertilbehor,
    &Produktfelter::flangediameter,
    &Produktfelter::braendertype,
    &Produktfelter::automatiktype};
inline Valgliste Produktfelter::*kriterieliste(int pos) {
    return pos >= 0 && pos < antal_kriterier ? kriterielister[std::size_t(pos)] : nullptr;
}

// What stands behind one list entry: its line in a product table (0: none) and
// its picture file.
struct Produktpost {
    int post = 0;
    QString billede;
};
struct Automatikpost {
    int post = 0;
    QString billede;
    QString elbillede; // wiring picture, a metafile
};

// The picture files exported for the print layout, in the working folder.
inline const QString rogsugerbillede_fil = QStringLiteral("test1.bmp");
inline const QString automatikbillede_fil = QStringLiteral("test2.bmp");
inline const QString spjaeldbillede_fil = QStringLiteral("test3.bmp");
inline const QString tilbehorsbillede_fil = QStringLiteral("test4.bmp");
inline const QString elbillede_fil = QStringLiteral("test1.wmf");

class Produktvalg {
public:
    explicit Produktvalg(Sag& sag);

    // Whether a valid calculation of the case handed its operating point over;
    // none connected: none.
    std::function<bool()> beregnet;
    // Hands the last calculation's operating point over again, on the basis
    // the case now names; nothing when there is no valid calculation.
    std::function<void()> overfoer;

    // The basis of the transferred values, "DIN 4705" or "EN 13384-1"
    // (sag.produktvalgsprogram.grundlag): the window has written the new
    // choice. The values are handed over again and the criteria start again
    // from the heat source, as after typing an operating point.
    void grundlagChange();
    const QStringList& grundlag_poster() const { return grundlag_poster_; }
    const QString& grundlag_etiket() const { return grundlag_etiket_; }

    // Resets every criterion after position n: a list loses its entries and
    // choice (the rows behind it and, for the fan list, the found fans too);
    // the damper loss and the flange diameter keep their text (the flange its
    // entries as well). Each such control is disabled and its labels greyed.
    void nulstil_efter(int n);

    // Activation, each time the dialog is shown or brought to the front from
    // another window of the program. A new calculation starts the choice again
    // from its heat source and fuel; otherwise a case's remembered selection
    // is replayed, once after each load.
    void FormActivate();

    // Change rules: the window has written the new choice into the list.
    void varmegiverChange();
    void braendselChange();
    void aftraekChange();
    void flowkontrolChange();
    void flowkontroltilbehorChange(); // the damper rule
    void rogsugertypeChange();        // the fan rule
    void rogsugertilbehorChange();
    void braendertypeChange();
    void automatiktypeChange(); // the control rule
    // The flange diameter's change filter: a chosen entry becomes its text.
    void flangediameterChange();
    // A diameter typed into the flange field (already filtered): its text,
    // and the entry it equals is the choice (none when it equals none).
    void flangediameter_skrevet(const QString& tekst);

    // Entering and leaving the lists that show a picture; leaving the fan
    // accessory also takes its flange-diameter bounds.
    void rogsugertypeEnter() { vis_rogsuger(); }
    void rogsugertypeExit() { vis_rogsuger(); }
    void rogsugertilbehorEnter() { vis_tilbehor(); }
    void rogsugertilbehorExit();
    void automatiktypeEnter() { vis_automatik(); }
    void automatiktypeExit() { vis_automatik(); }
    // By position, for a caller that walks kriterieorden (the command line).
    void ind(int pos);
    void ud(int pos);
    // The change rule of a criterion, for the choice it holds now.
    void aendring(int pos);
    // A choice of entry nr, as the user makes it: the entry whose rule has
    // already run for it changes nothing; any other is selected and its rule
    // runs. The flange diameter's filter runs every time (it takes the entry
    // over a typed number).
    void vaelg(int pos, int nr);

    // Typing in the operating point: every criterion after the heat source is
    // reset.
    void temperaturChange() { nulstil_driftspunkt(); }
    void mstromChange() { nulstil_driftspunkt(); }
    void trykbehovChange() { nulstil_driftspunkt(); }

    // Leaving a number field: the window has written the text. Range check;
    // true when a message was shown and the field takes the focus again.
    // Leaving an operating-point field after a change runs the heat source's
    // rule again, so the fuel is offered (and preselected) at once.
    bool temperaturExit(); // also warns above 250 °C
    bool mstromExit();
    bool trykbehovExit();
    bool tryktabspjaeldExit(); // then the damper rule again
    bool flangediameterExit(); // between the chosen accessory's bounds

    // "Kapacitetskurve": without a chosen fan the first is chosen (no rule
    // runs). False when there is no fan to show.
    bool kapkurverClick();
    // Chooses a fan entry from code (the curve window); no rule runs.
    void vaelg_rogsuger(int pos) { pv_.rogsugertype.vaelg(pos); }
    void OKClick() {}

    // The found fans of the last search (record number and picture too),
    // entry i belonging to fan list entry i.
    const std::vector<FundenRogsuger>& fundne_rogsugere() const { return fundne_; }
    const std::vector<Produktpost>& flowkontroltilbehorposter() const { return spjaeld_; }
    const std::vector<Produktpost>& rogsugertilbehorposter() const { return tilbehor_; }
    const std::vector<Automatikpost>& automatikposter() const { return automatik_; }
    // Record numbers of the chosen products; 0 when nothing is chosen.
    int valgt_rogsuger() const;
    int valgt_flowkontroltilbehor() const;
    int valgt_rogsugertilbehor() const;
    int valgt_automatik() const;

    // The operating point as the search reads it: Q, P (with the damper loss
    // while that field is enabled) and t.
    Driftspunkt driftspunkt() const;
    Soegefelter soegefelter() const;
    bool spjaeld_aktiv() const { return kriterium_[tryktabspjaeld_k].aktiv; }

    const Produktfelter& produktfelter() const { return pv_; }
    // The fields as a window or the command line writes them.
    Produktfelter& produktfelter_rediger() { return pv_; }
    const Feltstatus& kriterium(int pos) const { return kriterium_[std::size_t(pos)]; }
    Valgliste* liste(int pos);
    const Feltstatus& temperatur() const { return temperatur_; }
    const Feltstatus& mstrom() const { return mstrom_; }
    const Feltstatus& trykbehov() const { return trykbehov_; }
    const Knapstatus& kapkurver() const { return kapkurver_; }
    const Knapstatus& resultater() const { return resultater_; }
    // Picture of the current choice (file in the working folder) and the
    // chosen control's wiring picture.
    const QString& billede() const { return billede_; }
    const QString& billede1() const { return billede1_; }
    const QString& flange_lav() const { return flange_lav_; }
    const QString& flange_hoej() const { return flange_hoej_; }
    const QString& flangefamilie() const { return flangefamilie_; }

    struct Tekster {
        QString titel;
        QString muligheder; // criteria group
        QString billedbox;
        QString overskrift;
        QString overfort;
        QString ok;
        QString hjaelp;
        // When the outlet check fails: a fan corrects draught, not an outlet
        // too low. Shown above the lists, which stay as they are.
        QString udmundingsadvarsel;
    };
    const Tekster& tekster() const { return tekster_; }

    static constexpr int hjaelp_emne = 70;

private:
    void nulstil_driftspunkt();
    bool efter_driftspunkt(bool besked);
    void aktiver_kriterium(int pos);
    void deaktiver_kriterium(int pos);
    void saet_tekster();
    void anvend_husket();

    bool kedel() const;
    bool ildsted() const;
    // Fuel kind of the chosen entry: 0 gas, 1 oil, 2 solid, -1 none.
    int braendselsart() const;

    void soeg(int kode1, int kode2);
    void fyld_rogsugertilbehor();
    void fyld_automatik(const QString& kode);
    void fyld_flowkontroltilbehor();
    void spjaeldregel();

    void vis_rogsuger();
    void vis_tilbehor();
    void vis_automatik();
    void vis_og_eksporter(const QString& billede, const QString& fil);

    Sag& sag_;
    Produktfelter& pv_;
    std::array<Feltstatus, antal_kriterier> kriterium_;
    // The entry each criterion's rule last ran for (-1: none since its reset).
    std::array<int, antal_kriterier> anvendt_;
    Feltstatus temperatur_;
    Feltstatus mstrom_;
    Feltstatus trykbehov_;
    Knapstatus kapkurver_;
    Knapstatus resultater_;
    Tekster tekster_;

    std::vector<FundenRogsuger> fundne_;
    std::vector<Produktpost> spjaeld_;
    std::vector<Produktpost> tilbehor_;
    std::vector<Automatikpost> automatik_;

    QString billede_;
    QString billede1_;
    QString flange_lav_;
    QString flange_hoej_;
    QString flangefamilie_;
    QStringList grundlag_poster_{QStringLiteral("DIN 4705"), QStringLiteral("EN 13384-1")};
    QString grundlag_etiket_;
};

} // namespace korvadis
