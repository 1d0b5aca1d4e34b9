/*
 * Turns the result of an EN 13384-1 check into texts, colours and table cells, and computes
 * nothing of the check itself. The entry taking a case gets the plant, runs the check on it,
 * builds the basic view from the result and then passes that view by reference through three
 * steps: inputs go to the head of the lines, remarks to their end, and the comparison with DIN
 * 4705 into fields of its own. The plant description takes a separate path that shows no messages
 * and returns its reason as text. DIN values are read from the calculation tables, which must
 * already be filled.
 */
#include "calc/en13384_visning.h"

#include "calc/anlaegsbillede.h"
#include "calc/celler.h"
#include "calc/en13384_sag.h"
#include "case/sag.h"
#include "faelles/datalinje.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"

#include <algorithm>
#include <cmath>

namespace korvadis {

namespace {

// The standard texts are decoded as UTF-8 because they contain letters such as ø and å and the
// degree sign. The requirement labels elsewhere in the file are plain ASCII, which is why Latin-1
// is enough for them.
QString t(const char* standard, int nummer) {
    return hent_tekst(QString::fromUtf8(standard), nummer);
}

const QColor sort{0, 0, 0};

// Label padded to one width, "=", the value right-aligned, the unit.
QString linje(const char* etiket, const QString& vaerdi, const QString& enhed) {
    return udfyld(QString::fromLatin1(etiket), 1000, 14) + QStringLiteral("= ") +
           udfyld(vaerdi, 0, 7) + u' ' + enhed;
}

// Appends a heading and one line for each of the four requirements of a load. The lines go to the
// end of v.linjer, so the order of the calls is the order on screen.
void last(En13384visning& v, const QString& navn, const en13384::Lastresultat& l) {
    v.linjer.push_back({navn, sort, true});
    const QString pa = t("[Pa]", 89080);
    const QString grader = t("[°C]", 89030);
    // Holds references only: to the requirements inside l and to the two unit strings above, so
    // those strings must be named locals that outlive the array. Inside this function the plain
    // name Krav means this struct, hence the qualified en13384::Krav.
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
        // A requirement that does not apply has no value or verdict to show, so its line is put
        // together here with the same label width of 14, which keeps the equals signs in one
        // column, and stays black.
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

// Adds one table row of twelve cells, whose order must match v.kolonner. Most values come from the
// run k, but PZmax, PZemax and Tig come from the load result l. The run's set decides which cells
// are filled: PL, PZ, PZe and PZemax only for set P, PZmax and Tig only for the other. The rest
// get a dash, as does PZemax when pwmax is false.
void koersel(En13384visning& v, const QString& navn, const en13384::Koersel& k,
             const en13384::Lastresultat& l, bool pwmax) {
    const bool P = k.saet == en13384::Saet::P;
    const QString ingen = QStringLiteral("-");
    auto tal = [](double x, int d) { return tal_til_tekst(x, d); };
    // PL beside PH and PR, so that PZ = PH - PR - PL adds up on screen; set T
    // takes no wind.
    v.raekker.push_back({navn, tal(k.P_H, 1), tal(k.P_R, 1), P ? tal(k.P_L, 1) : ingen,
                         P ? tal(k.P_Z, 1) : ingen, P ? tal(k.P_Ze, 1) : ingen, tal(k.P_B, 1),
                         P ? ingen : tal(l.P_Zmax, 1), P || !pwmax ? ingen : tal(l.P_Zemax, 1),
                         tal(k.t_ob, 1), tal(k.t_iob, 1), P ? ingen : tal(l.t_ig, 1)});
}

} // namespace

En13384visning en13384_visning(const std::optional<en13384::Resultat>& r) {
    En13384visning v;
    if (!r) {
        v.besked = en13384_aaben_pejs_tekst();
        return v;
    }
    // PWmax belongs to the plant and not to a load, so the nominal load's flag also serves the
    // rows of the lowest load.
    const bool pwmax = r->nominel.PZemax_PZmax.gaelder;
    last(v, t("Nominel varmeydelse", 42010), r->nominel);
    if (r->laveste) {
        last(v, t("Laveste varmeydelse", 42011), *r->laveste);
    } else {
        v.linjer.push_back({t("Ingen laveste varmeydelse angivet.", 42012), sort, true});
    }
    v.kolonner = QStringList{
        t("Kørsel", 42014),         QStringLiteral("PH [Pa]"),    QStringLiteral("PR [Pa]"),
        QStringLiteral("PL [Pa]"),  QStringLiteral("PZ [Pa]"),    QStringLiteral("PZe [Pa]"),
        QStringLiteral("PB [Pa]"),  QStringLiteral("PZmax [Pa]"), QStringLiteral("PZemax [Pa]"),
        QStringLiteral("Tob [°C]"), QStringLiteral("Tiob [°C]"),  QStringLiteral("Tig [°C]")};
    koersel(v, t("Nominel, P", 42015), r->nominel.P, r->nominel, pwmax);
    koersel(v, t("Nominel, T", 42016), r->nominel.T, r->nominel, pwmax);
    if (r->laveste) {
        koersel(v, t("Laveste, P", 42017), r->laveste->P, *r->laveste, pwmax);
        koersel(v, t("Laveste, T", 42018), r->laveste->T, *r->laveste, pwmax);
    }
    return v;
}

// Writes the input lines twice: plain into v.inddata, and under a heading at the front of
// v.linjer. It must run on a view that is already built, and once only, since v.inddata is
// replaced but a second block would be inserted into v.linjer.
void en13384_inddata(En13384visning& v, const en13384::Anlaeg& a) {
    using en13384::Vind;
    auto tal = [](double x, int d) { return tal_til_tekst(x, d); };
    auto post = [](const QString& navn, const QString& vaerdi) {
        return navn + QStringLiteral(": ") + vaerdi;
    };
    QStringList l;
    l << post(t("Drift", 42031),
              a.drift == en13384::Drift::vaad ? t("Våd (kondenserende)", 42033) : t("Tør", 42032));
    l << post(t("Vindforhold ved mundingen", 42034),
              a.vind == Vind::ugunstig_ved_kysten ? t("Ugunstigt, kystnært (40 Pa)", 42037)
              : a.vind == Vind::ugunstig_inde_i_landet
                  ? t("Ugunstigt, inde i landet (25 Pa)", 42036)
                  : t("Ikke ugunstigt (0 Pa)", 42035));
    // A PWmax of 0 or less counts as not given.
    l << post(t("Største tilladte træk PWmax", 42057),
              a.P_Wmax > 0 ? tal(a.P_Wmax, 1) + QStringLiteral(" Pa") : t("ikke angivet", 42181));
    if (a.laveste) {
        const en13384::Last& m = *a.laveste;
        // The mass flow gets five decimals because flows in kg/s are small: 0.0123 would read as
        // zero with one decimal.
        l << post(t("Laveste varmeydelse", 42011),
                  QStringLiteral("m = %1 kg/s, tW = %2 °C, CO2 = %3 %")
                      .arg(tal(m.m, 5), tal(m.t_W, 1), tal(m.sigma_CO2, 1)));
        // The lowest load's draughts under its flow values, to keep a line short.
        l << QStringLiteral("    PW = %1 Pa, PB = %2 Pa").arg(tal(m.P_W, 1), tal(m.P_B, 1));
    }
    // The line appears only when a temperature differs from the standard's default constant or
    // Tuo,T is given. One deviation is enough to print both TL,P and TL,T, so the reader sees the
    // full pair in use.
    if (a.t_L_P != en13384::t_L_P || a.t_L_T != en13384::t_L_T || a.t_uo_T) {
        QString n =
            QStringLiteral("TL,P = %1 °C, TL,T = %2 °C").arg(tal(a.t_L_P, 1), tal(a.t_L_T, 1));
        if (a.t_uo_T) {
            n += QStringLiteral(", Tuo,T = %1 °C").arg(tal(*a.t_uo_T, 1));
        }
        l << post(t("Nationale værdier", 42182), n);
    }
    v.inddata = l;
    // The block is built separately and inserted in one go, which keeps its order; inserting line
    // by line at the front would reverse it.
    std::vector<En13384linje> blok{{t("Indgangsværdier", 42180), sort, true}};
    for (const QString& x : l) {
        blok.push_back({x, sort});
    }
    v.linjer.insert(v.linjer.begin(), blok.begin(), blok.end());
}

void en13384_bemaerkninger(En13384visning& v, const en13384::Anlaeg& a,
                           const en13384::Resultat& r) {
    auto ror = [](bool skorsten) { return skorsten ? t("Skorsten", 42102) : t("Røgrør", 42103); };
    std::vector<En13384linje> b;
    for (const bool skorsten : {false, true}) {
        const auto& sektioner = skorsten ? a.skorsten : a.rogror;
        for (std::size_t i = 0; i < sektioner.size(); ++i) {
            const en13384::Sektion& s = sektioner[i];
            const bool ude = s.zone == en13384::Zone::ude;
            // Zone and DIN share agree, either both outside or both inside, so there is nothing to
            // remark. Past this point the value of ude alone tells which of the two disagreements
            // it is.
            if (ude == s.i_det_fri) {
                continue;
            }
            b.push_back({(ude ? t("%1, sektion %2: zonen er \"Ude\", men andelen i fri er "
                                  "\"Inde\". EN 13384-1 regner efter zonen.",
                                  42100)
                              : t("%1, sektion %2: andelen i fri er \"Ude\", men zonen er inde. "
                                  "EN 13384-1 regner efter zonen.",
                                  42101))
                             .arg(ror(skorsten))
                             .arg(i + 1),
                         farve_ikke_opfyldt});
        }
    }
    // Each section and quantity once, with its farthest value over the runs.
    std::vector<en13384::Nu_advarsel> nu;
    // Merges the warnings of a run into nu, keyed by pipe or chimney, section and quantity. The
    // distance from 1 decides which value is kept: for Pr, 0.5 lies 0.5 away and 1.8 lies 0.8
    // away, so 1.8 is kept. On equal distance the value found first stays.
    auto saml = [&nu](const en13384::Koersel& k) {
        for (const en13384::Nu_advarsel& w : k.advarsler) {
            const auto f = std::find_if(nu.begin(), nu.end(), [&w](const auto& x) {
                return x.skorsten == w.skorsten && x.sektion == w.sektion && x.hvad == w.hvad;
            });
            if (f == nu.end()) {
                nu.push_back(w);
            } else if (std::fabs(w.vaerdi - 1.0) > std::fabs(f->vaerdi - 1.0)) {
                f->vaerdi = w.vaerdi;
            }
        }
    };
    // The second pointer is null when there is no lowest load. Both point into r, so nothing is
    // copied.
    for (const en13384::Lastresultat* l : {&r.nominel, r.laveste ? &*r.laveste : nullptr}) {
        if (l != nullptr) {
            saml(l->P);
            saml(l->T);
        }
    }
    for (const en13384::Nu_advarsel& w : nu) {
        const char* graense = w.hvad == en13384::Nu_advarsel::Hvad::Pr   ? "0.6 < Pr < 1.5"
                              : w.hvad == en13384::Nu_advarsel::Hvad::Re ? "Re < 10^7"
                                                                         : "psi/psi0 < 3";
        // Section indices count from 0 and are shown from 1. Re is printed without decimals
        // because it is in the millions here, while Pr and the psi ratio need two to show how far
        // outside the limit they lie.
        b.push_back(
            {t("%1, sektion %2: Nusselt-formlen gælder kun for %3 (her %4).", 42104)
                 .arg(ror(w.skorsten))
                 .arg(w.sektion + 1)
                 .arg(QString::fromLatin1(graense))
                 .arg(tal_til_tekst(w.vaerdi, w.hvad == en13384::Nu_advarsel::Hvad::Re ? 0 : 2)),
             farve_ikke_opfyldt});
    }
    // The heading is added only when there is a remark to stand under it.
    if (!b.empty()) {
        v.linjer.push_back({t("Bemærkninger", 42105), sort, true});
        v.linjer.insert(v.linjer.end(), b.begin(), b.end());
    }
}

void en13384_sammenligning(En13384visning& v, const Regnetabeller& tabeller,
                           const en13384::Resultat& r) {
    using Celle = En13384visning::Celle;
    const Arbejdstabel& A = tabeller.arbejdstabel;
    const QString opfyldt = t("opfyldt", 42500);
    const QString ikke = t("ikke opfyldt", 42501);
    const QString ingen = t("indgår ikke", 42150);
    // Builds a cell of value, unit and verdict, where ok picks both the word and the colour so
    // that the two cannot disagree.
    auto vaerdi = [&](double x, const QString& enhed, bool ok, int decimaler = 1) {
        return Celle{tal_til_tekst(x, decimaler) + u' ' + enhed + QStringLiteral("  ") +
                         (ok ? opfyldt : ikke),
                     ok ? farve_opfyldt : farve_ikke_opfyldt};
    };
    // DIN's five values are met above 0.
    auto din = [&](Regnecelle c, const QString& enhed, int decimaler = 1) {
        // The comparison is strict, so a DIN value of exactly 0 is shown as not met. EN cells take
        // the verdict stored in the requirement instead of testing the sign again.
        return vaerdi(A(c), enhed, A(c) > 0.0, decimaler);
    };
    auto en = [&](const en13384::Krav& k, const QString& enhed) {
        return k.gaelder ? vaerdi(k.vaerdi, enhed, k.opfyldt)
                         : Celle{t("ikke vurderet: PWmax ukendt", 42013), sort};
    };
    const Celle intet{ingen, sort};
    // The stored unit texts carry square brackets for use in headings; these are stripped so that
    // the unit reads naturally after a value.
    const QString pa = t("[Pa]", 89080).remove(u'[').remove(u']');
    const QString kelvin = QStringLiteral("K");
    const QString ms = t("[m/s]", 89110).remove(u'[').remove(u']');
    // Takes a pointer to a member of the load result, so the requirement is looked up only after
    // the lowest load is known to exist.
    auto laveste = [&](auto felt, const QString& enhed) {
        return r.laveste ? en((*r.laveste).*felt, enhed)
                         : Celle{t("ingen laveste last", 42151), sort};
    };
    using L = en13384::Lastresultat;
    v.sammenligning_kolonner = {t("Krav", 42152), QStringLiteral("DIN 4705"),
                                t("EN 13384-1, nominel", 42153), t("EN 13384-1, laveste", 42154)};
    // Every row must have four cells, in the order of the column titles. Two checks exist in both
    // standards, two only in EN and three only in DIN, and the gaps are filled with the neutral
    // cell. The velocity margin has two decimals, since 0.04 m/s would otherwise be shown as zero.
    v.sammenligning = {
        {{t("Træk (Pz - Pze)", 42155), sort},
         din(celle::Pz_Pze, pa),
         en(r.nominel.PZ_PZe, pa),
         laveste(&L::PZ_PZe, pa)},
        {{t("Træk mod forbrændingsluft (PZ - PB)", 42156), sort},
         intet,
         en(r.nominel.PZ_PB, pa),
         laveste(&L::PZ_PB, pa)},
        {{t("Største træk (PZemax - PZmax)", 42157), sort},
         intet,
         en(r.nominel.PZemax_PZmax, pa),
         laveste(&L::PZemax_PZmax, pa)},
        {{t("Vægtemperatur ved mundingen (Tiob - Tg)", 42158), sort},
         din(celle::Tiob_Tg, kelvin),
         en(r.nominel.Tiob_Tig, kelvin),
         laveste(&L::Tiob_Tig, kelvin)},
        {{t("Mindste træk (Pz - Pzmin)", 42159), sort}, din(celle::Pz_Pzmin, pa), intet, intet},
        {{t("Mindste hastighed (wm - wmin)", 42160), sort},
         din(celle::wm_wmin, ms, 2),
         intet,
         intet},
        {{t("Slankhed ((H/Dh) - (H/Dh)max)", 42161), sort},
         din(celle::slankhed, QString(), 1),
         intet,
         intet},
    };
}

// Uses the variant of the check that returns its reason, so no message appears. On failure only
// grund is filled, and the caller finds no columns or rows.
En13384beskrivelse en13384_beskrivelse(const Sag& sag, const Regnetabeller& tabeller) {
    En13384beskrivelse b;
    const En13384udfald u = en13384_udfald(sag, tabeller);
    if (!u.resultat) {
        b.grund = u.grund;
        return b;
    }
    const en13384::Resultat& r = *u.resultat;
    // Loads and column titles grow together, so in a judged row cell number i belongs to column
    // number i. The pointers refer into u, which lives until the function returns.
    std::vector<const en13384::Lastresultat*> laster{&r.nominel};
    b.kolonner = QStringList{t("nominel", 42170)};
    if (r.laveste) {
        laster.push_back(&*r.laveste);
        b.kolonner << t("laveste", 42171);
    }
    const QString pa = t("[Pa]", 89080);
    const QString grader = t("[°C]", 89030);
    const QString opfyldt = t("opfyldt", 42500);
    const QString ikke = t("ikke opfyldt", 42501);
    using L = en13384::Lastresultat;
    // The requirement is held as a pointer to member, so that one row description can be applied
    // to each load in turn.
    struct Raekke {
        const char* navn;
        en13384::Krav L::*krav;
        const QString& enhed;
        std::optional<Regnecelle> din; // DIN 4705's value of the same check
    };
    const Raekke raekker[] = {
        {"PZ-PZe", &L::PZ_PZe, pa, celle::Pz_Pze},
        {"PZ-PB", &L::PZ_PB, pa, std::nullopt},
        {"PZemax-PZmax", &L::PZemax_PZmax, pa, std::nullopt},
        {"Tiob-Tig", &L::Tiob_Tig, grader, celle::Tiob_Tg},
    };
    for (const Raekke& raekke : raekker) {
        En13384beskrivelse::Krav k{QString::fromLatin1(raekke.navn), {}};
        // When no load is judged, the row gets a single cell instead of one for each load. If only
        // some are judged, the loop below fills the others one by one and the columns still line
        // up.
        const bool vurderet = std::any_of(laster.begin(), laster.end(),
                                          [&](const L* l) { return (l->*raekke.krav).gaelder; });
        if (!vurderet) {
            k.celler.push_back({t("ikke vurderet: PWmax ukendt", 42013), sort});
            b.krav.push_back(k);
            continue;
        }
        // DIN's values are met above 0.
        const bool din_opfyldt = raekke.din && tabeller.arbejdstabel(*raekke.din) > 0.0;
        bool afviger = false;
        for (const L* l : laster) {
            const en13384::Krav& e = l->*raekke.krav;
            if (!e.gaelder) {
                k.celler.push_back({t("ikke vurderet: PWmax ukendt", 42013), sort});
                continue;
            }
            // Without a DIN counterpart din_opfyldt is false and means nothing, so the test for a
            // DIN value must come first. Example: with a DIN draught margin of 2 Pa (met) and an
            // EN margin of -1 Pa (not met), the EN cell is red-flagged by its colour and ends in
            // an asterisk.
            const bool modsat = raekke.din && e.opfyldt != din_opfyldt;
            afviger = afviger || modsat;
            k.celler.push_back({tal_til_tekst(e.vaerdi, 1) + u' ' + raekke.enhed +
                                    (modsat ? QStringLiteral(" *") : QString()),
                                e.opfyldt ? farve_opfyldt : farve_ikke_opfyldt});
        }
        if (afviger) {
            // One note covers the requirement even if both loads differ from DIN. It gives EN the
            // opposite of the DIN verdict, which holds for the marked cells; an unmarked load in
            // the same row agrees with DIN.
            b.afvigelser << t("* %1: standarderne er uenige (DIN 4705 %2, EN 13384-1 %3)", 42172)
                                .arg(k.navn, din_opfyldt ? opfyldt : ikke,
                                     din_opfyldt ? ikke : opfyldt);
        }
        b.krav.push_back(k);
    }
    return b;
}

std::optional<En13384visning> en13384_visning(const Sag& sag, const Regnetabeller& tabeller) {
    // Open fireplaces must be caught first: en13384_anlaeg returns nullopt for them as well as for
    // a failure, and they would then give no view instead of the explaining text.
    if (sag.varmegiverart == pejs) {
        return en13384_visning(std::optional<en13384::Resultat>{});
    }
    const auto a = en13384_anlaeg(sag, tabeller);
    if (!a) {
        return std::nullopt;
    }
    // The check is run on the plant and not on the case, because the same plant is needed below
    // for the inputs and remarks. Both failing calls have shown their own message, so nullopt is
    // enough for the caller.
    const auto r = en13384_kontrol(*a);
    if (!r) {
        return std::nullopt;
    }
    // The view must be created before the three steps below, as this call returns a new one. Of
    // the three, inputs go to the front of the lines and remarks to the end, so neither disturbs
    // the other.
    En13384visning v = en13384_visning(r);
    en13384_inddata(v, *a);
    en13384_bemaerkninger(v, *a, *r);
    en13384_sammenligning(v, tabeller, *r);
    return v;
}

} // namespace korvadis
