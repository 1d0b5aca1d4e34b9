// The EN 13384-1 check of a case: the plant as the DIN calculation read it,
// with the case's EN inputs.

#include "app/program.h"
#include "calc/anlaegsbillede.h"
#include "calc/beregning.h"
#include "calc/celler.h"
#include "calc/en13384_sag.h"
#include "calc/en13384_visning.h"
#include "calc/formler.h"
#include "calc/tabeller.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "testanlaeg.h"
#include "testhjaelp.h"
#include "testprogram.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <memory>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

class En13384Sag : public test::MedProgram {
protected:
    Sag& sag() { return program->sag; }
    void beregn() { ASSERT_TRUE(beregning(program->sag, program->tabeller)); }
    const Regnetabeller& tabeller() const { return program->tabeller; }
};

} // namespace

TEST_F(En13384Sag, AnlaeggetSomDinBeregningenLaesteDet) {
    test::gaskedel_20kw(*program);
    // The two sections get different zones so that the zone and the i_det_fri flag can be told
    // apart by section: only zone_ude sets the flag.
    sag().skorstenen.sektion[0].zone = zone_uopvarmet;
    sag().skorstenen.sektion[1].zone = zone_ude;
    beregn();
    const auto a = en13384_anlaeg(sag(), tabeller());
    ASSERT_TRUE(a);
    const Arbejdstabel& A = tabeller().arbejdstabel;
    const Sektionstabel& B = tabeller().sektionstabel;
    ASSERT_EQ(a->rogror.size(), 1u);
    ASSERT_EQ(a->skorsten.size(), 2u);
    EXPECT_EQ(a->rogror[0].L, 1.5);
    EXPECT_EQ(a->rogror[0].sum_zeta, 1.2);
    EXPECT_EQ(a->rogror[0].zone, en13384::Zone::opvarmet);
    EXPECT_EQ(a->skorsten[0].zone, en13384::Zone::uopvarmet);
    EXPECT_EQ(a->skorsten[1].zone, en13384::Zone::ude);
    EXPECT_FALSE(a->skorsten[0].i_det_fri);
    EXPECT_TRUE(a->skorsten[1].i_det_fri);
    EXPECT_EQ(a->skorsten[1].sum_zeta, 1.0);
    // The plant counts sections from 0 but the table from 1, so skorsten[0] is held against
    // section 1. Exact equality shows that the values are carried over, not worked out again.
    EXPECT_EQ(a->skorsten[0].isolans, B(26, 1, 1));
    EXPECT_EQ(a->skorsten[0].D_a, B(25, 2, 1));
    EXPECT_EQ(a->skorsten[0].r, 0.001);
    EXPECT_EQ(a->nominel.m, 0.01021);
    EXPECT_EQ(a->nominel.t_W, 140);
    EXPECT_EQ(a->nominel.sigma_CO2, 9.6);
    EXPECT_EQ(a->nominel.P_W, 19.5);
    EXPECT_EQ(a->nominel.P_B, 4.0);
    EXPECT_EQ(a->z, A(35, 1));
    EXPECT_EQ(a->braendsel.f_R, tabeller().braendselsdata.fR());
    EXPECT_FALSE(a->laveste);
    EXPECT_EQ(a->P_Wmax, 0);
    // cp from the fuel's terms is the DIN calculation's cp.
    const auto& b = a->braendsel;
    const Braendselsdata& F = tabeller().braendselsdata;
    // The two functions take the fuel terms in different orders: c_p wants f_c0 first,
    // varmekapacitet wants it after fc3.
    EXPECT_DOUBLE_EQ(en13384::c_p(100, b.f_c0, b.f_c1, b.f_c2, b.f_c3, 9.6),
                     varmekapacitet(100, F.fc1(), F.fc2(), F.fc3(), F.fc0(), 9.6));
}

