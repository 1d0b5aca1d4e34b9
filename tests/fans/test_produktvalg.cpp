#include "calc/udmunding.h"
#include "case/sagsfil.h"
#include "faelles/tekster.h"
#include "fans/produktvalg.h"
#include "fans/valgkommando.h"
#include "testhjaelp.h"
#include "valgdata.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace korvadis;
using namespace korvadis::test;

namespace {

struct Valgfixtur {
    MidlertidigMappe m;
    BeskedOptager beskeder;
    Sag sag;
    Produktfelter& pv = sag.produktvalgsprogram;
    Produktvalg valg{sag};

    explicit Valgfixtur(int braendselsgruppe = 2) {
        saet_sprog(QStringLiteral("DK"));
        skriv_valgdata(m);
        sag.braendselsgruppe = braendselsgruppe;
        pv.temperatur = QStringLiteral("20");
        pv.mstrom = QStringLiteral("400");
        pv.trykbehov = QStringLiteral("80");
        valg.FormActivate();
    }

    void vaelg(const char* valgtekst) {
        const auto fejl = anvend_valg(valg, QString::fromUtf8(valgtekst));
        ASSERT_FALSE(fejl) << fejl->toStdString();
    }
    bool findes(const QString& fil) const { return QFile::exists(m.sti(fil)); }
};

// The criteria in order: "-" disabled; else the number of entries and "@" the
// chosen one; the damper loss "T" and its text; the flange also "=" its text.
QString tilstand(Produktvalg& v) {
    QStringList d;
    for (int pos = 0; pos < antal_kriterier; ++pos) {
        if (!v.kriterium(pos).aktiv) {
            d << QStringLiteral("-");
            continue;
        }
        if (pos == tryktabspjaeld_k) {
            d << QStringLiteral("T") + v.produktfelter().tryktabspjaeld;
            continue;
        }
        const Valgliste& l = *v.liste(pos);
        QString s = QString::number(l.antal());
        if (l.har_valg()) {
            s += u'@' + QString::number(l.valgt);
        }
        if (pos == flangediameter_k) {
            s += u'=' + v.produktfelter().flangediameter_tekst;
        }
        d << s;
    }
    return d.join(u' ');
}

QString modeller(const Produktvalg& v) {
    QStringList l;
    for (const FundenRogsuger& f : v.fundne_rogsugere()) {
        l << f.model;
    }
    return l.join(u',');
}

} // namespace

