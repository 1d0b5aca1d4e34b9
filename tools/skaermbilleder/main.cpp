// korvadis-skaermbilleder: a picture of every window of the program, each
// filled with a worked example, so a developer or CI can look at all of them
// without clicking through. Runs in a working folder (a copy: the dialogs write
// there) under any Qt platform, normally offscreen:
//
//     korvadis-skaermbilleder <folder for the PNGs> [DK] [UK] [D]
//
// Each picture is named after the window's object name, a variant where one
// window shows several examples, and the language: "rogror_DK.png",
// "beskrivelse_pejs_UK.png". Exit status 1 when a window could not be saved,
// a calculation failed or any message box would have come up.

#include "eksempler.h"

#include "app/fejlhaandtering.h"
#include "app/opstart.h"
#include "app/program.h"
#include "app/sagskommandoer.h"
#include "app/vinduer/applikation.h"
#include "app/vinduer/en13384_vindue.h"
#include "app/vinduer/hjaelpevindue.h"
#include "app/vinduer/inddatavinduer.h"
#include "app/vinduer/rapportvisning.h"
#include "app/vinduer/rogbesk_vindue.h"
#include "app/vinduer/rogmain.h"
#include "app/vinduer/sektionsvinduer.h"
#include "calc/beregning.h"
#include "calc/en13384_visning.h"
#include "case/sagsfil.h"
#include "dialogs/referencetabeller.h"
#include "dialogs/vinduer/en13384_vinduer.h"
#include "dialogs/vinduer/pejsbillede_vindue.h"
#include "dialogs/vinduer/rogbrand_vindue.h"
#include "dialogs/vinduer/rogdef_vindue.h"
#include "dialogs/vinduer/rogforud_vindue.h"
#include "dialogs/vinduer/rogkedel_vindue.h"
#include "dialogs/vinduer/rogpejs_vindue.h"
#include "dialogs/vinduer/rorzeta_vindue.h"
#include "dialogs/vinduer/sektion_vindue.h"
#include "faelles/besked.h"
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "faelles/vinduer/vinduer.h"
#include "fans/produktvalg.h"
#include "fans/valgkommando.h"
#include "fans/vinduer/produktvalg_vindue.h"
#include "reports/resultatkilde.h"
#include "reports/vinduer/dimensionering_vindue.h"
#include "reports/vinduer/layout_vindue.h"
#include "reports/vinduer/projektdata_vindue.h"
#include "reports/vinduer/rapportvinduer.h"
#include "reports/vinduer/resultater_vindue.h"
#include "reports/vinduer/udskrift_vindue.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

namespace korvadis::skaermbilleder {

namespace {

class Optager {
public:
    explicit Optager(QString mappe) : mappe_(std::move(mappe)) {}

    void saet_sprog(const QString& kode) { sprog_ = kode; }

    // Lets the window lay itself out and paint, then saves it.
    void gem(QWidget& vindue, const QString& variant = {}) {
        vent();
        gem_billede(vindue.grab(), filnavn(vindue, variant));
    }

    // Shows the window as the program would, saves it and closes it again.
    void vis_og_gem(QWidget& vindue, const QString& variant = {},
                    const std::function<void()>& mens_vist = {}) {
        vindue.show();
        vindue.activateWindow();
        vent();
        if (mens_vist) {
            mens_vist();
        }
        gem(vindue, variant);
        vindue.hide();
        vent();
    }

