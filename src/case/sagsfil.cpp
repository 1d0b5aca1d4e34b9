#include "case/sagsfil.h"

#include "case/feltgraenser.h"

#include "faelles/fejl.h"
#include "faelles/felttjek.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace korvadis {

namespace {

// A field holds at most this many characters.
constexpr int maks_tekst = 255;

// First lines of the blocks of the 182-line layout.
constexpr int linje_braendsel = 6;
constexpr int linje_rogror = 24;
constexpr int linje_skorsten = 72;
constexpr int linje_forudsat = 120;
constexpr int linje_braendselsgruppe = 135;
constexpr int linje_pejsen = 137;
constexpr int linje_zetafilnavne = 157;
constexpr int linje_produkt = sagsfil_produktlinjer_fra;
constexpr int linje_placering = 183;
constexpr int linje_pejs_co2 = 184;
// EN 13384-1: operation, wind, lowest load, PWmax, then the zones of the flue
// pipe's and the chimney's sections.
constexpr int linje_en13384 = 185;
constexpr int linje_zoner = 194;
// Where the outlet ends: rule set, roof, dates, the stove's powers, then the
// openings (distance and top edge a pair).
constexpr int linje_udmunding = 202;
constexpr int linje_aabninger = linje_udmunding + 16;
// EN 13384-1 again: national values, the air duct, the roof and neighbour
// answers, and the basis of the fan's operating point.
constexpr int linje_en13384_mere =
    linje_aabninger + 2 * int(std::tuple_size_v<decltype(Udmundingsdata::aabninger)>);
static_assert(linje_en13384_mere + 15 == sagsfil_grundlagslinje &&
              sagsfil_grundlagslinje == sagsfil_antal_linjer);
// The product block is read only from files longer than this.
constexpr int produktblok_fra_antal = 156;
// Lines of one section record.
constexpr int sektionslinjer = 12;

QString kryds(bool b) {
    return b ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}
QString heltal(int v) {
    return QString::number(v);
}

void skriv_sektion(QStringList& l, const Sektion& s) {
    l << s.laengde << s.hojde << heltal(s.andel_i_fri) << s.a_maal << s.b_maal << s.omg_temp
      << s.zeta << heltal(s.formen) << heltal(s.klasse) << heltal(s.ruhed) << heltal(s.tykkelse)
      << heltal(s.isolans);
}

// An optionally signed decimal whole number, blanks around it allowed.
std::optional<int> som_heltal(const QString& tekst) {
    const QString t = tekst.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        ++i;
    }
    if (i == t.size()) {
        return std::nullopt;
    }
    for (int j = i; j < t.size(); ++j) {
        if (t[j] < u'0' || t[j] > u'9') {
            return std::nullopt;
        }
    }
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return v;
}

// A number as a case file may hold it: a decimal comma is taken as the point,
// as typing it into the field does. Files this program writes hold none.
QString med_punktum(QString tekst) {
    return tekst.replace(u',', u'.');
}

// Whether a line read from a case file holds a control character: a case file
// is text, so such a file is no case file (a picture, a program, a zip).
bool har_styretegn(const QString& linje) {
    for (const QChar c : linje) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\r') || u == 0x7F || (u >= 0x80 && u < 0xA0)) {
            return true;
        }
    }
    return false;
}

// The lines of one case file, addressed by line number from 1. A line beyond
// the end is absent: its member keeps the new case's value.

// A bound of the field table as a number: the same few texts come again for
// every field of every case read, so each is read once (a thread's own).
double grensetal(const char* tekst) {
    thread_local std::unordered_map<const char*, double> tal;
    const auto i = tal.find(tekst);
    if (i != tal.end()) {
        return i->second;
    }
    return tal.emplace(tekst, tekst_til_tal(QString::fromLatin1(tekst))).first->second;
}