// The lowest load: its defaults, and a stove without its mass flow.
TEST_F(En13384Sag, LavesteLast) {
    test::gaskedel_20kw(*program);
    En13384data& e = sag().en13384;
    e.qn_min = QStringLiteral("6");
    e.co2_min = QStringLiteral("8");
    beregn();
    auto a = en13384_anlaeg(sag(), tabeller());
    ASSERT_TRUE(a && a->laveste);
    // The boiler's mass flow from its heat input at the nominal efficiency.
    const Braendselsdata& F = tabeller().braendselsdata;
    // The heat input is 100 * 6 / 86.3 = 6.95 for an output of 6 at 86.3 % efficiency. The
    // division by 1000 brings the result to the scale of the entered mass flows, such as 0.004.
    EXPECT_DOUBLE_EQ(a->laveste->m, (F(6) / 8 + F(7)) * (100 * 6 / 86.3) / 1000);
    // With no flue-gas temperature entered, two thirds of the nominal 140 is used, about 93.3. The
    // two pressures checked below fall back on the nominal 19.5 and 4.0 unchanged.
    EXPECT_DOUBLE_EQ(a->laveste->t_W, 140.0 * 2 / 3);
    EXPECT_EQ(a->laveste->sigma_CO2, 8);
    EXPECT_EQ(a->laveste->P_W, 19.5);
    EXPECT_EQ(a->laveste->P_B, 4.0);
    // A CO2 of "0" counts as not entered, so the nominal 9.6 comes back below.
    e.co2_min = QStringLiteral("0");
    e.massestrom_min = QStringLiteral("0.004");
    e.roggastemp_min = QStringLiteral("90");
    e.pw_min = QStringLiteral("8");
    e.pb_min = QStringLiteral("3");
    // No new beregn() is needed, since the EN inputs are read from the case on each call.
    a = en13384_anlaeg(sag(), tabeller());
    EXPECT_EQ(a->laveste->P_W, 8);
    EXPECT_EQ(a->laveste->P_B, 3);
    EXPECT_EQ(a->laveste->m, 0.004);
    EXPECT_EQ(a->laveste->t_W, 90);
    EXPECT_EQ(a->laveste->sigma_CO2, 9.6);
    EXPECT_TRUE(beskeder.beskeder.empty());

    // A new program drops the EN inputs entered above, and the reference e must not be used from
    // here on. The catcher lives on, which is why it was checked to be empty first: the single
    // message below must come from the stove.
    program = std::make_unique<Program>();
    indlaes_referencetabeller(*program);
    test::pilleovn(*program);
    sag().en13384.qn_min = QStringLiteral("3");
    beregn();
    EXPECT_FALSE(en13384_kontrol(sag(), tabeller()));
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].tekst,
              QStringLiteral("Røggassens massestrøm ved laveste varmeydelse er ikke angivet."));
    // The mass flow alone is enough to turn the refusal into a result, again without calculating
    // anew.
    sag().en13384.massestrom_min = QStringLiteral("0.0025");
    const auto r = en13384_kontrol(sag(), tabeller());
    ASSERT_TRUE(r && r->laveste);
    EXPECT_LT(r->laveste->t_ob, r->nominel.t_ob);
}

// EN gives no rule for an open fireplace; and no EN input moves a DIN result.
TEST_F(En13384Sag, AabenPejsOgDinUaendret) {
    test::aaben_pejs(*program);
    beregn();
    EXPECT_FALSE(en13384_anlaeg(sag(), tabeller()));
    EXPECT_FALSE(en13384_kontrol(sag(), tabeller()));
    EXPECT_TRUE(beskeder.beskeder.empty());

    test::gaskedel_20kw(*program);
    beregn();
    const QByteArray foer = mappe.laes(QStringLiteral("result.dat"));
    En13384data& e = sag().en13384;
    e.drift = 1;
    e.vind = 2;
    e.qn_min = QStringLiteral("6");
    e.massestrom_min = QStringLiteral("0.004");
    e.roggastemp_min = QStringLiteral("90");
    e.co2_min = QStringLiteral("8");
    e.pw_min = QStringLiteral("9");
    e.pb_min = QStringLiteral("3");
    e.pw_max = QStringLiteral("30");
    e.tl_p = QStringLiteral("12");
    e.tl_t = QStringLiteral("-18");
    e.tuo_t = QStringLiteral("-5");
    e.luftkanal = 1;
    e.kanal_laengde = QStringLiteral("3");
    e.kanal_diameter = QStringLiteral("0.1");
    for (Sektion& s : sag().skorstenen.sektion) {
        s.zone = zone_kedelrum;
    }
    beregn();
    EXPECT_EQ(mappe.laes(QStringLiteral("result.dat")), foer);
    EXPECT_TRUE(en13384_kontrol(sag(), tabeller()));
}