// Every rule of the selection, as the choices a user makes and the criteria
// they leave. Order: varmegiver braendsel aftraek flowkontrol
// flowkontroltilbehor tryktabspjaeld rogsugertype rogsugertilbehor
// flangediameter braendertype automatiktype.
TEST(Produktvalg, Regeltabel) {
    struct Tilfaelde {
        const char* navn;
        int braendselsgruppe;
        const char* valg;
        const char* kriterier;
        const char* fans;
    };
    const Tilfaelde tilfaelde[] = {
        {"aktivering", 2, "", "2 - - - - - - - - - -", ""},
        {"kedel: gas forvalgt, flowkontrol åben", 2, "varmegiver=0", "2@0 3@0 - 3 - - - - - - -",
         ""},
        {"kedel: olie forvalgt, flowkontrol åben", 1, "varmegiver=0", "2@0 3@1 - 3 - - - - - - -",
         ""},
        {"ildsted: olie ikke tilbudt", 1, "varmegiver=1", "2@1 2 - - - - - - - - -", ""},
        {"kedel fast: ingen flowkontrol, 85430", 0, "varmegiver=0 braendsel=2",
         "2@0 3@2 - - - - 1 - - - -", "QK 1"},
        {"kedel gas", 2, "varmegiver=0 braendsel=0", "2@0 3@0 - 3 - - - - - - -", ""},
        {"kedel gas røgsuger: 85450", 2, "varmegiver=0 braendsel=0 flowkontrol=0",
         "2@0 3@0 - 3@0 - - 1 - - - -", "QKT 4"},
        {"kedel gas røgrør: tilbehør", 2, "varmegiver=0 braendsel=0 flowkontrol=1",
         "2@0 3@0 - 3@1 2 - - - - - -", ""},
        {"stabilisator: 85440 uden tryktab", 2,
         "varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=0",
         "2@0 3@0 - 3@1 2@0 - 1 - - - -", "QK 3"},
        {"spjæld: tryktab med i søgningen", 2,
         "varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1",
         "2@0 3@0 - 3@1 2@1 T20 1 - - - -", "QK 3"},
        {"spjæld: 41 Pa for meget", 2,
         "varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1 tryktabspjaeld=41",
         "2@0 3@0 - 3@1 2@1 T41 - - - - -", ""},
        {"røgrør: automatik DN417C uden brænder", 2,
         "varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1 rogsugertype=0 "
         "rogsugertilbehor=0",
         "2@0 3@0 - 3@1 2@1 T20 1@0 4@0 4@0=150 - 1", "QK 3"},
        {"kedel gas ønskes ikke: 85440", 2, "varmegiver=0 braendsel=0 flowkontrol=2",
         "2@0 3@0 - 3@2 - - 1 - - - -", "QK 3"},
        {"røgsuger valgt: tilbehør og flanger", 2,
         "varmegiver=0 braendsel=0 flowkontrol=2 rogsugertype=0", "2@0 3@0 - 3@2 - - 1@0 4 - - -",
         "QK 3"},
        {"LQK-tilbehør: flange åbnes med første diameter valgt", 2,
         "varmegiver=0 braendsel=0 flowkontrol=2 rogsugertype=0 rogsugertilbehor=0",
         "2@0 3@0 - 3@2 - - 1@0 4@0 4@0=150 2 -", "QK 3"},
        {"andet tilbehør: flange lukket", 2,
         "varmegiver=0 braendsel=0 flowkontrol=2 rogsugertype=0 rogsugertilbehor=1",
         "2@0 3@0 - 3@2 - - 1@0 4@1 - 2 -", "QK 3"},
        {"ønskes ikke 1-trins: PZ", 2,
         "varmegiver=0 braendsel=0 flowkontrol=2 rogsugertype=0 rogsugertilbehor=2 "
         "braendertype=0",
         "2@0 3@0 - 3@2 - - 1@0 4@2 - 2@0 1", "QK 3"},
        {"ønskes ikke 2-trins: HVW35", 2,
         "varmegiver=0 braendsel=0 flowkontrol=2 rogsugertype=0 rogsugertilbehor=3 "
         "braendertype=1 automatiktype=0",
         "2@0 3@0 - 3@2 - - 1@0 4@3 - 2@1 1@0", "QK 3"},
        {"røgsuger 1-trins: DBN", 2,
         "varmegiver=0 braendsel=0 flowkontrol=0 rogsugertype=0 rogsugertilbehor=0 "
         "braendertype=0",
         "2@0 3@0 - 3@0 - - 1@0 3@0 3@0=180 2@0 1", "QKT 4"},
        {"røgsuger 2-trins: DN417V", 2,
         "varmegiver=0 braendsel=0 flowkontrol=0 rogsugertype=0 rogsugertilbehor=0 "
         "braendertype=1",
         "2@0 3@0 - 3@0 - - 1@0 3@0 3@0=180 2@1 1", "QKT 4"},
        {"kedel fast portionsfyret: HVW35", 0,
         "varmegiver=0 braendsel=2 rogsugertype=0 rogsugertilbehor=0 braendertype=0",
         "2@0 3@2 - - - - 1@0 4@0 4@0=150 2@0 1", "QK 1"},
        {"kedel fast stoker: PZ", 0,
         "varmegiver=0 braendsel=2 rogsugertype=0 rogsugertilbehor=1 braendertype=1",
         "2@0 3@2 - - - - 1@0 4@1 - 2@1 1", "QK 1"},
        {"ildsted gas", 2, "varmegiver=1 braendsel=0", "2@1 2@0 2 - - - - - - - -", ""},
        {"ildsted gas uden skorsten: kun røgsuger", 2, "varmegiver=1 braendsel=0 aftraek=0",
         "2@1 2@0 2@0 1 - - - - - - -", ""},
        {"ildsted gas uden skorsten: 85480, DBN uden tilbehør", 2,
         "varmegiver=1 braendsel=0 aftraek=0 flowkontrol=0 rogsugertype=0",
         "2@1 2@0 2@0 1@0 - - 1@0 - - - 1", "RS 5"},
        {"ildsted gas med skorsten: 85450", 2,
         "varmegiver=1 braendsel=0 aftraek=1 flowkontrol=0 rogsugertype=0 rogsugertilbehor=0",
         "2@1 2@0 2@1 1@0 - - 1@0 3@0 3@0=180 - 1", "QKT 4"},
        {"ildsted fast: 85400 og 85430, QKT giver LQKT", 0,
         "varmegiver=1 braendsel=1 rogsugertype=1", "2@1 2@1 - - - - 2@1 3 - - -", "QK 1,QKT 2"},
        {"ildsted fast: PZ", 0, "varmegiver=1 braendsel=1 rogsugertype=0 rogsugertilbehor=1",
         "2@1 2@1 - - - - 2@0 4@1 - - 1", "QK 1,QKT 2"},
        {"ændret temperatur: forfra fra varmekilden, brændslet forvalgt", 2,
         "varmegiver=0 braendsel=0 flowkontrol=2 rogsugertype=0 temperatur=25",
         "2@0 3@0 - 3 - - - - - - -", ""},
        {"samme post igen ændrer intet", 2,
         "varmegiver=0 flowkontrol=1 flowkontroltilbehor=1 rogsugertype=0 rogsugertilbehor=0 "
         "flowkontrol=1 varmegiver=0 braendsel=0 rogsugertype=0",
         "2@0 3@0 - 3@1 2@1 T20 1@0 4@0 4@0=150 - 1", "QK 3"},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        Valgfixtur f(t.braendselsgruppe);
        f.vaelg(t.valg);
        EXPECT_EQ(tilstand(f.valg), QString::fromUtf8(t.kriterier));
        EXPECT_EQ(modeller(f.valg), QString::fromUtf8(t.fans));
        EXPECT_EQ(f.valg.fundne_rogsugere().size(), std::size_t(f.pv.rogsugertype.antal()));
    }
}