class Sagslinjer {
public:
    explicit Sagslinjer(const Sagsfilindhold& indhold)
        : filnavn_(indhold.filnavn), linjer_(indhold.linjer) {
        // What would load as nothing but defaults and then be reported as
        // missing dimensions is said to be what it is.
        if (std::all_of(linjer_.begin(), linjer_.end(),
                        [](const QString& l) { return l.trimmed().isEmpty(); })) {
            throw UgyldigSagsfil(
                filnavn_, hent_tekst(QStringLiteral("er ikke en sagsfil (den er tom)"), 48022));
        }
        if (std::any_of(linjer_.begin(), linjer_.end(), har_styretegn)) {
            throw UgyldigSagsfil(
                filnavn_,
                hent_tekst(QStringLiteral("er ikke en sagsfil (den indeholder binære data)"),
                           48023));
        }
        // No layout has fewer lines than the first version's: such a file is
        // something else or a case cut off in its first lines, and loading it
        // would mix a few of its values into the case on screen.
        if (antal() < gammel_sagsfil_antal_linjer) {
            throw UgyldigSagsfil(
                filnavn_,
                hent_tekst(QStringLiteral(
                               "kan ikke indeholde en sag: den har %1 linjer, en sag mindst %2"),
                           48250)
                    .arg(antal())
                    .arg(gammel_sagsfil_antal_linjer));
        }
    }

    int antal() const { return int(linjer_.size()); }
    bool har(int nr) const { return nr >= 1 && nr <= antal(); }
    QString tekst(int nr) const { return linjer_[nr - 1].left(maks_tekst); }
    std::optional<int> heltal_hvis(int nr) const { return som_heltal(linjer_[nr - 1]); }
    bool er_tal(int nr) const { return laes_tal(med_punktum(linjer_[nr - 1].trimmed())).gyldig; }

    // A whole number where the layout requires one; anything else is a read
    // failure of the file.
    int heltal(int nr) const {
        if (const auto v = heltal_hvis(nr)) {
            return *v;
        }
        throw IoFejl(filnavn_,
                     hent_tekst(QStringLiteral("linje %1 er ikke et helt tal: \"%2\""), 48020)
                         .arg(nr)
                         .arg(synlig_tekst(linjer_[nr - 1], 40)));
    }

    // A list position: -1 (nothing selected) up to the list's last entry. A
    // position outside is a read failure like a line that is no whole number:
    // taken as "nothing selected" it would be calculated with 0 or -1. A list
    // that is not filled (no tables loaded) cannot say where it ends.
    int position(int nr, const Valgliste& liste) const {
        const int v = heltal(nr);
        if (v < -1 || (liste.antal() > 0 && v >= liste.antal())) {
            throw IoFejl(
                filnavn_,
                hent_tekst(QStringLiteral("linje %1: %2 ligger uden for listen (-1 til %3)"), 48021)
                    .arg(nr)
                    .arg(v)
                    .arg(std::max(liste.antal() - 1, 0)));
        }
        return v;
    }

    // A number text set into its field: the field's filter removes what keeps
    // it from reading as a number.
    void tal(int nr, QString& felt) const {
        if (har(nr)) {
            felt = fjern_ugyldigt_tegn(med_punktum(tekst(nr)));
        }
    }
    // The same for a field whose dialog accepts only a range: a number
    // outside it is a read failure, as a list position outside its list is,
    // and not a value the calculation would take unchecked. What reads as no
    // number (empty, or nothing left after the filter) goes in as before.
    void tal(int nr, QString& felt, Feltgraense g) const {
        if (har(nr)) {
            felt = i_interval(nr, g);
        }
    }
    // Line nr through the field's filter, checked against g: up to what the
    // program itself may compute there, where that is more than may be typed.
    QString i_interval(int nr, Feltgraense g) const {
        const char* hoej = g.hoej_beregnet ? g.hoej_beregnet : g.hoej;
        return i_interval_tal(nr, g, grensetal(hoej), hoej, nullptr);
    }
    // The same with an upper bound that is another field's text (a section's
    // height runs to its length).
    QString i_interval(int nr, Feltgraense g, const QString& hoej) const {
        return i_interval_tal(nr, g, tekst_til_tal(hoej), nullptr, &hoej);
    }
    // The upper bound as a number, and as the text of the table or the field.
    QString i_interval_tal(int nr, Feltgraense g, double hoej_tal, const char* hoej_i_tabel,
                           const QString* hoej_i_felt) const {
        const QString t = fjern_ugyldigt_tegn(med_punktum(tekst(nr)));
        const TalLaesning v = laes_tal(t);
        if (!v.gyldig || (g.ogsaa && v.vaerdi == grensetal(g.ogsaa))) {
            return t;
        }
        if (v.vaerdi < grensetal(g.lav) || v.vaerdi > hoej_tal) {
            throw IoFejl(filnavn_,
                         hent_tekst(QStringLiteral("linje %1: %2 ligger uden for intervallet %3 "
                                                   "til %4"),
                                    48025)
                             .arg(nr)
                             .arg(synlig_tekst(t, 40))
                             .arg(QString::fromLatin1(g.lav))
                             .arg(hoej_i_felt ? *hoej_i_felt : QString::fromLatin1(hoej_i_tabel)));
        }
        return t;
    }
    // Numbers without the filter: an opening's distance and top edge, which
    // the outlet dialog takes as typed (an empty distance is no opening).
    void ufiltreret(int nr, QString& felt) const {
        if (har(nr)) {
            felt = med_punktum(tekst(nr));
        }
    }
    // Free texts are taken as they stand.
    void fri(int nr, QString& felt) const {
        if (har(nr)) {
            felt = tekst(nr);
        }
    }
    void indeks(int nr, Valgliste& liste) const {
        if (har(nr)) {
            liste.vaelg(position(nr, liste));
        }
    }
    // A position kept outside the list (a section record's), checked against it.
    void indeks(int nr, int& felt, const Valgliste& liste) const {
        if (har(nr)) {
            felt = position(nr, liste);
        }
    }
    // Only "TRUE" and "FALSE" set a tick. True when it changed.
    bool kryds(int nr, bool& felt) const {
        if (!har(nr)) {
            return false;
        }
        const QString& t = linjer_[nr - 1];
        bool ny = felt;
        if (t == QLatin1String("TRUE")) {
            ny = true;
        } else if (t == QLatin1String("FALSE")) {
            ny = false;
        }
        const bool skiftet = ny != felt;
        felt = ny;
        return skiftet;
    }

private:
    QString filnavn_;
    QStringList linjer_;
};

