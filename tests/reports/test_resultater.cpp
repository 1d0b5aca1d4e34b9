// The results window's logic and the print dialog's, driven without windows:
// which tabs show, lazy building, copying, the tick boxes' enabling and what
// "udskriv" prints in which order.

#include "faelles/fejl.h"
#include "faelles/metafil.h"
#include "faelles/tekster.h"
#include "fans/rogsugervalg.h"
#include "fans/valgdata.h"
#include "fans/valgkommando.h"
#include "reports/pdfhjaelp.h"
#include "reports/resultater.h"
#include "reports/resultatkilde.h"
#include "reports/udskriftsdialog.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;
using korvadis::test::pdf_sider;
using korvadis::test::pdf_tekst;

namespace {

// A page builder that records what it builds and gives each page two lines
// naming it (or what `sider` says).
struct Bygger {
    // Filled in call order, repeats included, so a test can tell from it which pages were built,
    // when, and whether one was built twice.
    std::vector<int> bygget;
    // An entry replaces the two default lines. An entry holding an empty list gives a page without
    // lines, which is not the same as having no entry.
    std::map<int, QStringList> sider;
    std::vector<std::pair<bool, int>> fremskridt; // busy and percent as shown

    // The returned function keeps a pointer to this object, so the builder must outlive the
    // results object that uses it. It looks in `sider` each time a page is built, so a test may
    // fill that map at any time before the build.
    Sidebygger funktion() {
        return [this](int side, const std::function<void(int)>& f) {
            bygget.push_back(side);
            // One report halfway lets a test catch the gauge at 50 while the page is still being
            // built.
            f(50);
            if (auto i = sider.find(side); i != sider.end()) {
                return i->second;
            }
            return QStringList{QStringLiteral("Side %1").arg(side), QStringLiteral("slut")};
        };
    }
};

// Fixture whose flags stand in for the program's state. The results object gets functions that
// read the flags when called, not copies, so a test sets them before FormActivate and may change
// them between cases. The object must not outlive the fixture.
class Resultater : public ::testing::Test {
protected:
    // The language is set for the whole program, and the tab names expected below are the Danish
    // ones.
    void SetUp() override { saet_sprog(QStringLiteral("DK")); }
    // The functions capture the fixture and not the local `r`, so they stay valid when `r` is
    // returned by value.
    Produktvalgresultater lav() {
        Produktvalgresultater r(
            sag, [this] { return har_rogsuger; }, bygger.funktion(),
            [] {
                // The size matters: the picture that the graphic tab hands out is later checked
                // against 20 by 20.
                QImage b(20, 20, QImage::Format_RGB32);
                b.fill(Qt::red);
                return b;
            });
        r.beregnet = [this] { return gyldig; };
        r.udmunding_valgt = [this] { return sag.udmunding.regelsaet != regler_ingen; };
        return r;
    }

    Sag sag;
    bool har_rogsuger = true;
    bool gyldig = false; // a valid calculation of the case is there
    Bygger bygger;
};

// Expected tab titles, written out here so that a changed text in the program makes the tests
// fail.
const QString projektdata = QStringLiteral("Projektdata");
const QString rogsuger = QStringLiteral("Røgsuger");
const QString automatik = QStringLiteral("Automatik");
const QString grafik = QStringLiteral("Grafik");
const QString din = QStringLiteral("DIN 4705 Resultater");
const QString en = QStringLiteral("EN 13384-1");

} // namespace