// The control list names its entries from the table; a line whose field 1 is
// no whole number is not offered.
TEST(Produktvalg, AutomatikFraTabellen) {
    Valgfixtur f;
    f.vaelg("varmegiver=1 braendsel=0 aftraek=0 flowkontrol=0 rogsugertype=0");
    EXPECT_EQ(f.pv.automatiktype.poster, QStringList{QStringLiteral("Styring DBN PZ")});
    EXPECT_EQ(f.pv.rogsugertype.poster,
              QStringList{QStringLiteral("Gaspejssuger RS 5(447 [m3/h]/100 [Pa])")});
    f.vaelg("automatiktype=0");
    EXPECT_EQ(f.valg.valgt_automatik(), 1);
    EXPECT_EQ(f.valg.billede(), QStringLiteral("A1.BMP"));
    EXPECT_EQ(f.valg.billede1(), QStringLiteral("E1.WMF"));
    EXPECT_EQ(f.m.laes(QStringLiteral("test1.wmf")), QByteArray("wiring E1.WMF"));
    EXPECT_EQ(f.m.laes(QStringLiteral("test2.bmp")), f.m.laes(QStringLiteral("A1.BMP")));
}

// Exported pictures: the damper's stays when a fan is chosen again; the fan,
// control and accessory pictures go and come back with their choices.
TEST(Produktvalg, EksporteredeBilleder) {
    Valgfixtur f;
    f.vaelg("varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1");
    EXPECT_EQ(f.m.laes(QStringLiteral("test3.bmp")), f.m.laes(QStringLiteral("SP.BMP")));
    f.vaelg("rogsugertype=0 rogsugertilbehor=0 automatiktype=0");
    for (const char* fil : {"test1.bmp", "test2.bmp", "test3.bmp", "test4.bmp", "test1.wmf"}) {
        EXPECT_TRUE(f.findes(QString::fromLatin1(fil))) << fil;
    }
    EXPECT_EQ(f.m.laes(QStringLiteral("test1.bmp")), f.m.laes(QStringLiteral("F3.BMP")));
    EXPECT_EQ(f.m.laes(QStringLiteral("test4.bmp")), f.m.laes(QStringLiteral("FL1.BMP")));
    // The control's wiring field without "WMF" stands for the logo.
    EXPECT_EQ(f.m.laes(QStringLiteral("test1.wmf")), f.m.laes(QStringLiteral("LOGO.BMP")));

    // Choosing the fan that is chosen changes nothing.
    f.vaelg("rogsugertype=0");
    for (const char* fil : {"test1.bmp", "test2.bmp", "test3.bmp", "test4.bmp"}) {
        EXPECT_TRUE(f.findes(QString::fromLatin1(fil))) << fil;
    }
    // A plain stabiliser is no damper: no picture for the print, no loss.
    f.vaelg("flowkontroltilbehor=0");
    EXPECT_FALSE(f.valg.spjaeld_aktiv());
    EXPECT_EQ(f.valg.billede(), QStringLiteral("LOGO.BMP"));
}

