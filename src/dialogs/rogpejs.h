#pragma once

// Fireplace and stove data: the opening of a fireplace (four types, chosen by
// picture) with its DIN 18895 mass flow, the velocity, volume flow and the
// underpressure needed at the flue collar; a stove has one opening type and a
// fixed underpressure. Reads the design conditions.

#include "case/feltgraenser.h"
#include "case/sag.h"
#include "faelles/feltstatus.h"

#include <QString>

namespace korvadis {

class Rogpejs {
public:
    explicit Rogpejs(Sag& sag);

    bool er_braendeovn() const { return sag_.varmegiverart == braendeovn; }
    // The opening type the formulas use: a stove always has type 1.
    int aabningstype() const;

    // Formulas on the current field texts (and the design conditions).
    double luftdensitet() const;        // ambient air at the opening [kg/m3]; 0 without RL > 0
    double roggasdensitet() const;      // flue gas at trog [kg/m3]; 0 without RL > 0
    double aabningsareal() const;       // opening area by type [m2]; 0 when a dimension is 0
    double din18895_massestrom() const; // from the areal text [kg/s]
    double pejs_hastighed() const;      // in the opening [m/s]
    double pejs_volumenstrom() const;   // [m3/h]
    double pejs_undertryk() const;      // needed at the collar [Pa]; a stove: 10

    // Applies the picture selector: picture, area, the dimensions that the
    // type uses, and tick boxes din01 to din04.
    void anvend_pejsbillede();
    // Applies din01 and refreshes what follows from the mass flow.
    void anvend_din18895();
    // Applies the collar shape to b_maal_stuts and the labels.
    void anvend_pejsform();

    // Tick boxes, from the tick's current state in sag.pejsen (a window or the
    // case-file reader sets the tick first, then calls its handler). Ticked
    // locks the field and writes the standard value, unticked frees it with its
    // text; din05 does the same with "1.0" for a stove (a fireplace's field
    // stays locked).
    void din01Click() { anvend_din18895(); }
    void din02Click(); // pw
    void din03Click(); // trog "80"
    void din04Click(); // dp_forbraendingsluft "4"
    void din05Click(); // co2_indhold "1.0"

    // Changes of a dimension or of the CO2 text (typed, or set by the case-file
    // reader): removes an invalid character, then area and din01.
    void h_maalChange();
    void a_maalChange();
    void b_maalChange();
    void c_maalChange();
    void co2_indholdChange();
    void formenChange() { anvend_pejsform(); }
    // The window or the case-file reader has set sag.pejsen.billedvaelger (1 to 4).
    void billedvaelgerChange() { anvend_pejsbillede(); }

    // Leaving a field: the window has written the typed text into sag.pejsen.
    // Range check (a text corrected to a bound counts as a change of it), then
    // the field's own follow-up. True: the range message was shown and the
    // field takes the focus again.
    bool h_maalExit();
    bool a_maalExit();
    bool b_maalExit();
    bool co2_indholdExit();
    bool massestromExit();
    bool pwExit();
    bool trogExit();
    bool hastighedExit();
    bool volumenstromExit();
    bool a_maal_stutsExit();
    bool b_maal_stutsExit();
    bool dp_forbraendingsluftExit();

    // Activation: texts by heat producer, enabling of the tick boxes, the
    // print picture "test5.bmp" (a copy of "pejs5.bmp" for a fireplace, deleted
    // for a stove), picture and shape, the CO2 field, din03. A stove sets the
    // picture selector to 1 and hides it. A print picture that cannot be
    // written is left out without a word.
    void aktiver();

    // Both close keeping every change.
    // OK: the collar dimensions are passed on as the boiler dialog passes its
    // outlet's.
    void AfslutClick();
    void AfbrydClick() {}

    struct Felter {
        Feltstatus h_maal;
        Feltstatus a_maal;
        Feltstatus b_maal;
        Feltstatus c_maal;
        Feltstatus areal; // never editable
        Feltstatus co2_indhold;
        Feltstatus massestrom;
        Feltstatus pw;
        Feltstatus trog;
        Feltstatus hastighed;
        Feltstatus volumenstrom; // no label of its own
        Feltstatus formen;
        Feltstatus a_maal_stuts;
        Feltstatus b_maal_stuts;
        Feltstatus dp_forbraendingsluft;
    };
    const Felter& felt() const { return felt_; }

    struct Knapper {
        Knapstatus din01, din02, din03, din04, din05;
        Knapstatus afslut, afbryd, hjaelp, forudsaetninger;
    };
    const Knapper& knap() const { return knap_; }

    QString titel() const { return titel_; } // caption and group box
    // The picture beside the selector, and whether the selector is shown.
    QString billede() const { return billede_; }
    bool billedvaelger_synlig() const { return billedvaelger_synlig_; }

    // The picture dialog of "Forudsætninger".
    struct Pejsforud {
        QString titel;
        QString ok;
        QString billede;
    };
    static Pejsforud pejsforud();

    static constexpr int hjaelp_emne = 105;

private:
    double lufttryk_() const;
    // A changed dimension or CO2 text: its invalid character goes, then the
    // area and din01.
    void efter_maal(QString Pejsen::*felt);
    void opdater_pw();
    bool tjek_maal(QString& tekst, const Feltstatus& felt, Feltgraense g,
                   void (Rogpejs::*aendring)());
    // The range check, then what follows from the field in any case.
    bool tjek_derefter(QString& tekst, const Feltstatus& felt, Feltgraense g,
                       void (Rogpejs::*derefter)());
    void skriv_massestrom_folger(int decimaler_hastighed);

    Sag& sag_;
    Felter felt_;
    Knapper knap_;
    QString titel_;
    QString billede_ = QStringLiteral("pejs1.bmp");
    bool billedvaelger_synlig_ = true;
};

} // namespace korvadis