// d: the pipe's dialog, whose lists the record's positions select in. The
// number texts take the filter and the ranges of the section dialog, as the
// other fields do; an empty length still marks a section to be filled from
// the dialog. The height runs to the length just read. A length of 0, or none,
// is a section the calculation passes over (the first it names as missing),
// so its height is held to the length's own range.
void laes_sektion(const Sagslinjer& f, int forste, const Sektionsdialog& d, Sektion& s) {
    f.tal(forste, s.laengde, graense::sektion_laengde);
    if (f.har(forste + 1)) {
        const TalLaesning laengde = laes_tal(s.laengde);
        const QString hoej = laengde.gyldig && laengde.vaerdi != 0.0
                                 ? s.laengde
                                 : QString::fromLatin1(graense::sektion_laengde.hoej);
        s.hojde = f.i_interval(forste + 1, graense::sektion_laengde, hoej);
    }
    f.indeks(forste + 2, s.andel_i_fri, d.andel_i_fri);
    f.tal(forste + 3, s.a_maal, graense::sektion_maal);
    f.tal(forste + 4, s.b_maal, graense::sektion_maal);
    f.tal(forste + 5, s.omg_temp, graense::sektion_omg_temp);
    f.tal(forste + 6, s.zeta);
    f.indeks(forste + 7, s.formen, d.formen);
    f.indeks(forste + 8, s.klasse, d.klasse);
    f.indeks(forste + 9, s.ruhed, d.ruhed);
    f.indeks(forste + 10, s.tykkelse, d.tykkelse);
    f.indeks(forste + 11, s.isolans, d.isolans);
}

struct Kryds {
    bool* felt;
    int nr; // as in the member's name
};

// The boxes of one dialog take their states first; only then do the changed
// ones react, in order. A box reacting while the boxes after it still had their
// old states could overwrite a value that the file keeps unticked (the first
// fireplace box recomputes the underpressure while its box is still ticked).
template <std::size_t N, typename Reaktion>
void laes_kryds(const Sagslinjer& f, int forste, const std::array<Kryds, N>& bokse,
                Reaktion reaktion) {
    std::array<bool, N> skiftet{};
    for (std::size_t i = 0; i < N; ++i) {
        skiftet[i] = f.kryds(forste + int(i), *bokse[i].felt);
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (skiftet[i]) {
            reaktion(bokse[i].nr);
        }
    }
}

