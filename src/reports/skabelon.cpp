#include "reports/skabelon.h"

#include "calc/celler.h"
#include "faelles/besked.h"
#include "faelles/datalinje.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "fans/produkttabeller.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace korvadis {

namespace {

struct Tagpost {
    int entry;
    const char* tag;
};

// The tags of the value table. "<areal " and "<vol_a " end in a blank.
constexpr Tagpost faste_tags[] = {
    {1, "<PR01"},    {2, "<IN01"},    {3, "<DA01"},    {4, "<NA01"},    {5, "<RM01"},
    {6, "<RM02"},    {7, "<RT01"},    {8, "<DP01"},    {9, "<DP02"},    {10, "<RT02"},
    {11, "<OM01"},   {12, "<EF01"},   {13, "<RO01"},   {14, "<MI01"},   {15, "<KA01"},
    {16, "<FL01"},   {17, "<SJ01"},   {18, "<NA02"},   {19, "<maal_h"}, {20, "<maal_a"},
    {21, "<maal_b"}, {22, "<maal_c"}, {23, "<areal "}, {24, "<hast_a"}, {25, "<vol_a "},
    {26, "<EA01"},   {27, "<GR01"},   {28, "<BR01"},
};

constexpr int foerste_beskrivelse = 101; // "<BE01"
constexpr int sidste_beskrivelse = 140;  // "<BE40"

// Fixes the order of the passes in udvid_linje: fixed tags, descriptions, then the EN values. The
// array is filled by a running index, so antal_tags has to equal 26 fixed tags plus 40
// descriptions plus the EN range; a new tag changes that sum.
std::array<int, antal_tags> lav_raekkefoelge() {
    std::array<int, antal_tags> r{};
    int i = 0;
    for (const Tagpost& t : faste_tags) {
        r[i++] = t.entry;
    }
    for (int e = foerste_beskrivelse; e <= sidste_beskrivelse; ++e) {
        r[i++] = e;
    }
    for (int e = en13384vaerdi::foerste; e <= en13384vaerdi::sidste; ++e) {
        r[i++] = e;
    }
    return r;
}

// Indexed by entry number, not by pass order; entries without a tag stay empty. Entry 101 becomes
// "<BE01" and entry 140 "<BE40", the number padded to two digits.
std::array<QString, antal_vaerdier> lav_tags() {
    std::array<QString, antal_vaerdier> t;
    for (const Tagpost& p : faste_tags) {
        t[p.entry] = QString::fromLatin1(p.tag);
    }
    for (int e = foerste_beskrivelse; e <= sidste_beskrivelse; ++e) {
        t[e] = QStringLiteral("<BE%1").arg(e - foerste_beskrivelse + 1, 2, 10, QChar(u'0'));
    }
    for (int e = en13384vaerdi::foerste; e <= en13384vaerdi::sidste; ++e) {
        t[e] = QStringLiteral("<EN%1").arg(e - en13384vaerdi::foerste + 1, 2, 10, QChar(u'0'));
    }
    return t;
}

const std::array<QString, antal_vaerdier>& alle_tags() {
    static const std::array<QString, antal_vaerdier> t = lav_tags();
    return t;
}

// Cells whose report value is not simply the number.
bool er(Regnecelle a, Regnecelle b) {
    return a.raekke == b.raekke && a.kolonne == b.kolonne;
}
// Temperatures whose 0 is a value, not an empty cell.
constexpr Regnecelle nul_som_tal[] = {celle::udetemperatur, celle::omgivelsestemperatur,
                                      celle::mundingstemperatur};
// The flue pipe's exit temperatures: the last section that has one.
constexpr Regnecelle sidste_sektion[] = {celle::rogror_udgang, celle::rogror_udgang_uden_sh};

QString listetekst(const Valgliste& liste, int pos) {
    return pos >= 0 && pos < liste.antal() ? liste.poster[pos] : QString();
}

// Decimals by the size of the value: more for small values, five for the mass flow.
int decimaler(double v, Regnecelle c) {
    // The later tests override the earlier ones: 250 gets 0 decimals, 45 gets 1, 3.2 gets 2 and
    // 0.005 gets 4. The sign does not matter, and the mass flow gets 5 whatever its size.
    int d = 0;
    const double a = std::fabs(v);
    if (a < 100) {
        d = 1;
    }
    if (a < 10) {
        d = 2;
    }
    if (a < 0.01) {
        d = 4;
    }
    if (er(c, celle::massestrom)) {
        d = 5;
    }
    return d;
}

// The section text of a flue-pipe or chimney cell, when that section has a length.
std::optional<QString> sektionstekst(Regnecelle c, int k, const Sag& sag, const Regnetabeller& t) {
    // Pairs a text cell with the length cell that tells whether the section exists, and with the
    // dialog and field its text comes from.
    struct Tekstcelle {
        Regnecelle celle;
        Regnecelle laengde;
        bool skorsten;
        int felt; // 0 class, 1 shape, 2 position
    };
    static constexpr Tekstcelle celler[] = {
        {celle::rogror_klasse, celle::rogror_laengde, false, 0},
        {celle::rogror_form, celle::rogror_laengde, false, 1},
        {celle::rogror_placering, celle::rogror_laengde, false, 2},
        {celle::skorsten_klasse, celle::skorsten_laengde, true, 0},
        {celle::skorsten_form, celle::skorsten_laengde, true, 1},
        {celle::skorsten_placering, celle::skorsten_laengde, true, 2},
    };
    for (const Tekstcelle& tc : celler) {
        if (!er(tc.celle, c)) {
            continue;
        }
        // An empty result makes the caller keep the cell's number. Sections count from 1 here but
        // from 0 in the dialog, so k = 3 reads sektion[2].
        if (k < 1 || k > antal_sektioner ||
            !(t.sektionstabel(tc.laengde.raekke, tc.laengde.kolonne, k) > 0)) {
            return std::nullopt;
        }
        const Sektionsdialog& d = tc.skorsten ? sag.skorstenen : sag.rogror;
        const Sektion& s = d.sektion[std::size_t(k - 1)];
        switch (tc.felt) {
        case 0:
            return listetekst(d.klasse, s.klasse);
        case 1:
            return listetekst(d.formen, s.formen);
        default:
            return listetekst(d.andel_i_fri, s.andel_i_fri);
        }
    }
    return std::nullopt;
}

// Whether a cell is a placeholder, from a table made once: the row list is
// long and a page asks for hundreds of cells.
bool pladsholder(Regnecelle c) {
    using Kort = std::array<bool, std::size_t((antal_raekker + 1) * (antal_kolonner + 1))>;
    static const Kort kort = [] {
        Kort k{};
        for (int r = 1; r <= antal_raekker; ++r) {
            for (int s = 1; s <= antal_kolonner; ++s) {
                k[std::size_t(r * (antal_kolonner + 1) + s)] = raekkekort::er_pladsholder({r, s});
            }
        }
        return k;
    }();
    return kort[std::size_t(c.raekke * (antal_kolonner + 1) + c.kolonne)];
}

bool kun_blanke(const QString& tekst) {
    return std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c == u' '; });
}

