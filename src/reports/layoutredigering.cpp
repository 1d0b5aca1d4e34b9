/*
 * Holds a layout as rows of cell texts for editing, so a half-typed value can stand in a row until
 * it is saved. Rows are read by way of layout_linjer() and go back as lines through
 * fortolk_layout(), which puts edited rows under the same checks as a file. gem() writes only when
 * that succeeds.
 */
#include "reports/layoutredigering.h"

#include "faelles/besked.h"
#include "faelles/fejl.h"
#include "faelles/tekster.h"

#include <utility>

namespace korvadis {

namespace {

// One row in the file's field order: the kinds without font and text number
// leave those fields out.
QString linje(const QStringList& r) {
    // Kinds are compared exactly when read, so " felt" is first made "FELT". An unknown kind gets
    // five fields and is refused by fortolk_layout().
    const QString art = r.value(lk_art).trimmed().toUpper();
    QStringList f{art, r.value(lk_x), r.value(lk_y), r.value(lk_b), r.value(lk_h)};
    if (art == elementnavn(Elementart::Tekst)) {
        f << r.value(lk_punkt) << r.value(lk_stil) << r.value(lk_nummer) << r.value(lk_indhold);
    } else if (art == elementnavn(Elementart::Felt)) {
        f << r.value(lk_punkt) << r.value(lk_stil) << r.value(lk_indhold);
    } else if (art == elementnavn(Elementart::Billede)) {
        f << r.value(lk_indhold);
    }
    return f.join(u'\t');
}

} // namespace

Layoutredigering::Layoutredigering(QString filnavn) : filnavn_(std::move(filnavn)) {
    const QStringList linjer = layout_linjer(laes_layout(filnavn_));
    for (qsizetype i = 1; i < linjer.size(); ++i) {
        const QStringList f = linjer[i].split(u'\t');
        QStringList r(antal_layoutkolonner);
        r[lk_art] = f[0];
        // Counts on lk_x to lk_h having the same numbers as the file's fields, 1 to 4.
        for (int k = lk_x; k <= lk_h; ++k) {
            r[k] = f.value(k);
        }
        if (f[0] == elementnavn(Elementart::Tekst)) {
            r[lk_punkt] = f.value(5);
            r[lk_stil] = f.value(6);
            r[lk_nummer] = f.value(7);
            r[lk_indhold] = f.value(8);
        } else if (f[0] == elementnavn(Elementart::Felt)) {
            r[lk_punkt] = f.value(5);
            r[lk_stil] = f.value(6);
            r[lk_indhold] = f.value(7);
        } else {
            // Frames and lines have no field 5, and value() then gives an empty cell.
            r[lk_indhold] = f.value(5);
        }
        raekker.push_back(r);
    }
}

QStringList Layoutredigering::overskrifter() const {
    return {hent_tekst(QStringLiteral("Art"), 45520),
            hent_tekst(QStringLiteral("X [mm]"), 45521),
            hent_tekst(QStringLiteral("Y [mm]"), 45522),
            hent_tekst(QStringLiteral("Bredde [mm]"), 45523),
            hent_tekst(QStringLiteral("Højde [mm]"), 45524),
            hent_tekst(QStringLiteral("Skrift [pt]"), 45525),
            hent_tekst(QStringLiteral("Stil"), 45526),
            hent_tekst(QStringLiteral("Tekstnr."), 45527),
            hent_tekst(QStringLiteral("Tekst eller variabel"), 45528)};
}

void Layoutredigering::tilfoej() {
    // The cells follow the column order and already make a valid element, as a fixed text may be
    // empty.
    raekker.push_back({elementnavn(Elementart::Tekst), QStringLiteral("20"), QStringLiteral("40"),
                       QStringLiteral("170"), QStringLiteral("6"), QStringLiteral("10"),
                       QStringLiteral("N"), QStringLiteral("0"), QString()});
}

void Layoutredigering::slet(int raekke) {
    // An index outside the table, such as -1, is ignored.
    if (raekke >= 0 && raekke < int(raekker.size())) {
        raekker.erase(raekker.begin() + raekke);
    }
}

Layout Layoutredigering::layout() const {
    QStringList linjer{layout_kendetegn + u'\t' + QString::number(layout_version)};
    for (const QStringList& r : raekker) {
        linjer << linje(r);
    }
    return fortolk_layout(linjer, filnavn_);
}

bool Layoutredigering::gem() {
    Layout l;
    try {
        // Checked before gem_layout(), so a faulty row leaves the file as it was. An IoFejl from
        // the saving itself is not caught here and reaches the caller.
        l = layout();
    } catch (const IoFejl& f) {
        // Line n of the file is row n - 1 of the table.
        vis_besked(f.besked(), hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
        return false;
    }
    gem_layout(filnavn_, l);
    return true;
}

} // namespace korvadis