// The first lines of every layout: fuel and boiler.
void laes_kedel(const Sagslinjer& f, Sag& sag, Sagsreaktioner& r) {
    f.indeks(linje_braendsel, sag.braendsel.liste1);
    Rogvarmegiver& k = sag.rogvarmegiver;
    f.tal(7, k.varmeeffekt, graense::varmeeffekt);
    f.tal(8, k.vgrad, graense::vgrad);
    // Computed from the fields, never typed: replaced after loading.
    f.tal(9, k.indfyret_effekt);
    f.tal(10, k.co2_indhold, graense::kedel_co2);
    f.tal(11, k.massestrom, graense::kedel_massestrom);
    f.tal(12, k.undertryk, graense::kedel_undertryk);
    f.tal(13, k.roggastemp, graense::kedel_roggastemp);
    f.indeks(14, k.formen);
    f.tal(15, k.a_maal, graense::kedel_afgang);
    f.tal(16, k.b_maal, graense::kedel_afgang);
    f.tal(17, k.dp_forbraendingsluft, graense::kedel_dp_luft);
    f.tal(18, k.forelobig_diameter);
    laes_kryds(f, 19,
               std::array<Kryds, 5>{
                   {{&k.din01, 1}, {&k.din02, 2}, {&k.din03, 3}, {&k.din04, 4}, {&k.din06, 6}}},
               [&](int nr) { r.rogvarmegiver_din_klik(nr); });
}

void laes_forudsat_tekster(const Sagslinjer& f, int forste, Forudsat& d) {
    f.tal(forste, d.geohojde, graense::geohojde);
    f.tal(forste + 1, d.udetemp, graense::temperatur);
    f.tal(forste + 2, d.omgtemp, graense::temperatur);
    f.tal(forste + 3, d.omgtemp_munding, graense::temperatur);
    f.tal(forste + 4, d.gaskonst, graense::gaskonst);
    f.tal(forste + 5, d.sh, graense::sikkerhed);
    f.tal(forste + 6, d.se, graense::sikkerhed);
    f.tal(forste + 7, d.forhold_luft_roggas, graense::forhold_luft_roggas);
}

void laes_gammel(const Sagslinjer& f, Sag& sag) {
    laes_sektion(f, 24, sag.rogror, sag.rogror.sektion[0]);
    laes_sektion(f, 36, sag.skorstenen, sag.skorstenen.sektion[0]);
    laes_forudsat_tekster(f, 48, sag.forudsat);
}

void laes_pejsen(const Sagslinjer& f, Sag& sag, Sagsreaktioner& r) {
    Pejsen& p = sag.pejsen;
    if (f.har(linje_pejsen)) {
        const int pos = std::clamp(f.heltal(linje_pejsen), 1, 4);
        if (pos != p.billedvaelger) {
            p.billedvaelger = pos;
            r.billedvaelger_aendret();
        }
    }
    // A new text of a dimension makes the dialog recompute the area and what
    // follows from it; the lines after them bring those values back as saved.
    // Each is checked whether or not it is new: the trial load starts from
    // the case on screen, the load itself from a new case.
    // The c-dimension has no range.
    using Maal = std::pair<QString Pejsen::*, const Feltgraense*>;
    int nr = 138;
    for (const auto& [maal, g] :
         {Maal{&Pejsen::h_maal, &graense::pejs_aabning},
          Maal{&Pejsen::a_maal, &graense::pejs_aabning},
          Maal{&Pejsen::b_maal, &graense::pejs_aabning}, Maal{&Pejsen::c_maal, nullptr}}) {
        if (f.har(nr)) {
            if (g) {
                f.i_interval(nr, *g);
            }
            if (f.tekst(nr) != p.*maal) {
                f.tal(nr, p.*maal);
                r.pejsen_maal_aendret(maal);
            }
        }
        ++nr;
    }
    f.tal(142, p.areal); // computed, never typed
    f.tal(143, p.massestrom, graense::pejs_massestrom);
    f.tal(144, p.pw, graense::pejs_undertryk);
    f.tal(145, p.trog, graense::pejs_roggastemp);
    f.tal(146, p.hastighed, graense::pejs_hastighed);
    f.indeks(147, p.formen);
    f.tal(148, p.a_maal_stuts, graense::pejs_stuts);
    f.tal(149, p.b_maal_stuts, graense::pejs_stuts);
    f.tal(150, p.dp_forbraendingsluft, graense::pejs_dp_luft);
    f.tal(151, p.volumenstrom, graense::pejs_volumenstrom);
    laes_kryds(f, 152,
               std::array<Kryds, 5>{
                   {{&p.din01, 1}, {&p.din02, 2}, {&p.din03, 3}, {&p.din04, 4}, {&p.din05, 5}}},
               [&](int nr) { r.pejsen_din_klik(nr); });
}