QString uden_foranstillede_blanke(const QString& tekst) {
    int i = 0;
    while (i < tekst.size() && tekst[i] == u' ') {
        ++i;
    }
    return tekst.mid(i);
}

} // namespace

QString vaerditag(int entry) {
    return entry >= 0 && entry < antal_vaerdier ? alle_tags()[std::size_t(entry)] : QString();
}

const std::array<int, antal_tags>& tagraekkefoelge() {
    static const std::array<int, antal_tags> r = lav_raekkefoelge();
    return r;
}

// Section 0 is allowed and stands for the working table; sections from 1 select the section table.
bool Celletag::gyldig() const {
    return punktum && r >= 1 && r <= antal_raekker && s >= 1 && s <= antal_kolonner && k >= 0 &&
           k <= antal_sektioner;
}

namespace {

// The first `c` in `t` from `fra`, -1 for none: a cell tag is a few
// characters, too short for a general search to pay.
int tegnpos(QStringView t, char16_t c, int fra = 0) {
    for (int i = fra; i < t.size(); ++i) {
        if (t[i] == c) {
            return i;
        }
    }
    return -1;
}

// The whole part of a plain "12" or "12.5" as the number reading gives it,
// without making a text for the reading; nothing for any other form (signs,
// blanks, exponents, long digit runs), which the reading itself must judge.
std::optional<int> heltal_af_enkelt_tal(QStringView t) {
    int i = 0;
    int v = 0;
    while (i < t.size() && i < 9 && t[i] >= u'0' && t[i] <= u'9') {
        v = v * 10 + (t[i].unicode() - u'0');
        ++i;
    }
    if (i == 0) {
        return std::nullopt;
    }
    if (i < t.size() && t[i] == u'.') {
        // Up to six decimals cannot round up to the next whole number.
        const int decimaler_start = ++i;
        while (i < t.size() && i - decimaler_start < 6 && t[i] >= u'0' && t[i] <= u'9') {
            ++i;
        }
    }
    return i == t.size() ? std::optional<int>(v) : std::nullopt;
}

int heltal_af(QStringView t) {
    const auto v = heltal_af_enkelt_tal(t);
    return v ? *v : afkort_til_heltal(tekst_til_tal(t.toString()));
}

} // namespace

