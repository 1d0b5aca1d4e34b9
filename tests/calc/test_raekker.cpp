// The one list of where each value of a calculation stands on the sheet: the
// sheet made from it, the named cells read outside the calculation, and the
// row table of docs/raekker.md.

#include "app/program.h"
#include "calc/beregning.h"
#include "calc/celler.h"
#include "calc/raekker.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tekster.h"
#include "testanlaeg.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>
#include <set>
#include <utility>

using namespace korvadis;
using namespace korvadis::raekkekort;

namespace {

// A result with a distinct value in every value of the list: the flue pipe
// with sections 1 and 3, the chimney with 2 and 4.
Regneresultat nummereret() {
    Regneresultat r;
    r.rogror[0].til_stede = true;
    r.rogror[2].til_stede = true;
    r.skorsten[1].til_stede = true;
    r.skorsten[3].til_stede = true;
    double n = 1;
    for (const Raekkefelt& f : raekkefelter) {
        if (f.felt != nullptr && f.regel != Regel::sidste) {
            for (int s = 0; s < antal_rorsektioner; ++s) {
                f.felt(r, s) = n;
                n += 1;
            }
        }
    }
    return r;
}

} // namespace

// Every value has its own cell (apart from the copies the sheet keeps of a
// few), and the cells lie on the sheet.
TEST(Raekker, HvertFeltHarSinCelle) {
    std::set<std::pair<int, int>> celler;
    for (const Raekkefelt& f : raekkefelter) {
        EXPECT_GE(f.celle.raekke, 1);
        EXPECT_LE(f.celle.raekke, sidste_resultatraekke);
        EXPECT_GE(f.celle.kolonne, 1);
        EXPECT_LE(f.celle.kolonne, antal_kolonner);
        EXPECT_EQ(f.felt == nullptr, f.regel == Regel::tekst || f.regel == Regel::pladsholder)
            << f.celle.raekke << "," << f.celle.kolonne;
        EXPECT_FALSE(f.betydning.empty());
        celler.insert({f.celle.raekke, f.celle.kolonne});
    }
    // Shared cells: 38,1 (both pipes), 47,1, 54,1 and 58,1 (the running value).
    EXPECT_EQ(celler.size(), std::size(raekkefelter) - 4);
    const Regneresultat r;
    EXPECT_EQ(celle_for(r, &r.skorsten[2].pass2.Tiob).raekke, celle::Tiob.raekke);
    EXPECT_EQ(celle_for(r, &r.slut.Pz_Pze).raekke, celle::Pz_Pze.raekke);
    EXPECT_EQ(celle_for(r, nullptr).raekke, 0);
}