    // The main window with one of its menus open: the menu is a window of its
    // own, so its picture is laid over the main window's where it opened.
    void gem_med_menu(Rogmain& hoved, Menu m, Punkt markeret) {
        QMenu* menu = hoved.menu(m);
        hoved.menuBar()->setActiveAction(menu->menuAction());
        vent();
        menu->setActiveAction(hoved.handling(markeret));
        vent();
        const QPixmap bund = hoved.grab();
        const QPixmap top = menu->grab();
        const QPoint sted = menu->mapToGlobal(QPoint(0, 0)) - hoved.mapToGlobal(QPoint(0, 0));
        const QRect samlet = QRect(QPoint(0, 0), bund.size()).united(QRect(sted, top.size()));
        QPixmap billede(samlet.size());
        billede.fill(Qt::transparent);
        {
            QPainter maler(&billede);
            maler.drawPixmap(-samlet.topLeft(), bund);
            maler.drawPixmap(sted - samlet.topLeft(), top);
        }
        menu->hide();
        hoved.menuBar()->setActiveAction(nullptr);
        vent();
        gem_billede(billede, filnavn(hoved, QStringLiteral("menu")));
    }

    // A PDF written by skriv, named "rapport_<language>.pdf".
    void gem_pdf(const std::function<void(const QString&)>& skriv) {
        const QString sti =
            QDir(mappe_).filePath(QStringLiteral("rapport_") + sprog_ + QStringLiteral(".pdf"));
        skriv(sti);
        std::printf("%s\n", qPrintable(sti));
    }

    void fejl(const QString& tekst) {
        std::fprintf(stderr, "%s\n", qPrintable(tekst));
        ++fejl_;
    }
    int fejl_antal() const { return fejl_; }
    const QStringList& gemt() const { return gemt_; }

    static void vent() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
    }

private:
    QString filnavn(const QWidget& vindue, const QString& variant) const {
        QString navn = vindue.objectName();
        if (!variant.isEmpty()) {
            navn += u'_' + variant;
        }
        return navn + u'_' + sprog_ + QStringLiteral(".png");
    }

    void gem_billede(const QPixmap& billede, const QString& navn) {
        const QString sti = QDir(mappe_).filePath(navn);
        if (billede.isNull() || !billede.save(sti, "PNG")) {
            fejl(QStringLiteral("could not save ") + sti);
            return;
        }
        gemt_ << navn;
        std::printf("%s\n", qPrintable(sti));
    }

