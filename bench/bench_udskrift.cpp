// What the reports cost beside what a plain Qt program pays for the same
// output, measured in one run:
// - the PDF of everything the print dialog prints for the largest plant (text
//   pages, plant page, product pages, overview, sizing page, curve) beside a
//   program that paints the same lines and pictures into a QPdfWriter itself;
// - the pages of "report --out" (built, written as text files, the plant
//   picture as PNG) beside drawing the plant picture and saving it as PNG;
// - korvadis-cli calc of 1000 cases in one process beside 1000 calculations
//   of the same plant in this one.

#include "app/program.h"
#include "calc/anlaegsbillede.h"
#include "calc/beregning.h"
#include "calc/dimensionering.h"
#include "case/sagsfil.h"
#include "dialogs/referencetabeller.h"
#include "faelles/metafil.h"
#include "faelles/tekstfil.h"
#include "fans/kapacitetsdiagram.h"
#include "fans/kurvevisning.h"
#include "fans/valgkommando.h"
#include "reports/dimensioneringsdiagram.h"
#include "reports/rapportvalg.h"
#include "reports/resultatkilde.h"
#include "reports/udskrift.h"

#include "../tests/calc/testanlaeg.h"
#include "benchmappe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace korvadis;

const QString valgene = QStringLiteral("varmegiver=0 braendsel=0 flowkontrol=1 "
                                       "flowkontroltilbehor=1 rogsugertype=0 rogsugertilbehor=0 "
                                       "flangediameter=1 automatiktype=0");

// The built working folder (tables, templates, product pictures), made current.
struct Mappe : bench::Benchmappe {
    Mappe()
        : Benchmappe((bench::skaermloes_app(), QStringLiteral(KORVADIS_WORKDIR)),
                     {QStringLiteral("*")}) {}
};

// The largest plant calculated, its products chosen as a user would choose
// them, the results built as the print button builds them.
struct Rapport {
    Program program;
    std::unique_ptr<Produktvalgresultater> resultater;
    Rapport() {
        indlaes_referencetabeller(program);
        test::gaskedel_fire_sektioner(program);
        beregn_kommando(program.sag, program.tabeller, Afsender::beregnknap);
        program.sag.projektdata = {QStringLiteral("Villa"), QStringLiteral("KH"),
                                   QStringLiteral("24.12.2026")};
        program.produktvalg->FormActivate();
        if (anvend_valg(*program.produktvalg, valgene)) {
            throw std::runtime_error("the choices were refused");
        }
        resultater = lav_resultater(program.sag, program.tabeller,
                                    [this] { return rapportvalg(*program.produktvalg); });
        saet_udskriftsvalg(&program);
    }
    ~Rapport() { saet_udskriftsvalg(nullptr); }
    int pdf(const QString& fil) {
        int sider = 0;
        resultater->FormActivate();
        resultater->UdskrivClick([&] {
            sider = skriv_rapport_pdf(fil, *resultater,
                                      udskriftsgrundlag(program.sag, program.tabeller));
        });
        return sider;
    }
};

void BM_rapport_pdf_stoerste_anlaeg(benchmark::State& state) {
    Mappe mappe;
    Rapport r;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.pdf(QStringLiteral("rapport.pdf")));
    }
}
BENCHMARK(BM_rapport_pdf_stoerste_anlaeg)->Unit(benchmark::kMillisecond);

// The same content painted by hand: every text line of the pages in a
// fixed-pitch font of 10 points, the plant picture, the four product
// pictures and the wiring picture, the sizing diagram and the capacity
// diagram drawn into their pages. The sizing grid is computed once before the
// loop: it is a calculation (240 plants), not PDF writing, and the print pays
// for it on top of what a PDF of the same content costs. Without the sizing
// page (dimensionering:0) the baseline is the one before that page was printed.
void BM_qt_pdf_samme_indhold(benchmark::State& state) {
    Mappe mappe;
    Rapport r;
    r.resultater->FormActivate();
    r.resultater->UdskrivClick({});
    QStringList linjer;
    for (int side : {side_projektdata, side_rogsuger, side_automatik, side_din, side_en}) {
        linjer += r.resultater->rapport(side);
    }
    const QImage anlaeg = tegn_anlaeg(r.program.sag, r.program.tabeller);
    const Produktbilleder p = produktbilleder(r.program);
    std::vector<QImage> produkter;
    for (const QString& f : {p.rogsuger, p.automatik, p.spjaeld, p.tilbehor, p.eldiagram}) {
        produkter.push_back(laes_billedfil(f));
    }
    r.program.kurvevisning->FormActivate();
    const Diagramgrundlag diagram = *r.program.kurvevisning->grundlag();
    const Dimensionering dimensionering = dimensioner(r.program.sag);
    for (auto _ : state) {
        QFile fil(QStringLiteral("grundlinje.pdf"));
        fil.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&fil);
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
        QPainter m(&pdf);
        QFont skrift(QStringLiteral("Courier New"));
        skrift.setStyleHint(QFont::TypeWriter);
        skrift.setPointSizeF(10);
        m.setFont(skrift);
        const QFontMetricsF fm(skrift, &pdf);
        const double rand = 15 / 25.4 * 300;
        double y = rand;
        for (const QString& l : linjer) {
            if (y > pdf.height() - rand) {
                pdf.newPage();
                y = rand;
            }
            m.drawText(QPointF(rand, y + fm.ascent()), l);
            y += fm.lineSpacing();
        }
        const QRectF boks(rand, rand, pdf.width() - 2 * rand, pdf.height() - 2 * rand);
        const std::vector<const QImage*> billedsider{&anlaeg, &produkter[0], &produkter[1]};
        for (const QImage* b : billedsider) {
            pdf.newPage();
            m.drawImage(
                QRectF(boks.topLeft(), QSizeF(b->size()).scaled(boks.size(), Qt::KeepAspectRatio)),
                *b);
        }
        pdf.newPage();
        for (std::size_t i = 0; i < produkter.size(); ++i) {
            const QRectF felt(boks.x() + (i % 2) * boks.width() / 2,
                              boks.y() + double(i / 2) * boks.height() / 3, boks.width() / 2,
                              boks.height() / 3);
            m.drawImage(
                QRectF(felt.topLeft(),
                       QSizeF(produkter[i].size()).scaled(felt.size(), Qt::KeepAspectRatio)),
                produkter[i]);
        }
        if (state.range(0) != 0) {
            pdf.newPage();
            m.save();
            m.translate(boks.topLeft());
            const double skala = boks.width() / dimensioneringsstoerrelse.width();
            m.scale(skala, skala);
            tegn_dimensioneringsdiagram(m, dimensionering, dimensioneringsstoerrelse);
            m.restore();
        }
        pdf.newPage();
        m.save();
        m.translate(boks.topLeft());
        m.scale(boks.width() / diagramstoerrelse.width(), boks.width() / diagramstoerrelse.width());
        tegn_kapacitetsdiagram(m, diagram, diagramstoerrelse);
        m.restore();
        m.end();
        fil.close();
    }
}
BENCHMARK(BM_qt_pdf_samme_indhold)
    ->ArgName("dimensionering")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// What "report --out" does after the choices: every page the window shows
