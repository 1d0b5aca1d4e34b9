// The report pages of the reference plants in every language, against golden
// files in tests/reports/data compared by bytes and length.
// KORVADIS_OPDATER_GOLDEN=1 rewrites them (review the diff).

#include "reports/rapportsider.h"

#include "app/program.h"
#include "calc/beregning.h"
#include "calc/testanlaeg.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "fans/produkttabeller.h"
#include "testhjaelp.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

// What the selection dialog would have chosen, by the tables' lines: the list
// entries are the products' names in the current language.
struct Produkter {
    int rogsuger = 0;
    int tilbehor = -1; // -1: none; 0: the added entry `tilbehor_tekst`
    int tilbehor_tekst = 0;
    QString flange;
    int spjaeld = 0;
    int automatik = 0;
    int braender = 0; // the burner type's text number; 0: none
};

Rapportvalg som_valgt(const Produkter& p) {
    Rapportvalg v;
    v.rogsuger = ValgtPost{hent_rogsuger(p.rogsuger).model, p.rogsuger};
    if (p.tilbehor > 0) {
        v.rogsugertilbehor =
            ValgtPost{hent_tekst(QString(), hent_flange(p.tilbehor).tekstnummer), p.tilbehor};
    } else if (p.tilbehor == 0) {
        v.rogsugertilbehor = ValgtPost{hent_tekst(QString(), p.tilbehor_tekst), 0};
    }
    v.flangediameter = p.flange;
    if (p.spjaeld > 0) {
        v.flowkontroltilbehor = ValgtPost{hent_spjaeld(p.spjaeld).navn, p.spjaeld};
    }
    if (p.automatik > 0) {
        v.automatik =
            ValgtPost{hent_tekst(QString(), hent_automatik(p.automatik).tekstnummer), p.automatik};
    }
    if (p.braender > 0) {
        v.braendertype = hent_tekst(QString(), p.braender);
    }
    return v;
}

struct Anlaeg {
    const char* navn;
    std::function<void(Program&)> saet_op;
    Produkter produkter;
};

QString golden(const QString& navn) {
    return QStringLiteral(KORVADIS_SOURCE_DIR "/tests/reports/data/") + navn;
}

QByteArray laes(const QString& fil) {
    QFile f(fil);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The section headings of a page with nothing under them: a line at the left
// margin underlined with "-" whose next line is blank, a rule, a page break,
// or the page's end. (The EN page's load lines stand indented under their
// rule: "no lowest load given" is a statement, not a section.)
QStringList tomme_overskrifter(const QStringList& side) {
    const auto streg = [](const QString& l) {
        return !l.isEmpty() && std::all_of(l.begin(), l.end(), [](QChar c) { return c == u'-'; });
    };
    QStringList tomme;
    for (qsizetype i = 0; i + 1 < side.size(); ++i) {
        if (side[i].trimmed().isEmpty() || side[i].startsWith(u' ') || streg(side[i]) ||
            !streg(side[i + 1])) {
            continue;
        }
        if (i + 2 == side.size() || side[i + 2].trimmed().isEmpty() || streg(side[i + 2])) {
            tomme << side[i];
        }
    }
    return tomme;
}

} // namespace

