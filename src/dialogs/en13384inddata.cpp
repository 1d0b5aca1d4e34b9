/*
 * Two dialog classes edit the case's EN 13384 data in place: the exit handlers run a range check
 * on the case's own text and return its result, and the change handlers copy list positions into
 * the case. Labels are looked up by text number in aktiver, which has to run before the exit
 * handlers because the range message takes its field name from there. The load dialog can undo its
 * edits from a copy taken at construction. The operation and wind dialog writes straight through
 * and can also derive the wind situation from the roof answers.
 */
#include "dialogs/en13384inddata.h"

#include "case/feltgraenser.h"
#include "faelles/felthjaelp.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"

namespace korvadis {

namespace {

// The standard texts contain letters such as ø and the degree sign, so the literal is decoded as
// UTF-8.
QString t(const char* standard, int nummer) {
    return hent_tekst(QString::fromUtf8(standard), nummer);
}

// The range check of a field of the case, the message naming its label.
bool interval_tjek(QString& felt, const Feltstatus& status, Feltgraense g) {
    // The limits are narrow strings in the table, converted here. The label must already be set in
    // status, otherwise the message has no field name.
    return tjek_interval(felt, QString::fromLatin1(g.lav), QString::fromLatin1(g.hoej),
                         status.etiket);
}

// Leaves the other members of the status, such as aktiv, as they are.
void saet(Feltstatus& f, const QString& etiket, const QString& enhed) {
    f.etiket = etiket;
    f.enhed = enhed;
}

} // namespace

void En13384last::aktiver() {
    f_.titel = t("EN 13384-1: laveste varmeydelse", 42050);
    f_.forklaring = t("0 = ikke angivet", 42058);
    const QString pa = t("[Pa]", 89080);
    saet(f_.qn_min, t("Laveste varmeydelse QNmin", 42051), t("[kW]", 89050));
    saet(f_.massestrom_min, t("Massestrøm ved laveste varmeydelse", 42052), t("[kg/s]", 89070));
    saet(f_.roggastemp_min, t("Røggastemperatur ved laveste varmeydelse", 42053), t("[°C]", 89030));
    saet(f_.co2_min, t("CO2 ved laveste varmeydelse", 42054), t("[%]", 89060));
    saet(f_.pw_min, t("Undertryk PW ved laveste varmeydelse", 42055), pa);
    saet(f_.pb_min, t("Forbrændingsluft PB ved laveste varmeydelse", 42056), pa);
    saet(f_.pw_max, t("Største tilladte træk PWmax", 42057), pa);
    f_.afslut = t("OK", 99020);
    f_.afbryd = t("Afbryd", 99030);
    f_.hjaelp = t("Hjælp", 99060);
}

// The copy dates from the constructor, not from aktiver, so Cancel returns to the opening values
// only if the object is made anew for the opening. With qn_min "12" at construction and "8" typed
// since, the case holds "12" again.
void En13384last::AfbrydClick() {
    En13384data& e = sag_.en13384;
    // Only these seven members are restored; drift, vind and the rest of the record belong to the
    // other dialog. A field added to this dialog must join the list, or Cancel leaves it changed.
    for (QString En13384data::*felt :
         {&En13384data::qn_min, &En13384data::massestrom_min, &En13384data::roggastemp_min,
          &En13384data::co2_min, &En13384data::pw_min, &En13384data::pb_min,
          &En13384data::pw_max}) {
        e.*felt = foer_.*felt;
    }
}

// The member pointer picks the text inside the case, so there is no separate edit buffer to copy
// back afterwards.
bool En13384last::interval(QString En13384data::*felt, const Feltstatus& status, Feltgraense g) {
    return interval_tjek(sag_.en13384.*felt, status, g);
}

// The member, its label and its limits must be named together here and in the handlers below; a
// mixed-up pair would check one field against another's range.
bool En13384last::qn_minExit() {
    return interval(&En13384data::qn_min, f_.qn_min, graense::qn_min);
}
bool En13384last::massestrom_minExit() {
    return interval(&En13384data::massestrom_min, f_.massestrom_min, graense::massestrom_min);
}
bool En13384last::roggastemp_minExit() {
    return interval(&En13384data::roggastemp_min, f_.roggastemp_min, graense::roggastemp_min);
}
bool En13384last::co2_minExit() {
    return interval(&En13384data::co2_min, f_.co2_min, graense::co2_min);
}
bool En13384last::pw_minExit() {
    return interval(&En13384data::pw_min, f_.pw_min, graense::pw_min);
}
bool En13384last::pb_minExit() {
    return interval(&En13384data::pb_min, f_.pb_min, graense::pb_min);
}
bool En13384last::pw_maxExit() {
    return interval(&En13384data::pw_max, f_.pw_max, graense::pw_max);
}

// Also runs again from luftkanalClick while the dialog is open. That is harmless to the user's
// choices because the positions are taken from the case, where driftChange and vindChange have put
// them.
void En13384forud::aktiver() {
    f_.titel = t("EN 13384-1: drift og vind", 42030);
    saet(f_.drift, t("Drift", 42031), {});
    saet(f_.vind, t("Vindforhold ved mundingen", 42034), {});
    saet(f_.taghaeldning, t("Taghældning", 42042), t("[°]", 42047));
    // The entries are set before the position, since a position is selected within the list as it
    // is filled.
    drift.poster = {t("Tør", 42032), t("Våd (kondenserende)", 42033)};
    drift.vaelg(sag_.en13384.drift);
    // The order is part of the logic: bestemClick uses the numeric value of the calculated wind
    // situation as a position in this list, and the case stores that same number.
    vind.poster = {t("Ikke ugunstigt (0 Pa)", 42035), t("Ugunstigt, inde i landet (25 Pa)", 42036),
                   t("Ugunstigt, kystnært (40 Pa)", 42037)};
    vind.vaelg(sag_.en13384.vind);
    f_.spoergsmaal = t("Mundingens placering", 42039);
    // tagforhold reads the answers by index, so these texts must keep the order of the tagsvar
    // array. The roof slope is a field of its own and has no box here.
    f_.svar = {t("Mere end 40 cm over kippen", 42040),
               t("Mere end 2,30 m vandret fra tagfladen", 42041),
               t("Munding og luftindtag på samme side af kippen", 42043),
               t("Under 1 m vandret fra kippen", 42044),
               t("Bygning inden for 15 m, over 30° bred og over 10° høj", 42045),
               t("Under 20 km fra kysten", 42046)};
    f_.bestem = t("Bestem vindforhold", 42038);
    f_.afslut = t("OK", 99020);
    f_.hjaelp = t("Hjælp", 99060);
    const QString grader = t("[°C]", 89030);
    f_.nationalt = t("Nationale værdier", 42120);
    f_.nationalt_forklaring =
        t("Tomt felt: standardens værdi (+15 °C, -15 °C, 0 °C tør / -15 °C våd)", 42121);
    saet(f_.tl_p, t("Udeluft TL, sæt P", 42122), grader);
    saet(f_.tl_t, t("Udeluft TL, sæt T", 42123), grader);
    saet(f_.tuo_t, t("Omgivelse ved mundingen Tuo, sæt T", 42124), grader);
    f_.luftkanal = t("Forbrændingsluft gennem kanal", 42125);
    // Without the duct its fields are not used: shown greyed.
    const bool kanal = sag_.en13384.luftkanal == 1;
    saet(f_.kanal_laengde, t("Kanalens længde", 42126), t("[m]", 89000));
    saet(f_.kanal_diameter, t("Kanalens diameter", 42127), t("[m]", 89000));
    saet(f_.kanal_ruhed, t("Kanalens ruhed", 42128), t("[mm]", 89002));
    saet(f_.kanal_zeta, t("Kanalens enkeltmodstande", 42129), t("[-]", 42130));
    // Only the active state changes; the duct texts stay in the case and reappear unchanged when
    // the tick is set again.
    for (Feltstatus* k : {&f_.kanal_laengde, &f_.kanal_diameter, &f_.kanal_ruhed, &f_.kanal_zeta}) {
        k->aktiv = kanal;
    }
}

// Trimming comes first and changes the case itself, so a field of blanks becomes truly empty.
// Empty returns false without a range check, which lets it keep its meaning of the standard's
// value; "-12" goes on to the check.
bool En13384forud::national(QString En13384data::*felt, const Feltstatus& status) {
    QString& v = sag_.en13384.*felt;
    v = v.trimmed();
    return !v.isEmpty() && interval_tjek(v, status, graense::national_temperatur);
}

bool En13384forud::tl_pExit() {
    return national(&En13384data::tl_p, f_.tl_p);
}
bool En13384forud::tl_tExit() {
    return national(&En13384data::tl_t, f_.tl_t);
}
bool En13384forud::tuo_tExit() {
    return national(&En13384data::tuo_t, f_.tuo_t);
}

// The new tick must be in the case before this call, because aktiver derives the active state of
// the four duct fields from there.
void En13384forud::luftkanalClick() {
    aktiver();
}

// Unlike national, this passes an empty text on to the range check.
bool En13384forud::kanal(QString En13384data::*felt, const Feltstatus& status, Feltgraense g) {
    return interval_tjek(sag_.en13384.*felt, status, g);
}
bool En13384forud::kanal_laengdeExit() {
    return kanal(&En13384data::kanal_laengde, f_.kanal_laengde, graense::kanal_laengde);
}
bool En13384forud::kanal_diameterExit() {
    return kanal(&En13384data::kanal_diameter, f_.kanal_diameter, graense::kanal_diameter);
}
bool En13384forud::kanal_ruhedExit() {
    return kanal(&En13384data::kanal_ruhed, f_.kanal_ruhed, graense::kanal_ruhed);
}
bool En13384forud::kanal_zetaExit() {
    return kanal(&En13384data::kanal_zeta, f_.kanal_zeta, graense::kanal_zeta);
}

// A list without a selection leaves the stored operation alone, so no -1 gets into the case.
// vindChange follows the same rule.
void En13384forud::driftChange() {
    if (drift.har_valg()) {
        sag_.en13384.drift = drift.valgt;
    }
}

void En13384forud::vindChange() {
    if (vind.har_valg()) {
        sag_.en13384.vind = vind.valgt;
    }
}

bool En13384forud::taghaeldningExit() {
    return interval_tjek(sag_.en13384.taghaeldning, f_.taghaeldning, graense::taghaeldning);
}

// Translates the answers by position: 0 and 1 are the two distances from ridge and roof surface, 2
// the shared side, 3 the distance to the ridge, 4 the neighbour and 5 the coast. Reordering the
// boxes means changing these indices too.
en13384::Tagforhold En13384forud::tagforhold() const {
    en13384::Tagforhold tf;
    const std::array<bool, 6>& svar = sag_.en13384.tagsvar;
    tf.over_40_cm_over_kip = svar[0];
    tf.over_2_3_m_fra_tag = svar[1];
    tf.taghaeldning = tekst_til_tal(sag_.en13384.taghaeldning);
    tf.samme_side_som_luftindtag = svar[2];
    tf.under_1_m_fra_kip = svar[3];
    tf.nabobygning_ugunstig = svar[4];
    tf.kystnaert = svar[5];
    return tf;
}

// The result becomes the list's selection, and vindChange then carries it into the case as if the
// user had chosen it. The user can still pick another situation afterwards; the answers are not
// consulted again until the next click.
void En13384forud::bestemClick() {
    vind.vaelg(int(en13384::vindforhold(tagforhold())));
    vindChange();
}

} // namespace korvadis
