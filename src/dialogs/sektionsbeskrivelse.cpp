/*
 * Edits the four section records of a flue pipe or a chimney, one at a time, and decides the
 * labels, colours and locked fields for the one shown. The window writes into the record that
 * vist() returns and then calls a handler, which adjusts dependent values in that record or tests
 * a range. Single resistances are chosen in a separate Rorzeta object, and zetatrykClick() copies
 * its sum and file name back. That object holds one chosen list for all four sections, so the list
 * is emptied when the section changes.
 */
#include "dialogs/sektionsbeskrivelse.h"

#include "calc/tabelfiler.h"
#include "dialogs/rorzeta.h"
#include "faelles/besked.h"
#include "faelles/datalinje.h"
#include "faelles/felthjaelp.h"
#include "faelles/felttjek.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"

namespace korvadis {

namespace {

// Guards aktuel_: vist() indexes the records with aktuel_ - 1 and makes no test of its own, so 0
// or 5 would reach outside the four sections.
bool gyldig_sektion(int k) {
    return k >= 1 && k <= 4;
}

} // namespace

// Keeps references to dialog and zeta, so both must outlive this object. List position 0 is the
// text "1" and agrees with aktuel_, which starts at 1.
Sektionsbeskrivelse::Sektionsbeskrivelse(Sag&, Sektionsdialog& dialog, Rorzeta& zeta,
                                         bool er_rogror)
    : sektionnr{{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                 QStringLiteral("4")},
                0},
      d_(dialog), zeta_(zeta), er_rogror_(er_rogror) {
    // Of these five only b_maal is unlocked later, by check_formen() for a rectangle. The others
    // are derived: thickness and insulance from the class, ks from the material, ζ from the
    // single-resistance dialog.
    felter_.b_maal.aktiv = false;
    felter_.tykkelse.aktiv = false;
    felter_.isolans.aktiv = false;
    felter_.ks.aktiv = false;
    felter_.zeta.aktiv = false;
}

// Changes the zone only where it contradicts the new answer. Answer 1 with zone_opvarmet gives
// zone_ude, and going back gives zone_opvarmet, not the zone held before. A third zone stays as it
// is while the answer is not 1. The flue pipe's zone is not touched.
void Sektionsbeskrivelse::andel_i_friChange() {
    if (er_rogror_) {
        return;
    }
    Sektion& s = vist();
    const bool ude = s.andel_i_fri == 1;
    if (ude && s.zone != zone_ude) {
        s.zone = zone_ude;
    } else if (!ude && s.zone == zone_ude) {
        s.zone = zone_opvarmet;
    }
}

// Works on the code that formkode() finds for the selected list text, not on the list position
// itself.
void Sektionsbeskrivelse::check_formen(bool vaerdier) {
    Sektion& s = vist();
    const int kode = formkode(d_.formen.poster.value(s.formen));
    // Locked first, so that only the rectangle has to unlock it. A code outside 1 to 3 leaves the
    // field locked, with the label and colour it had.
    felter_.b_maal.aktiv = false;
    switch (kode) {
    case 1: // circular: one dimension, the diameter
        if (vaerdier) {
            // With A at "0.15" B becomes "0.15" too. When a section is merely shown, vaerdier is
            // false and a stored B that differs from A is kept.
            s.b_maal = s.a_maal;
        }
        felter_.a_maal.etiket = er_rogror_
                                    ? hent_tekst(QStringLiteral("Diameter røgrør"), 810)
                                    : hent_tekst(QStringLiteral("Diameter af skorsten"), 1100);
        felter_.b_maal.farve = graa_farve();
        break;
    case 2: // square: B follows A
        if (vaerdier) {
            s.b_maal = s.a_maal;
        }
        felter_.a_maal.etiket = hent_tekst(QStringLiteral("A-mål"), 604);
        felter_.b_maal.farve = normal_farve();
        break;
    case 3: // rectangular
        felter_.b_maal.aktiv = true;
        felter_.a_maal.etiket = hent_tekst(QStringLiteral("A-mål"), 604);
        felter_.b_maal.farve = normal_farve();
        break;
    default:
        break;
    }
}

// Runs at activation and after a case was loaded. A selection that is not 1 to 4 keeps the section
// shown before, so the labels still match a valid record.
void Sektionsbeskrivelse::forbered() {
    d_.fyld_tomme_sektioner();
    const int k = tekst_til_heltal(sektionnr.valgt_tekst());
    if (gyldig_sektion(k)) {
        aktuel_ = k;
    }
    // Showing a section changes nothing of it.
    check_formen(false);
}

// The chosen list is emptied even when the selection is invalid or unchanged. Rorzeta::aktiver()
// reads the section's list file when nothing is chosen, so the emptying is what makes it load the
// right list next time.
void Sektionsbeskrivelse::skift_sektion() {
    const int k = tekst_til_heltal(sektionnr.valgt_tekst());
    if (gyldig_sektion(k)) {
        aktuel_ = k;
        check_formen(false);
    }
    // The chosen list belonged to the section left; its sum and file name stay
    // in that section's record.
    zeta_.toem_valgte();
}

void Sektionsbeskrivelse::AfslutClick() {
    zeta_.toem_valgte();
}

void Sektionsbeskrivelse::aktiver() {
    const QString m = hent_tekst(QStringLiteral("[m]"), 89000);
    const QString tom = hent_tekst(QString(), 89999);
    // Sets label and unit only, so the locks from the constructor and the colour from
    // check_formen() survive a new activation.
    auto saet = [](Feltstatus& f, const QString& etiket, const QString& enhed) {
        f.etiket = etiket;
        f.enhed = enhed;
    };
    if (er_rogror_) {
        felter_.titel = hent_tekst(QStringLiteral("Røgrørsbeskrivelse"), 780);
        saet(felter_.andel_i_fri, hent_tekst(QStringLiteral("Andel af røgrør i det fri"), 900),
             hent_tekst(QStringLiteral("[%]"), 89010));
        saet(felter_.formen, hent_tekst(QStringLiteral("Tværsnitsform røgrør"), 897), tom);
        saet(felter_.klasse, hent_tekst(QStringLiteral("Røgrørsklasse"), 890), tom);
    } else {
        felter_.titel = hent_tekst(QStringLiteral("Skorstensbeskrivelse"), 1110);
        saet(felter_.andel_i_fri, hent_tekst(QStringLiteral("Andel af skorsten i det fri"), 1120),
             hent_tekst(QStringLiteral("[%]"), 89010));
        saet(felter_.formen, hent_tekst(QStringLiteral("Tværsnitsform "), 1130), tom);
        saet(felter_.klasse, hent_tekst(QStringLiteral("Skorstensklasse"), 1140), tom);
    }
    felter_.box1 = felter_.titel;
    saet(felter_.laengde, hent_tekst(QStringLiteral("Samlet længde"), 790), m);
    saet(felter_.hojde, hent_tekst(QStringLiteral("Effektiv højde"), 800), m);
    // check_formen below puts the diameter text here for the circular shape.
    saet(felter_.a_maal, hent_tekst(QStringLiteral("A-mål"), 604), m);
    saet(felter_.b_maal, hent_tekst(QStringLiteral("B-mål"), 605), m);
    saet(felter_.tykkelse, hent_tekst(QStringLiteral("Vangetykkelse"), 820), m);
    saet(felter_.isolans, hent_tekst(QStringLiteral("Isolans"), 830),
         hent_tekst(QStringLiteral("[m2°C/W]"), 89020));
    saet(felter_.ruhed, hent_tekst(QStringLiteral("Materiale"), 865), m);
    saet(felter_.ks, hent_tekst(QStringLiteral("Overfladeruhed"), 840), m);
    saet(felter_.omg_temp, hent_tekst(QStringLiteral("Omgivelsestemperatur"), 850),
         hent_tekst(QStringLiteral("[°C]"), 89030));
    saet(felter_.zeta, hent_tekst(QStringLiteral("Enkeltmodstand"), 860), tom);
    saet(felter_.sektionnr, hent_tekst(QStringLiteral("Sektion"), 845), QString());
    saet(felter_.zone, hent_tekst(QStringLiteral("Zone (EN 13384-1)"), 42060), QString());
    felter_.afslut.tekst = hent_tekst(QStringLiteral("OK"), 99020);
    felter_.afbryd.tekst = hent_tekst(QStringLiteral("Afbryd"), 99030);
    felter_.hjaelp1.tekst = hent_tekst(QStringLiteral("Hjælp"), 99060);
    felter_.zetatryk.tekst = hent_tekst(QStringLiteral("Beregn Zetaværdi"), 955);

    if (er_rogror_) {
        beregn_hent_rogrorsdata();
    } else {
        beregn_hent_skorstensdata();
    }
}

void Sektionsbeskrivelse::klasseChange() {
    // Thickness and insulance belong to the class: the three lists stay aligned.
    Sektion& s = vist();
    // The list position is copied: class position 2 also selects position 2 of the thicknesses and
    // the insulances.
    s.tykkelse = s.klasse;
    s.isolans = s.klasse;
}

// The same pairing by position as for the class: the material picks its surface roughness.
void Sektionsbeskrivelse::ruhedChange() {
    vist().ks = vist().ruhed;
}

// Takes a pointer to member, so one body serves the five number fields of whichever section is
// shown at the call.
void Sektionsbeskrivelse::filtrer(QString Sektion::*felt) {
    vist().*felt = fjern_ugyldigt_tegn(vist().*felt);
}

void Sektionsbeskrivelse::laengdeChange() {
    filtrer(&Sektion::laengde);
}
void Sektionsbeskrivelse::hojdeChange() {
    filtrer(&Sektion::hojde);
}
void Sektionsbeskrivelse::a_maalChange() {
    filtrer(&Sektion::a_maal);
}
void Sektionsbeskrivelse::b_maalChange() {
    filtrer(&Sektion::b_maal);
}
void Sektionsbeskrivelse::omg_tempChange() {
    filtrer(&Sektion::omg_temp);
}

// For fields with fixed bounds. hojdeExit() goes round it because its upper bound is the section's
// own length.
bool Sektionsbeskrivelse::interval(QString Sektion::*felt, const Feltstatus& status,
                                   Feltgraense g) {
    return tjek_interval(vist().*felt, g.lav, g.hoej, status.etiket);
}

// The length is tested first, so the height is compared with the length as the test leaves it.
// Height "6" with a length cut to "5" becomes "5"; a height of "4" stays, and so does one that is
// not a number. The result speaks of the length only.
bool Sektionsbeskrivelse::laengdeExit() {
    const bool besked = interval(&Sektion::laengde, felter_.laengde, graense::sektion_laengde);
    // A shortened length takes a height above it along, as leaving the height
    // would: a section higher than long is refused when the case is loaded.
    Sektion& s = vist();
    const TalLaesning hojde = laes_tal(s.hojde);
    if (hojde.gyldig && hojde.vaerdi > tekst_til_tal(s.laengde)) {
        s.hojde = s.laengde;
    }
    return besked;
}

bool Sektionsbeskrivelse::hojdeExit() {
    // The effective height cannot exceed the length; the bound is the text as typed.
    const QString laengde = vist().laengde;
    return tjek_interval(vist().hojde, graense::sektion_laengde.lav, laengde, felter_.hojde.etiket);
}

// The copy comes after the range test, so B takes A as the test leaves it.
bool Sektionsbeskrivelse::a_maalExit() {
    const bool besked = interval(&Sektion::a_maal, felter_.a_maal, graense::sektion_maal);
    // Square, or any shape whose B-dimension is locked: B shows the value the
    // calculation uses.
    Sektion& s = vist();
    // The lock covers the circular shape and an unknown one. For a rectangle the field is
    // unlocked, and B keeps what the user typed.
    if (s.formen == 1 || !felter_.b_maal.aktiv) {
        s.b_maal = s.a_maal;
    }
    return besked;
}

bool Sektionsbeskrivelse::b_maalExit() {
    return interval(&Sektion::b_maal, felter_.b_maal, graense::sektion_maal);
}

bool Sektionsbeskrivelse::omg_tempExit() {
    return interval(&Sektion::omg_temp, felter_.omg_temp, graense::sektion_omg_temp);
}

// The record is taken before the modal dialog opens, so the result goes to the section whose
// button was pressed. Without OK the section keeps its ζ and its file name.
void Sektionsbeskrivelse::zetatrykClick(const std::function<bool(Rorzeta&)>& vis_zetadialog) {
    Sektion& s = vist();
    zeta_.forbered(s.zetafilnavn);
    if (!vis_zetadialog(zeta_)) {
        return;
    }
    // An empty chosen list says nothing about a ζ that came from elsewhere (a
    // case without its list file): replacing it by 0 is asked first.
    if (zeta_.valgte.antal() == 0 && tekst_til_tal(s.zeta) != 0) {
        const Knap svar =
            vis_besked(hent_tekst(QStringLiteral("Listen over valgte enkeltmodstande er tom. Skal "
                                                 "sektionens enkeltmodstand %1 erstattes af 0?"),
                                  46030)
                           .arg(s.zeta),
                       hent_tekst(QStringLiteral("Bekræft"), 99150), BeskedStil::JaNejSpoergsmaal);
        // Any answer but Ja leaves both ζ and the file name, so the two never come from different
        // lists.
        if (svar != Knap::Ja) {
            return;
        }
    }
    // The sum is padded on the left for its field; the record holds it without the blanks, "
    // 1.25" as "1.25".
    s.zeta = fjern_foranstillede_blanke(zeta_.zetasum);
    // The save name is taken because Hent sets it to the load name as well, so it names the list
    // file used last.
    s.zetafilnavn = zeta_.gem_filnavn;
}

// For the flue pipe this empties the chosen list even if the same section is still selected; the
// next opening reads it from the section's file again.
void Sektionsbeskrivelse::zetatrykExit() {
    if (er_rogror_) {
        skift_sektion();
    }
}

} // namespace korvadis