// The exports are the pictures of what is chosen now: a choice that is reset
// or replaced takes its product's picture out of the folder.
TEST(Produktvalg, EksporterneErDetDerErValgt) {
    const char* const alt = "varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1 "
                            "rogsugertype=0 rogsugertilbehor=0 automatiktype=0 ";
    struct Tilfaelde {
        const char* efter;
        const char* eksporter;
    };
    const Tilfaelde tilfaelde[] = {
        {"", "test1.bmp test1.wmf test2.bmp test3.bmp test4.bmp"},
        {"flowkontroltilbehor=1", "test1.bmp test1.wmf test2.bmp test3.bmp test4.bmp"},
        // The damper replaced by a stabiliser, which has no picture.
        {"flowkontroltilbehor=0", ""},
        // "Røgsuger" needs no damper and opens a new fan search.
        {"flowkontrol=0", ""},
        // A new damper loss searches the fans again; the damper stays.
        {"tryktabspjaeld=15", "test3.bmp"},
        {"trykbehov=81", ""},
    };
    for (const Tilfaelde& t : tilfaelde) {
        Valgfixtur f;
        f.vaelg((QByteArray(alt) + t.efter).constData());
        QStringList fundet;
        for (const char* fil : {"test1.bmp", "test1.wmf", "test2.bmp", "test3.bmp", "test4.bmp"}) {
            if (f.findes(QString::fromLatin1(fil))) {
                fundet << QString::fromLatin1(fil);
            }
        }
        EXPECT_EQ(fundet.join(u' ').toStdString(), t.eksporter) << "after: " << t.efter;
    }
}

// Resetting: the fan list takes the found fans with it; the flange diameter
// keeps its text and its entries, only disabled; the damper loss its text.
TEST(Produktvalg, NulstilEfter) {
    Valgfixtur f;
    f.vaelg("varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1 tryktabspjaeld=15 "
            "rogsugertype=0 rogsugertilbehor=0 flangediameter=1");
    EXPECT_EQ(f.pv.flangediameter_tekst, QStringLiteral("160"));
    f.valg.nulstil_efter(rogsugertype_k);
    EXPECT_EQ(f.pv.flangediameter.poster,
              (QStringList{QStringLiteral("150"), QStringLiteral("160"), QStringLiteral("130"),
                           QStringLiteral("140")}));
    EXPECT_EQ(f.pv.flangediameter_tekst, QStringLiteral("160"));
    EXPECT_FALSE(f.valg.kriterium(flangediameter_k).aktiv);
    EXPECT_TRUE(f.valg.kriterium(flangediameter_k).graa());
    f.valg.nulstil_efter(flowkontroltilbehor_k);
    EXPECT_EQ(f.pv.rogsugertype.antal(), 0);
    EXPECT_TRUE(f.valg.fundne_rogsugere().empty());
    EXPECT_EQ(f.pv.tryktabspjaeld, QStringLiteral("15"));
    EXPECT_EQ(f.valg.valgt_rogsuger(), 0);
}