    QString mappe_;
    QString sprog_;
    QStringList gemt_;
    int fejl_ = 0;
};

// The language, as the language menu switches it: texts, then the tables.
void skift_sprog(Program& program, const QString& kode) {
    korvadis::saet_sprog(kode);
    indlaes_referencetabeller(program);
}

// A new case with the example typed in Danish, as a user starting the program
// in Danish would.
std::unique_ptr<Program> nyt_eksempel(Eksempel (*udfyld)(Program&), Eksempel& eksempel) {
    auto program = std::make_unique<Program>();
    skift_sprog(*program, QStringLiteral("DK"));
    eksempel = udfyld(*program);
    return program;
}

// The plant description window after "Beregning": the picture with the
// result lines in green and red.
void beskrivelse_beregnet(Optager& o, Program& program, const QString& variant) {
    RogbeskVindue vindue(program);
    o.vis_og_gem(vindue, variant, [&] {
        vindue.beregnknapClick(Afsender::beregnknap);
        if (!beregning_gyldig(program.sag, program.tabeller)) {
            o.fejl(QStringLiteral("calculation failed: beskrivelse ") + variant);
        }
    });
}

// The EN 13384-1 check of the example, as its button shows it.
void en13384_vist(Optager& o, Program& program, const QString& variant) {
    const std::optional<En13384visning> v = en13384_visning(program.sag, program.tabeller);
    if (!v) {
        o.fejl(QStringLiteral("EN 13384-1 failed: ") + variant);
        return;
    }
    En13384Vindue vindue(*v);
    o.vis_og_gem(vindue, variant);
}

// The sizing window of the example, its grid done and the point one size
// smaller than the case's at the case's height chosen.
void dimensionering_vist(Optager& o, Program& program, const QString& variant) {
    DimensioneringVindue vindue(program.sag);
    o.vis_og_gem(vindue, variant, [&] {
        Dimensioneringsvisning& v = vindue.logik();
        v.beregn_videre(v.antal());
        const Dimensionering d = dimensioner(program.sag);
        const std::size_t s = std::max<std::size_t>(d.egen_stoerrelse_indeks(), 1) - 1;
        v.klik(v.billede().felter[d.egen_hoejde_indeks() * d.stoerrelser.size() + s].center());
        vindue.vis();
    });
}

// The flue pipe's single resistances as chosen in the example.
void rogrorsmodstande(Optager& o, Program& program, const Eksempel& e) {
    Rorzeta& zeta = *program.rorzeta;
    zeta.toem_valgte();
    RorzetaVindue vindue(program, true);
    o.vis_og_gem(vindue, {}, [&] {
        vaelg_modstande(zeta, e.rogrorsmodstande);
        vindue.vis();
    });
    zeta.toem_valgte();
}

void hovedvinduet(Optager& o, Rogmain& hoved, Program& program, const QString& kode) {
    skift_sprog(program, kode);
    hoved.FormActivate();
    o.gem(hoved);
    o.gem_med_menu(hoved, Menu::Skorstensberegning, Punkt::Kedel1);
    if (QDialog* om = vindue(Vindue::om)) {
        o.vis_og_gem(*om);
    }
    Hjaelpevindue hjaelp;
    hjaelp.vis_emne(hjaelpefilnavn(), 10);
    o.vis_og_gem(hjaelp);
}

// The results of the calculated example: the project data typed in, the
// results window on its first and last tab, the print dialog over the built
// pages, and the layout editor on the product overview.
void rapportvinduer(Optager& o, Program& p) {
    p.sag.projektdata = {QStringLiteral("Villa Hansen, Lindevej 4"), QStringLiteral("KH"),
                         QStringLiteral("24.12.2026")};
    ProjektdataVindue projektdata(p.sag);
    o.vis_og_gem(projektdata);
    ResultaterVindue resultater(p.sag, p.tabeller);
    o.vis_og_gem(resultater);
    o.vis_og_gem(resultater, QStringLiteral("sidste"), [&] {
        resultater.logik().fanebladChange(int(resultater.logik().faner().size()) - 1);
        resultater.vis();
    });
    resultater.logik().UdskrivClick({});
    UdskriftVindue udskrift(p.sag, p.tabeller, resultater.logik());
    o.vis_og_gem(udskrift);
    // What a print into a PDF file gives with every box ticked, beside the
    // pictures (render its pages with pdftoppm to look at them).
    o.gem_pdf([&](const QString& fil) {
        skriv_rapport_pdf(fil, resultater.logik(), udskriftsgrundlag(p.sag, p.tabeller));
    });
    LayoutVindue layout(produkt1_layout);
    o.vis_og_gem(layout);
}

// The fan selection over the calculated example, whose draught suffices: with
// 10 Pa typed as the need, a gas boiler with a fan through to its control, and
// the capacity diagram of the second fan found.
void produktvalgsvinduer(Optager& o, Program& p) {
    ProduktvalgVindue valg(p.sag, p, {});
    o.vis_og_gem(valg, {}, [&] {
        if (const auto fejl =
                anvend_valg(*p.produktvalg,
                            QStringLiteral("trykbehov=10 varmegiver=0 braendsel=0 flowkontrol=0 "
                                           "rogsugertype=1 rogsugertilbehor=0 braendertype=1 "
                                           "automatiktype=0"))) {
            o.fejl(QStringLiteral("produktvalg: ") + *fejl);
        }
        valg.vis();
    });
    KurveVindue kurve(p);
    o.vis_og_gem(kurve);
}

// The example boiler with a lowest load at which its draught falls short: the
// EN window with both standards side by side, and the fan selection on the
// EN basis, whose point is the lowest load's.
void en13384_grundlag(Optager& o, Program& p) {
    En13384data& e = p.sag.en13384;
    const En13384data foer = e;
    e.qn_min = QStringLiteral("10");
    e.massestrom_min = QStringLiteral("0.0065");
    e.roggastemp_min = QStringLiteral("80");
    if (!beregn_kommando(p.sag, p.tabeller, Afsender::beregnknap)) {
        o.fejl(QStringLiteral("calculation failed: en13384 laveste"));
        return;
    }
    en13384_vist(o, p, QStringLiteral("laveste"));
    p.sag.produktvalgsprogram.grundlag = 1;
    ProduktvalgVindue valg(p.sag, p, {});
    o.vis_og_gem(valg, QStringLiteral("en"), [&] {
        p.produktvalg->grundlagChange();
        if (const auto fejl =
                anvend_valg(*p.produktvalg, QStringLiteral("varmegiver=0 braendsel=0 flowkontrol=0 "
                                                           "rogsugertype=0 rogsugertilbehor=0 "
                                                           "braendertype=1 automatiktype=0"))) {
            o.fejl(QStringLiteral("produktvalg en: ") + *fejl);
        }
        valg.vis();
    });
    KurveVindue kurve(p);
    o.vis_og_gem(kurve, QStringLiteral("en"));
    p.sag.produktvalgsprogram.grundlag = 0;
    e = foer;
    beregn_kommando(p.sag, p.tabeller, Afsender::beregnknap);
}

void kedelvinduer(Optager& o, Program& p, const Eksempel& e, const QString& kode) {
    skift_sprog(p, kode);
    RogbrandVindue braendsel(p);
    o.vis_og_gem(braendsel);
    RogforudVindue forudsat(p);
    o.vis_og_gem(forudsat);
    RogkedelVindue kedel(p);
    o.vis_og_gem(kedel);
    En13384forudVindue en_forud(p.sag);
    o.vis_og_gem(en_forud);
    En13384lastVindue en_last(p.sag);
    o.vis_og_gem(en_last);
    SektionsVindue rogror(p, true);
    o.vis_og_gem(rogror);
    rogrorsmodstande(o, p, e);
    SektionsVindue skorsten(p, false);
    o.vis_og_gem(skorsten);
    RogdefVindue materialer(p);
    o.vis_og_gem(materialer);
    beskrivelse_beregnet(o, p, {});
    en13384_vist(o, p, {});
    dimensionering_vist(o, p, {});
    produktvalgsvinduer(o, p);
    en13384_grundlag(o, p);
    rapportvinduer(o, p);
}

void pejsvinduer(Optager& o, Program& p, const QString& kode) {
    skift_sprog(p, kode);
    RogpejsVindue pejsen(p);
    o.vis_og_gem(pejsen);
    PejsbilledeVindue forud(p);
    o.vis_og_gem(forud);
    SektionsVindue skorsten(p, false);
    o.vis_og_gem(skorsten, QStringLiteral("pejs"));
    beskrivelse_beregnet(o, p, QStringLiteral("pejs"));
    en13384_vist(o, p, QStringLiteral("pejs"));
}

void braendeovnsvinduer(Optager& o, Program& p, const QString& kode) {
    skift_sprog(p, kode);
    RogpejsVindue ovn(p);
    o.vis_og_gem(ovn, QStringLiteral("braendeovn"));
    beskrivelse_beregnet(o, p, QStringLiteral("braendeovn"));
    en13384_vist(o, p, QStringLiteral("braendeovn"));
    dimensionering_vist(o, p, QStringLiteral("braendeovn"));
}

int koer(const QString& mappe, const QStringList& sprogkoder) {
    Optager o(mappe);
    // Messages are counted, not shown: any of them means an example no longer
    // fits its dialog, or a window reports a fault.
    saet_beskedtjeneste([&o](const QString& tekst, const QString& titel, BeskedStil stil) {
        o.fejl(QStringLiteral("message: ") + titel + QStringLiteral(": ") + tekst);
        return stil == BeskedStil::JaNejSpoergsmaal ? Knap::Ja : Knap::Ok;
    });

    // The main window as the program starts it, with every window connected.
    tilslut_sagskommandoer();
    saet_inddatavinduer();
    saet_sektionsvinduer();
    saet_beskrivelsesvindue();
    saet_rapportvinduer();
    saet_rapportvisning();
    Program hovedprogram;
    saet_fejlprogram(&hovedprogram);
    korvadis::saet_sprog(QStringLiteral("DK"));
    auto hoved = std::make_unique<Rogmain>(hovedprogram, QStringList{});
    hoved->show();
    hoved->opstart();

    struct Tilfaelde {
        Eksempel (*udfyld)(Program&);
        void (*vis)(Optager&, Program&, const Eksempel&, const QString&);
    };
    const Tilfaelde tilfaelde[] = {
        {gaskedel, kedelvinduer},
        {aaben_pejs, [](Optager& o, Program& p, const Eksempel&,
                        const QString& kode) { pejsvinduer(o, p, kode); }},
        {braendeovn, [](Optager& o, Program& p, const Eksempel&,
                        const QString& kode) { braendeovnsvinduer(o, p, kode); }},
    };

    for (const QString& kode : sprogkoder) {
        o.saet_sprog(kode);
        hovedvinduet(o, *hoved, hovedprogram, kode);
    }
    for (const Tilfaelde& t : tilfaelde) {
        Eksempel e;
        const auto program = nyt_eksempel(t.udfyld, e);
        for (const QString& kode : sprogkoder) {
            o.saet_sprog(kode);
            t.vis(o, *program, e, kode);
        }
    }

    hoved.reset();
    saet_fejlprogram(nullptr);
    saet_beskedtjeneste({});
    std::printf("%lld pictures in %s\n", static_cast<long long>(o.gemt().size()),
                qPrintable(QDir::toNativeSeparators(mappe)));
    return o.fejl_antal() == 0 ? 0 : 1;
}

QtMessageHandler g_standard = nullptr;

// The offscreen platform says what it cannot do for every window; that is not
// what the pictures are about.
void meddelelse(QtMsgType type, const QMessageLogContext& kontekst, const QString& tekst) {
    if (tekst.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    if (g_standard != nullptr) {
        g_standard(type, kontekst, tekst);
    }
}

} // namespace

} // namespace korvadis::skaermbilleder

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    korvadis::skaermbilleder::g_standard =
        qInstallMessageHandler(korvadis::skaermbilleder::meddelelse);
    korvadis::Applikation app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList argumenter = app.arguments();
    argumenter.removeFirst();
    if (argumenter.isEmpty() || argumenter.first().startsWith(u'-')) {
        std::fprintf(stderr, "usage: korvadis-skaermbilleder <folder for the PNGs> [DK] [UK] [D]\n"
                             "Run it in a copy of the working folder.\n");
        return 2;
    }
    const QString mappe = QDir(argumenter.takeFirst()).absolutePath();
    if (!QDir().mkpath(mappe)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(mappe));
        return 2;
    }
    const QStringList sprogkoder =
        argumenter.isEmpty()
            ? QStringList{QStringLiteral("DK"), QStringLiteral("UK"), QStringLiteral("D")}
            : argumenter;
    for (const QString& kode : sprogkoder) {
        if (kode != QStringLiteral("DK") && kode != QStringLiteral("UK") &&
            kode != QStringLiteral("D")) {
            std::fprintf(stderr, "unknown language %s (DK, UK, D)\n", qPrintable(kode));
            return 2;
        }
    }
    try {
        return korvadis::skaermbilleder::koer(mappe, sprogkoder);
    } catch (...) {
        std::fprintf(stderr, "korvadis-skaermbilleder: %s\n",
                     qPrintable(korvadis::fejlbesked(std::current_exception())));
        return 1;
    }
}