TEST_F(Resultater, FanerneEfterValgtRogsugerOgGyldigBeregning) {
    struct Tilfaelde {
        bool rogsuger;
        bool gyldig;
        QStringList faner;
    };
    // The two conditions work independently. The fan brings the second and third tabs, the
    // calculation brings the picture and the two result tabs, and project data stays in every
    // case. Without a fan the later tabs move up: the picture is tab 3 in the first row but tab 1
    // in the second.
    const Tilfaelde tilfaelde[] = {
        {true, true, {projektdata, rogsuger, automatik, grafik, din, en}},
        {false, true, {projektdata, grafik, din, en}},
        {true, false, {projektdata, rogsuger, automatik}},
        {false, false, {projektdata}},
    };
    for (const auto& t : tilfaelde) {
        har_rogsuger = t.rogsuger;
        gyldig = t.gyldig;
        auto r = lav();
        r.FormActivate();
        EXPECT_EQ(r.faner(), t.faner) << t.rogsuger << t.gyldig;
        EXPECT_EQ(r.titel(), QStringLiteral("Produktvalgsresultater"));
        EXPECT_TRUE(r.faneblad_synlig());
        EXPECT_EQ(r.aktuel_fane(), 0);
        EXPECT_EQ(r.vist_side(), side_projektdata);
    }
}

TEST_F(Resultater, SiderBygges1GangPrVisningIDenOrdenDeBesoeges) {
    gyldig = true;
    auto r = lav();
    std::vector<std::tuple<bool, int, QString>> vist;
    // Takes a snapshot at every gauge update. It can be set only here, since it refers to `r`
    // itself, and it must be in place before FormActivate, which builds page 0.
    r.fremskridt_vist = [&] { vist.emplace_back(r.travl(), r.genererstatus(), r.generertekst()); };
    r.FormActivate();
    EXPECT_EQ(bygger.bygget, std::vector<int>{0});
    EXPECT_EQ(r.aktuel_rapport(), side_projektdata);
    // The gauge showed the tab's name and the builder's progress, then went.
    ASSERT_GE(vist.size(), 3u);
    // Entry 0 is the gauge before the builder has reported, entry 1 the builder's 50, and the last
    // entry the gauge being taken away; hence at least three entries.
    EXPECT_EQ(vist[1], std::make_tuple(true, 50, projektdata));
    EXPECT_FALSE(std::get<0>(vist.back()));
    EXPECT_FALSE(r.travl());

    // The argument is a tab index. All six tabs are there, so index 4 is also page 4. Tab 3 then
    // adds nothing to the record, because the picture comes from its own function and not from the
    // page builder.
    r.fanebladChange(4);
    r.fanebladChange(3);
    EXPECT_EQ(bygger.bygget, (std::vector<int>{0, 4}));
    // The picture page leaves the current report at the last text page, so
    // "Kopier" there copies the picture, not that text.
    EXPECT_EQ(r.vist_side(), side_grafik);
    EXPECT_EQ(r.aktuel_rapport(), side_din);
    EXPECT_TRUE(r.kopier_billede());
    EXPECT_EQ(r.grafik().size(), QSize(20, 20));
    EXPECT_TRUE(r.ramme_synlig());
    r.fanebladChange(0);
    EXPECT_FALSE(r.kopier_billede());
    EXPECT_EQ(r.aktuel_rapport(), side_projektdata);
    EXPECT_EQ(bygger.bygget, (std::vector<int>{0, 4})); // page 0 was built already

    // A second showing starts from empty pages and builds again.
    r.FormActivate();
    // Only page 0, which is shown at once, is built again. Page 4 has lost its text and is built
    // when its tab is next chosen.
    EXPECT_EQ(bygger.bygget, (std::vector<int>{0, 4, 0}));
    EXPECT_TRUE(r.rapport(side_din).isEmpty());
    EXPECT_FALSE(r.synlig(side_din));
    r.fanebladChange(4);
    EXPECT_EQ(bygger.bygget, (std::vector<int>{0, 4, 0, 4}));
}