// The sheet by its rules, on a result with a distinct number in every value:
// sections that are not present stay 0, the work table takes the last present
// section, and a shared cell the later line.
TEST(Raekker, ArketFoelgerListensRegler) {
    Regnetabeller t;
    t.resultat = nummereret();
    skriv_ark(t);
    const Regneresultat& r = t.resultat;
    const Arbejdstabel& A = t.arbejdstabel;
    const Sektionstabel& B = t.sektionstabel;
    struct Tilfaelde {
        const char* navn;
        double faktisk, forventet;
    };
    const Tilfaelde tilfaelde[] = {
        {"tob: A of the top section", A(celle::tob), r.skorsten[3].pass2.to1},
        {"tob: B of section 2", B(70, 1, 2), r.skorsten[1].pass2.to1},
        {"tob: section 3 not present", B(70, 1, 3), 0},
        {"Pze: A of flue section 3", A(celle::Pze), r.rogror[2].tryk.P},
        {"Pze: flue section 2 not present", B(88, 1, 2), 0},
        {"final value", A(celle::slankhed), r.slut.slankhed},
        {"whole plant: no section", B(4, 1, 1), 0},
        {"Po in flue section 1", B(80, 1, 1), r.afgang.Po},
        {"Po not in flue section 2", B(80, 1, 2), 0},
        {"Po in A", A(80, 1), r.afgang.Po},
        {"47,1 B: first-pass entry", B(47, 1, 3), r.rogror[2].pass1.te},
        {"47,1 A: last second-pass exit", A(47, 1), r.rogror[2].pass2.to1},
        {"47,2 A only", A(47, 2), r.rogror[2].pass1.tm_skoen},
        {"47,2 no section", B(47, 2, 3), 0},
        {"54,1 A: the chimney's top", A(54, 1), r.skorsten[3].pass1.to},
        {"54,1 B: the flue pipe's", B(54, 1, 1), r.rogror[0].pass1.to},
        {"58,1 A: the chimney's top", A(58, 1), r.skorsten[3].pass2.to1},
        {"38 A: the chimney's top", A(38, 1), r.skorsten[3].geometri.tu},
        {"38 B: flue section 1 (no chimney section 1)", B(38, 1, 1), r.rogror[0].geometri.tu},
        {"38 B: chimney section 2", B(38, 1, 2), r.skorsten[1].geometri.tu},
        {"38 B: flue 3 (no chimney 3)", B(38, 1, 3), r.rogror[2].geometri.tu},
        {"38 B: chimney section 4", B(38, 1, 4), r.skorsten[3].geometri.tu},
        {"71 copies 67", B(71, 1, 4), B(67, 1, 4)},
        {"24,2 copies 24,6", A(24, 2), A(24, 6)},
    };
    for (const Tilfaelde& c : tilfaelde) {
        EXPECT_EQ(c.faktisk, c.forventet) << c.navn;
    }
    // Text and placeholder cells hold no number.
    for (const Raekkefelt& f : raekkefelter) {
        if (f.felt == nullptr) {
            EXPECT_EQ(A(f.celle), 0) << f.celle.raekke << "," << f.celle.kolonne;
        }
    }
}

// The named result of a calculation and its sheet agree.
TEST(Raekker, BeregningensVaerdierStaarPaaArket) {
    test::MidlertidigMappe mappe;
    mappe.kopier_data();
    saet_sprog(QStringLiteral("DK"));
    auto program = std::make_unique<Program>();
    indlaes_referencetabeller(*program);
    test::gaskedel_fire_sektioner(*program);
    program->sag.skorstenen.sektion[3].laengde = QStringLiteral("0");
    const Beregningsresultat b = beregn(program->sag);
    ASSERT_TRUE(b.ok);
    const Regneresultat& r = b.tabeller.resultat;
    const Arbejdstabel& A = b.tabeller.arbejdstabel;
    EXPECT_FALSE(r.skorsten[3].til_stede);
    EXPECT_EQ(Regneresultat::sidste(r.skorsten), &r.skorsten[2]);
    EXPECT_EQ(A(celle::tob), r.skorsten[2].pass2.to1);
    EXPECT_EQ(A(celle::Pz_Pze), r.slut.Pz_Pze);
    EXPECT_EQ(A(celle::massestrom), r.varmegiver.m);
    EXPECT_EQ(b.tabeller.sektionstabel(celle::Pz.raekke, 1, 2), r.skorsten[1].tryk.P);
    EXPECT_EQ(b.tabeller.sektionstabel(celle::Pz.raekke, 1, 4), 0);
}

// docs/raekker.md holds the list as a table; KORVADIS_OPDATER_GOLDEN=1
// rewrites it.
TEST(Raekker, DokumentetsTabelErListen) {
    const QString sti = QStringLiteral(KORVADIS_SOURCE_DIR "/docs/raekker.md");
    QFile f(sti);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString tekst = QString::fromUtf8(f.readAll());
    f.close();
    const QString start = QStringLiteral("<!-- raekketabel start -->\n");
    const QString slut = QStringLiteral("<!-- raekketabel slut -->");
    const qsizetype a = tekst.indexOf(start);
    const qsizetype b = tekst.indexOf(slut);
    ASSERT_GE(a, 0);
    ASSERT_GT(b, a);
    const QString tabel = raekketabel_markdown();
    if (qEnvironmentVariableIntValue("KORVADIS_OPDATER_GOLDEN") == 1) {
        tekst.replace(a + start.size(), b - a - start.size(), tabel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tekst.toUtf8());
        return;
    }
    EXPECT_EQ(tekst.mid(a + start.size(), b - a - start.size()).toStdString(), tabel.toStdString());
}