std::optional<Celletag> laes_celletag(const QString& linje, int fra) {
    const QStringView l(linje);
    // The engine asks at the tag itself: look at each "<" rather than set up
    // a string search.
    int start = -1;
    for (qsizetype p = linje.indexOf(u'<', fra); p >= 0; p = linje.indexOf(u'<', p + 1)) {
        if (l.mid(p, 4) == u"<DIN") {
            start = int(p);
            break;
        }
    }
    if (start < 0) {
        return std::nullopt;
    }
    int slut = tegnpos(l, u'>', start);
    if (slut < 0) {
        slut = int(l.size());
    }
    Celletag c;
    c.tag = linje.mid(start, slut - start);
    const QStringView tal = l.mid(start + 4, slut - start - 4);
    const int p1 = tegnpos(tal, u'.');
    if (p1 < 0) {
        return c;
    }
    c.punktum = true;
    c.r = heltal_af(tal.left(p1));
    const QStringView rest = tal.mid(p1 + 1);
    // The rest "1.2" of "86.1.2" reads as 1.2: its whole part is the column.
    c.s = heltal_af(rest);
    const int p2 = tegnpos(rest, u'.');
    if (p2 >= 0) {
        c.tre_tal = true;
        const QStringView k = rest.mid(p2 + 1);
        if (tegnpos(k, u' ') >= 0) {
            QString uden_blanke = k.toString();
            uden_blanke.remove(u' ');
            c.k = heltal_af(uden_blanke);
        } else {
            c.k = heltal_af(k);
        }
    }
    return c;
}

