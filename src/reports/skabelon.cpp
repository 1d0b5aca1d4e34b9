/*
 * Expands report templates by replacing the tags in a line with values from the value table, the
 * order lines, the loaded product record or the calculation cells. udvid_linje first lets
 * markoerer load the record that a heading marker names, then makes one pass per value table
 * entry, taking tag and value from the source found in the line. Cell tags are parsed by
 * laes_celletag and turned into text by cellevaerdi. The record stays loaded from line to line, so
 * lines have to be expanded from top to bottom. vaelg_sektioner works on a whole template instead.
 */
#include "reports/skabelon.h"

#include "calc/celler.h"
#include "faelles/besked.h"
#include "faelles/datalinje.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "fans/produkttabeller.h"

#include <cmath>
#include <utility>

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
    {26, "<EA01"},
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
// Cells no calculation writes; a template shows "XXX" for them.
constexpr Regnecelle pladsholdere[] = {{1, 1}, {1, 3}, {7, 3}, {14, 3}, {24, 3}};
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

QString uden_foranstillede_blanke(const QString& tekst) {
    int i = 0;
    while (i < tekst.size() && tekst[i] == u' ') {
        ++i;
    }
    return tekst.mid(i);
}

void afkort(QString& linje) {
    if (linje.size() > max_rapportlinje) {
        linje.truncate(max_rapportlinje);
    }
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

// Reads the first cell tag at or after `fra`. "<DIN86.1.2>" gives row 86, column 1, section 2 and
// the tag text "<DIN86.1.2"; the closing bracket is left out because udvid_linje counts it
// separately. Without a closing bracket the tag runs to the end of the line.
std::optional<Celletag> laes_celletag(const QString& linje, int fra) {
    const int start = int(linje.indexOf(QStringLiteral("<DIN"), fra));
    if (start < 0) {
        return std::nullopt;
    }
    int slut = int(linje.indexOf(u'>', start));
    if (slut < 0) {
        slut = int(linje.size());
    }
    Celletag c;
    c.tag = linje.mid(start, slut - start);
    const QString tal = c.tag.mid(4);
    const int p1 = int(tal.indexOf(u'.'));
    // Without a point there is no column, so the tag is returned with punktum false and
    // cellevaerdi gives it an empty text.
    if (p1 < 0) {
        return c;
    }
    c.punktum = true;
    c.r = tekst_til_heltal(tal.left(p1));
    const QString rest = tal.mid(p1 + 1);
    // The rest "1.2" of "86.1.2" reads as 1.2: its whole part is the column.
    c.s = int(std::trunc(tekst_til_tal(rest)));
    const int p2 = int(rest.indexOf(u'.'));
    if (p2 >= 0) {
        c.tre_tal = true;
        QString k = rest.mid(p2 + 1);
        k.remove(u' ');
        c.k = int(std::trunc(tekst_til_tal(k)));
    }
    return c;
}

// Starts from the cell's number and lets the special cases below replace it in order, so a later
// one wins over an earlier one. An invalid tag gives an empty text before a table is read.
QString cellevaerdi(const Celletag& tag, const Sag& sag, const Regnetabeller& t) {
    if (!tag.gyldig()) {
        return {};
    }
    const Regnecelle c{tag.r, tag.s};
    const int k = tag.k;
    const double v = k <= 0 ? t.arbejdstabel(c) : t.sektionstabel(tag.r, tag.s, k);
    // Zero counts as an empty cell and shows nothing, except for the temperatures in nul_som_tal
    // further down.
    QString vaerdi = v == 0.0 ? QString() : tal_til_tekst(v, decimaler(v, c));

    for (const Regnecelle& p : pladsholdere) {
        if (er(p, c)) {
            vaerdi = QStringLiteral("XXX");
        }
    }
    if (er(c, celle::braendselsnavn)) {
        // Keeps only the part of the fuel's list text before "Hu"; a text without it gives an
        // empty value.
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
            // The section number in the tag plays no part here: the last section with a positive
            // value wins, and the working table's value is used when there is none. With 180 in
            // section 1, 150 in section 2 and 0 beyond, 150 is shown.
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
    // Emptied first, so a record with few fields leaves no remains of the previous one.
    toem_posttabel();
    const QStringList felter = hent_post(filnavn, post);
    // Fields are stored from index 1, so "<DB01" shows the record's first field and index 0 stays
    // empty. Fields beyond the table's size are dropped.
    for (int n = 1; n < antal_postfelter && n <= felter.size(); ++n) {
        posttabel[std::size_t(n)] = felter[n - 1];
    }
}

// Handles the markers that act on the report instead of showing a value. The loaded record serves
// this line and the following ones until another marker replaces it.
void Rapportmotor::markoerer(QString& linje) {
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
        // The marker's six characters become six blanks, so the rest of the line keeps its
        // columns.
        linje.replace(pos, 6, QString(6, u' '));
    }
    const int side = int(linje.indexOf(QStringLiteral("#NYSIDE")));
    if (side >= 0) {
        // A form feed and six blanks take up the seven characters of the marker.
        linje.replace(side, 7, QStringLiteral("\f      "));
    }
}

// Expands one line in place, and returns false after a message when a tag cannot be removed.
// Markers come first, so a "<DB" tag on the marker's own line already reads the new record.
bool Rapportmotor::udvid_linje(QString& linje) {
    markoerer(linje);
    for (const int entry : tagraekkefoelge()) {
        QString tag = vaerditag(entry);
        QString vaerdi = vaerditabel[std::size_t(entry)];
        std::optional<Celletag> celle;

        // A line's order, record, text and cell tags take the passes before the
        // value table's own tags; the last kind found wins.
        auto tabeltag = [&](const char* navn) -> std::optional<int> {
            const int pos = int(linje.indexOf(QLatin1String(navn)));
            if (pos < 0) {
                return std::nullopt;
            }
            // The tag is the prefix and two digits without the closing bracket: "<DB07>" gives the
            // tag "<DB07" and the number 7.
            tag = linje.mid(pos, 5);
            return tekst_til_heltal(linje.mid(pos + 3, 2));
        };
        auto felt = [this](int n) {
            return n >= 0 && n < antal_postfelter ? posttabel[std::size_t(n)] : QString();
        };
        if (const auto n = tabeltag("<BL")) {
            // Order lines count from 0, so "<BL00" shows the first one; a number beyond the list
            // shows nothing.
            vaerdi = *n >= 0 && *n < bestilling.size() ? bestilling[*n] : QString();
        }
        if (const auto n = tabeltag("<DB")) {
            vaerdi = felt(*n);
        }
        if (const auto n = tabeltag("<DT")) {
            // The record field holds a text number here, and the text with that number is shown.
            vaerdi = hent_tekst(QString(), tekst_til_heltal(felt(*n)));
        }
        if ((celle = laes_celletag(linje))) {
            tag = celle->tag;
            vaerdi = cellevaerdi(*celle, sag_, tabeller_);
        }

        // Remembered before the replacements, because the tag is gone when "<!>" is tested below.
        const bool fandtes = linje.contains(tag);
        for (int gang = 0; linje.contains(tag); ++gang) {
            // A tag written in none of the forms below stays in the line, as does one whose value
            // contains the tag itself; the count ends the loop then.
            if (gang == max_gentagelser) {
                vis_besked(QStringLiteral("Error at ") + tag,
                           hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
                return false;
            }
            const int pos = int(linje.indexOf(tag));
            const int laengde = int(tag.size());
            if (pos >= 2 && QStringView(linje).mid(pos - 2, 2) == u"<v") {
                // In "<v<PR01>" the value takes the place of all eight characters: two before the
                // tag, five of the tag and its bracket. The text after it moves with the value's
                // length.
                linje.replace(pos - 2, laengde + 3, vaerdi);
            } else if (QStringView(linje).mid(pos + laengde, 3) == u">h>") {
                // Right-aligned form: "<PR01>h>" is blanked and the value written so that it ends
                // where the last bracket stood. With the tag at position 10, sidste is 17 and
                // "123.4" fills positions 13 to 17. A value wider than the field runs over the
                // text on its left.
                const int sidste = pos + laengde + 2;
                linje.replace(pos, laengde + 3, QString(laengde + 3, u' '));
                const int start = sidste - int(vaerdi.size()) + 1;
                for (int i = 0; i < vaerdi.size(); ++i) {
                    // Characters that would fall before the start of the line are dropped.
                    if (start + i >= 0) {
                        linje[start + i] = vaerdi[i];
                    }
                }
            } else if (celle && celle->tre_tal && celle->r != 0 && celle->s != 0 && celle->k != 0) {
                // A section tag without alignment marks is padded with blanks to its own width, so
                // "<DIN86.1.2>" keeps 11 columns; a longer value pushes the rest to the right.
                linje.replace(pos, laengde + 1, vaerdi.leftJustified(laengde + 1));
            }
            // Inserted values can make the line longer; what passes the limit is cut off,
            // including tags not yet expanded.
            afkort(linje);
        }
        // "<!>" makes the line depend on the value just inserted: an empty value clears the whole
        // line, otherwise the mark becomes three blanks. The first tag found in pass order
        // therefore decides.
        const int udraab = int(linje.indexOf(QStringLiteral("<!>")));
        if (fandtes && udraab >= 0) {
            if (vaerdi.isEmpty()) {
                linje.clear();
            } else {
                linje.replace(udraab, 3, QStringLiteral("   "));
            }
        }
    }
    return true;
}

// Keeps the parts of a template that fit the heat producer. A marker switches copying on or off
// until the next marker: for a value of pejs the lines under "#KEDEL" go, those under "#PEJS"
// stay, and from "#ROGROR" on lines are kept for any heat producer.
void vaelg_sektioner(QStringList& rapport, int varmegiverart) {
    struct Sektionsmarkoer {
        const char* tekst;
        int varmegiver; // -1: every heat producer
    };
    static constexpr Sektionsmarkoer markoerer[] = {
        {"#KEDEL", kedel}, {"#PEJS", pejs}, {"#BOVN", braendeovn}, {"#ROGROR", -1}};
    // Lines before the first marker are kept.
    bool behold = true;
    QStringList ud;
    for (QString linje : std::as_const(rapport)) {
        for (const Sektionsmarkoer& m : markoerer) {
            if (linje.contains(QLatin1String(m.tekst))) {
                behold = m.varmegiver < 0 || m.varmegiver == varmegiverart;
                if (behold) {
                    // The marker line of a kept section stays as a blank line, while that of a
                    // dropped section disappears. Only the loop's copy is changed.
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