// The zone "outside" decides alpha_a and the ambient of the EN run whatever the
// DIN share in the open says, and the view names where the two disagree.
TEST_F(En13384Sag, ZonenBestemmerUansetAndelIFri) {
    test::gaskedel_20kw(*program);
    Sektion& top = sag().skorstenen.sektion[1];
    ASSERT_EQ(top.andel_i_fri, 1);
    top.zone = zone_ude;
    beregn();
    const auto med_andel = en13384_visning(sag(), tabeller());
    const auto r_andel = en13384_kontrol(sag(), tabeller());
    top.andel_i_fri = 0;
    beregn();
    const auto kun_zone = en13384_visning(sag(), tabeller());
    const auto r_zone = en13384_kontrol(sag(), tabeller());
    ASSERT_TRUE(r_andel && r_zone && med_andel && kun_zone);
    for (auto [a, b] : {std::pair{&r_andel->nominel.P, &r_zone->nominel.P},
                        std::pair{&r_andel->nominel.T, &r_zone->nominel.T}}) {
        EXPECT_EQ(b->skorsten[1].alpha_a, 23);
        EXPECT_NEAR(a->t_ob, b->t_ob, 0.1);
        EXPECT_NEAR(a->t_iob, b->t_iob, 0.1);
        EXPECT_NEAR(a->P_H - a->P_R, b->P_H - b->P_R, 0.05);
        EXPECT_NEAR(a->P_Ze, b->P_Ze, 0.05);
    }
    auto tekster = [](const En13384visning& v) {
        QStringList l;
        for (const En13384linje& x : v.linjer) {
            l << x.tekst;
        }
        return l.join(u'\n');
    };
    EXPECT_FALSE(tekster(*med_andel).contains(QStringLiteral("Bemærkninger")));
    EXPECT_TRUE(tekster(*kun_zone).contains(
        QStringLiteral("Skorsten, sektion 2: zonen er \"Ude\", men andelen i fri er \"Inde\".")));

    // The other way round: in the open by the share, inside by the zone.
    top.andel_i_fri = 1;
    top.zone = zone_uopvarmet;
    beregn();
    const auto r_inde = en13384_kontrol(sag(), tabeller());
    ASSERT_TRUE(r_inde);
    EXPECT_EQ(r_inde->nominel.T.skorsten[1].alpha_a, 8);
    EXPECT_EQ(r_inde->nominel.T.skorsten[1].t_u, 0);
    EXPECT_TRUE(tekster(*en13384_visning(sag(), tabeller()))
                    .contains(QStringLiteral("Skorsten, sektion 2: andelen i fri er \"Ude\"")));
}