QString cellevaerdi(const Celletag& tag, const Sag& sag, const Regnetabeller& t) {
    if (!tag.gyldig()) {
        return {};
    }
    const Regnecelle c{tag.r, tag.s};
    const int k = tag.k;
    const double v = k <= 0 ? t.arbejdstabel(c) : t.sektionstabel(tag.r, tag.s, k);
    QString vaerdi = v == 0.0 ? QString() : tal_til_tekst(v, decimaler(v, c));

    // Cells no calculation writes.
    if (pladsholder(c)) {
        vaerdi = QStringLiteral("XXX");
    }
    if (er(c, celle::braendselsnavn)) {
        const QString navn = sag.braendsel.liste1.valgt_tekst();
        const int hu = int(navn.indexOf(QStringLiteral("Hu")));
        vaerdi = hu < 0 ? QString() : navn.left(hu);
    } else if (er(c, celle::afgangsform)) {
        vaerdi = sag.varmegiverart == kedel ? sag.rogvarmegiver.formen.valgt_tekst()
                                            : sag.pejsen.formen.valgt_tekst();
    } else if (const auto tekst = sektionstekst(c, k, sag, t)) {
        vaerdi = *tekst;
    }
    for (const Regnecelle& n : nul_som_tal) {
        if (er(n, c) && t.arbejdstabel(c) == 0.0 && vaerdi.isEmpty()) {
            vaerdi = QStringLiteral("0.0");
        }
    }
    for (const Regnecelle& n : sidste_sektion) {
        if (er(n, c)) {
            const double a = t.arbejdstabel(c);
            double w = a;
            for (int sek = 1; sek <= antal_sektioner; ++sek) {
                if (t.sektionstabel(c.raekke, c.kolonne, sek) > 0) {
                    w = t.sektionstabel(c.raekke, c.kolonne, sek);
                }
            }
            vaerdi = tal_til_tekst(w, decimaler(a, c));
        }
    }
    return uden_foranstillede_blanke(vaerdi);
}

Rapportmotor::Rapportmotor(const Sag& sag, const Regnetabeller& tabeller, Rapportvalg valg)
    : sag_(sag), tabeller_(tabeller), valg_(std::move(valg)) {}

void Rapportmotor::toem_posttabel() {
    posttabel.fill(QString());
}

void Rapportmotor::indlaes_post(const QString& filnavn, int post) {
    toem_posttabel();
    const QStringList felter = hent_post(filnavn, post);
    for (int n = 1; n < antal_postfelter && n <= felter.size(); ++n) {
        posttabel[std::size_t(n)] = felter[n - 1];
    }
    // The fan's housing material is a name of the language table, so the
    // page shows it in its own language.
    if (filnavn == rogsugerfil && rogsuger_materialefelt < antal_postfelter) {
        QString& materiale = posttabel[std::size_t(rogsuger_materialefelt)];
        bool tal = false;
        const int nummer = materiale.trimmed().toInt(&tal);
        if (tal && nummer > 0) {
            materiale = hent_tekst(QString(), nummer);
        }
    }
}

void Rapportmotor::markoerer(QString& linje) {
    // Every marker holds a "#": most lines have none.
    if (!linje.contains(u'#')) {
        return;
    }
    struct Markoer {
        const char* tekst;
        const std::optional<ValgtPost>& valgt;
        const QString& tabel;
    };
    const Markoer markoerer[] = {
        {"DB#ROG", valg_.rogsuger, rogsugerfil},
        {"DB#FLA", valg_.rogsugertilbehor, flangefil},
        {"DB#SPJ", valg_.flowkontroltilbehor, spjaeldfil},
        {"DB#AUT", valg_.automatik, automatikfil},
    };
    for (const Markoer& m : markoerer) {
        const int pos = int(linje.indexOf(QLatin1String(m.tekst)));
        if (pos < 0) {
            continue;
        }
        // A product that is not chosen leaves no fields of an earlier record
        // behind to show under its heading.
        if (m.valgt) {
            indlaes_post(m.tabel, m.valgt->post);
        } else {
            toem_posttabel();
        }
        linje.replace(pos, 6, QString(6, u' '));
    }
    const int side = int(linje.indexOf(QStringLiteral("#NYSIDE")));
    if (side >= 0) {
        linje.replace(side, 7, QStringLiteral("\f      "));
    }
}

namespace {

// A report line being expanded: its text, and for every character whether it
// comes from the template. Only template characters make tags, their forms
// and "<!>": a value put in (a project name, a description line, a product
// table's field) is text and never read as a tag, whatever it holds.
struct Arbejdslinje {
    QString tekst;
    // 1: template character. On the stack for a line of the usual length.
    QVarLengthArray<char, 2 * max_rapportlinje> fra_skabelon;