TEST_F(Resultater, UdskrivByggerAltFoerDialogenOgVenderTilbageTilSide0) {
    gyldig = true;
    auto r = lav();
    r.FormActivate();
    // Visiting tab 2 first makes the order telling: pages 0 and 2 exist already, so printing has
    // to add just 1, 4 and 5, in rising order, without building the first two again.
    r.fanebladChange(2);
    std::vector<bool> bygget_ved_dialog;
    // The function passed in takes the place of the print dialog. What it sees is the state at the
    // moment the dialog would open.
    r.UdskrivClick([&] {
        // Page 3 is left out because it is the picture and has no text lines.
        for (int s : {0, 1, 2, 4, 5}) {
            bygget_ved_dialog.push_back(!r.rapport(s).isEmpty());
        }
    });
    EXPECT_EQ(bygget_ved_dialog, std::vector<bool>(5, true));
    EXPECT_EQ(bygger.bygget, (std::vector<int>{0, 2, 1, 4, 5}));
    EXPECT_EQ(r.aktuel_fane(), 0);
    EXPECT_EQ(r.vist_side(), side_projektdata);
}

TEST_F(Resultater, EnSkabelonDerSvigterEfterladerSidenTom) {
    BeskedOptager beskeder;
    // Made directly instead of through `lav`, since the builder has to throw for one page. No
    // picture function is needed, as the graphic tab is not visited.
    auto r = Produktvalgresultater(
        sag, [] { return true; },
        [](int side, const std::function<void(int)>&) -> QStringList {
            if (side == side_rogsuger) {
                throw IoFejl(QStringLiteral("report01.DK"), QStringLiteral("findes ikke"));
            }
            return {QStringLiteral("x")};
        },
        {});
    r.FormActivate();
    // Reported through the application's error handling; the page stays empty.
    r.fanebladChange(1);
    EXPECT_FALSE(r.travl());
    EXPECT_TRUE(r.rapport(side_rogsuger).isEmpty());
    // The failed page still counts as shown. Being empty and having failed are separate states,
    // and the second is what keeps it from being tried again in this showing.
    EXPECT_TRUE(r.synlig(side_rogsuger));
    EXPECT_TRUE(r.fejlet(side_rogsuger));
    ASSERT_EQ(beskeder.beskeder.size(), 1u);
    EXPECT_EQ(beskeder.beskeder[0].tekst, QStringLiteral("report01.DK: findes ikke"));
    r.fanebladChange(0);
    r.fanebladChange(1); // built once per showing, also when it failed
    EXPECT_EQ(r.aktuel_fane(), 1);
    EXPECT_EQ(beskeder.beskeder.size(), 1u);

    // The print button builds every other page and goes on to the print dialog.
    r.FormActivate();
    // A new showing clears the failure mark, so the page gets another attempt.
    EXPECT_FALSE(r.fejlet(side_rogsuger));
    bool dialog = false;
    r.UdskrivClick([&] {
        dialog = true;
        EXPECT_EQ(r.rapport(side_automatik), QStringList{QStringLiteral("x")});
        EXPECT_EQ(r.rapport(side_projektdata), QStringList{QStringLiteral("x")});
        EXPECT_TRUE(r.rapport(side_rogsuger).isEmpty());
    });
    EXPECT_TRUE(dialog);
    // The second message comes from that new attempt during printing: one message for each showing
    // in which the page was tried.
    EXPECT_EQ(beskeder.beskeder.size(), 2u);
}