// A chimney of the user's class "liner, air space, block": the DIN 4705
// calculation keeps the class's insulance (field 9), byte for byte; the EN
// check takes the layers, the air space from Table B.6 at each run's temperature.
TEST_F(En13384Sag, KlasseMedLuftspalte) {
    const QString uden =
        QStringLiteral("Foring i blok\t0.15\t0.17\t1.0\t0.21\t0.2\t0.35\t0.35\t0.27\t0.10");
    auto klasse = [&](const QString& linje) {
        mappe.skriv_linjer(QStringLiteral("matr1.txt"), {linje});
        indlaes_referencetabeller(*program);
        test::pilleovn(*program);
        for (int s = 0; s < 2; ++s) {
            Sektion& sek = sag().skorstenen.sektion[std::size_t(s)];
            sek.klasse = test::position(sag().skorstenen.klasse, QStringLiteral("Foring i blok"));
            sek.tykkelse = sek.isolans = sek.klasse;
            sek.a_maal = sek.b_maal = QStringLiteral("0.15");
        }
        beregn();
        return mappe.laes(QStringLiteral("result.dat"));
    };
    const QByteArray din_uden = klasse(uden);
    const auto a_uden = en13384_anlaeg(sag(), tabeller());
    ASSERT_TRUE(a_uden);
    ASSERT_TRUE(a_uden->skorsten[0].vaeg);
    EXPECT_EQ(a_uden->skorsten[0].vaeg->lag.size(), 3u);
    EXPECT_FALSE(a_uden->skorsten[0].vaeg->lag[1].luftspalte);
    EXPECT_FALSE(a_uden->rogror[0].vaeg); // a shipped class: its insulance as it stands
    const auto r_uden = en13384::beregn(*a_uden);

    const QByteArray din_med = klasse(uden + QStringLiteral("\t2\t0"));
    EXPECT_EQ(din_med, din_uden);
    const auto a = en13384_anlaeg(sag(), tabeller());
    ASSERT_TRUE(a && a->skorsten[0].vaeg);
    const en13384::Vaeg& v = *a->skorsten[0].vaeg;
    ASSERT_EQ(v.lag.size(), 3u);
    EXPECT_TRUE(v.lag[1].luftspalte);
    EXPECT_FALSE(v.lag[1].ventileret);
    EXPECT_EQ(v.y, 1.0);
    const auto r = en13384::beregn(*a);
    // The air space insulates less the hotter the gas: set P's hot run less than set T's colder
    // top.
    const double i_P = r.nominel.P.skorsten[0].isolans;
    const double i_T_top = r.nominel.T.skorsten[1].isolans;
    EXPECT_NEAR(i_P, v.isolans(r.nominel.P.skorsten[0].t_m), 0.002);
    EXPECT_LT(i_P, i_T_top);
    EXPECT_NE(r.nominel.t_ob, r_uden.nominel.t_ob);

    // A square flue: the layers take the form factor 1.10.
    for (Sektion& sek : sag().skorstenen.sektion) {
        sek.formen = test::position(sag().skorstenen.formen, QStringLiteral("Kvadratisk"));
    }
    beregn();
    const auto kvadrat = en13384_anlaeg(sag(), tabeller());
    ASSERT_TRUE(kvadrat && kvadrat->skorsten[0].vaeg);
    EXPECT_EQ(kvadrat->skorsten[0].vaeg->y, 1.10);
    EXPECT_NEAR(kvadrat->skorsten[0].vaeg->isolans(100), 1.10 * v.isolans(100), 1e-12);
}

// The case's national values replace the standard's, an empty field keeps
// them; a duct for the combustion air replaces the heat producer's PB in both sets.
TEST_F(En13384Sag, NationaleVaerdierOgLuftkanal) {
    test::gaskedel_20kw(*program);
    beregn();
    const auto standard = en13384_kontrol(sag(), tabeller());
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard->nominel.P.t_L, 15);
    EXPECT_EQ(standard->nominel.T.t_L, -15);
    EXPECT_EQ(standard->nominel.T.t_uo, 0);
    En13384data& e = sag().en13384;
    e.tl_p = QStringLiteral("12");
    e.tl_t = QStringLiteral("-20");
    e.tuo_t = QStringLiteral(" -8 ");
    e.luftkanal = 1;
    e.kanal_laengde = QStringLiteral("4");
    e.kanal_diameter = QStringLiteral("0.08");
    e.kanal_ruhed = QStringLiteral("1");
    e.kanal_zeta = QStringLiteral("2.5");
    const auto a = en13384_anlaeg(sag(), tabeller());
    ASSERT_TRUE(a && a->nominel.kanal);
    EXPECT_DOUBLE_EQ(a->nominel.m_B, 0.9 * a->nominel.m);
    EXPECT_EQ(a->nominel.kanal->r, 0.001);
    const auto r = en13384::beregn(*a);
    EXPECT_EQ(r.nominel.P.t_L, 12);
    EXPECT_EQ(r.nominel.T.t_L, -20);
    EXPECT_EQ(r.nominel.T.t_uo, -8);
    EXPECT_NEAR(r.nominel.P.P_B,
                en13384::P_B_kanal(*a->nominel.kanal, a->nominel.m_B, r.nominel.P.p_L, 12), 1e-12);
    EXPECT_NE(r.nominel.P.P_B, 4.0);
    EXPECT_LT(r.nominel.T.P_B, r.nominel.P.P_B);
    // A duct without a diameter is none.
    e.kanal_diameter = QStringLiteral("0");
    EXPECT_FALSE(en13384_anlaeg(sag(), tabeller())->nominel.kanal);
}