    explicit Arbejdslinje(const QString& linje)
        : tekst(linje), fra_skabelon(linje.size(), char(1)) {}

    int laengde() const { return int(tekst.size()); }

    bool skabelon(int fra, int antal) const {
        if (fra < 0 || fra + antal > laengde()) {
            return false;
        }
        for (int i = fra; i < fra + antal; ++i) {
            if (!fra_skabelon[i]) {
                return false;
            }
        }
        return true;
    }

    // The first occurrence of `s` made of template characters, from `fra`.
    // Lines are short and every tag starts with "<": a plain scan beats a
    // general string search set up anew for each call.
    int find(QStringView s, int fra = 0) const {
        const int n = int(s.size());
        if (n == 0) {
            return fra <= laengde() ? fra : -1;
        }
        const QChar* t = tekst.constData();
        const char* m = fra_skabelon.constData();
        const int slut = laengde() - n;
        for (int p = fra; p <= slut; ++p) {
            p = int(tekst.indexOf(s[0], p));
            if (p < 0 || p > slut) {
                return -1;
            }
            if (!m[p]) {
                continue;
            }
            int j = 1;
            while (j < n && t[p + j] == s[j] && m[p + j]) {
                ++j;
            }
            if (j == n) {
                return p;
            }
        }
        return -1;
    }

    // Replaces `antal` characters at `fra` (as QString::replace, clipped to the
    // line) by a value, none of whose characters is the template's.
    void indsaet(int fra, int antal, const QString& vaerdi) {
        antal = std::min(antal, laengde() - fra);
        tekst.replace(fra, antal, vaerdi);
        const auto p = fra_skabelon.begin() + fra;
        fra_skabelon.insert(fra_skabelon.erase(p, p + antal), vaerdi.size(), char(0));
    }