// The flange diameter's line: the chosen entry's text, or a typed diameter;
// "0" when the field holds no number (a file must read as one there).
QString flangelinje(const Produktfelter& v) {
    if (v.flangediameter.har_valg()) {
        return v.flangediameter.valgt_tekst();
    }
    const QString t = v.flangediameter_tekst.trimmed();
    return !t.isEmpty() && laes_tal(med_punktum(t)).gyldig ? t : QStringLiteral("0");
}

// Lines 165 to 182. Ends quietly at the first line that does not read as what
// it holds; what was taken before stays.
void laes_produktblok(const Sagslinjer& f, Sag& sag) {
    for (int nr = linje_produkt; nr < linje_produkt + 3; ++nr) {
        if (!f.har(nr) || !f.er_tal(nr)) {
            return;
        }
    }
    HusketProduktvalg& h = sag.husket_produktvalg;
    const std::array<int*, 9> foer_flange{
        &h.varmegiver,   &h.braendsel,           &h.aftraek,
        &h.flowkontrol,  &h.flowkontroltilbehor, &h.tryktabspjaeld,
        &h.rogsugertype, &h.rogsugertilbehor,    &h.flangediameter};
    int nr = linje_produkt + 3;
    for (int* felt : foer_flange) {
        const auto v = f.har(nr) ? f.heltal_hvis(nr) : std::nullopt;
        if (!v) {
            return;
        }
        *felt = *v;
        ++nr;
    }
    // The flange diameter's text: checked, and written again as it was while
    // the selection is not replayed.
    if (!f.har(nr) || !f.er_tal(nr)) {
        return;
    }
    h.flangetekst = f.tekst(nr);
    ++nr;
    for (int* felt : {&h.braendertype, &h.automatiktype}) {
        const auto v = f.har(nr) ? f.heltal_hvis(nr) : std::nullopt;
        if (!v) {
            return;
        }
        *felt = *v;
        ++nr;
    }
    f.fri(nr, sag.projektdata.projekt);
    f.fri(nr + 1, sag.projektdata.initialer);
    f.fri(nr + 2, sag.projektdata.dato);
}

// Lines 185 to 201; a file without them, or with a choice out of its range,
// has the defaults there.
void laes_en13384(const Sagslinjer& f, Sag& sag) {
    En13384data& e = sag.en13384;
    e = En13384data{};
    auto valg = [&f](int nr, int& felt, int hoejeste) {
        if (f.har(nr)) {
            const auto v = f.heltal_hvis(nr);
            if (v && *v >= 0 && *v <= hoejeste) {
                felt = *v;
            }
        }
    };
    valg(linje_en13384, e.drift, 1);
    valg(linje_en13384 + 1, e.vind, 2);
    int nr = linje_en13384 + 2;
    for (auto [felt, g] :
         {std::pair{&e.qn_min, graense::qn_min},
          std::pair{&e.massestrom_min, graense::massestrom_min},
          std::pair{&e.roggastemp_min, graense::roggastemp_min},
          std::pair{&e.co2_min, graense::co2_min}, std::pair{&e.pw_min, graense::pw_min},
          std::pair{&e.pb_min, graense::pb_min}, std::pair{&e.pw_max, graense::pw_max}}) {
        f.tal(nr++, *felt, g);
    }
    for (int i = 0; i < 8; ++i) {
        const bool skorsten = i >= 4;
        Sektion& s = (skorsten ? sag.skorstenen : sag.rogror).sektion[std::size_t(i % 4)];
        s.zone = standardzone(skorsten, s.andel_i_fri);
        valg(linje_zoner + i, s.zone, zone_ude);
    }
}

