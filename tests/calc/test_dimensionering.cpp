// The sizing grid: a copy of the case varied over inner size and effective
// height, each point calculated in memory to DIN 4705 and EN 13384-1.

#include "app/program.h"
#include "calc/beregning.h"
#include "calc/celler.h"
#include "calc/dimensionering.h"
#include "calc/en13384_sag.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "testanlaeg.h"
#include "testhjaelp.h"
#include "testprogram.h"

#include <gtest/gtest.h>

#include <QDir>

#include <memory>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

class DimensioneringTest : public test::MedProgram {
protected:
    Sag& sag() { return program->sag; }

    // The 8 kW pellet stove with 5 Pa behind it: its 100 mm chimney of 6 m
    // works to both standards, at 4 m to neither.
    void pilleovn_5_pa() {
        test::pilleovn(*program);
        sag().pejsen.pw = QStringLiteral("5");
    }

    // The case calculated alone, as the description window calculates it.
    struct Haandberegning {
        bool ok = false;
        std::array<double, 5> din{};
        std::optional<en13384::Resultat> en;
    };
    Haandberegning beregn_alene(const Sag& s) {
        Sag kopi = s;
        Regnetabeller t;
        Haandberegning h;
        h.ok = beregn_kommando(kopi, t, Afsender::beregnknap);
        if (h.ok) {
            for (std::size_t i = 0; i < kontrolvaerdier.size(); ++i) {
                h.din[i] = t.arbejdstabel(kontrolvaerdier[i].celle());
            }
            h.en = en13384_kontrol(kopi, t);
        }
        return h;
    }

    static bool din_opfyldt(const Haandberegning& h) {
        return h.ok && std::all_of(h.din.begin(), h.din.end(), [](double v) { return v > 0.0; });
    }
    static bool en_opfyldt(const Haandberegning& h) {
        auto last = [](const en13384::Lastresultat& l) {
            for (const Enkravnavn& k : enkravnavne) {
                const en13384::Krav& krav = l.*k.krav;
                if (krav.gaelder && !krav.opfyldt) {
                    return false;
                }
            }
            return true;
        };
        return h.en && last(h.en->nominel) && (!h.en->laveste || last(*h.en->laveste));
    }

    // Every present chimney section typed with this inner size.
    static void skriv_stoerrelse(Sag& s, const QString& maal) {
        for (Sektion& sek : s.skorstenen.sektion) {
            if (tekst_til_tal(sek.laengde) != 0.0) {
                sek.a_maal = maal;
                sek.b_maal = maal;
            }
        }
    }
};

void forvent_samme(const Dimensioneringspunkt& p, const std::array<double, 5>& din,
                   const std::optional<en13384::Resultat>& en) {
    ASSERT_EQ(p.status, Punktstatus::beregnet);
    for (std::size_t i = 0; i < din.size(); ++i) {
        EXPECT_EQ(p.din.vaerdier[i], din[i]) << kontrolvaerdier[i].navn;
    }
    ASSERT_EQ(p.en.has_value(), en.has_value());
    if (!en) {
        return;
    }
    for (std::size_t i = 0; i < enkravnavne.size(); ++i) {
        EXPECT_EQ(p.en->nominel[i].vaerdi, (en->nominel.*enkravnavne[i].krav).vaerdi)
            << enkravnavne[i].navn;
    }
    ASSERT_EQ(p.en->laveste.has_value(), en->laveste.has_value());
}

} // namespace

// The case's own point, alone and in the grid, is the calculation of the case
// as it stands, to the last bit; the case itself is not touched.
TEST_F(DimensioneringTest, EgetPunktErEnEnligBeregning) {
    struct Tilfaelde {
        const char* navn;
        void (*anlaeg)(Program&);
    };
    for (const Tilfaelde& t :
         {Tilfaelde{"gaskedel", test::gaskedel_20kw}, Tilfaelde{"pilleovn", test::pilleovn},
          Tilfaelde{"aaben pejs", test::aaben_pejs}}) {
        SCOPED_TRACE(t.navn);
        t.anlaeg(*program);
        sag().en13384.qn_min = sag().varmegiverart == kedel ? QStringLiteral("8") : QString("0");
        const Sag foer = sag();
        const Haandberegning h = beregn_alene(sag());
        ASSERT_TRUE(h.ok);
        const Dimensionering d = dimensioner(sag());
        forvent_samme(d.egen, h.din, h.en);
        forvent_samme(d.punkt(d.egen_stoerrelse_indeks(), d.egen_hoejde_indeks()), h.din, h.en);
        EXPECT_EQ(d.med_en, sag().varmegiverart != pejs);
        EXPECT_EQ(d.rund, sag().varmegiverart != pejs); // the fireplace's flue is square
        EXPECT_EQ(sag().skorstenen.sektion[0].a_maal, foer.skorstenen.sektion[0].a_maal);
        EXPECT_EQ(sag().skorstenen.sektion[1].hojde, foer.skorstenen.sektion[1].hojde);
    }
    EXPECT_TRUE(beskeder.beskeder.empty());
}

