#pragma once

// The flue pipe and the chimney dialog: one section shown at a time, four
// section records. The dialog edits the shown section's record in place, so
// every edit is in the case at once; which section it shows is its own.

#include "case/feltgraenser.h"
#include "case/sag.h"
#include "faelles/feltstatus.h"

#include <QString>

#include <functional>

namespace korvadis {

class Rorzeta;

class Sektionsbeskrivelse {
public:
    // er_rogror: the flue pipe's dialog (else the chimney's). dialog is the
    // pipe's member of the case; zeta its own single-resistance dialog. The
    // section list "1" to "4" shows section 1.
    Sektionsbeskrivelse(Sag& sag, Sektionsdialog& dialog, Rorzeta& zeta, bool er_rogror);

    bool er_rogror() const { return er_rogror_; }

    // The section list ("1" to "4") and the section the dialog shows.
    Valgliste sektionnr;
    int aktuel_sektion() const { return aktuel_; }
    // The record of the shown section: what the dialog's fields show and edit.
    Sektion& vist() { return d_.sektion[std::size_t(aktuel_ - 1)]; }
    const Sektion& vist() const { return d_.sektion[std::size_t(aktuel_ - 1)]; }
    // The pipe: its lists and records.
    const Sektionsdialog& ror() const { return d_; }

    // What the window shows besides the texts and lists of the dialog's
    // record: labels (field `etiket`, unit `enhed`), colours and enabled states.
    struct Felter {
        QString titel; // caption
        QString box1;
        Feltstatus laengde;     // Label1, Label2
        Feltstatus hojde;       // Label3, Label4
        Feltstatus andel_i_fri; // Label5, Label6 (the unit is never shown)
        Feltstatus formen;      // Label7, Label8
        Feltstatus a_maal;      // Label9, Label10
        Feltstatus b_maal;      // Label11, Label12; editable for the rectangular shape only
        Feltstatus klasse;      // Label13, Label14
        Feltstatus tykkelse;    // Label15, Label16; follows klasse
        Feltstatus isolans;     // Label17, Label18; follows klasse
        Feltstatus ruhed;       // Label19, Label20
        Feltstatus omg_temp;    // Label21, Label22
        Feltstatus zeta;        // Label23, Label24; set by zetatryk only
        Feltstatus ks;          // Label25, Label26; follows ruhed
        Feltstatus sektionnr;   // Label27
        Feltstatus zone;        // zone_etiket: where the section lies, for EN 13384-1
        Knapstatus afslut;
        Knapstatus afbryd;
        Knapstatus hjaelp1;
        Knapstatus zetatryk;
    };
    const Felter& felter() const { return felter_; }

    // Help topic of this dialog.
    int hjaelp_emne() const { return er_rogror_ ? 80 : 100; }

    // The labels and the locked B-dimension that the shown section's shape
    // gives; vaerdier: the B-dimension of a round or square shape also takes
    // the A-dimension (after the user's choice, never by merely showing).
    void check_formen(bool vaerdier = true);

    // Prepare the dialog for display (activation, and after a case was loaded):
    // every never-stored section becomes a new case's section, then the
    // section selected in sektionnr is shown. Both do the same; each dialog
    // calls the one named after it.
    void beregn_hent_rogrorsdata() { forbered(); }
    void beregn_hent_skorstensdata() { forbered(); }

    // Shows the section selected in sektionnr; empties the single-resistance
    // dialog's chosen list, which belonged to the section left.
    void skift_sektion();

    // Activation: looks up every text, then prepares the dialog.
    void aktiver();

    // Events. The window writes the control's new text or selection into the
    // shown section's record before calling these and shows it afterwards.
    void klasseChange();
    void ruhedChange();
    void formenChange() { check_formen(); }
    // A chimney section moved into the open lies outside, one moved back in
    // the heated building, unless the user chose another zone for it.
    void andel_i_friChange();
    // A number field's text changed: the character that spoils the number goes.
    void laengdeChange();
    void hojdeChange();
    void a_maalChange();
    void b_maalChange();
    void omg_tempChange();
    // Leaving a number field: the range test. True when the range message was
    // shown and the window gives the field the focus again.
    bool laengdeExit();
    bool hojdeExit();
    bool a_maalExit();
    bool b_maalExit();
    bool omg_tempExit();
    void sektionnrChange() { skift_sektion(); }
    // "Beregn Zetaværdi": prepares this dialog's single-resistance dialog, lets
    // vis_zetadialog show it modally (true: closed with OK) and takes over its
    // sum and list file name after OK; with an empty chosen list and a ζ other
    // than 0 it asks first (Nej keeps the ζ and the list file name).
    void zetatrykClick(const std::function<bool(Rorzeta&)>& vis_zetadialog);
    // Leaving the "Beregn Zetaværdi" button: the flue pipe dialog changes to the
    // selected section, the chimney's does nothing.
    void zetatrykExit();
    // OK and Afbryd close the window; every edit is in the record already
    // (there is no undo). OK empties the single-resistance dialog's chosen
    // list, which belonged to the section shown.
    void AfslutClick();
    void AfbrydClick() {}

private:
    void forbered();
    bool interval(QString Sektion::*felt, const Feltstatus& status, Feltgraense g);
    void filtrer(QString Sektion::*felt);

    Sektionsdialog& d_;
    Rorzeta& zeta_;
    bool er_rogror_;
    int aktuel_ = 1;
    Felter felter_;
};

} // namespace korvadis