// Lines 202 to 233; a file without them has the rule set "none" and the
// defaults, and so has a choice out of its range (a number out of its range is
// refused).
void laes_udmunding(const Sagslinjer& f, Sag& sag) {
    Udmundingsdata& u = sag.udmunding;
    u = Udmundingsdata{};
    auto valg = [&f](int nr, int& felt, int laveste, int hoejeste) {
        if (f.har(nr)) {
            const auto v = f.heltal_hvis(nr);
            if (v && *v >= laveste && *v <= hoejeste) {
                felt = *v;
            }
        }
    };
    valg(linje_udmunding, u.regelsaet, regler_ingen, regler_tyskland);
    int nr = linje_udmunding + 1;
    for (auto [felt, g] :
         {std::pair{&u.taghaeldning, graense::tag_taghaeldning},
          std::pair{&u.over_kip, graense::over_kip}, std::pair{&u.afstand_kip, graense::afstand},
          std::pair{&u.afstand_tagfod, graense::afstand},
          std::pair{&u.over_tagflade, graense::afstand},
          std::pair{&u.afstand_tagflade, graense::afstand},
          std::pair{&u.over_terraen, graense::over_terraen}}) {
        f.tal(nr++, *felt, g);
    }
    valg(nr++, u.tilstand, aftraek_nyt, aftraek_uaendret);
    f.fri(nr++, u.dato);
    f.kryds(nr++, u.tilladt_foer_2022);
    valg(nr++, u.land, -1, antal_laender - 1);
    f.kryds(nr++, u.bloedt_tag);
    f.kryds(nr++, u.vdi_afvigelse);
    f.tal(nr++, u.indfyret, graense::udmunding_effekt);
    f.tal(nr++, u.ydelse, graense::udmunding_effekt);
    nr = linje_aabninger;
    for (Udmundingsaabning& a : u.aabninger) {
        f.ufiltreret(nr++, a.afstand);
        f.ufiltreret(nr++, a.overkant);
    }
}

// Lines 234 to 249; a file without them has the defaults there.
void laes_en13384_mere(const Sagslinjer& f, Sag& sag) {
    const En13384data standard;
    En13384data& e = sag.en13384;
    int nr = linje_en13384_mere;
    for (auto [felt, fra] : {std::pair{&e.tl_p, &standard.tl_p}, std::pair{&e.tl_t, &standard.tl_t},
                             std::pair{&e.tuo_t, &standard.tuo_t}}) {
        *felt = *fra;
        f.tal(nr++, *felt, graense::national_temperatur);
    }
    e.luftkanal = 0;
    if (f.har(nr)) {
        if (const auto v = f.heltal_hvis(nr); v && (*v == 0 || *v == 1)) {
            e.luftkanal = *v;
        }
    }
    ++nr;
    for (auto [felt, fra, g] :
         {std::tuple{&e.kanal_laengde, &standard.kanal_laengde, graense::kanal_laengde},
          std::tuple{&e.kanal_diameter, &standard.kanal_diameter, graense::kanal_diameter},
          std::tuple{&e.kanal_ruhed, &standard.kanal_ruhed, graense::kanal_ruhed},
          std::tuple{&e.kanal_zeta, &standard.kanal_zeta, graense::kanal_zeta}}) {
        *felt = *fra;
        f.tal(nr++, *felt, g);
    }
    e.tagsvar = standard.tagsvar;
    for (bool& svar : e.tagsvar) {
        f.kryds(nr++, svar);
    }
    e.taghaeldning = standard.taghaeldning;
    f.tal(nr++, e.taghaeldning, graense::taghaeldning);
    sag.produktvalgsprogram.grundlag = 0;
    if (f.har(nr)) {
        if (const auto v = f.heltal_hvis(nr); v && (*v == 0 || *v == 1)) {
            sag.produktvalgsprogram.grundlag = *v;
        }
    }
}