// built, the text pages and the plant picture (PNG) saved as one set, as the
// command saves them (synk:1, waiting for the disk) and without the wait.
void BM_rapport_ud_stoerste_anlaeg(benchmark::State& state) {
    Mappe mappe;
    Rapport r;
    QDir().mkpath(QStringLiteral("ud"));
    for (auto _ : state) {
        r.resultater->FormActivate();
        r.resultater->UdskrivClick({});
        std::vector<Nyfil> sider;
        for (int side : {side_projektdata, side_rogsuger, side_automatik, side_din, side_en}) {
            sider.push_back({QStringLiteral("ud/report%1.txt").arg(side, 2, 10, QChar(u'0')),
                             linjer_som_bytes(r.resultater->rapport(side))});
        }
        const QString grafik = QStringLiteral("ud/grafik.png");
        sider.push_back({grafik, png_af_billede(r.resultater->grafik(), grafik)});
        skriv_filsaet(sider, state.range(0) != 0);
    }
}
BENCHMARK(BM_rapport_ud_stoerste_anlaeg)
    ->ArgName("synk")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_tegn_og_gem_en_png(benchmark::State& state) {
    Mappe mappe;
    Rapport r;
    for (auto _ : state) {
        tegn_anlaeg(r.program.sag, r.program.tabeller).save(QStringLiteral("grafik.png"), "PNG");
    }
}
BENCHMARK(BM_tegn_og_gem_en_png)->Unit(benchmark::kMillisecond);

constexpr int antal_sager = 1000;

// korvadis-cli calc of 1000 case files of the largest plant in one process,
// each writing result.dat as a lone calc does (and, with --out, its own
// results file as well).
void BM_cli_calc_1000_sager(benchmark::State& state) {
    Mappe mappe;
    {
        Program program;
        indlaes_referencetabeller(program);
        test::gaskedel_fire_sektioner(program);
        skriv_sagsfil(QStringLiteral("s0.sag"), program.sag);
    }
    QStringList argumenter{QStringLiteral("calc")};
    for (int i = 0; i < antal_sager; ++i) {
        const QString navn = QStringLiteral("s%1.sag").arg(i);
        if (i > 0) {
            QFile::copy(QStringLiteral("s0.sag"), navn);
        }
        argumenter << navn;
    }
    argumenter << QStringLiteral("--json");
    if (state.range(0) != 0) {
        argumenter << QStringLiteral("--out") << QStringLiteral("ud");
    }
    for (auto _ : state) {
        QElapsedTimer ur;
        ur.start();
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(KORVADIS_CLI), argumenter);
        p.waitForFinished(600000);
        if (p.exitCode() != 0) {
            state.SkipWithError("korvadis-cli calc failed");
            break;
        }
        state.SetIterationTime(double(ur.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_cli_calc_1000_sager)
    ->ArgName("out")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// 1000 calculations of the same plant in this process (result.dat each time).
void BM_1000_beregninger(benchmark::State& state) {
    Mappe mappe;
    Program program;
    indlaes_referencetabeller(program);
    test::gaskedel_fire_sektioner(program);
    for (auto _ : state) {
        for (int i = 0; i < antal_sager; ++i) {
            if (!beregning(program.sag, program.tabeller)) {
                state.SkipWithError("the calculation refused");
                return;
            }
        }
    }
}
BENCHMARK(BM_1000_beregninger)->Unit(benchmark::kMillisecond);

} // namespace