TEST_F(Resultater, UdskriftsdialogensKasserFoelgerSiderOgFaner) {
    struct Tilfaelde {
        const char* navn;
        bool rogsuger;
        bool gyldig;
        bool tom_side0;
        // Indexed by box number. Rows that list fewer values leave the rest false, so "uden
        // beregning" with six values expects boxes 6 to 8 to be off.
        std::array<bool, antal_udskriftskasser> aktiv;
    };
    // Comparing the rows shows what each box depends on: 1, 2 and 5 go off without a fan, 4 and 8
    // without a calculation, and 0 is off only in "intet", where page 0 has no lines.
    const Tilfaelde tilfaelde[] = {
        {"alt", true, true, false, {true, true, true, true, true, true, false, false, true}},
        {"uden røgsuger",
         false,
         true,
         false,
         {true, false, false, true, true, false, false, false, true}},
        {"uden beregning", true, false, false, {true, true, true, true, false, true}},
        {"intet", false, false, true, {false, false, false, false, false, false}},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        har_rogsuger = t.rogsuger;
        gyldig = t.gyldig;
        // The builder is shared by all cases, so an empty page 0 from one row must not carry over
        // to the next.
        bygger.sider.clear();
        if (t.tom_side0) {
            bygger.sider[0] = {};
        }
        auto r = lav();
        r.FormActivate();
        r.UdskrivClick([&] {
            Udskriftsdialog d(r, {});
            for (int k = 0; k < antal_udskriftskasser; ++k) {
                // Every box is ticked before activation. That the ticks afterwards equal the
                // enabled state shows that FormActivate removes the tick from a box that cannot be
                // used and leaves the others alone.
                d.saet_kryds(k, true);
            }
            d.FormActivate();
            for (int k = 0; k < antal_udskriftskasser; ++k) {
                EXPECT_EQ(d.kasse(k).aktiv, t.aktiv[std::size_t(k)]) << k;
                EXPECT_EQ(d.kryds(k), t.aktiv[std::size_t(k)]) << k;
            }
            EXPECT_EQ(d.kasse(CheckBox5).tekst, grafik);
            EXPECT_EQ(d.kasse(kapacitetscheck).tekst, QStringLiteral("Kapacitetskurve"));
            // The EN 13384-1 page has a box of its own, named as its tab.
            EXPECT_EQ(d.kasse(en13384check).tekst, QStringLiteral("EN 13384-1"));
            EXPECT_EQ(d.titel(), QStringLiteral("Udskriv til printer"));
        });
    }
}

TEST_F(Resultater, OpsaetningEfterPrinterSetup) {
    MidlertidigMappe mappe;
    std::vector<bool> vist;
    // The hook is global and refers to the local `vist`, so it has to be removed again before the
    // test ends.
    saet_printeropsaetning([&](bool platform) { vist.push_back(platform); });
    auto r = lav();
    r.FormActivate();
    Udskriftsdialog d(r, {});
    for (const char* v : {"NO", "YES", "WIN", "", "JA"}) {
        // The same dialog object is used for every value, so the setting must be read anew at each
        // activation and not once at construction.
        mappe.skriv_linjer(QStringLiteral("KORVADIS.INI"),
                           {QStringLiteral("[SETUP]"), QStringLiteral("PRINTERSETUP=") + v});
        d.FormActivate();
        EXPECT_EQ(d.opsaetning().aktiv, std::string(v) != "NO") << v;
        d.OpsaetningClick();
    }
    saet_printeropsaetning({});
    // Five clicks reach the hook only twice, although the button is active for four of the values.
    // An active button may therefore still open nothing.
    EXPECT_EQ(vist, (std::vector<bool>{false, true}));
}