// A point of the grid is the case typed by hand at that height: scaled in
// every section, or the top section alone shortened.
TEST_F(DimensioneringTest, HoejdeSomIndtastetIHaanden) {
    pilleovn_5_pa();
    struct Tilfaelde {
        Hoejdevariation variation;
        double hoejde;
        QString inde, ude; // the two sections' rise and length typed by hand
        bool din, en;      // met
    };
    const Tilfaelde tilfaelde[] = {
        {Hoejdevariation::alle_sektioner, 6.0, "4.5", "1.5", true, true},
        {Hoejdevariation::alle_sektioner, 4.0, "3", "1", false, false},
        {Hoejdevariation::oeverste_sektion, 6.0, "4.5", "1.5", true, true},
        {Hoejdevariation::oeverste_sektion, 5.0, "4.5", "0.5", true, false},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.hoejde);
        Dimensioneringsvalg valg;
        valg.stoerrelser = {0.1};
        valg.hoejder = {4.0, 5.0, 6.0};
        valg.hoejdevariation = t.variation;
        const Dimensionering d = dimensioner(sag(), valg);
        ASSERT_EQ(d.hoejder, (std::vector<double>{4.0, 5.0, 6.0}));
        const Dimensioneringspunkt& p = d.punkt(0, std::size_t(t.hoejde - 4.0));
        Sag haand = sag();
        for (int s : {0, 1}) {
            Sektion& sek = haand.skorstenen.sektion[std::size_t(s)];
            sek.hojde = sek.laengde = s == 0 ? t.inde : t.ude;
        }
        const Haandberegning h = beregn_alene(haand);
        ASSERT_TRUE(h.ok);
        forvent_samme(p, h.din, h.en);
        EXPECT_EQ(p.din_opfyldt(), t.din);
        EXPECT_EQ(p.en_opfyldt(), t.en);
        EXPECT_EQ(din_opfyldt(h), t.din);
        EXPECT_EQ(en_opfyldt(h), t.en);
        if (t.variation == Hoejdevariation::oeverste_sektion) {
            // 4 m is below the 4.5 m of the lower section.
            EXPECT_EQ(d.punkt(0, 0).status, Punktstatus::umulig);
            EXPECT_FALSE(d.punkt(0, 0).din_opfyldt());
        }
    }
}

// The gas boiler on 12 m of chimney: at its own height only the 113 mm liner
// works (80 and 100 mm fall short of the draught needed, 130 mm and more
// cool the gas below its dew point at the top), as typing each size shows.
TEST_F(DimensioneringTest, MindsteDiameterSomIHaanden) {
    test::gaskedel_20kw(*program);
    sag().skorstenen.sektion[0].hojde = sag().skorstenen.sektion[0].laengde = QStringLiteral("10");
    const Dimensionering d = dimensioner(sag());
    std::optional<double> haand;
    for (double s : standardserie) {
        Sag kopi = sag();
        skriv_stoerrelse(kopi, tal_til_tekst(s, 3));
        const Haandberegning h = beregn_alene(kopi);
        ASSERT_TRUE(h.ok);
        if (din_opfyldt(h)) {
            haand = s;
            break;
        }
    }
    ASSERT_TRUE(haand);
    EXPECT_EQ(*haand, 0.113);
    EXPECT_EQ(d.egen_hoejde, 12.0);
    EXPECT_EQ(d.mindste_stoerrelse(Standard::din), haand);
    EXPECT_EQ(d.mindste_stoerrelse(Standard::en), 0.113);
    // At its own 130 mm the lowest height that works is 10 m.
    EXPECT_EQ(d.laveste_hoejde(Standard::din), 10.0);
    const QStringList ord = konklusion(d);
    ASSERT_EQ(ord.size(), 4);
    EXPECT_EQ(ord[0], QStringLiteral("Ved sagens højde 12.0 m virker DIN 4705 fra Ø 113 mm."));
    EXPECT_EQ(ord[1],
              QStringLiteral("Ved sagens størrelse Ø 130 mm virker DIN 4705 fra højden 10.0 m."));
}