    void afkort() {
        if (laengde() > max_rapportlinje) {
            tekst.truncate(max_rapportlinje);
            fra_skabelon.resize(max_rapportlinje);
        }
    }
};

// Where the tags of the value table stand in a line, found in one scan of
// its "<" characters: which entries' tags it holds, and whether it holds an
// order, record, text or cell tag (those serve the passes first).
struct Tagfund {
    std::array<bool, antal_vaerdier> entry{};
    // The first order, record, text and cell tag ("<BL", "<DB", "<DT", "<DIN");
    // -1 for none.
    std::array<int, 4> saerlige{-1, -1, -1, -1};
    bool saerlig = false;
    int antal = 0; // entries found
};

// The entries by their tags: five characters, or seven for the fireplace
// measures, each packed into a number (the tags are ASCII).
using Tagnoegle = std::uint64_t;

constexpr Tagnoegle pakket(std::string_view t) {
    Tagnoegle n = 0;
    for (const char c : t) {
        n = n << 8 | static_cast<unsigned char>(c);
    }
    return n;
}

// The order, record, text and cell tags' starts, packed, with their lengths.
constexpr std::array<std::pair<Tagnoegle, int>, 4> saerlige_noegler{{
    {pakket("<BL"), 3},
    {pakket("<DB"), 3},
    {pakket("<DT"), 3},
    {pakket("<DIN"), 4},
}};

std::optional<Tagnoegle> tagnoegle(QStringView t) {
    Tagnoegle n = 0;
    for (const QChar c : t) {
        if (c.unicode() > 0x7f) {
            return std::nullopt;
        }
        n = n << 8 | c.unicode();
    }
    return n;
}

// The entries by their packed tags in an open-addressed table: a line is
// scanned once or twice for every "<" it holds, so a lookup is a few steps.
class Tagopslag {
public:
    Tagopslag() {
        for (const int e : tagraekkefoelge()) {
            const Tagnoegle n = *tagnoegle(vaerditag(e));
            std::size_t i = plads(n);
            while (pladser_[i].noegle != 0) {
                i = (i + 1) % pladser_.size();
            }
            pladser_[i] = {n, e};
        }
    }
    // The entry of a tag; -1 for none. No tag packs to 0 (they start with "<").
    int slaa_op(Tagnoegle n) const {
        for (std::size_t i = plads(n);; i = (i + 1) % pladser_.size()) {
            if (pladser_[i].noegle == n) {
                return pladser_[i].entry;
            }
            if (pladser_[i].noegle == 0) {
                return -1;
            }
        }
    }

private:
    struct Plads {
        Tagnoegle noegle = 0;
        int entry = -1;
    };
    // Over three times the tags, so a search ends after a step or two.
    static constexpr int bits = 9;
    static_assert(antal_tags * 3 <= (1 << bits));
    static std::size_t plads(Tagnoegle n) {
        return std::size_t((n * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }
    std::array<Plads, std::size_t(1) << bits> pladser_{};
};

const Tagopslag& tagopslag() {
    static const Tagopslag o;
    return o;
}

Tagfund find_tags(const Arbejdslinje& l) {
    const Tagopslag& o = tagopslag();
    Tagfund f;
    const QChar* t = l.tekst.constData();
    const char* m = l.fra_skabelon.constData();
    const int laengde = l.laengde();
    // QString's search for one character, not QStringView's: in this Qt the
    // latter goes through the general string search.
    for (qsizetype p = l.tekst.indexOf(u'<'); p >= 0; p = l.tekst.indexOf(u'<', p + 1)) {
        const int i = int(p);
        if (!m[i]) {
            continue;
        }
        // The template's ASCII characters from here, up to seven, packed as
        // the keys are: every tag is made of them.
        Tagnoegle n = 0;
        int antal = 0;
        while (antal < 7 && i + antal < laengde && m[i + antal] && t[i + antal].unicode() <= 0x7f) {
            n = n << 8 | t[i + antal].unicode();
            ++antal;
        }
        const auto foerste = [&](int k) { return n >> (8 * (antal - k)); };
        for (std::size_t k = 0; k < saerlige_noegler.size(); ++k) {
            const int lg = saerlige_noegler[k].second;
            if (f.saerlige[k] < 0 && antal >= lg && foerste(lg) == saerlige_noegler[k].first) {
                f.saerlige[k] = i;
                f.saerlig = true;
            }
        }
        for (const int k : {5, 7}) {
            if (antal >= k) {
                const int e = o.slaa_op(foerste(k));
                if (e >= 0 && !f.entry[std::size_t(e)]) {
                    f.entry[std::size_t(e)] = true;
                    ++f.antal;
                }
            }
        }
    }
    return f;
}

} // namespace

namespace {

// A section heading's mark, at the start of its template line.
constexpr QLatin1String overskriftsmaerke("<^>");

bool er_overskrift(const QString& linje) {
    return linje.startsWith(overskriftsmaerke);
}

// Only blanks; a page break's form feed is not blank.
bool er_blank(const QString& linje) {
    return std::all_of(linje.begin(), linje.end(), [](QChar c) { return c == u' '; });
}

// A heading's underline or a page's rule.
bool er_streg(const QString& linje) {
    const QString t = linje.trimmed();
    return !t.isEmpty() &&
           std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'-' || c == u'='; });
}

// Takes out each heading (at the positions `overskrifter` of `side`) whose
// section kept no line: the heading, its underline, and the blank lines that
// separated it from what stood before when blank lines or the page's end follow
// it, so that the page keeps one separation there and no more.
void fjern_tomme_afsnit(QStringList& side, const std::vector<qsizetype>& overskrifter) {
    for (auto h = overskrifter.rbegin(); h != overskrifter.rend(); ++h) {
        const qsizetype fra = *h;
        qsizetype til = fra + 1;
        if (til < side.size() && er_streg(side[til])) {
            ++til;
        }
        const bool har_indhold =
            til < side.size() && !er_blank(side[til]) && !er_streg(side[til]) &&
            !side[til].startsWith(u'\f') &&
            std::find(overskrifter.begin(), overskrifter.end(), til) == overskrifter.end();
        if (har_indhold) {
            continue;
        }
        qsizetype start = fra;
        if (til == side.size() || er_blank(side[til])) {
            while (start > 0 && er_blank(side[start - 1])) {
                --start;
            }
        }
        side.remove(start, til - start);
    }
}

} // namespace

