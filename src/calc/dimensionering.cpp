/*
 * Sizes the chimney by recalculating copies of a case over a grid of inner sizes and effective
 * heights. Dimensionerer fills in empty sections, builds both axes with the case's own values on
 * them, and then works through the points in steps: first the case as it stands, then the grid
 * height by height. Each point starts from the stored case, has its texts changed to the wanted
 * size and height, and runs through the DIN calculation and, where it applies, the EN check. The
 * verdicts end up in Dimensionering, which the text functions at the end turn into lines. The
 * calculation tables are shared by all points, so each verdict is copied out before the next point
 * is calculated.
 */
#include "calc/dimensionering.h"

#include "calc/beregning.h"
#include "calc/celler.h"
#include "calc/en13384_sag.h"
#include "calc/raekker.h"
#include "faelles/besked.h"
#include "faelles/fejl.h"
#include "faelles/filstatus.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"

#include <algorithm>
#include <cmath>

namespace korvadis {

namespace {

double tal(const QString& t) {
    return tekst_til_tal(t);
}

// Two sizes or heights of the grid closer than this are one [m].
constexpr double samme = 1e-6;

// A section the calculation takes as present.
bool til_stede(const Sektion& s) {
    // The rise (hojde) is not tested, so a present section may have a rise of 0, and the sum of
    // the rises may be 0 as well.
    return tal(s.a_maal) != 0.0 && tal(s.laengde) != 0.0;
}

// A text is rewritten only when its value changes, so that the case's own
// values reach the calculation exactly as typed.
void saet_tal(QString& tekst, double vaerdi) {
    // The tolerance lies far below the six decimals written, so a value that comes back unchanged
    // from a computation leaves the typed text alone.
    if (std::fabs(tal(tekst) - vaerdi) > 1e-12) {
        tekst = tal_til_tekst(vaerdi, 6);
    }
}

// Sorted, without near-duplicates, with the case's own value among them.
std::vector<double> akse(std::vector<double> v, double egen) {
    // With 0.15 in the list and 0.1500004 as the case's own value, the two merge into one entry
    // that holds 0.1500004. The own point on the axis thus matches the case exactly, whichever of
    // the two sorts first.
    v.push_back(egen);
    std::sort(v.begin(), v.end());
    std::vector<double> ud;
    for (double x : v) {
        if (ud.empty() || x - ud.back() > samme) {
            ud.push_back(x);
        } else if (std::fabs(x - egen) <= samme) {
            ud.back() = egen; // the case's own value, exactly
        }
    }
    return ud;
}

// Falls back to 0 when nothing matches, which a caller cannot tell from a match on the first
// entry. It relies on axes made by akse, where the case's own value is present.
std::size_t indeks(const std::vector<double>& v, double x) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (std::fabs(v[i] - x) <= samme) {
            return i;
        }
    }
    return 0;
}

// The copy of the case at one size: every present chimney section gets it
// (a rectangle keeps its proportion of B to A).
void til_stoerrelse(Sag& sag, double d) {
    // All present sections get the same size, also where the case has different sizes along the
    // chimney.
    for (Sektion& s : sag.skorstenen.sektion) {
        if (!til_stede(s)) {
            continue;
        }
        const double a = tal(s.a_maal);
        if (s.formen > 0) {
            // B is scaled from the old A, which was read before either text is rewritten: A 0.2
            // and B 0.3 at size 0.25 give B = 0.3 / 0.2 * 0.25 = 0.375.
            const double b = tal(s.b_maal);
            saet_tal(s.b_maal, a != 0.0 ? b / a * d : d);
        }
        saet_tal(s.a_maal, d);
    }
}