TEST_F(Resultater, UdskrivUdskriverDetAfkrydsedeIFastOrden) {
    MidlertidigMappe mappe;
    BeskedOptager beskeder;
    for (const char* f : {"demo.lbl", "produkt.lbl", "produkt1.lbl"}) {
        QFile kilde(QStringLiteral(KORVADIS_DATA_DIR "/") + f);
        // Stops the test at once if a data file is lacking, so that this does not show up later as
        // a wrong page.
        ASSERT_TRUE(kilde.open(QIODevice::ReadOnly));
        mappe.skriv(QString::fromLatin1(f), kilde.readAll());
    }
    // The fan's picture has a drawing (found whatever the case of its name);
    // the accessory's has none.
    QImage tegning(40, 30, QImage::Format_RGB32);
    tegning.fill(Qt::blue);
    // Saved in capitals while the product names "rs-et.bmp". The name looked up becomes
    // "rs-et.WMF", which matches only when case is ignored.
    gem_metafil(QStringLiteral("RS-ET.WMF"), tegning);
    gyldig = true;
    for (int s : {0, 1, 2, 4, 5}) {
        // One short line for each text page keeps it to a single printed page and gives a text to
        // recognise it by.
        bygger.sider[s] = {QStringLiteral("Tekstside %1").arg(s)};
    }
    auto r = lav();
    r.FormActivate();
    int kurver = 0;
    r.UdskrivClick([&] {
        Udskriftsgrundlag g;
        g.anlaegsbillede = [] {
            QImage b(30, 30, QImage::Format_RGB32);
            b.fill(Qt::green);
            return b;
        };
        g.produktbilleder = [] {
            Produktbilleder b;
            b.rogsuger = QStringLiteral("rs-et.bmp");
            b.tilbehor = QStringLiteral("LOGO.BMP");
            return b;
        };
        g.kapacitetskurve = [&](Rapportlag& lag) {
            ++kurver;
            lag.tekstside({QStringLiteral("Kurven")}, QStringLiteral("Kapacitetskurve"));
        };
        // What the command line writes with --pdf: every box that can be ticked.
        EXPECT_EQ(skriv_rapport_pdf(mappe.sti(QStringLiteral("alt.pdf")), r, g), 9);
    });
    EXPECT_TRUE(beskeder.beskeder.empty());
    EXPECT_EQ(kurver, 1);
    EXPECT_TRUE(QFile::exists(mappe.sti(QStringLiteral("test.wmf"))));
    const QString pdf = mappe.sti(QStringLiteral("alt.pdf"));
    // Text 0, 1, 2; the plant page; the fan's drawing; the overview; text 4;
    // the EN 13384-1 page with it; the curve.
    const QStringList forventet{QStringLiteral("Tekstside 0"), QStringLiteral("Tekstside 1"),
                                QStringLiteral("Tekstside 2"), QStringLiteral("Anlæg"),
                                QStringLiteral("Tegning"),     QStringLiteral("Produktoversigt"),
                                QStringLiteral("Tekstside 4"), QStringLiteral("Tekstside 5"),
                                QStringLiteral("Kurven")};
    // Stops here on a wrong count, since the loop below would otherwise ask for pages that do not
    // exist.
    ASSERT_EQ(pdf_sider(pdf), forventet.size());
    for (int i = 0; i < forventet.size(); ++i) {
        // Pages in the PDF are counted from 1, the list from 0.
        EXPECT_TRUE(pdf_tekst(pdf, i + 1).contains(forventet[i])) << i;
    }
    // Only a bitmap ending is exchanged, in whatever mix of cases it is written; other endings
    // come back unchanged.
    EXPECT_EQ(tegningsnavn(QStringLiteral("a.bMp")), QStringLiteral("a.WMF"));
    EXPECT_EQ(tegningsnavn(QStringLiteral("a.png")), QStringLiteral("a.png"));
}