void laes_ny(const Sagslinjer& f, Sag& sag, Sagsreaktioner& r) {
    for (int s = 0; s < 4; ++s) {
        laes_sektion(f, linje_rogror + sektionslinjer * s, sag.rogror, sag.rogror.sektion[s]);
    }
    for (int s = 0; s < 4; ++s) {
        laes_sektion(f, linje_skorsten + sektionslinjer * s, sag.skorstenen,
                     sag.skorstenen.sektion[s]);
    }
    Forudsat& d = sag.forudsat;
    laes_forudsat_tekster(f, linje_forudsat, d);
    // A ticked box writes the standard value of the selected placement, so the
    // placement must be the saved one before the boxes react.
    f.indeks(linje_placering, d.placering);
    laes_kryds(f, 128,
               std::array<Kryds, 7>{{{&d.din01, 1},
                                     {&d.din02, 2},
                                     {&d.din03, 3},
                                     {&d.din04, 4},
                                     {&d.din05, 5},
                                     {&d.din06, 6},
                                     {&d.din07, 7}}},
               [&](int nr) { r.forudsat_din_klik(nr); });

    for (auto [nr, felt] : {std::pair{linje_braendselsgruppe, &sag.braendselsgruppe},
                            std::pair{linje_braendselsgruppe + 1, &sag.varmegiverart}}) {
        if (f.har(nr)) {
            const int v = f.heltal(nr);
            if (v >= 0 && v <= 2) {
                *felt = v;
            }
        }
    }
    laes_pejsen(f, sag, r);

    // The resistance-list names: four a pipe, whatever the section count. A
    // text line cannot fail to read, so only the file's end stops the block.
    for (int i = 0; i < 8; ++i) {
        Sektionsdialog& d2 = i < 4 ? sag.rogror : sag.skorstenen;
        f.fri(linje_zetafilnavne + i, d2.sektion[i % 4].zetafilnavn);
    }
    if (f.antal() > produktblok_fra_antal) {
        laes_produktblok(f, sag);
    }
    // Taken after the fireplace boxes have reacted, so the saved text wins; and
    // without the field's change reaction, which would only recompute from the
    // dimensions what the file has just brought back as saved.
    f.tal(linje_pejs_co2, sag.pejsen.co2_indhold, graense::pejs_co2);
    laes_en13384(f, sag);
    laes_udmunding(f, sag);
    laes_en13384_mere(f, sag);
}

} // namespace

QStringList sagsfil_linjer(const Sag& sag) {
    QStringList l;
    for (int i = 0; i < 5; ++i) {
        l << QString();
    }
    l << heltal(sag.braendsel.liste1.valgt);
    const Rogvarmegiver& k = sag.rogvarmegiver;
    l << k.varmeeffekt << k.vgrad << k.indfyret_effekt << k.co2_indhold << k.massestrom
      << k.undertryk << k.roggastemp << heltal(k.formen.valgt) << k.a_maal << k.b_maal
      << k.dp_forbraendingsluft << k.forelobig_diameter;
    l << kryds(k.din01) << kryds(k.din02) << kryds(k.din03) << kryds(k.din04) << kryds(k.din06);
    for (const Sektion& s : sag.rogror.sektion) {
        skriv_sektion(l, s);
    }
    for (const Sektion& s : sag.skorstenen.sektion) {
        skriv_sektion(l, s);
    }
    const Forudsat& d = sag.forudsat;
    l << d.geohojde << d.udetemp << d.omgtemp << d.omgtemp_munding << d.gaskonst << d.sh << d.se
      << d.forhold_luft_roggas;
    l << kryds(d.din01) << kryds(d.din02) << kryds(d.din03) << kryds(d.din04) << kryds(d.din05)
      << kryds(d.din06) << kryds(d.din07);
    l << heltal(sag.braendselsgruppe) << heltal(sag.varmegiverart);
    const Pejsen& p = sag.pejsen;
    l << heltal(p.billedvaelger) << p.h_maal << p.a_maal << p.b_maal << p.c_maal << p.areal
      << p.massestrom << p.pw << p.trog << p.hastighed << heltal(p.formen.valgt) << p.a_maal_stuts
      << p.b_maal_stuts << p.dp_forbraendingsluft << p.volumenstrom;
    l << kryds(p.din01) << kryds(p.din02) << kryds(p.din03) << kryds(p.din04) << kryds(p.din05);
    for (const Sektion& s : sag.rogror.sektion) {
        l << s.zetafilnavn;
    }
    for (const Sektion& s : sag.skorstenen.sektion) {
        l << s.zetafilnavn;
    }
    const Produktfelter& v = sag.produktvalgsprogram;
    l << v.temperatur << v.mstrom << v.trykbehov;
    if (const HusketProduktvalg& h = sag.husket_produktvalg; h.venter()) {
        // A loaded selection the dialog has not replayed yet is the case's:
        // saved before the dialog opens, the file keeps it.
        l << heltal(h.varmegiver) << heltal(h.braendsel) << heltal(h.aftraek)
          << heltal(h.flowkontrol) << heltal(h.flowkontroltilbehor)
          << (h.tryktabspjaeld >= 0 ? heltal(h.tryktabspjaeld) : v.tryktabspjaeld)
          << heltal(h.rogsugertype) << heltal(h.rogsugertilbehor) << heltal(h.flangediameter)
          << h.flangetekst << heltal(h.braendertype) << heltal(h.automatiktype);
    } else {
        l << heltal(v.varmegiver.valgt) << heltal(v.braendsel.valgt) << heltal(v.aftraek.valgt)
          << heltal(v.flowkontrol.valgt) << heltal(v.flowkontroltilbehor.valgt) << v.tryktabspjaeld
          << heltal(v.rogsugertype.valgt) << heltal(v.rogsugertilbehor.valgt)
          << heltal(v.flangediameter.valgt) << flangelinje(v) << heltal(v.braendertype.valgt)
          << heltal(v.automatiktype.valgt);
    }
    l << sag.projektdata.projekt << sag.projektdata.initialer << sag.projektdata.dato;
    l << heltal(d.placering.valgt) << p.co2_indhold;
    const En13384data& e = sag.en13384;
    l << heltal(e.drift) << heltal(e.vind) << e.qn_min << e.massestrom_min << e.roggastemp_min
      << e.co2_min << e.pw_min << e.pb_min << e.pw_max;
    for (const Sektion& s : sag.rogror.sektion) {
        l << heltal(s.zone);
    }
    for (const Sektion& s : sag.skorstenen.sektion) {
        l << heltal(s.zone);
    }
    const Udmundingsdata& u = sag.udmunding;
    l << heltal(u.regelsaet) << u.taghaeldning << u.over_kip << u.afstand_kip << u.afstand_tagfod
      << u.over_tagflade << u.afstand_tagflade << u.over_terraen << heltal(u.tilstand) << u.dato
      << kryds(u.tilladt_foer_2022) << heltal(u.land) << kryds(u.bloedt_tag)
      << kryds(u.vdi_afvigelse) << u.indfyret << u.ydelse;
    for (const Udmundingsaabning& a : u.aabninger) {
        l << a.afstand << a.overkant;
    }
    l << e.tl_p << e.tl_t << e.tuo_t << heltal(e.luftkanal) << e.kanal_laengde << e.kanal_diameter
      << e.kanal_ruhed << e.kanal_zeta;
    for (const bool svar : e.tagsvar) {
        l << kryds(svar);
    }
    l << e.taghaeldning << heltal(sag.produktvalgsprogram.grundlag);
    return l;
}