// DIN 4705 and EN 13384-1 side by side: each check with its value, unit and
// verdict, coloured by it; what one standard does not check says so.
TEST_F(En13384Sag, DinOgEnSideOmSide) {
    test::gaskedel_20kw(*program);
    sag().en13384.qn_min = QStringLiteral("6");
    sag().en13384.massestrom_min = QStringLiteral("0.0035");
    beregn();
    const auto v = en13384_visning(sag(), tabeller());
    const auto r = en13384_kontrol(sag(), tabeller());
    ASSERT_TRUE(v && r && r->laveste);
    ASSERT_EQ(v->sammenligning_kolonner.size(), 4);
    ASSERT_EQ(v->sammenligning.size(), 7u);
    const Arbejdstabel& A = tabeller().arbejdstabel;
    auto celle = [&](std::size_t raekke, std::size_t kolonne) {
        return v->sammenligning[raekke][kolonne];
    };
    struct Forventet {
        std::size_t raekke, kolonne;
        double vaerdi;
        bool opfyldt;
        const char* enhed;
    };
    const Forventet tabel[] = {
        {0, 1, A(celle::Pz_Pze), A(celle::Pz_Pze) > 0, " Pa  "},
        {0, 2, r->nominel.PZ_PZe.vaerdi, r->nominel.PZ_PZe.opfyldt, " Pa  "},
        {0, 3, r->laveste->PZ_PZe.vaerdi, r->laveste->PZ_PZe.opfyldt, " Pa  "},
        {1, 2, r->nominel.PZ_PB.vaerdi, r->nominel.PZ_PB.opfyldt, " Pa  "},
        {3, 1, A(celle::Tiob_Tg), A(celle::Tiob_Tg) > 0, " K  "},
        {3, 3, r->laveste->Tiob_Tig.vaerdi, r->laveste->Tiob_Tig.opfyldt, " K  "},
        {4, 1, A(celle::Pz_Pzmin), A(celle::Pz_Pzmin) > 0, " Pa  "},
    };
    for (const Forventet& f : tabel) {
        const auto c = celle(f.raekke, f.kolonne);
        SCOPED_TRACE(c.tekst.toStdString());
        EXPECT_TRUE(c.tekst.startsWith(tal_til_tekst(f.vaerdi, 1) + QString::fromLatin1(f.enhed)));
        EXPECT_EQ(c.tekst.endsWith(QStringLiteral("ikke opfyldt")), !f.opfyldt);
        EXPECT_EQ(c.farve, f.opfyldt ? farve_opfyldt : farve_ikke_opfyldt);
    }
    // No PWmax: the greatest draught is not judged; the DIN-only checks have no EN value.
    EXPECT_TRUE(celle(2, 2).tekst.startsWith(QStringLiteral("ikke vurderet")));
    EXPECT_EQ(celle(1, 1).tekst, QStringLiteral("indgår ikke"));
    EXPECT_EQ(celle(6, 3).tekst, QStringLiteral("indgår ikke"));
    EXPECT_TRUE(celle(5, 1).tekst.contains(QStringLiteral(" m/s  ")));
}