// The number fields: ranges, the 250 °C warning after the range check, the
// flange diameter between the chosen accessory's bounds (none for the two
// added entries).
TEST(Produktvalg, Talfelter) {
    Valgfixtur f;
    f.pv.temperatur = QStringLiteral("251");
    EXPECT_TRUE(f.valg.temperaturExit());
    ASSERT_EQ(f.beskeder.beskeder.size(), 1u);
    EXPECT_EQ(f.beskeder.beskeder[0].tekst, QStringLiteral("Temperatur overstiger 250° C."));
    EXPECT_EQ(f.beskeder.beskeder[0].titel, QStringLiteral("Advarsel"));
    f.pv.temperatur = QStringLiteral("250");
    EXPECT_FALSE(f.valg.temperaturExit());
    f.pv.mstrom = QStringLiteral("5001");
    EXPECT_TRUE(f.valg.mstromExit());
    EXPECT_EQ(f.pv.mstrom, QStringLiteral("5000"));

    f.pv.temperatur = QStringLiteral("20");
    f.pv.mstrom = QStringLiteral("400");
    f.vaelg("varmegiver=0 braendsel=0 flowkontrol=2 rogsugertype=0 rogsugertilbehor=0");
    EXPECT_EQ(f.valg.flange_lav(), QStringLiteral("100"));
    EXPECT_EQ(f.valg.flange_hoej(), QStringLiteral("200"));
    f.beskeder.beskeder.clear();
    f.vaelg("flangediameter=250");
    EXPECT_EQ(f.pv.flangediameter_tekst, QStringLiteral("200"));
    EXPECT_EQ(f.beskeder.beskeder.size(), 1u);
    f.vaelg("flangediameter=125");
    EXPECT_EQ(f.pv.flangediameter_tekst, QStringLiteral("125"));
    EXPECT_EQ(f.beskeder.beskeder.size(), 1u);
    // The added "JOU-montage" entry names no line of the table.
    f.vaelg("rogsugertilbehor=2");
    EXPECT_EQ(f.valg.valgt_rogsugertilbehor(), 0);
    EXPECT_TRUE(f.valg.flange_lav().isEmpty());
    EXPECT_FALSE(f.valg.flangediameterExit());
}

// No fan found: the message with the near miss, the fan list disabled.
TEST(Produktvalg, IngenRogsuger) {
    Valgfixtur f;
    f.vaelg("varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1 tryktabspjaeld=100");
    EXPECT_FALSE(f.valg.kriterium(rogsugertype_k).aktiv);
    ASSERT_FALSE(f.beskeder.beskeder.empty());
    const Besked& b = f.beskeder.beskeder.back();
    EXPECT_TRUE(b.tekst.startsWith(QStringLiteral("Ingen røgsugere er fundet.")))
        << b.tekst.toStdString();
    // The best of the family below the need: 351 m3/h at 138 of 180 Pa.
    EXPECT_TRUE(b.tekst.endsWith(QStringLiteral(" = [351 m3/h , 138 Pa]")))
        << b.tekst.toStdString();
    EXPECT_EQ(b.titel, QStringLiteral("Fejl"));
}

