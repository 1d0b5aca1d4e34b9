/*
 * Draws a sizing grid as a picture with a key and concluding sentences, and maps a pixel back to
 * the grid point drawn there. The public drawing functions all end in one short-lived drawer
 * object, which reserves the margins, sets the plot's coordinates, draws the grid and returns one
 * pixel rectangle per grid point. Those rectangles share the grid's index order, so the index
 * found for a click can be passed back as the chosen point on the next drawing. Lengths and font
 * sizes scale with the picture's width relative to the standard size, so screen and print share
 * one layout.
 */
#include "reports/dimensioneringsdiagram.h"

#include "calc/anlaegsbillede.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "fans/plot.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace korvadis {

namespace {

const QColor graa{185, 185, 185};
const QColor gitterfarve{225, 225, 225};
const QColor valgtfarve{0, 0, 200};

// Grey wins over the verdict: `opfyldt` counts only when `beregnet` is true. Both arguments are
// still evaluated by the caller, so the verdict functions also run for points that were not
// calculated.
QColor farve(bool beregnet, bool opfyldt) {
    return !beregnet ? graa : opfyldt ? farve_opfyldt : farve_ikke_opfyldt;
}

// A height as its tick label: whole metres without decimals.
QString hoejdetal(double h) {
    // The tolerance absorbs floating-point noise from stepped heights: 12.0000000001 gets no
    // decimals, 12.5 gets one.
    return tal_til_tekst(h, std::fabs(h - std::round(h)) < 1e-6 ? 0 : 1);
}

QString stoerrelsestal(double s) {
    const double mm = s * 1000.0;
    return tal_til_tekst(mm, std::fabs(mm - std::round(mm)) < 1e-6 ? 0 : 1);
}

class Tegner {
public:
    Tegner(const Dimensionering& d, QPainter& maler, QSize stoerrelse)
        : d_(d), stoerrelse_(stoerrelse), maler_(maler),
          plot_(maler_, stoerrelse.width(), stoerrelse.height()),
          k_(stoerrelse.width() / double(dimensioneringsstoerrelse.width())) {
        maler_.setRenderHint(QPainter::Antialiasing);
    }

    std::vector<QRect> tegn(std::optional<std::size_t> valgt) {
        // A new QImage has uninitialised pixels, so this fill has to come before all other
        // drawing.
        maler_.fillRect(QRect(QPoint(0, 0), stoerrelse_), Qt::white);
        const QStringList ord = konklusion(d_);
        const int W = stoerrelse_.width(), H = stoerrelse_.height();
        const int L = px(70), R = px(18), T = px(64);
        // The bottom margin grows by px(17) per concluding sentence, which is why the sentences
        // are fetched before the layout. At 800 by 600 with three sentences B is 78 + 51 = 129, so
        // the grid ends at y 471 and the key starts 44 lower, at 515, leaving room for tick labels
        // and axis title.
        const int B = px(78) + px(17) * int(ord.size());
        // At least one column and one row, so an empty grid still gives a coordinate range of
        // non-zero extent.
        const auto n = double(std::max<std::size_t>(d_.stoerrelser.size(), 1));
        const auto m = double(std::max<std::size_t>(d_.hoejder.size(), 1));
        const double bredde = std::max(1, W - L - R), hoejde = std::max(1, H - T - B);
        // Grid point (i, j) lies at world (i, j) and its cell reaches half a unit to each side, so
        // the grid spans -0.5 to n - 0.5. The margins are converted from pixels to world units and
        // added outside that: with 8 columns over 712 pixels a column is 89 pixels, and a left
        // margin of 70 is about 0.79 units.
        plot_.saet_verden(-0.5 - L * n / bredde, -0.5 - B * m / hoejde, n - 0.5 + R * n / bredde,
                          m - 0.5 + T * m / hoejde);

        overskrift();
        std::vector<QRect> felter;
        if (!d_.punkter.empty()) {
            felter = gitter(valgt);
        }
        forklaring(H - B + px(44), ord);
        return felter;
    }

private:
    int px(double v) const { return int(std::lround(v * k_)); }
    void skrift(int pt) { plot_.saet_skrift(std::max(1, int(std::lround(pt * k_)))); }
    // Measures the font now set on the painter, at its device's resolution. Call it after
    // skrift(); metrics taken earlier keep describing the earlier font.
    QFontMetrics maal() const { return QFontMetrics(maler_.font(), maler_.device()); }
    void tekst(int x, int y, const QString& t) { plot_.tekst_ved_pixel(QPoint(x, y), t); }

