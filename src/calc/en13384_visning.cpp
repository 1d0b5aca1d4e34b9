/*
 * Turns the outcome of the EN 13384-1 check into texts, colours and table cells. The overload
 * taking a Sag runs the check and passes its result to the other overload, which fills a single
 * view: last appends a heading and four requirement lines for a load, koersel appends a table row
 * for one run. Rows and kolonner are matched by position alone, so a column added in one place
 * needs a cell in the other.
 */
#include "calc/en13384_visning.h"

#include "calc/anlaegsbillede.h"
#include "calc/en13384_sag.h"
#include "case/sag.h"
#include "faelles/datalinje.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"

namespace korvadis {

namespace {

// UTF-8 because the texts hold Danish letters and the degree sign; the labels in last are plain
// ASCII and go through fromLatin1.
QString t(const char* standard, int nummer) {
    return hent_tekst(QString::fromUtf8(standard), nummer);
}

const QColor sort{0, 0, 0};

// Label padded to one width, "=", the value right-aligned, the unit.
QString linje(const char* etiket, const QString& vaerdi, const QString& enhed) {
    return udfyld(QString::fromLatin1(etiket), 1000, 14) + QStringLiteral("= ") +
           udfyld(vaerdi, 0, 7) + u' ' + enhed;
}

void last(En13384visning& v, const QString& navn, const en13384::Lastresultat& l) {
    v.linjer.push_back({navn, sort, true});
    const QString pa = t("[Pa]", 89080);
    const QString grader = t("[°C]", 89030);
    struct Krav {
        const char* etiket;
        const en13384::Krav& krav;
        const QString& enhed;
    };
    const Krav krav[] = {
        {"PZ-PZe", l.PZ_PZe, pa},
        {"PZ-PB", l.PZ_PB, pa},
        {"PZemax-PZmax", l.PZemax_PZmax, pa},
        {"Tiob-Tig", l.Tiob_Tig, grader},
    };
    for (const Krav& k : krav) {
        // Without a judgement neither vaerdi nor opfyldt is read, and the line stays black so that
        // it cannot pass for met or not met.
        if (!k.krav.gaelder) {
            v.linjer.push_back({udfyld(QString::fromLatin1(k.etiket), 1000, 14) +
                                    QStringLiteral("= ") + t("ikke vurderet: PWmax ukendt", 42013),
                                sort});
            continue;
        }
        v.linjer.push_back({linje(k.etiket, tal_til_tekst(k.krav.vaerdi, 1), k.enhed),
                            k.krav.opfyldt ? farve_opfyldt : farve_ikke_opfyldt});
    }
}

void koersel(En13384visning& v, const QString& navn, const en13384::Koersel& k,
             const en13384::Lastresultat& l, bool pwmax) {
    const bool P = k.saet == en13384::Saet::P;
    const QString ingen = QStringLiteral("-");
    auto tal = [](double x, int d) { return tal_til_tekst(x, d); };
    // Eleven cells in the order of kolonner. PZ and PZe are shown for the P set, PZmax, PZemax and
    // Tig for the other; these three come from l because they belong to the load, not to the run.
    // Unused cells get a dash, which keeps the later ones in place.
    v.raekker.push_back({navn, tal(k.P_H, 1), tal(k.P_R, 1), P ? tal(k.P_Z, 1) : ingen,
                         P ? tal(k.P_Ze, 1) : ingen, tal(k.P_B, 1), P ? ingen : tal(l.P_Zmax, 1),
                         P || !pwmax ? ingen : tal(l.P_Zemax, 1), tal(k.t_ob, 1), tal(k.t_iob, 1),
                         P ? ingen : tal(l.t_ig, 1)});
}

} // namespace

En13384visning en13384_visning(const std::optional<en13384::Resultat>& r) {
    En13384visning v;
    if (!r) {
        v.besked = t("EN 13384-1 giver ingen regel for åbne pejse. Anlægget eftervises kun efter "
                     "DIN 4705.",
                     42003);
        return v;
    }
    // The nominal load decides for both loads whether the PZemax cells are filled.
    const bool pwmax = r->nominel.PZemax_PZmax.gaelder;
    last(v, t("Nominel varmeydelse", 42010), r->nominel);
    if (r->laveste) {
        last(v, t("Laveste varmeydelse", 42011), *r->laveste);
    } else {
        v.linjer.push_back({t("Ingen laveste varmeydelse angivet.", 42012), sort, true});
    }
    v.kolonner = QStringList{
        t("Kørsel", 42014),           QStringLiteral("PH [Pa]"),     QStringLiteral("PR [Pa]"),
        QStringLiteral("PZ [Pa]"),    QStringLiteral("PZe [Pa]"),    QStringLiteral("PB [Pa]"),
        QStringLiteral("PZmax [Pa]"), QStringLiteral("PZemax [Pa]"), QStringLiteral("Tob [°C]"),
        QStringLiteral("Tiob [°C]"),  QStringLiteral("Tig [°C]")};
    koersel(v, t("Nominel, P", 42015), r->nominel.P, r->nominel, pwmax);
    koersel(v, t("Nominel, T", 42016), r->nominel.T, r->nominel, pwmax);
    if (r->laveste) {
        koersel(v, t("Laveste, P", 42017), r->laveste->P, *r->laveste, pwmax);
        koersel(v, t("Laveste, T", 42018), r->laveste->T, *r->laveste, pwmax);
    }
    return v;
}

std::optional<En13384visning> en13384_visning(const Sag& sag, const Regnetabeller& tabeller) {
    // Must come before the check: further down an empty result means that the check failed and
    // becomes nullopt, while here it selects the view with the DIN 4705 text.
    if (sag.varmegiverart == pejs) {
        return en13384_visning(std::optional<en13384::Resultat>{});
    }
    const auto r = en13384_kontrol(sag, tabeller);
    if (!r) {
        return std::nullopt;
    }
    return en13384_visning(r);
}

} // namespace korvadis