// The copy at one effective height; false when the top section alone cannot
// reach it (its rise or length would not stay above 0).
bool til_hoejde(Sag& sag, double H, double egen_H, Hoejdevariation v) {
    // At the case's own height nothing is touched, so its rises and lengths stay as typed under
    // both ways of varying.
    if (std::fabs(H - egen_H) <= samme) {
        return true;
    }
    // The sections are stored from the bottom up, so the last present one is the top.
    Sektion* oeverst = nullptr;
    for (Sektion& s : sag.skorstenen.sektion) {
        if (til_stede(s)) {
            oeverst = &s;
        }
    }
    if (oeverst == nullptr) {
        return false;
    }
    if (v == Hoejdevariation::alle_sektioner) {
        // Scaling needs a positive own height to divide by. The negated test also turns away NaN.
        if (!(egen_H > 0.0)) {
            return false;
        }
        // From 8 m to 10 m the factor is 1.25, so a section with rise 3 and length 4 becomes 3.75
        // and 5. Slanted sections keep their slope this way.
        const double f = H / egen_H;
        for (Sektion& s : sag.skorstenen.sektion) {
            if (til_stede(s)) {
                saet_tal(s.hojde, tal(s.hojde) * f);
                saet_tal(s.laengde, tal(s.laengde) * f);
            }
        }
        return true;
    }
    // The whole difference falls on the top section. Going from 8 m to 5 m gives delta -3, which a
    // top section with a rise of 2 cannot take, so the point is reported as impossible before any
    // text has been changed.
    const double delta = H - egen_H;
    const double hojde = tal(oeverst->hojde) + delta;
    const double laengde = tal(oeverst->laengde) + delta;
    if (!(hojde > 0.0) || !(laengde > 0.0)) {
        return false;
    }
    saet_tal(oeverst->hojde, hojde);
    saet_tal(oeverst->laengde, laengde);
    return true;
}

// The comparison values as the sheet holds them, read from the result: a
// grid point's sheet is never written.
constexpr std::array<raekkekort::Feltadgang, kontrolvaerdier.size()> kontrolfelter = [] {
    // Built at compile time, one reader per entry of kontrolvaerdier and in the same order, so an
    // index means the same check in both arrays.
    std::array<raekkekort::Feltadgang, kontrolvaerdier.size()> felter{};
    for (std::size_t i = 0; i < felter.size(); ++i) {
        felter[i] = raekkekort::fast_vaerdi(kontrolvaerdier[i].celle());
    }
    return felter;
}();

// A value must be strictly above 0 to pass. Both 0 and NaN count as not met because the test is
// negated, and only the first failing index is kept.
Dinvurdering din_vurdering(Regneresultat& r) {
    Dinvurdering v;
    for (std::size_t i = 0; i < kontrolvaerdier.size(); ++i) {
        v.vaerdier[i] = kontrolfelter[i](r, 0);
        if (v.foerste_fejl < 0 && !(v.vaerdier[i] > 0.0)) {
            v.foerste_fejl = int(i);
        }
    }
    return v;
}

// The member pointers in enkravnavne pick the fields, so position i in the result belongs to name
// and unit i there.
std::array<en13384::Krav, 4> krav(const en13384::Lastresultat& l) {
    std::array<en13384::Krav, 4> k{};
    for (std::size_t i = 0; i < enkravnavne.size(); ++i) {
        k[i] = l.*enkravnavne[i].krav;
    }
    return k;
}

// Copies the requirements out and finds the first failure. A requirement with gaelder false is
// passed over, whatever its value.
Envurdering en_vurdering(const en13384::Resultat& r) {
    Envurdering v;
    v.nominel = krav(r.nominel);
    if (r.laveste) {
        v.laveste = krav(*r.laveste);
    }
    // The loop condition also looks at foerste_krav, so once the nominal load has a failure the
    // call for the lowest load changes nothing.
    auto se = [&v](const std::array<en13384::Krav, 4>& k, int last) {
        for (std::size_t i = 0; i < k.size() && v.foerste_krav < 0; ++i) {
            if (k[i].gaelder && !k[i].opfyldt) {
                v.foerste_last = last;
                v.foerste_krav = int(i);
                v.foerste_vaerdi = k[i].vaerdi;
            }
        }
    };
    se(v.nominel, 0);
    if (v.laveste) {
        se(*v.laveste, 1);
    }
    return v;
}

} // namespace

// For H = 8 the step is ceil(0.8) = 1, giving 1 to 20 m; for H = 12 it is ceil(1.2) = 2, giving 2
// to 40 m. The lower bound of 1 keeps the step usable when H is 0.
std::vector<double> standardhoejder(double H) {
    const double trin = std::max(1.0, std::ceil(2.0 * H / 20.0));
    std::vector<double> v;
    for (int i = 1; i <= 20; ++i) {
        v.push_back(trin * i);
    }
    return v;
}