// Choices no user could make are refused and named.
TEST(Produktvalg, UmuligeValg) {
    Valgfixtur f;
    EXPECT_TRUE(anvend_valg(f.valg, QStringLiteral("braendsel=0")));      // disabled
    EXPECT_TRUE(anvend_valg(f.valg, QStringLiteral("varmegiver=2")));     // beyond the list
    EXPECT_TRUE(anvend_valg(f.valg, QStringLiteral("skorsten=0")));       // no such control
    EXPECT_TRUE(anvend_valg(f.valg, QStringLiteral("varmegiver")));       // no value
    EXPECT_TRUE(anvend_valg(f.valg, QStringLiteral("tryktabspjaeld=5"))); // disabled
    EXPECT_FALSE(anvend_valg(f.valg, QStringLiteral("  varmegiver=1  ")));
}

// A case saved with a complete choice and loaded again: the next activation
// replays it, with the saved damper loss (not the field's default), once.
TEST(Produktvalg, HusketValgEfterHentSag) {
    QString sagsfil;
    QStringList linjer;
    {
        Valgfixtur f;
        f.vaelg("varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1 tryktabspjaeld=12 "
                "rogsugertype=0 rogsugertilbehor=0 flangediameter=1 automatiktype=0");
        linjer = sagsfil_linjer(f.sag);
        EXPECT_EQ(linjer.mid(164, 15), (QStringList{"20", "400", "80", "0", "0", "-1", "1", "1",
                                                    "12", "0", "0", "1", "160", "-1", "0"}));
        f.m.skriv_linjer(QStringLiteral("valg.sag"), linjer);
        f.sag.projektdata.projekt = QStringLiteral("Villa");
    }
    Valgfixtur f;
    f.m.skriv_linjer(QStringLiteral("valg.sag"), linjer);
    Sagsreaktioner ingen;
    laes_sagsfil(f.m.sti(QStringLiteral("valg.sag")), f.sag, ingen);
    EXPECT_EQ(f.sag.husket_produktvalg.tryktabspjaeld, 12);
    EXPECT_EQ(f.sag.husket_produktvalg.automatiktype, 0);
    // Until it is replayed the case holds the selection as it was saved, so
    // the replay changes none of its lines.
    EXPECT_EQ(sagsfil_linjer(f.sag).mid(167, 12), linjer.mid(167, 12));
    f.valg.FormActivate();
    EXPECT_EQ(tilstand(f.valg), QStringLiteral("2@0 3@0 - 3@1 2@1 T12 1@0 4@0 4@1=160 - 1@0"));
    EXPECT_EQ(f.valg.valgt_rogsuger(), 3);
    EXPECT_EQ(sagsfil_linjer(f.sag).mid(164, 15), linjer.mid(164, 15));

    // The user's own choice afterwards survives the next activation.
    f.vaelg("flangediameter=0");
    f.valg.FormActivate();
    EXPECT_EQ(f.pv.flangediameter_tekst, QStringLiteral("150"));
}

// Fault mended: the flange field showed the first diameter while nothing was
// chosen, so the case saved the flange as "0", and a typed diameter was lost
// on saving. The first diameter is now a real choice, a typed one is saved as
// typed; each comes back on loading, and a file saved before (index -1, "0")
// loads with the first diameter, as it showed then.
TEST(Produktvalg, FlangeGemmesSomVist) {
    const char* lqk = "varmegiver=0 braendsel=0 flowkontrol=2 rogsugertype=0 rogsugertilbehor=0";
    const struct {
        const char* navn;
        const char* skrevet; // typed after the accessory; nullptr: nothing typed
        const char* gemt[2]; // the flange's two lines in the case file
        const char* hentet;  // the flange's criterion after loading
    } tilfaelde[] = {
        {"forvalgt", nullptr, {"0", "150"}, "4@0=150"},
        {"skrevet, ingen post", "145", {"-1", "145"}, "4=145"},
        {"skrevet som en post", "160", {"1", "160"}, "4@1=160"},
        {"tomt felt", "", {"-1", "0"}, "4@0=150"},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        QStringList linjer;
        {
            Valgfixtur f;
            f.vaelg(lqk);
            if (t.skrevet) {
                f.valg.flangediameter_skrevet(QString::fromLatin1(t.skrevet));
            }
            linjer = sagsfil_linjer(f.sag);
            EXPECT_EQ(linjer.mid(175, 2), (QStringList{t.gemt[0], t.gemt[1]}));
        }
        Valgfixtur f;
        f.m.skriv_linjer(QStringLiteral("flange.sag"), linjer);
        Sagsreaktioner ingen;
        laes_sagsfil(f.m.sti(QStringLiteral("flange.sag")), f.sag, ingen);
        f.valg.FormActivate();
        EXPECT_EQ(tilstand(f.valg).split(u' ')[flangediameter_k], QString::fromLatin1(t.hentet));
    }
}

