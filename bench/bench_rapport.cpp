// Cost of building every page of the results window for the largest plant
// (four flue-pipe and four chimney sections, a fan, accessories and a control
// chosen) next to the cost of reading its five templates once. Building reads
// the product tables, description files and the language table afresh for
// every value, as the program's tables are never cached; the tag engine finds
// a line's tags in one scan and serves only the passes whose tags are there.

#include "app/program.h"
#include "calc/beregning.h"
#include "calc/tabeller.h"
#include "dialogs/referencetabeller.h"
#include "faelles/besked.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "reports/rapportsider.h"

#include "../tests/calc/testanlaeg.h"
#include "benchmappe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// A copy of the built working folder (tables, templates and the pictures the
// build draws), made current.
struct Rapportmappe {
    QTemporaryDir dir;
    QString gammel = QDir::currentPath();
    Rapportmappe() {
        korvadis::bench::skaermloes_app();
        QDirIterator i(QStringLiteral(KORVADIS_WORKDIR), QDir::Files);
        while (i.hasNext()) {
            const QString f = i.next();
            if (!QFile::copy(f, QDir(dir.path()).filePath(QFileInfo(f).fileName()))) {
                throw std::runtime_error("cannot copy " + f.toStdString());
            }
        }
        QDir::setCurrent(dir.path());
        korvadis::saet_sprog(QStringLiteral("DK"));
        korvadis::saet_beskedtjeneste([](const QString&, const QString&, korvadis::BeskedStil) {
            return korvadis::Knap::Ok;
        });
    }
    ~Rapportmappe() {
        korvadis::saet_beskedtjeneste({});
        QDir::setCurrent(gammel);
    }
};

// A fan with its base plate, a damper and a control, by their lines in the tables.
korvadis::Rapportvalg valgte_produkter() {
    korvadis::Rapportvalg v;
    v.rogsuger = korvadis::ValgtPost{QStringLiteral("RS 250 QK"), 3};
    v.rogsugertilbehor = korvadis::ValgtPost{QStringLiteral("Bundplade LQK 250"), 2};
    v.flangediameter = QStringLiteral("250");
    v.flowkontroltilbehor = korvadis::ValgtPost{QStringLiteral("TVR-spjæld 130"), 2};
    v.automatik = korvadis::ValgtPost{QStringLiteral("DBN PZ"), 2};
    return v;
}

// The largest plant calculated, its operating point handed to the selection
// and its project data entered.
void beregnet_anlaeg(korvadis::Program& program) {
    korvadis::indlaes_referencetabeller(program);
    korvadis::test::gaskedel_fire_sektioner(program);
    korvadis::beregning(program.sag, program.tabeller);
    korvadis::overfoer_til_produktvalg(program.sag, program.tabeller);
    program.sag.projektdata = {QStringLiteral("Villa"), QStringLiteral("KH"),
                               QStringLiteral("24.12.2026")};
}

void BM_alle_sider_fire_og_fire_sektioner(benchmark::State& state) {
    Rapportmappe mappe;
    korvadis::Program program;
    beregnet_anlaeg(program);
    korvadis::Rapportsider sider(program.sag, program.tabeller, valgte_produkter());
    korvadis::Produktvalgresultater resultater(
        program.sag, [] { return true; },
        [&sider](int side, const std::function<void(int)>& f) {
            return sider.byg_tekstside(side, f);
        },
        [&sider] { return sider.byg_grafik(); });
    resultater.ny_visning = [&sider] { sider.ny_visning(valgte_produkter()); };
    resultater.beregnet = [&program] {
        return korvadis::beregning_gyldig(program.sag, program.tabeller);
    };
    // One showing of the window and its print button, which visits every tab.
    for (auto _ : state) {
        resultater.FormActivate();
        resultater.UdskrivClick([] {});
        benchmark::DoNotOptimize(resultater.rapport(korvadis::side_din));
    }
}
BENCHMARK(BM_alle_sider_fire_og_fire_sektioner)->Unit(benchmark::kMillisecond);

// The text pages alone, as their tabs build them (the value table filled
// from the product tables and description files, every line expanded): the
// tag engine's work beside the templates' reading below.
void BM_tekstsiderne_fire_og_fire_sektioner(benchmark::State& state) {
    Rapportmappe mappe;
    korvadis::Program program;
    beregnet_anlaeg(program);
    korvadis::Rapportsider sider(program.sag, program.tabeller, valgte_produkter());
    for (auto _ : state) {
        sider.ny_visning(valgte_produkter());
        for (int side : {0, 1, 2, 4, 5}) {
            benchmark::DoNotOptimize(sider.byg_tekstside(side));
        }
    }
}
BENCHMARK(BM_tekstsiderne_fire_og_fire_sektioner)->Unit(benchmark::kMillisecond);

void BM_skabelonerne_laest_en_gang(benchmark::State& state) {
    Rapportmappe mappe;
    for (auto _ : state) {
        for (int side : {0, 1, 2, 4, 5}) {
            QStringList l = korvadis::laes_alle_linjer(korvadis::skabelonfil(side));
            benchmark::DoNotOptimize(l);
        }
    }
}
BENCHMARK(BM_skabelonerne_laest_en_gang)->Unit(benchmark::kMillisecond);

} // namespace