std::optional<std::vector<double>> hoejder_fra_tekst(const QString& tekst) {
    const QStringList dele = tekst.split(u':');
    if (dele.size() != 3) {
        return std::nullopt;
    }
    double x[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        x[i] = dele[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(x[i])) {
            return std::nullopt;
        }
    }
    const double fra = x[0], til = x[1], trin = x[2];
    // A quotient of 999 steps is still accepted and means 1000 heights, since both ends count:
    // 1:1000:1 passes.
    if (!(fra > 0.0) || til < fra || !(trin > 0.0) || (til - fra) / trin > 999.0) {
        return std::nullopt;
    }
    std::vector<double> v;
    for (int i = 0;; ++i) {
        // Each height is computed from the start instead of by repeated adding, so rounding does
        // not build up. The small tolerance keeps the end point: 4:6:0.5 gives 4, 4.5, 5, 5.5 and
        // 6.
        const double h = fra + i * trin;
        if (h > til + samme) {
            break;
        }
        v.push_back(h);
    }
    return v;
}

std::optional<std::vector<double>> stoerrelser_fra_tekst(const QString& tekst) {
    std::vector<double> v;
    for (const QString& del : tekst.split(u',')) {
        bool ok = false;
        const double mm = del.trimmed().toDouble(&ok);
        // One bad item rejects the whole list. An empty item, as after a trailing comma, does not
        // parse as a number and so counts as bad.
        if (!ok || !std::isfinite(mm) || !(mm > 0.0)) {
            return std::nullopt;
        }
        // Typed in millimetres, kept in metres: 150 becomes 0.15. Order and duplicates are left as
        // they are, since akse sorts and merges them later.
        v.push_back(mm / 1000.0);
    }
    return v;
}

std::optional<Skorstensmaal> skorstensmaal(const Sag& sag) {
    // A never-stored section is read as the calculation reads it.
    Sektionsdialog skorsten = sag.skorstenen;
    // Works on a copy, so the caller's case keeps its empty sections.
    skorsten.fyld_tomme_sektioner();
    std::optional<Skorstensmaal> m;
    double H = 0;
    for (const Sektion& s : skorsten.sektion) {
        if (til_stede(s)) {
            H += tal(s.hojde);
            // Overwritten for each present section, so the size and shape left at the end are
            // those of the top one. The height has to wait until all rises are summed.
            m = Skorstensmaal{tal(s.a_maal), 0, s.formen == 0};
        }
    }
    if (m) {
        m->hoejde = H;
    }
    return m;
}

std::size_t Dimensionering::egen_stoerrelse_indeks() const {
    return indeks(stoerrelser, egen_stoerrelse);
}

std::size_t Dimensionering::egen_hoejde_indeks() const {
    return indeks(hoejder, egen_hoejde);
}

// Walks the row at the case's own height from the smallest size up and returns the first that
// passes. Larger sizes are not looked at, so the answer does not promise that they pass too.
std::optional<double> Dimensionering::mindste_stoerrelse(Standard standard) const {
    if (punkter.empty()) {
        return std::nullopt;
    }
    const std::size_t h = egen_hoejde_indeks();
    for (std::size_t s = 0; s < stoerrelser.size(); ++s) {
        const Dimensioneringspunkt& p = punkt(s, h);
        if (standard == Standard::din ? p.din_opfyldt() : p.en_opfyldt()) {
            return stoerrelser[s];
        }
    }
    return std::nullopt;
}

// The same search along the other axis: the size is held at the case's own and the heights are
// tried from the lowest up.
std::optional<double> Dimensionering::laveste_hoejde(Standard standard) const {
    if (punkter.empty()) {
        return std::nullopt;
    }
    const std::size_t s = egen_stoerrelse_indeks();
    for (std::size_t h = 0; h < hoejder.size(); ++h) {
        const Dimensioneringspunkt& p = punkt(s, h);
        if (standard == Standard::din ? p.din_opfyldt() : p.en_opfyldt()) {
            return hoejder[h];
        }
    }
    return std::nullopt;
}

