/*
 * Keeps the outlet answers in the case's udmunding record and renews the outlet check when they
 * change. aktiver() sets the texts, fills the lists and selects the stored positions; afterwards
 * the handlers store a position or test a field and run kontroller(). That method sets the enabled
 * states, computes resultat_ and derives linjer_ from it, and the window reads these through the
 * const accessors. For a boiler it also writes the two powers back into the case.
 */
#include "dialogs/udmundingsdialog.h"

#include "faelles/besked.h"
#include "faelles/felthjaelp.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"

#include <QDate>

namespace korvadis {

namespace {

// The literals hold Danish letters, which take two bytes each in UTF-8; read as Latin-1 each would
// turn into two wrong characters.
QString t(const char* standard, int nummer) {
    return hent_tekst(QString::fromUtf8(standard), nummer);
}

// Leaves aktiv and farve alone; tilstande() decides those for the fields that can be locked.
void saet(Feltstatus& f, const QString& etiket, const QString& enhed) {
    f.etiket = etiket;
    f.enhed = enhed;
}

} // namespace

// The check comes last: it needs the selections in place and sets the enabled states. It can run
// again at each activation, since every text and list is set anew.
void Udmundingsdialog::aktiver() {
    const Udmundingsdata& u = sag_.udmunding;
    f_.titel = t("Udmunding", 47300);
    f_.tag = t("Tag og udmunding", 47301);
    f_.aabninger = t("Vinduer, døre og luftindtag i nærheden", 47302);
    f_.tyskland = t("Kun Tyskland", 47303);
    f_.kontrol = t("Kontrol af udmundingens placering", 47304);
    const QString m = t("[m]", 89000);
    saet(f_.regelsaet, t("Regelsæt", 47310), {});
    saet(f_.taghaeldning, t("Taghældning", 47311), t("[°]", 42047));
    saet(f_.over_kip, t("Udmunding over kip (C, under: negativ)", 47312), m);
    saet(f_.afstand_kip, t("Vandret afstand til kip (A)", 47313), m);
    saet(f_.afstand_tagfod, t("Vandret afstand til tagfod (B)", 47314), m);
    saet(f_.over_tagflade, t("Lodret højde over tagfladen", 47315), m);
    saet(f_.afstand_tagflade, t("Vandret afstand til tagfladen", 47316), m);
    saet(f_.over_terraen, t("Udmunding over terræn", 47317), m);
    saet(f_.tilstand, t("Aftrækket er", 47318), {});
    saet(f_.dato, t("Opført eller ændret den (ÅÅÅÅ-MM-DD)", 47319), {});
    saet(f_.land, t("Delstat", 47320), {});
    const QString kw = t("[kW]", 89050);
    saet(f_.indfyret, t("Nominel indfyret effekt (Danmark)", 47321), kw);
    saet(f_.ydelse, t("Varmeydelse (Tyskland)", 47322), kw);
    f_.tilladt_foer_2022 = t("Bygningen er opført eller tilladt før 2022", 47323);
    f_.bloedt_tag = t("Blødt tag (strå, rør)", 47324);
    f_.vdi_afvigelse = t("Højden er bestemt efter VDI 3781-4, afsnit 6.2.1", 47325);
    f_.aabning_afstand = t("Vandret afstand [m]", 47326);
    f_.aabning_overkant = t("Overkant i forhold til udmundingen [m] (under: negativ)", 47327);
    f_.afslut = t("&OK", 99020);
    f_.hjaelp = t("H&jælp", 99060);

    // The case stores the position, so this order is part of the saved meaning: 0 none, 1 Denmark,
    // 2 Germany. It must agree with the constants that the position is compared with, such as
    // regler_tyskland.
    regelsaet.poster = {udmunding::regelsaet_navn(udmunding::Regelsaet::ingen),
                        udmunding::regelsaet_navn(udmunding::Regelsaet::danmark),
                        udmunding::regelsaet_navn(udmunding::Regelsaet::tyskland)};
    regelsaet.vaelg(u.regelsaet);
    // Stored by position as well: 0 new, 1 substantially changed, 2 unchanged. Reordering the
    // texts would change what a stored case says.
    tilstand.poster = {t("nyt", 47330), t("væsentligt ændret", 47331),
                       t("uændret (eksisterende)", 47332)};
    tilstand.vaelg(u.tilstand);
    // The names are appended below, so without this a second activation would list every Land
    // twice.
    land.poster.clear();
    for (int i = 0; i < antal_laender; ++i) {
        land.poster << udmunding::land_navn(i);
    }
    land.vaelg(u.land);
    kontroller();
}

// Derives the states from the case on every check, so a new rule set or another heating appliance
// takes effect without a call of its own.
void Udmundingsdialog::tilstande() {
    const bool kedel = sag_.varmegiverart == Varmegiverart::kedel;
    // A boiler's powers are its dialog's; a stove's and a fireplace's are typed here.
    f_.indfyret.aktiv = !kedel;
    f_.ydelse.aktiv = !kedel;
    f_.effektkilde = kedel ? t("Effekterne er kedlens (Kedel-dialogen).", 47328)
                           : t("Ildstedets dialog angiver ingen effekt: skriv den her.", 47329);
    // Only the German rules ask for a Land; under the other rule sets the list is locked and grey,
    // but its stored value is kept.
    const bool de = sag_.udmunding.regelsaet == regler_tyskland;
    f_.tyske_felter = de;
    f_.land.aktiv = de;
    f_.land.farve = de ? normal_farve() : graa_farve();
}

// The lines are built from resultat_, so they must follow the check. Calling this again without a
// change gives the same display.
void Udmundingsdialog::kontroller() {
    tilstande();
    resultat_ = udmunding::kontroller(sag_);
    linjer_ = udmunding::visningslinjer(resultat_);
    // What the check rests on, shown in the locked fields of a boiler.
    if (sag_.varmegiverart == Varmegiverart::kedel) {
        const udmunding::Inddata ind = udmunding::inddata(sag_);
        // Replaces whatever was typed here for another appliance. A power the boiler does not give
        // becomes "0", so the locked field is not left blank.
        sag_.udmunding.indfyret =
            ind.indfyret ? tal_til_tekst(*ind.indfyret, 1) : QStringLiteral("0");
        sag_.udmunding.ydelse = ind.ydelse ? tal_til_tekst(*ind.ydelse, 1) : QStringLiteral("0");
    }
}

// Without a selection the stored rule set stays, and the check still runs.
void Udmundingsdialog::regelsaetChange() {
    if (regelsaet.har_valg()) {
        sag_.udmunding.regelsaet = regelsaet.valgt;
    }
    kontroller();
}

void Udmundingsdialog::tilstandChange() {
    if (tilstand.har_valg()) {
        sag_.udmunding.tilstand = tilstand.valgt;
    }
    kontroller();
}

void Udmundingsdialog::landChange() {
    // Having no Land is an answer of its own and is stored as -1, because position 0 is a real
    // Land. The two other lists keep their old value instead.
    sag_.udmunding.land = land.har_valg() ? land.valgt : -1;
    kontroller();
}

// The check runs even when the range message was shown, so the result beside the inputs matches
// the text that the test left in the field.
bool Udmundingsdialog::interval(QString Udmundingsdata::*felt, const Feltstatus& status,
                                Feltgraense g) {
    const bool besked = tjek_interval(sag_.udmunding.*felt, QString::fromLatin1(g.lav),
                                      QString::fromLatin1(g.hoej), status.etiket);
    kontroller();
    return besked;
}

bool Udmundingsdialog::taghaeldningExit() {
    return interval(&Udmundingsdata::taghaeldning, f_.taghaeldning, graense::tag_taghaeldning);
}
bool Udmundingsdialog::over_kipExit() {
    return interval(&Udmundingsdata::over_kip, f_.over_kip, graense::over_kip);
}
bool Udmundingsdialog::afstand_kipExit() {
    return interval(&Udmundingsdata::afstand_kip, f_.afstand_kip, graense::afstand);
}
bool Udmundingsdialog::afstand_tagfodExit() {
    return interval(&Udmundingsdata::afstand_tagfod, f_.afstand_tagfod, graense::afstand);
}
bool Udmundingsdialog::over_tagfladeExit() {
    return interval(&Udmundingsdata::over_tagflade, f_.over_tagflade, graense::afstand);
}
bool Udmundingsdialog::afstand_tagfladeExit() {
    return interval(&Udmundingsdata::afstand_tagflade, f_.afstand_tagflade, graense::afstand);
}
bool Udmundingsdialog::over_terraenExit() {
    return interval(&Udmundingsdata::over_terraen, f_.over_terraen, graense::over_terraen);
}
// A locked field holds the boiler's power. The user cannot correct it here, so a range message
// would hold the focus in a field that takes no input.
bool Udmundingsdialog::indfyretExit() {
    if (!f_.indfyret.aktiv) {
        return false;
    }
    return interval(&Udmundingsdata::indfyret, f_.indfyret, graense::udmunding_effekt);
}
bool Udmundingsdialog::ydelseExit() {
    if (!f_.ydelse.aktiv) {
        return false;
    }
    return interval(&Udmundingsdata::ydelse, f_.ydelse, graense::udmunding_effekt);
}

// Works on the case's text itself, through a reference. "3.7.2021" is not an ISO date but fits the
// second form and is stored as "2021-07-03"; "31.2.2021" fits neither and is refused. An empty
// field passes without a message and means that the date is not known.
bool Udmundingsdialog::datoExit() {
    QString& d = sag_.udmunding.dato;
    d = d.trimmed();
    bool besked = false;
    if (!d.isEmpty()) {
        QDate dato = QDate::fromString(d, Qt::ISODate);
        if (!dato.isValid()) {
            // The single d and M take one or two digits, so "3.7.2021" and "03.07.2021" give the
            // same date.
            dato = QDate::fromString(d, QStringLiteral("d.M.yyyy"));
        }
        if (dato.isValid()) {
            d = dato.toString(Qt::ISODate);
        } else {
            vis_besked(t("%1 er ingen dato. Skriv ÅÅÅÅ-MM-DD, eller lad feltet stå tomt, når "
                         "datoen ikke kendes: så gælder reglerne.",
                         47333)
                           .arg(d),
                       t("Fejl", 99130), BeskedStil::OkStop);
            // Emptied only after the message, which quotes the refused text.
            d.clear();
            besked = true;
        }
    }
    kontroller();
    return besked;
}

} // namespace korvadis