// The window and page show every term of PZ, so that the user can add them up
// (to the last shown digit), and the EN inputs the check rests on.
TEST_F(En13384Sag, PZLaegesSammenOgIndgangsvaerdierVises) {
    struct Tilfaelde {
        int drift, vind;
        const char* pw_max;
        const char* tl_p;
        double P_L;
        QStringList forventet; // lines of the inputs
    };
    const Tilfaelde tilfaelde[] = {
        {0,
         0,
         "0",
         "",
         0,
         {QStringLiteral("Drift: Tør"),
          QStringLiteral("Vindforhold ved mundingen: Ikke ugunstigt (0 Pa)"),
          QStringLiteral("Største tilladte træk PWmax: ikke angivet"),
          QStringLiteral("Laveste varmeydelse: m = "),
          QStringLiteral("    PW = 19.5 Pa, PB = 4.0 Pa")}},
        {1,
         1,
         "30",
         "",
         25,
         {QStringLiteral("Drift: Våd (kondenserende)"),
          QStringLiteral("Vindforhold ved mundingen: Ugunstigt, inde i landet (25 Pa)"),
          QStringLiteral("Største tilladte træk PWmax: 30.0 Pa")}},
        {0,
         2,
         "0",
         "12",
         40,
         {QStringLiteral("Vindforhold ved mundingen: Ugunstigt, kystnært (40 Pa)"),
          QStringLiteral("Nationale værdier: TL,P = 12.0 °C, TL,T = -15.0 °C")}},
    };
    test::gaskedel_20kw(*program);
    beregn();
    for (const Tilfaelde& c : tilfaelde) {
        En13384data& e = sag().en13384;
        e.drift = c.drift;
        e.vind = c.vind;
        e.pw_max = QString::fromLatin1(c.pw_max);
        e.tl_p = QString::fromLatin1(c.tl_p);
        e.qn_min = QStringLiteral("6");
        const auto v = en13384_visning(sag(), tabeller());
        ASSERT_TRUE(v);
        ASSERT_EQ(v->raekker.size(), 4u) << "both loads";
        ASSERT_GE(v->kolonner.size(), 8);
        EXPECT_EQ(v->kolonner[3], QStringLiteral("PL [Pa]"));
        EXPECT_EQ(v->kolonner[4], QStringLiteral("PZ [Pa]"));
        EXPECT_EQ(v->kolonner[7], QStringLiteral("PZmax [Pa]"));
        for (std::size_t i = 0; i < 4; ++i) {
            const QStringList& r = v->raekker[i];
            const double PH = r[1].toDouble(), PR = r[2].toDouble();
            if (i % 2 == 0) { // set P: PZ = PH - PR - PL
                bool ok = false;
                const double PL = r[3].toDouble(&ok);
                ASSERT_TRUE(ok) << r[3].toStdString();
                EXPECT_EQ(PL, c.P_L);
                EXPECT_NEAR(PH - PR - PL, r[4].toDouble(), 0.1 + 1e-9) << i;
            } else { // set T takes no wind: PZmax = PH - PR
                EXPECT_EQ(r[3], QStringLiteral("-"));
                EXPECT_NEAR(PH - PR, r[7].toDouble(), 0.1 + 1e-9) << i;
            }
        }
        for (const QString& f : c.forventet) {
            EXPECT_TRUE(std::any_of(v->inddata.begin(), v->inddata.end(), [&f](const QString& l) {
                return l.startsWith(f);
            })) << f.toStdString();
            EXPECT_TRUE(std::any_of(v->linjer.begin(), v->linjer.end(),
                                    [&f](const En13384linje& l) { return l.tekst.startsWith(f); }))
                << f.toStdString();
        }
        // National values only where given.
        EXPECT_EQ(v->inddata.filter(QStringLiteral("Nationale")).size(), *c.tl_p ? 1 : 0);
    }
}