namespace {

// One point in memory: only the calculation's values, on the grid's own
// tables (they are large, and a point is calculated hundreds of times a grid);
// its verdicts are read from the values, never from a sheet.
bool punktberegning(const Sag& kopi, Regnetabeller& tabeller, QStringList& beskeder) {
    // Only a RegneFejl becomes a refused point with its text as the reason. Other exceptions, such
    // as an unreadable data file, go on to the caller of beregn.
    try {
        return beregn_vaerdier(kopi, tabeller, beskeder);
    } catch (const RegneFejl& e) {
        beskeder << e.besked();
        return false;
    }
}

} // namespace

// The working state between calls of beregn. The stored case is not changed after construction;
// naeste is the index of the next point in punkter.
struct Dimensionerer::Data {
    Sag grund;
    int naeste = 0;         // -1: the case's own point, then the grid
    Regnetabeller tabeller; // every point's values in turn
};

Dimensionerer::Dimensionerer(const Sag& sag, const Dimensioneringsvalg& valg)
    : data_(std::make_unique<Data>()) {
    data_->grund = sag;
    // The calculation fills never-stored sections from the dialog's controls
    // before it reads them; the grid varies the sections as it will read them.
    data_->grund.rogror.fyld_tomme_sektioner();
    data_->grund.skorstenen.fyld_tomme_sektioner();
    data_->naeste = -1;
    d_.hoejdevariation = valg.hoejdevariation;
    d_.med_en = sag.varmegiverart != pejs;
    const std::optional<Skorstensmaal> m = skorstensmaal(data_->grund);
    if (!m) {
        // With no points, antal and beregnede both return 0, so faerdig is true at once and beregn
        // does nothing.
        data_->naeste = 0;
        return;
    }
    d_.rund = m->rund;
    d_.egen_stoerrelse = m->stoerrelse;
    d_.egen_hoejde = m->hoejde;
    d_.egen.stoerrelse = m->stoerrelse;
    d_.egen.hoejde = m->hoejde;
    d_.stoerrelser = akse(valg.stoerrelser.empty()
                              ? std::vector<double>(standardserie.begin(), standardserie.end())
                              : valg.stoerrelser,
                          m->stoerrelse);
    d_.hoejder = akse(valg.hoejder.empty() ? standardhoejder(m->hoejde) : valg.hoejder, m->hoejde);
    // The points get their place now and their results later. Until then a point has the default
    // status umulig, so status alone does not tell whether it has been calculated.
    d_.punkter.resize(d_.stoerrelser.size() * d_.hoejder.size());
    for (std::size_t h = 0; h < d_.hoejder.size(); ++h) {
        for (std::size_t s = 0; s < d_.stoerrelser.size(); ++s) {
            // The index must follow the same layout as Dimensionering::punkt: with 12 sizes,
            // height 2 and size 3 is entry 27.
            Dimensioneringspunkt& p = d_.punkter[h * d_.stoerrelser.size() + s];
            p.stoerrelse = d_.stoerrelser[s];
            p.hoejde = d_.hoejder[h];
        }
    }
}

Dimensionerer::~Dimensionerer() = default;

int Dimensionerer::antal() const {
    // The own point is calculated in addition to the grid: 12 sizes by 20 heights make 241 points.
    return int(d_.punkter.size()) + (d_.punkter.empty() ? 0 : 1);
}

int Dimensionerer::beregnede() const {
    // The offset of 1 makes the start value -1 count as nothing done, and 0 as the own point done.
    return d_.punkter.empty() ? 0 : data_->naeste + 1;
}

void Dimensionerer::beregn(int n) {
    const Operationsramme ramme; // each table file looked at once for all the points
    // Impossible and refused points use up one of the n as well, so a progress count moves on
    // evenly.
    for (; n > 0 && !faerdig(); --n) {
        const int i = data_->naeste++;
        Dimensioneringspunkt& p = i < 0 ? d_.egen : d_.punkter[std::size_t(i)];
        // A fresh copy for each point, so that the changes of one point do not carry over into the
        // next.
        Sag kopi = data_->grund;
        // The own point skips the variation. It therefore keeps the different section sizes a case
        // may have, while the grid point at the same place has one size throughout.
        if (i >= 0) {
            til_stoerrelse(kopi, p.stoerrelse);
            if (!til_hoejde(kopi, p.hoejde, d_.egen_hoejde, d_.hoejdevariation)) {
                p.status = Punktstatus::umulig;
                continue;
            }
        }
        Regnetabeller& tabeller = data_->tabeller;
        QStringList afvist;
        if (!punktberegning(kopi, tabeller, afvist)) {
            p.status = Punktstatus::afvist;
            p.beskeder = afvist;
            continue;
        }
        // Set before the EN check: if that check fails, the DIN verdict still stands and only p.en
        // stays empty.
        p.status = Punktstatus::beregnet;
        p.din = din_vurdering(tabeller.resultat);
        if (d_.med_en) {
            // The EN check still says what stops it through the message service.
            Beskedopsamler beskeder;
            try {
                if (const std::optional<en13384::Resultat> en = en13384_kontrol(kopi, tabeller)) {
                    p.en = en_vurdering(*en);
                }
            } catch (const RegneFejl& e) {
                beskeder.tilfoej(e.besked());
            }
            p.beskeder = beskeder.tekster();
        }
    }
}