// A new calculation starts the choice again from its heat source and fuel,
// once: showing the dialog again keeps what the user chose since.
TEST(Produktvalg, NyBeregning) {
    Valgfixtur f(0);
    f.vaelg("varmegiver=1 braendsel=1 rogsugertype=1");
    f.valg.beregnet = [] { return true; };
    f.sag.ny_beregning = true;
    f.sag.varmegiverart = Varmegiverart::kedel;
    // A loaded selection not replayed yet gives way to the new start for good.
    f.sag.husket_produktvalg.varmegiver = 1;
    f.valg.FormActivate();
    EXPECT_FALSE(f.sag.husket_produktvalg.venter());
    EXPECT_EQ(tilstand(f.valg), QStringLiteral("2@0 3@2 - - - - 1 - - - -"));
    EXPECT_EQ(f.valg.tekster().overfort, QStringLiteral("Overførte værdier"));
    f.vaelg("rogsugertype=0");
    f.valg.FormActivate();
    EXPECT_EQ(tilstand(f.valg), QStringLiteral("2@0 3@2 - - - - 1@0 4 - - -"));
    EXPECT_TRUE(f.valg.kapkurver().aktiv);
    EXPECT_TRUE(f.sag.udskrift_mulig);
}

// An outlet that fails its rules: the selection says, in the user's language,
// that a fan corrects draught and not an outlet too low, and finds its fans as
// before; an outlet that passes, or no rule set, says nothing.
TEST(Produktvalg, UdmundingsadvarselUdenAtSkjuleRogsugerne) {
    Valgfixtur f(0);
    f.vaelg("varmegiver=0 braendsel=2");
    const int fundne = f.valg.liste(rogsugertype_k)->antal();
    EXPECT_GT(fundne, 0);
    EXPECT_TRUE(f.valg.tekster().udmundingsadvarsel.isEmpty());

    for (const char* tabel : {"rogtxt.UK", "rogtxt.D"}) {
        QFile kilde(QStringLiteral(KORVADIS_DATA_DIR "/") + QString::fromLatin1(tabel));
        ASSERT_TRUE(kilde.open(QIODevice::ReadOnly));
        f.m.skriv(QString::fromLatin1(tabel), kilde.readAll());
    }
    Udmundingsdata& u = f.sag.udmunding;
    u.regelsaet = regler_danmark;
    u.taghaeldning = QStringLiteral("35");
    u.over_kip = QStringLiteral("0.30");
    u.indfyret = QStringLiteral("9");
    for (const char* sprog : {"DK", "UK", "D"}) {
        saet_sprog(QString::fromLatin1(sprog));
        f.valg.FormActivate();
        f.vaelg("varmegiver=0 braendsel=2");
        EXPECT_EQ(f.valg.tekster().udmundingsadvarsel,
                  udmunding::rogsuger_advarselstekst(udmunding::kontroller(f.sag)))
            << sprog;
        EXPECT_EQ(f.valg.liste(rogsugertype_k)->antal(), fundne) << sprog;
    }
    EXPECT_TRUE(f.valg.tekster().udmundingsadvarsel.startsWith(
        QStringLiteral("Die Mündung erfüllt die dänischen Höhenanforderungen nicht.")));
    saet_sprog(QStringLiteral("DK"));
    u.over_kip = QStringLiteral("0.40");
    f.valg.FormActivate();
    EXPECT_TRUE(f.valg.tekster().udmundingsadvarsel.isEmpty());
}