    void overskrift() {
        skrift(14);
        tekst(px(12), px(8), hent_tekst(QStringLiteral("Dimensionering"), 43000));
        skrift(8);
        const QString variation =
            d_.hoejdevariation == Hoejdevariation::alle_sektioner
                ? hent_tekst(QStringLiteral("alle skorstenens sektioner"), 43041)
                : hent_tekst(QStringLiteral("den øverste sektion"), 43042);
        tekst(px(12), px(32),
              QStringLiteral("%1 %2").arg(hent_tekst(QStringLiteral("Højden varieres i"), 43040),
                                          variation));
    }

    // Requires a non-empty grid; tegn() skips it otherwise. The returned cells run through the
    // columns within each row, so with 5 columns cell (2, 1) has index 7.
    std::vector<QRect> gitter(std::optional<std::size_t> valgt) {
        const std::size_t n = d_.stoerrelser.size(), m = d_.hoejder.size();
        // Cell borders, then the frame.
        plot_.saet_pen(gitterfarve, 1);
        for (std::size_t i = 1; i < n; ++i) {
            plot_.linje(double(i) - 0.5, -0.5, double(i) - 0.5, double(m) - 0.5);
        }
        for (std::size_t j = 1; j < m; ++j) {
            plot_.linje(-0.5, double(j) - 0.5, double(n) - 0.5, double(j) - 0.5);
        }
        plot_.saet_pen(Qt::black, 1);
        const QRect ramme(plot_.pixel(-0.5, double(m) - 0.5), plot_.pixel(double(n) - 0.5, -0.5));
        maler_.setBrush(Qt::NoBrush);
        maler_.drawRect(ramme);

        // The width and height of one cell, both positive: pixel y grows downwards, so row 0 has a
        // larger y than row 1.
        const QPoint celle = plot_.pixel(1, 0) - plot_.pixel(0, 1);
        const int r = std::clamp(int(0.38 * std::min(celle.x(), celle.y())), 2, px(14));

        // Tick labels: a column's size under it, a row's height left of it;
        // where they would crowd, every second or third.
        skrift(8);
        const QFontMetrics f = maal();
        // Integer division gives the stride: a 26-pixel label in 20-pixel columns gives 1 + 1 = 2,
        // every second label. The case's own column and row are labelled even when they fall off
        // the stride.
        const int hver_x = 1 + f.horizontalAdvance(QStringLiteral("0000")) / std::max(1, celle.x());
        const int hver_y = 1 + f.height() / std::max(1, celle.y());
        for (std::size_t i = 0; i < n; ++i) {
            if (i % std::size_t(hver_x) != 0 && i != d_.egen_stoerrelse_indeks()) {
                continue;
            }
            const QString t = stoerrelsestal(d_.stoerrelser[i]);
            const QPoint p = plot_.pixel(double(i), -0.5);
            tekst(p.x() - f.horizontalAdvance(t) / 2, p.y() + px(4), t);
        }
        for (std::size_t j = 0; j < m; ++j) {
            if (j % std::size_t(hver_y) != 0 && j != d_.egen_hoejde_indeks()) {
                continue;
            }
            const QString t = hoejdetal(d_.hoejder[j]);
            const QPoint p = plot_.pixel(-0.5, double(j));
            tekst(p.x() - px(6) - f.horizontalAdvance(t), p.y() - f.height() / 2, t);
        }
        const QString x_titel = d_.rund
                                    ? hent_tekst(QStringLiteral("Indvendig diameter [mm]"), 43001)
                                    : hent_tekst(QStringLiteral("Indvendig side [mm]"), 43002);
        tekst((ramme.left() + ramme.right() - f.horizontalAdvance(x_titel)) / 2,
              ramme.bottom() + px(4) + f.height() + px(2), x_titel);
        tekst(px(12), ramme.top() - f.height() - px(6),
              hent_tekst(QStringLiteral("Effektiv højde [m]"), 43003));

        // The points, the case's own ringed, the chosen one framed.
        std::vector<QRect> felter;
        felter.reserve(d_.punkter.size());
        for (std::size_t j = 0; j < m; ++j) {
            for (std::size_t i = 0; i < n; ++i) {
                const Dimensioneringspunkt& p = d_.punkt(i, j);
                const bool beregnet = p.status == Punktstatus::beregnet;
                const QColor din = farve(beregnet, p.din_opfyldt());
                // Without an EN calculation in the grid both halves take the DIN colour, so the
                // disc looks whole.
                const QColor en = d_.med_en ? farve(beregnet && p.en, p.en_opfyldt()) : din;
                plot_.saet_pen(QColor(80, 80, 80), 1);
                plot_.todelt_markoer(double(i), double(j), r, din, en);
            }
        }
        for (std::size_t j = 0; j < m; ++j) {
            for (std::size_t i = 0; i < n; ++i) {
                felter.emplace_back(plot_.pixel(double(i) - 0.5, double(j) + 0.5),
                                    plot_.pixel(double(i) + 0.5, double(j) - 0.5));
            }
        }
        // Ring and frame come after all discs, so no neighbouring disc paints over them.
        plot_.saet_pen(Qt::black, std::max(2, px(2)));
        const QPoint egen =
            plot_.pixel(double(d_.egen_stoerrelse_indeks()), double(d_.egen_hoejde_indeks()));
        maler_.drawEllipse(egen, r + px(4), r + px(4));
        if (valgt && *valgt < felter.size()) {
            plot_.saet_pen(valgtfarve, std::max(2, px(2)));
            maler_.drawRect(felter[*valgt].adjusted(1, 1, -1, -1));
        }
        return felter;
    }