Dimensionering dimensioner(const Sag& sag, const Dimensioneringsvalg& valg) {
    Dimensionerer d(sag, valg);
    d.beregn(d.antal());
    return d.resultat();
}

// ---- texts -------------------------------------------------------------------

QString stoerrelse_tekst(double stoerrelse, bool rund) {
    // Whole millimetres are shown without decimals and others with one: 0.15 gives 150 and 0.1135
    // gives 113.5. The tolerance absorbs the rounding from multiplying by 1000.
    return QStringLiteral("%1 %2 mm")
        .arg(rund ? QStringLiteral("Ø") : QStringLiteral("□"),
             tal_til_tekst(
                 stoerrelse * 1000.0,
                 std::fabs(stoerrelse * 1000.0 - std::round(stoerrelse * 1000.0)) < 1e-6 ? 0 : 1));
}

QString hoejde_tekst(double hoejde) {
    return QStringLiteral("%1 m").arg(tal_til_tekst(hoejde, 1));
}

namespace {

QString opfyldt_tekst(bool opfyldt) {
    return opfyldt ? hent_tekst(QStringLiteral("opfyldt"), 43020)
                   : hent_tekst(QStringLiteral("ikke opfyldt"), 43021);
}

QString med_enhed(double v, const char* enhed, int decimaler) {
    const QString e = QString::fromUtf8(enhed);
    return e.isEmpty() ? tal_til_tekst(v, decimaler)
                       : QStringLiteral("%1 %2").arg(tal_til_tekst(v, decimaler), e);
}

// Decimals of each DIN value as the plant picture shows it.
constexpr std::array<int, 5> dindecimaler{1, 1, 1, 2, 0};

QString lastnavn(int last) {
    return last == 0 ? hent_tekst(QStringLiteral("Nominel varmeydelse"), 43024)
                     : hent_tekst(QStringLiteral("Laveste varmeydelse"), 43025);
}

} // namespace