TEST(Rapportsider, ReferenceanlaeggeneIHvertSprog) {
    MidlertidigMappe mappe;
    mappe.kopier_data();
    BeskedOptager beskeder;
    const bool opdater = qEnvironmentVariableIntValue("KORVADIS_OPDATER_GOLDEN") == 1;

    const Anlaeg anlaeg[] = {
        // Four flue-pipe and four chimney sections; adapter with a flange, a
        // damper and a control.
        {"kedel", test::gaskedel_fire_sektioner, {10, 3, 0, QStringLiteral("150"), 2, 4}},
        // The mounting shows in place of a flange; no damper.
        {"pejs", test::aaben_pejs, {3, 0, 5248, QStringLiteral("250"), 0, 2}},
        // No accessory wanted, no control.
        {"braendeovn", test::pilleovn, {1, 0, 5250, QString(), 0, 0}},
    };
    for (const Anlaeg& a : anlaeg) {
        for (const char* kode : {"DK", "D", "UK"}) {
            const QString sprogkode = QString::fromLatin1(kode);
            saet_sprog(QStringLiteral("DK"));
            Program program;
            indlaes_referencetabeller(program);
            a.saet_op(program);
            // The user changes the language: the lists show the new names.
            saet_sprog(sprogkode);
            indlaes_referencetabeller(program);
            Sag& sag = program.sag;
            ASSERT_TRUE(beregning(sag, program.tabeller)) << a.navn;
            overfoer_til_produktvalg(sag, program.tabeller);
            sag.projektdata = {QStringLiteral("Villa Åsen, Skovvej 3"), QStringLiteral("KH"),
                               QStringLiteral("24.12.2026")};

            Rapportsider sider(sag, program.tabeller, som_valgt(a.produkter));
            for (int side : {side_projektdata, side_rogsuger, side_automatik, side_din, side_en}) {
                const QString navn = QStringLiteral("%1.%2.report%3.txt")
                                         .arg(QString::fromLatin1(a.navn), sprogkode)
                                         .arg(side, 2, 10, QChar(u'0'));
                const QString fil = mappe.sti(navn);
                const QStringList linjer = sider.byg_tekstside(side);
                skriv_alle_linjer(fil, linjer);
                const QByteArray skrevet = laes(fil);
                if (opdater) {
                    QDir().mkpath(golden(QString()));
                    QFile::remove(golden(navn));
                    ASSERT_TRUE(QFile::copy(fil, golden(navn)));
                }
                const QByteArray forventet = laes(golden(navn));
                EXPECT_EQ(skrevet.size(), forventet.size()) << navn.toStdString();
                EXPECT_TRUE(skrevet == forventet) << navn.toStdString();
                // Every tag of the templates was replaced.
                EXPECT_FALSE(skrevet.contains("<v<")) << navn.toStdString();
                EXPECT_FALSE(skrevet.contains(">h>")) << navn.toStdString();
                EXPECT_FALSE(skrevet.contains("<DIN")) << navn.toStdString();
                EXPECT_FALSE(skrevet.contains("DB#")) << navn.toStdString();
                EXPECT_FALSE(skrevet.contains("<EN")) << navn.toStdString();
                EXPECT_FALSE(skrevet.contains("<^>")) << navn.toStdString();
                EXPECT_EQ(tomme_overskrifter(linjer).join(u'|').toStdString(), "")
                    << navn.toStdString();
                if (side == side_en) {
                    // The fireplace's page is its one statement; the others judge.
                    const bool pejs = QByteArray(a.navn) == "pejs";
                    EXPECT_EQ(skrevet.contains("13384-1 gives no rule") ||
                                  skrevet.contains("13384-1 giver ingen regel") ||
                                  skrevet.contains("13384-1 enth"),
                              pejs)
                        << navn.toStdString();
                    EXPECT_EQ(skrevet.contains("PZ - PZe"), !pejs) << navn.toStdString();
                    // Every term of PZ, and the inputs beside it.
                    EXPECT_EQ(skrevet.contains("PL [Pa]"), !pejs) << navn.toStdString();
                    EXPECT_EQ(skrevet.contains("PWmax:"), !pejs) << navn.toStdString();
                    // Every line fits the printed page without wrapping, as the
                    // report's rules of 79 characters do.
                    for (const QString& l : linjer) {
                        EXPECT_LE(l.size(), 79) << navn.toStdString() << ": " << l.toStdString();
                    }
                }
            }
        }
    }
    EXPECT_TRUE(beskeder.beskeder.empty());
}

// Fault mended: "Valgte produkter" listed no burner type, and each product not
// chosen left a blank line there. A gas boiler without a damper: two-stage
// burner and its control, or no burner chosen yet.
TEST(Rapportsider, ValgteProdukterMedOgUdenBraender) {
    MidlertidigMappe mappe;
    mappe.kopier_data();
    BeskedOptager beskeder;
    struct Sprog {
        const char* kode;
        const char* overskrift;
        const char* braender;
        const char* totrins;
    };
    const Sprog sprog[] = {{"DK", "Valgte produkter", "Brændertype", "2-trins"},
                           {"D", "Gewählte Produkte", "Brennertyp", "2-stufig"},
                           {"UK", "Chosen products", "Burner type", "Two-stage"}};
    struct Valg {
        int braender;
        int automatik;
        int linjer; // under the heading, up to the closing rule
    };
    const Valg valg[] = {{5280, 5, 4}, {0, 0, 2}};
    for (const Sprog& sp : sprog) {
        saet_sprog(QStringLiteral("DK"));
        Program program;
        indlaes_referencetabeller(program);
        test::gaskedel_fire_sektioner(program);
        saet_sprog(QString::fromLatin1(sp.kode));
        indlaes_referencetabeller(program);
        Sag& sag = program.sag;
        ASSERT_TRUE(beregning(sag, program.tabeller));
        overfoer_til_produktvalg(sag, program.tabeller);
        for (const Valg& v : valg) {
            SCOPED_TRACE(std::string(sp.kode) + (v.braender ? " med braender" : " uden"));
            Produkter p{10, 3, 0, QStringLiteral("150"), 0, v.automatik, v.braender};
            Rapportsider sider(sag, program.tabeller, som_valgt(p));
            const QStringList side = sider.byg_tekstside(side_projektdata);
            const qsizetype fra = side.indexOf(QString::fromUtf8(sp.overskrift));
            ASSERT_GE(fra, 0);
            QStringList afsnit;
            // The heading's rule, then the products up to the closing rule.
            for (qsizetype i = fra + 2; i < side.size() && !side[i].startsWith(u'-'); ++i) {
                afsnit << side[i];
            }
            ASSERT_EQ(afsnit.size(), v.linjer) << afsnit.join(u'|').toStdString();
            for (const QString& l : afsnit) {
                EXPECT_FALSE(l.trimmed().isEmpty()) << afsnit.join(u'|').toStdString();
            }
            const QString braender = QStringLiteral("   ") + QString::fromUtf8(sp.braender);
            const auto linje = std::find_if(afsnit.begin(), afsnit.end(), [&](const QString& l) {
                return l.startsWith(braender);
            });
            ASSERT_EQ(linje != afsnit.end(), v.braender > 0);
            if (v.braender > 0) {
                EXPECT_EQ(linje->split(u' ', Qt::SkipEmptyParts).last(),
                          QString::fromUtf8(sp.totrins));
                // Just above the control's line: the control follows from it.
                EXPECT_EQ(linje + 1, afsnit.end() - 1);
            }
        }
    }
    EXPECT_TRUE(beskeder.beskeder.empty());
}