    // The key to the discs, then the answer in words.
    void forklaring(int y, const QStringList& ord) {
        skrift(8);
        const QFontMetrics f = maal();
        const int r = px(6);
        int x = px(12);
        const int midt = y + f.height() / 2;
        // Draws one key entry and moves x past it, so the order of the calls is the order on the
        // line.
        auto skive = [&](const QColor& a, const QColor& b, const QString& t) {
            plot_.saet_pen(QColor(80, 80, 80), 1);
            plot_.todelt_markoer_ved_pixel(QPoint(x + r, midt), r, a, b);
            x += 2 * r + px(5);
            tekst(x, y, t);
            x += f.horizontalAdvance(t) + px(16);
        };
        skive(farve_opfyldt, farve_ikke_opfyldt,
              d_.med_en ? hent_tekst(QStringLiteral("Venstre halvdel DIN 4705, højre halvdel EN "
                                                    "13384-1"),
                                     43004)
                        : QStringLiteral("DIN 4705"));
        skive(farve_opfyldt, farve_opfyldt, hent_tekst(QStringLiteral("opfyldt"), 43020));
        skive(farve_ikke_opfyldt, farve_ikke_opfyldt,
              hent_tekst(QStringLiteral("ikke opfyldt"), 43021));
        skive(graa, graa, hent_tekst(QStringLiteral("ikke beregnet"), 43007));
        plot_.saet_pen(Qt::black, std::max(2, px(2)));
        maler_.drawEllipse(QPoint(x + r, midt), r, r);
        x += 2 * r + px(5);
        tekst(x, y, hent_tekst(QStringLiteral("Sagens punkt"), 43008));

        skrift(9);
        const QFontMetrics g = maal();
        // The sentences' line spacing must fit the px(17) per sentence that tegn() reserves; a
        // larger font here needs a larger margin there.
        int linje_y = y + f.height() + px(10);
        for (const QString& l : ord) {
            tekst(px(12), linje_y, l);
            linje_y += g.height() + px(2);
        }
        if (d_.punkter.empty()) {
            tekst(px(12), linje_y,
                  hent_tekst(QStringLiteral("Ingen skorstenssektion er angivet."), 43046));
        }
    }

    const Dimensionering& d_;
    QSize stoerrelse_;
    QPainter& maler_;
    // Must stay declared after maler_, since members are initialised in declaration order and this
    // one is built from that reference.
    Plot plot_;
    double k_;
};

} // namespace

Dimensioneringsbillede tegn_dimensioneringsdiagram(const Dimensionering& d, QSize stoerrelse,
                                                   std::optional<std::size_t> valgt) {
    Dimensioneringsbillede b;
    b.billede = QImage(stoerrelse, QImage::Format_RGB32);
    QPainter maler(&b.billede);
    b.felter = tegn_dimensioneringsdiagram(maler, d, stoerrelse, valgt);
    return b;
}

// Saving and restoring gives the caller's painter back its own pen, brush, font and render hints.
// The cells are in the painter's logical coordinates, before any scaling the caller has set.
std::vector<QRect> tegn_dimensioneringsdiagram(QPainter& maler, const Dimensionering& d,
                                               QSize stoerrelse, std::optional<std::size_t> valgt) {
    maler.save();
    std::vector<QRect> felter = Tegner(d, maler, stoerrelse).tegn(valgt);
    maler.restore();
    return felter;
}

Sidebillede dimensioneringsside(const Dimensionering& d) {
    return skaleret_tegning(
        dimensioneringsstoerrelse,
        [d](QPainter& maler) { tegn_dimensioneringsdiagram(maler, d, dimensioneringsstoerrelse); },
        false);
}

// Neighbouring cells share their border pixels, because a QRect built from two corners includes
// both. The first match wins there: the lower column or the lower row. A picture without cells
// gives nullopt.
std::optional<std::size_t> punkt_ved(const Dimensioneringsbillede& b, QPoint pixel) {
    for (std::size_t i = 0; i < b.felter.size(); ++i) {
        if (b.felter[i].contains(pixel)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace korvadis