QStringList punkt_linjer(const Dimensionering& d, const Dimensioneringspunkt& p) {
    QStringList l;
    l << hent_tekst(QStringLiteral("%1, højde %2"), 43030)
             .arg(stoerrelse_tekst(p.stoerrelse, d.rund), hoejde_tekst(p.hoejde));
    // Marks both the separately calculated own point, known by its address, and the grid point
    // that lies at the same size and height.
    if (&p == &d.egen || (std::fabs(p.stoerrelse - d.egen_stoerrelse) <= samme &&
                          std::fabs(p.hoejde - d.egen_hoejde) <= samme)) {
        l << hent_tekst(QStringLiteral("Sagens eget punkt"), 43029);
    }
    // There are no values to show for this status or the next, so both return before the check
    // lines.
    if (p.status == Punktstatus::umulig) {
        l << hent_tekst(QStringLiteral("Højden kan ikke nås med den øverste sektion alene."),
                        43027);
        return l;
    }
    if (p.status == Punktstatus::afvist) {
        l << hent_tekst(QStringLiteral("Beregningen er afvist:"), 43026);
        for (const QString& b : p.beskeder) {
            l << QStringLiteral("  ") + b;
        }
        return l;
    }
    auto foerste = [](const QString& navn, const QString& vaerdi) {
        return QStringLiteral("  ") +
               hent_tekst(QStringLiteral("Først ikke opfyldt: %1 med %2"), 43022).arg(navn, vaerdi);
    };
    l << QStringLiteral("DIN 4705: %1").arg(opfyldt_tekst(p.din.opfyldt()));
    for (std::size_t i = 0; i < kontrolvaerdier.size(); ++i) {
        // The negative width pads the name on the right and the positive one pads the value on the
        // left, so the columns line up in a fixed-width font.
        l << QStringLiteral("  %1 %2  %3")
                 .arg(QString::fromLatin1(kontrolvaerdier[i].navn), -17)
                 .arg(med_enhed(p.din.vaerdier[i], dinenheder[i], dindecimaler[i]), 10)
                 .arg(opfyldt_tekst(p.din.vaerdier[i] > 0.0));
    }
    if (!p.din.opfyldt()) {
        // The index is -1 when all checks are met, so the conversion is valid only inside this
        // test.
        const auto i = std::size_t(p.din.foerste_fejl);
        l << foerste(QString::fromLatin1(kontrolvaerdier[i].navn),
                     med_enhed(p.din.vaerdier[i], dinenheder[i], dindecimaler[i]));
    }
    if (!d.med_en) {
        return l;
    }
    // An EN check that could not be made gets the reasons collected in beregn, and the DIN lines
    // above remain valid.
    if (!p.en) {
        l << QStringLiteral("EN 13384-1: %1")
                 .arg(hent_tekst(QStringLiteral("ikke vurderet"), 43031));
        for (const QString& b : p.beskeder) {
            l << QStringLiteral("  ") + b;
        }
        return l;
    }
    l << QStringLiteral("EN 13384-1: %1").arg(opfyldt_tekst(p.en->opfyldt()));
    auto last = [&l](int nr, const std::array<en13384::Krav, 4>& k) {
        l << QStringLiteral("  ") + lastnavn(nr);
        for (std::size_t i = 0; i < k.size(); ++i) {
            // Requirements that are not judged get no line, since their opfyldt is false and would
            // read as a failure.
            if (!k[i].gaelder) {
                continue;
            }
            l << QStringLiteral("    %1 %2  %3")
                     .arg(QString::fromLatin1(enkravnavne[i].navn), -15)
                     .arg(med_enhed(k[i].vaerdi, enkravnavne[i].enhed, 1), 10)
                     .arg(opfyldt_tekst(k[i].opfyldt));
        }
    };
    last(0, p.en->nominel);
    if (p.en->laveste) {
        last(1, *p.en->laveste);
    }
    if (!p.en->opfyldt()) {
        const auto i = std::size_t(p.en->foerste_krav);
        l << foerste(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(enkravnavne[i].navn),
                                                   lastnavn(p.en->foerste_last)),
                     med_enhed(p.en->foerste_vaerdi, enkravnavne[i].enhed, 1));
    }
    return l;
}

QStringList konklusion(const Dimensionering& d) {
    QStringList l;
    if (d.punkter.empty()) {
        return l;
    }
    std::vector<std::pair<Standard, QString>> standarder{
        {Standard::din, QStringLiteral("DIN 4705")}};
    if (d.med_en) {
        standarder.emplace_back(Standard::en, QStringLiteral("EN 13384-1"));
    }
    // Each standard gives two lines, one per axis, and a search without a hit gets its own
    // sentence instead of a number.
    for (const auto& [standard, navn] : standarder) {
        const QString H = hoejde_tekst(d.egen_hoejde);
        if (const std::optional<double> s = d.mindste_stoerrelse(standard)) {
            l << hent_tekst(QStringLiteral("Ved sagens højde %1 virker %2 fra %3."), 43010)
                     .arg(H, navn, stoerrelse_tekst(*s, d.rund));
        } else {
            l << hent_tekst(QStringLiteral("Ved sagens højde %1 virker %2 ved ingen af "
                                           "størrelserne."),
                            43011)
                     .arg(H, navn);
        }
        const QString S = stoerrelse_tekst(d.egen_stoerrelse, d.rund);
        if (const std::optional<double> h = d.laveste_hoejde(standard)) {
            l << hent_tekst(QStringLiteral("Ved sagens størrelse %1 virker %2 fra højden %3."),
                            43012)
                     .arg(S, navn, hoejde_tekst(*h));
        } else {
            l << hent_tekst(QStringLiteral("Ved sagens størrelse %1 virker %2 ved ingen af "
                                           "højderne."),
                            43013)
                     .arg(S, navn);
        }
    }
    return l;
}

} // namespace korvadis