TEST(Produktudskrift, DeValgteProdukterOgKapacitetskurven) {
    MidlertidigMappe m;
    BeskedOptager beskeder;
    saet_sprog(QStringLiteral("DK"));
    test::skriv_valgdata(m);
    QFile kilde(QStringLiteral(KORVADIS_DATA_DIR "/demo.lbl"));
    ASSERT_TRUE(kilde.open(QIODevice::ReadOnly));
    m.skriv(QStringLiteral("demo.lbl"), kilde.readAll());
    Sag sag;
    Regnetabeller tabeller;
    // The case is filled in before the selection is made and activated, since the choices below
    // are made from these values.
    sag.braendselsgruppe = 2;
    sag.produktvalgsprogram.temperatur = QStringLiteral("20");
    sag.produktvalgsprogram.mstrom = QStringLiteral("400");
    sag.produktvalgsprogram.trykbehov = QStringLiteral("80");
    Rogsugervalg valg(sag, tabeller);
    valg.produktvalg->FormActivate();
    // Before anything is chosen every picture name is empty.
    EXPECT_EQ(produktbilleder(valg), Produktbilleder{});
    ASSERT_FALSE(
        anvend_valg(*valg.produktvalg, QStringLiteral("varmegiver=0 braendsel=0 flowkontrol=1 "
                                                      "flowkontroltilbehor=1 rogsugertype=0 "
                                                      "rogsugertilbehor=0 automatiktype=0")));
    const Produktbilleder billeder = produktbilleder(valg);
    EXPECT_EQ(billeder.rogsuger, QStringLiteral("F3.BMP"));
    EXPECT_FALSE(billeder.automatik.isEmpty());
    EXPECT_FALSE(billeder.eldiagram.isEmpty());
    EXPECT_EQ(billeder.spjaeld, QStringLiteral("SP.BMP"));
    EXPECT_EQ(billeder.tilbehor, QStringLiteral("FL1.BMP"));

    // Printing takes them, and the curve as a graphic page, from the
    // connected selection only.
    EXPECT_FALSE(udskriftsgrundlag(sag, tabeller).kapacitetskurve);
    saet_udskriftsvalg(&valg);
    const Udskriftsgrundlag g = udskriftsgrundlag(sag, tabeller);
    // Disconnected before `g` is used. Its functions must therefore have kept hold of the
    // selection themselves, and `valg` has to live as long as they are called.
    saet_udskriftsvalg(nullptr);
    ASSERT_TRUE(g.produktbilleder && g.kapacitetskurve);
    EXPECT_EQ(g.produktbilleder(), billeder);
    PdfMaal maal(m.sti(QStringLiteral("kurve.pdf")));
    {
        // The inner block ends the layer's life before the PDF it draws on is finished.
        Rapportlag lag(maal);
        g.kapacitetskurve(lag);
    }
    maal.afslut();
    EXPECT_EQ(pdf_sider(m.sti(QStringLiteral("kurve.pdf"))), 1);
    // Drawing the curve also leaves it in test.wmf, in the same size as the picture in the curve
    // view.
    EXPECT_EQ(laes_billedfil(QStringLiteral("test.wmf")).size(), valg.kurvevisning->kurve().size());
    EXPECT_TRUE(beskeder.beskeder.empty());
}

// With a rule set the outlet page is a tab of its own, last, calculated or not,
// and its box in the print dialog can be ticked; without one neither is there.
TEST_F(Resultater, UdmundingssidenFoelgerRegelsaettet) {
    const QString udmunding = QStringLiteral("Udmunding");
    struct Tilfaelde {
        int regelsaet;
        bool gyldig;
        QStringList faner;
    };
    // The Danish row has no calculation and the German row has one, so the outlet tab is seen to
    // come last both as the fourth tab and as the seventh.
    const Tilfaelde tilfaelde[] = {
        {regler_danmark, false, {projektdata, rogsuger, automatik, udmunding}},
        {regler_tyskland, true, {projektdata, rogsuger, automatik, grafik, din, en, udmunding}},
        {regler_ingen, true, {projektdata, rogsuger, automatik, grafik, din, en}},
    };
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.regelsaet);
        sag.udmunding.regelsaet = t.regelsaet;
        gyldig = t.gyldig;
        auto r = lav();
        r.FormActivate();
        EXPECT_EQ(r.faner(), t.faner);
        r.UdskrivClick([&] {
            Udskriftsdialog d(r, {});
            d.FormActivate();
            EXPECT_EQ(d.kasse(udmundingscheck).aktiv, t.regelsaet != regler_ingen);
            EXPECT_EQ(d.kasse(udmundingscheck).tekst, udmunding);
        });
        // Printing builds the outlet page only when its tab is there. Asking for the page without
        // a rule set gives an empty list.
        EXPECT_EQ(!r.rapport(side_udmunding).isEmpty(), t.regelsaet != regler_ingen);
    }
}