bool Rapportmotor::udvid_linje(QString& tekst) {
    if (er_overskrift(tekst)) {
        tekst.remove(0, overskriftsmaerke.size());
    }
    bool bortfalder = false;
    return udvid(tekst, bortfalder);
}

QStringList Rapportmotor::udvid_linjer(const QStringList& skabelon,
                                       const std::function<void(int)>& fremskridt) {
    QStringList ud;
    std::vector<qsizetype> overskrifter;
    const qsizetype n = skabelon.size();
    for (qsizetype i = 0; i < n; ++i) {
        QString linje = skabelon[i];
        const bool overskrift = er_overskrift(linje);
        if (overskrift) {
            linje.remove(0, overskriftsmaerke.size());
        }
        bool bortfalder = false;
        udvid(linje, bortfalder);
        if (!bortfalder) {
            if (overskrift) {
                overskrifter.push_back(ud.size());
            }
            ud << linje;
        }
        if (fremskridt) {
            fremskridt(n > 1 ? int(100 * i / (n - 1)) : 100);
        }
    }
    fjern_tomme_afsnit(ud, overskrifter);
    return ud;
}

bool Rapportmotor::udvid(QString& tekst, bool& bortfalder) {
    bortfalder = false;
    markoerer(tekst);
    // Every tag and "<!>" starts with "<": most lines of a page are text.
    if (!tekst.contains(u'<')) {
        return true;
    }
    Arbejdslinje linje(tekst);
    const auto& raekkefoelge = tagraekkefoelge();
    const int antal_pas = int(raekkefoelge.size());
    Tagfund fund = find_tags(linje);
    // Whether a tag was replaced, whether any gave a value, and whether "<!>"
    // emptied the line: such a line, or one of tags that all gave nothing, is
    // left out of the page rather than printed as a blank line.
    bool udvidet = false;
    bool gav_vaerdi = false;
    bool toemt = false;

    // One pass for each entry, in their order. A pass whose entry's tag is not
    // in the line, while the line holds no order, record, text or cell tag,
    // changes nothing: such passes are skipped. The tags are looked for again
    // only after a pass changed the line.
    for (int pas = 0; pas < antal_pas; ++pas) {
        if (!fund.saerlig) {
            if (fund.antal == 0) {
                break;
            }
            while (pas < antal_pas && !fund.entry[std::size_t(raekkefoelge[std::size_t(pas)])]) {
                ++pas;
            }
            if (pas == antal_pas) {
                break;
            }
        }
        const int entry = raekkefoelge[std::size_t(pas)];
        QString tag = vaerditag(entry);
        QString vaerdi = vaerditabel[std::size_t(entry)];
        std::optional<Celletag> celle;

        // A line's order, record, text and cell tags take the passes before the
        // value table's own tags; the last kind found wins.
        if (fund.saerlig) {
            auto tabeltag = [&](std::size_t art) -> std::optional<int> {
                const int pos = fund.saerlige[art];
                if (pos < 0) {
                    return std::nullopt;
                }
                tag = linje.tekst.mid(pos, 5);
                return tekst_til_heltal(linje.tekst.mid(pos + 3, 2));
            };
            auto felt = [this](int n) {
                return n >= 0 && n < antal_postfelter ? posttabel[std::size_t(n)] : QString();
            };
            if (const auto n = tabeltag(0)) {
                vaerdi = *n >= 0 && *n < bestilling.size() ? bestilling[*n] : QString();
            }
            if (const auto n = tabeltag(1)) {
                vaerdi = felt(*n);
            }
            if (const auto n = tabeltag(2)) {
                vaerdi = hent_tekst(QString(), tekst_til_heltal(felt(*n)));
            }
            const int din = fund.saerlige[3];
            if (din >= 0 && (celle = laes_celletag(linje.tekst, din))) {
                tag = celle->tag;
                vaerdi = cellevaerdi(*celle, sag_, tabeller_);
            }
        }

        const int laengde = int(tag.size());
        const bool tre_tal =
            celle && celle->tre_tal && celle->r != 0 && celle->s != 0 && celle->k != 0;
        // The occurrence at pos in the first form that fits; false for none.
        auto erstat = [&](int pos) {
            const QStringView t(linje.tekst);
            if (linje.skabelon(pos - 2, 2) && t.mid(pos - 2, 2) == u"<v") {
                linje.indsaet(pos - 2, laengde + 3, vaerdi);
            } else if (linje.skabelon(pos + laengde, 3) && t.mid(pos + laengde, 3) == u">h>") {
                const int sidste = pos + laengde + 2;
                for (int i = pos; i <= sidste; ++i) {
                    linje.tekst[i] = u' ';
                }
                const int start = sidste - int(vaerdi.size()) + 1;
                for (int i = 0; i < vaerdi.size(); ++i) {
                    if (start + i >= 0) {
                        linje.tekst[start + i] = vaerdi[i];
                        linje.fra_skabelon[start + i] = 0;
                    }
                }
            } else if (tre_tal) {
                linje.indsaet(pos, laengde + 1, vaerdi.leftJustified(laengde + 1));
            } else {
                return false;
            }
            linje.afkort();
            return true;
        };
        int pos = linje.find(tag);
        const bool fandtes = pos >= 0;
        udvidet = udvidet || fandtes;
        gav_vaerdi = gav_vaerdi || (fandtes && !vaerdi.isEmpty());
        bool aendret = false;
        for (int gang = 0; pos >= 0; ++gang, pos = linje.find(tag)) {
            // An occurrence in no form stays, and the pass would find it again
            // and again until its limit.
            if (gang == max_gentagelser || !erstat(pos)) {
                tekst = linje.tekst;
                vis_besked(QStringLiteral("Error at ") + tag,
                           hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
                return false;
            }
            aendret = true;
        }
        const int udraab = linje.find(QStringView(u"<!>"));
        if (fandtes && udraab >= 0) {
            aendret = true;
            if (vaerdi.isEmpty()) {
                linje = Arbejdslinje(QString());
                toemt = true;
            } else {
                linje.tekst.replace(udraab, 3, QStringLiteral("   "));
            }
        }
        if (aendret) {
            fund = find_tags(linje);
        } else if (fund.saerlig) {
            // The same order, record, text or cell tag would serve every pass
            // left, each changing nothing.
            break;
        }
    }
    tekst = linje.tekst;
    bortfalder = toemt || (udvidet && !gav_vaerdi && kun_blanke(tekst));
    return true;
}

void vaelg_sektioner(QStringList& rapport, int varmegiverart) {
    struct Sektionsmarkoer {
        const char* tekst;
        int varmegiver; // -1: every heat producer
    };
    static constexpr Sektionsmarkoer markoerer[] = {
        {"#KEDEL", kedel}, {"#PEJS", pejs}, {"#BOVN", braendeovn}, {"#ROGROR", -1}};
    bool behold = true;
    QStringList ud;
    ud.reserve(rapport.size());
    for (QString linje : std::as_const(rapport)) {
        // Every marker holds a "#": most lines have none. A kept marker's line
        // is emptied and holds no further marker.
        for (std::size_t i = 0; i < std::size(markoerer) && linje.contains(u'#'); ++i) {
            const Sektionsmarkoer& m = markoerer[i];
            if (linje.contains(QLatin1String(m.tekst))) {
                behold = m.varmegiver < 0 || m.varmegiver == varmegiverart;
                if (behold) {
                    linje.clear();
                }
            }
        }
        if (behold) {
            ud << linje;
        }
    }
    rapport = ud;
}

} // namespace korvadis
