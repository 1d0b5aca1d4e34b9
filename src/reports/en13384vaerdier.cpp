// The EN 13384-1 block of the value table: the check's requirements and runs
// as the report page's tags read them.

#include "calc/en13384_sag.h"
#include "calc/en13384_visning.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "reports/skabelon.h"

#include <algorithm>

namespace korvadis {

namespace {

QString t(const char* standard, int nummer) {
    return hent_tekst(QString::fromUtf8(standard), nummer);
}

// Fills one load's block from entry b: the name at b, four requirement values at b + 1 to b + 4,
// their verdicts at b + 5 to b + 8, then ten entries from row p at b + 9 to b + 18 and ten from
// row tt at b + 19 to b + 28.
void last(std::array<QString, antal_vaerdier>& v, int b, const QString& navn,
          const en13384::Lastresultat& l, const QStringList* p, const QStringList* tt) {
    v[std::size_t(b)] = navn;
    const en13384::Krav* krav[] = {&l.PZ_PZe, &l.PZ_PB, &l.PZemax_PZmax, &l.Tiob_Tig};
    for (int i = 0; i < 4; ++i) {
        const en13384::Krav& k = *krav[i];
        v[std::size_t(b + 1 + i)] = k.gaelder ? tal_til_tekst(k.vaerdi, 1) : QStringLiteral("-");
        v[std::size_t(b + 5 + i)] = !k.gaelder  ? t("ikke vurderet: PWmax ukendt", 42013)
                                    : k.opfyldt ? t("opfyldt", 42500)
                                                : t("ikke opfyldt", 42501);
    }
    // A row of the view holds the run's name, then its values; PL, the third,
    // has entries of its own.
    for (int i = 0; i < 10; ++i) {
        // Skips column 3: i = 1 reads column 2, i = 2 reads column 4 and i = 9 reads column 11. A
        // row too short gives empty texts.
        const int k = i < 2 ? i + 1 : i + 2;
        v[std::size_t(b + 9 + i)] = p->value(k);
        v[std::size_t(b + 19 + i)] = tt->value(k);
    }
    // The nominal load takes pl and pl + 1, the lowest load pl + 2 and pl + 3.
    const int pl = en13384vaerdi::pl + (b == en13384vaerdi::nominel ? 0 : 2);
    v[std::size_t(pl)] = p->value(3);
    v[std::size_t(pl + 1)] = tt->value(3);
}

} // namespace

void Rapportmotor::fyld_en13384() {
    auto& v = vaerditabel;
    // Cleared before the early returns, so that no figures of an earlier fill remain.
    for (int e = en13384vaerdi::foerste; e <= en13384vaerdi::sidste; ++e) {
        v[std::size_t(e)].clear();
    }
    if (sag_.varmegiverart == pejs) {
        return;
    }
    const auto a = en13384_anlaeg(sag_, tabeller_);
    // Without a plant there is no result either, so past the test of r both a and r can be
    // dereferenced.
    const auto r = a ? en13384_kontrol(*a) : std::nullopt;
    if (!r) {
        v[en13384vaerdi::status] = t("EN 13384-1-kontrollen kunne ikke udføres.", 42502);
        return;
    }
    En13384visning vis = en13384_visning(r);
    en13384_inddata(vis, *a);
    // Cut at the block's size, so that a longer list cannot run into the entries after it.
    for (int i = 0; i < std::min(int(vis.inddata.size()), en13384vaerdi::antal_inddata); ++i) {
        v[std::size_t(en13384vaerdi::inddata + i)] = vis.inddata[i];
    }
    const auto& rk = vis.raekker;
    last(v, en13384vaerdi::nominel, t("Nominel varmeydelse", 42010), r->nominel, &rk[0], &rk[1]);
    // Rows 2 and 3 are read only when the lowest load has a result.
    if (r->laveste) {
        last(v, en13384vaerdi::laveste, t("Laveste varmeydelse", 42011), *r->laveste, &rk[2],
             &rk[3]);
    } else {
        v[en13384vaerdi::laveste] = t("Ingen laveste varmeydelse angivet.", 42012);
    }
}

} // namespace korvadis