// Fault mended: a product not chosen left its section's heading and rule on
// the page with nothing under them ("Flowkontrol" on the fan page, "Beskrivelse"
// on a control page without a control). Each plant in each language, with
// every product, with only the fan, and with nothing chosen: a heading stands
// on a page exactly when its section has a line.
TEST(Rapportsider, OverskriftKunMedIndhold) {
    MidlertidigMappe mappe;
    mappe.kopier_data();
    BeskedOptager beskeder;
    struct Plant {
        const char* navn;
        std::function<void(Program&)> saet_op;
        Produkter alle;
    };
    const Plant anlaeg[] = {
        {"kedel", test::gaskedel_fire_sektioner, {10, 3, 0, QStringLiteral("150"), 2, 4}},
        {"pejs", test::aaben_pejs, {3, 0, 5248, QStringLiteral("250"), 0, 2}},
        {"braendeovn", test::pilleovn, {1, 1, 0, QStringLiteral("190"), 0, 2}},
    };
    const char* koder[] = {"DK", "D", "UK"};
    for (const Plant& a : anlaeg) {
        for (int sp = 0; sp < 3; ++sp) {
            saet_sprog(QStringLiteral("DK"));
            Program program;
            indlaes_referencetabeller(program);
            a.saet_op(program);
            saet_sprog(QString::fromLatin1(koder[sp]));
            indlaes_referencetabeller(program);
            Sag& sag = program.sag;
            ASSERT_TRUE(beregning(sag, program.tabeller)) << a.navn;
            overfoer_til_produktvalg(sag, program.tabeller);
            Produkter kun_rogsuger;
            kun_rogsuger.rogsuger = a.alle.rogsuger;
            const struct {
                const char* navn;
                Rapportvalg valg;
                bool tilbehor, spjaeld, automatik;
            } tilfaelde[] = {
                {"alle", som_valgt(a.alle), true, a.alle.spjaeld > 0, true},
                {"kun roegsuger", som_valgt(kun_rogsuger), false, false, false},
                {"intet", Rapportvalg{}, false, false, false},
            };
            for (const auto& t : tilfaelde) {
                SCOPED_TRACE(std::string(a.navn) + " " + koder[sp] + " " + t.navn);
                Rapportsider sider(sag, program.tabeller, t.valg);
                // The headings that stand for chosen products, and whether they
                // stand on the page.
                const struct {
                    int side;
                    QStringList overskrifter; // DK, D, UK
                    bool staar;
                } forventet[] = {
                    // Without a fan nothing is chosen, so the section goes.
                    {side_projektdata,
                     {"Valgte produkter", "Gewählte Produkte", "Chosen products"},
                     bool(t.valg.rogsuger)},
                    {side_rogsuger,
                     {"Røgsugertilbehør", "Rauchsaugerzubehör", "Fan accessory"},
                     t.tilbehor},
                    {side_rogsuger,
                     {"Flowkontrol", "Durchflussregelung", "Flow control"},
                     t.spjaeld},
                    {side_automatik,
                     {"Valgt automatik", "Gewählte Steuerung", "Chosen control"},
                     t.automatik},
                    {side_automatik, {"Beskrivelse", "Beschreibung", "Description"}, t.automatik},
                };
                for (const auto& f : forventet) {
                    const QStringList side = sider.byg_tekstside(f.side);
                    EXPECT_EQ(tomme_overskrifter(side).join(u'|').toStdString(), "")
                        << "page " << f.side;
                    EXPECT_EQ(side.contains(f.overskrifter[sp]), f.staar)
                        << f.overskrifter[sp].toStdString();
                    // What a dropped heading leaves is one separation, no more.
                    for (qsizetype i = 0; i + 2 < side.size(); ++i) {
                        EXPECT_FALSE(side[i].trimmed().isEmpty() &&
                                     side[i + 1].trimmed().isEmpty() &&
                                     side[i + 2].trimmed().isEmpty())
                            << "page " << f.side << " line " << i;
                    }
                }
                for (int side : {side_din, side_en}) {
                    EXPECT_EQ(
                        tomme_overskrifter(sider.byg_tekstside(side)).join(u'|').toStdString(), "")
                        << "page " << side;
                }
            }
        }
    }
    EXPECT_TRUE(beskeder.beskeder.empty());
}