void skriv_sagsfil(const QString& filnavn, const Sag& sag) {
    skriv_alle_linjer(filnavn, sagsfil_linjer(sag));
    // A case folder is the user's own and small: looked through at each save.
    ryd_efterladte_gemninger(filnavn);
}

Sagsfilindhold laes_sagsfilindhold(const QString& filnavn) {
    return {filnavn, laes_alle_linjer(filnavn, max_sagsfil_stoerrelse)};
}

std::vector<Sagsbesked> laes_sagsfil(const QString& filnavn, Sag& sag, Sagsreaktioner& reaktioner) {
    return laes_sagsfil(laes_sagsfilindhold(filnavn), sag, reaktioner);
}

std::vector<Sagsbesked> laes_sagsfil(const Sagsfilindhold& indhold, Sag& sag,
                                     Sagsreaktioner& reaktioner) {
    const QString& filnavn = indhold.filnavn;
    const Sagslinjer f(indhold);
    laes_kedel(f, sag, reaktioner);
    // A file of exactly 55 lines, or a shorter one, is of the first version:
    // one section a pipe and the design texts; everything the later layouts
    // added keeps the new case's value. Anything longer has four sections a
    // pipe, read as far as the file goes.
    if (f.antal() <= gammel_sagsfil_antal_linjer) {
        laes_gammel(f, sag);
        laes_en13384(f, sag);
        laes_udmunding(f, sag);
        laes_en13384_mere(f, sag);
    } else {
        laes_ny(f, sag, reaktioner);
    }
    // Any other count is a file cut short: what it holds is loaded, the rest
    // is the new case's, and the user learns of it (a truncated file would
    // otherwise pass for the old layout without a word).
    std::vector<Sagsbesked> beskeder;
    if (f.antal() != gammel_sagsfil_antal_linjer && f.antal() < sagsfil_layout_linjer) {
        beskeder.push_back(
            {hent_tekst(QStringLiteral("Sagsfilen %1 har %2 linjer, ikke %3; den er måske "
                                       "ufuldstændig."),
                        48024)
                 .arg(QFileInfo(filnavn).fileName())
                 .arg(f.antal())
                 .arg(sagsfil_layout_linjer),
             hent_tekst(QStringLiteral("Advarsel"), 99120)});
    }
    return beskeder;
}

} // namespace korvadis