// Each EN half is the EN verdict of that point typed by hand, also where DIN
// says otherwise; a fireplace has no EN half.
TEST_F(DimensioneringTest, EnHalvdelFoelgerEnDommen) {
    pilleovn_5_pa();
    Dimensioneringsvalg valg;
    valg.hoejder = {6.0};
    const Dimensionering d = dimensioner(sag(), valg);
    ASSERT_EQ(d.stoerrelser.size(), standardserie.size());
    int uenige = 0;
    for (std::size_t s = 0; s < d.stoerrelser.size(); ++s) {
        SCOPED_TRACE(d.stoerrelser[s]);
        Sag kopi = sag();
        skriv_stoerrelse(kopi, tal_til_tekst(d.stoerrelser[s], 3));
        const Haandberegning h = beregn_alene(kopi);
        const Dimensioneringspunkt& p = d.punkt(s, 0);
        EXPECT_EQ(p.en_opfyldt(), en_opfyldt(h));
        EXPECT_EQ(p.din_opfyldt(), din_opfyldt(h));
        ASSERT_TRUE(p.en);
        EXPECT_EQ(p.en->opfyldt(), p.en_opfyldt());
        uenige += p.en_opfyldt() != p.din_opfyldt();
        if (!p.en->opfyldt()) {
            // The first failure is one that is judged and not met.
            const auto& k =
                (p.en->foerste_last == 0 ? p.en->nominel
                                         : *p.en->laveste)[std::size_t(p.en->foerste_krav)];
            EXPECT_TRUE(k.gaelder && !k.opfyldt);
            EXPECT_EQ(k.vaerdi, p.en->foerste_vaerdi);
        }
        if (!p.din.opfyldt()) {
            EXPECT_LE(p.din.vaerdier[std::size_t(p.din.foerste_fejl)], 0.0);
            for (int i = 0; i < p.din.foerste_fejl; ++i) {
                EXPECT_GT(p.din.vaerdier[std::size_t(i)], 0.0);
            }
        }
    }
    EXPECT_GT(uenige, 0); // the wide liners meet EN but are too slow for DIN

    test::aaben_pejs(*program);
    const Dimensionering pejs = dimensioner(sag(), valg);
    EXPECT_FALSE(pejs.med_en);
    for (const Dimensioneringspunkt& p : pejs.punkter) {
        EXPECT_FALSE(p.en);
        EXPECT_FALSE(p.en_opfyldt());
    }
    EXPECT_EQ(konklusion(pejs).size(), 2);
}

// Nothing is written, and what a point's calculation says is kept with the
// point instead of being shown once per point.
TEST_F(DimensioneringTest, IngenFilOgIngenBeskedPrPunkt) {
    pilleovn_5_pa();
    // A lowest load without its mass flow: the EN check of every point refuses.
    sag().en13384.qn_min = QStringLiteral("3");
    const QStringList foer = QDir::current().entryList(QDir::Files | QDir::Hidden);
    Dimensioneringsvalg valg;
    valg.hoejder = {3.0, 6.0};
    const Dimensionering d = dimensioner(sag(), valg);
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden), foer);
    EXPECT_TRUE(beskeder.beskeder.empty());
    for (const Dimensioneringspunkt& p : d.punkter) {
        EXPECT_EQ(p.status, Punktstatus::beregnet);
        EXPECT_FALSE(p.en);
        ASSERT_EQ(p.beskeder.size(), 1);
        EXPECT_TRUE(p.beskeder[0].contains(QStringLiteral("laveste varmeydelse")));
    }
    const QStringList linjer = punkt_linjer(d, d.egen);
    EXPECT_TRUE(linjer.contains(QStringLiteral("EN 13384-1: ikke vurderet")));
}

TEST(Dimensioneringsvalg, HoejderOgStoerrelserFraTekst) {
    struct Tilfaelde {
        const char* tekst;
        std::optional<std::vector<double>> hoejder;
    };
    const Tilfaelde tilfaelde[] = {
        {"2:6:2", std::vector<double>{2, 4, 6}},
        {"3:4:0.5", std::vector<double>{3, 3.5, 4}},
        {"1:2.5:1", std::vector<double>{1, 2}},
        {"5:5:1", std::vector<double>{5}},
        {"0:4:1", std::nullopt},
        {"4:2:1", std::nullopt},
        {"1:4:0", std::nullopt},
        {"1:4", std::nullopt},
        {"1:x:1", std::nullopt},
        {"1:5000:1", std::nullopt},
    };
    for (const Tilfaelde& t : tilfaelde) {
        EXPECT_EQ(hoejder_fra_tekst(QString::fromLatin1(t.tekst)), t.hoejder) << t.tekst;
    }
    EXPECT_EQ(stoerrelser_fra_tekst(QStringLiteral("100, 113,150")),
              (std::vector<double>{0.1, 0.113, 0.15}));
    for (const char* galt : {"", "100,,150", "100,-5", "0", "abc", "inf"}) {
        EXPECT_FALSE(stoerrelser_fra_tekst(QString::fromLatin1(galt))) << galt;
    }
    // 20 whole-metre steps reaching twice the chimney's height.
    EXPECT_EQ(standardhoejder(8).front(), 1.0);
    EXPECT_EQ(standardhoejder(8).back(), 20.0);
    EXPECT_EQ(standardhoejder(15).back(), 40.0);
    EXPECT_EQ(standardhoejder(15).size(), 20u);
}
