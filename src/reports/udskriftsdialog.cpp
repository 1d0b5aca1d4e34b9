#include "reports/udskriftsdialog.h"

#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/filstatus.h"
#include "faelles/metafil.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "reports/dimensioneringsdiagram.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <utility>

namespace korvadis {

namespace {

QString udskriftstitel() {
    return hent_tekst(QStringLiteral("Udskriv til printer"), 7050);
}

// A product's drawing in the working folder; product tables name files in
// any letter case. Only a plain file name: never a path out of the folder.
QString find_tegning(const QString& navn) {
    return er_filnavn(navn) ? fil_i_mappen(navn).value_or(QString()) : QString();
}

} // namespace

void udskriv_billedside(Rapportlag& lag, const Sidebillede& billede,
                        std::function<QImage()> eksport, const QString& titel) {
    if (lag.afbrudt()) {
        return;
    }
    lag.eksport(std::move(eksport));
    Sidebilleder b;
    b.side = billede;
    lag.job(demo_layout, QString(), titel, b);
}

// "fan.bmp" becomes "fan.WMF"; the mixed case does no harm because find_tegning ignores case.
// Other names pass unchanged.
QString tegningsnavn(const QString& billedfil) {
    if (billedfil.endsWith(QStringLiteral(".BMP"), Qt::CaseInsensitive)) {
        return billedfil.chopped(4) + QStringLiteral(".WMF");
    }
    return billedfil;
}

Udskriftsdialog::Udskriftsdialog(const Produktvalgresultater& resultater,
                                 Udskriftsgrundlag grundlag)
    : resultater_(resultater), grundlag_(std::move(grundlag)) {}

void Udskriftsdialog::FormActivate() {
    titel_ = udskriftstitel();
    udskriv_ = {true, hent_tekst(QStringLiteral("Udskriv"), 130)};
    opsaetning_ = {true, hent_tekst(QStringLiteral("Opsætning"), 7060)};
    fortryd_ = {true, hent_tekst(QStringLiteral("Afbryd"), 99030)};
    hjaelp_ = {true, hent_tekst(QStringLiteral("Hjælp"), 99060)};

    const std::array<int, 5> sider{side_projektdata, side_rogsuger, side_automatik, side_grafik,
                                   side_din};
    for (std::size_t k = 0; k < sider.size(); ++k) {
        kasser_[k] = {false, sidenavn(sider[k])};
    }
    kasser_[kapacitetscheck] = {false, hent_tekst(QStringLiteral("Kapacitetskurve"), 6000)};
    kasser_[udmundingscheck] = {!resultater_.rapport(side_udmunding).isEmpty(),
                                sidenavn(side_udmunding)};
    kasser_[en13384check] = {!resultater_.rapport(side_en).isEmpty(), sidenavn(side_en)};
    // The sizing diagram rests on a plant that calculates.
    kasser_[dimensioneringscheck] = {resultater_.har_fane_efter_foerste(side_din) &&
                                         bool(grundlag_.dimensionering),
                                     hent_tekst(QStringLiteral("Dimensionering"), 43000)};
    for (int k : {CheckBox1, CheckBox2, CheckBox3, CheckBox6}) {
        kasser_[std::size_t(k)].aktiv =
            !resultater_.rapport(sider[std::size_t(k == CheckBox6 ? 4 : k)]).isEmpty();
    }
    if (resultater_.har_fane_efter_foerste(side_rogsuger)) {
        kasser_[CheckBox5].aktiv = true;
        kasser_[kapacitetscheck].aktiv = true;
    }
    if (resultater_.har_fane_efter_foerste(side_din)) {
        kasser_[CheckBox5].aktiv = true;
    }
    // A box that cannot be ticked prints nothing.
    for (std::size_t k = 0; k < kasser_.size(); ++k) {
        kryds_[k] = kryds_[k] && kasser_[k].aktiv;
    }
    opsaetning_.aktiv = laes_rapportindstillinger().printeropsaetning != u"NO";
}

const QImage& Udskriftsdialog::anlaegsbillede() {
    // The results window's "Grafik" page shows the same picture, drawn for
    // this showing before the print dialog opened.
    if (anlaeg_.isNull()) {
        anlaeg_ = resultater_.grafik().isNull() ? grundlag_.anlaegsbillede() : resultater_.grafik();
    }
    return anlaeg_;
}

void Udskriftsdialog::udskrivClick(Udskriftsmaal& maal) {
    // One print is one operation: each file is looked at once, not for every
    // text looked up on its pages; what the print saves itself is seen at once.
    const Operationsramme ramme;
    // The plant picture is drawn once for every page of this print.
    anlaeg_ = {};
    Rapportlag lag(maal);
    if (grundlag_.sidefod) {
        lag.saet_sidefod(grundlag_.sidefod());
    }
    const QString titel = udskriftstitel();
    const auto tekst = [&](int kasse, int side) {
        if (kryds_[std::size_t(kasse)]) {
            lag.tekstside(resultater_.rapport(side), sidenavn(side));
        }
    };
    tekst(CheckBox1, side_projektdata);
    tekst(CheckBox2, side_rogsuger);
    tekst(CheckBox3, side_automatik);
    if (kryds_[CheckBox5]) {
        if (resultater_.har_fane_efter_foerste(side_din) && grundlag_.anlaegsbillede) {
            const QImage& anlaeg = anlaegsbillede();
            udskriv_billedside(
                lag, Sidebillede(anlaeg), [anlaeg] { return anlaeg; }, titel);
        }
        if (resultater_.har_fane_efter_foerste(side_rogsuger)) {
            produktsider(lag, titel);
        }
    }
    tekst(CheckBox6, side_din);
    // The EN 13384-1 check has a box of its own, as its page has a tab.
    tekst(en13384check, side_en);
    tekst(udmundingscheck, side_udmunding);
    if (kryds_[dimensioneringscheck] && grundlag_.dimensionering && !lag.afbrudt()) {
        const Dimensionering d = grundlag_.dimensionering();
        udskriv_billedside(
            lag, dimensioneringsside(d),
            [d] { return tegn_dimensioneringsdiagram(d, dimensioneringsstoerrelse).billede; },
            titel);
    }
    if (kryds_[kapacitetscheck] && grundlag_.kapacitetskurve && !lag.afbrudt()) {
        grundlag_.kapacitetskurve(lag);
    }
}

void Udskriftsdialog::produktsider(Rapportlag& lag, const QString& titel) {
    if (lag.afbrudt()) {
        return;
    }
    Sidebilleder b;
    if (grundlag_.anlaegsbillede) {
        const bool eksporteret = !anlaeg_.isNull();
        const QImage& anlaeg = anlaegsbillede();
        // The plant page of this print has written it already.
        if (!eksporteret) {
            lag.eksport([anlaeg] { return anlaeg; });
        }
        b.side = Sidebillede(anlaeg);
    }
    const Produktbilleder p =
        grundlag_.produktbilleder ? grundlag_.produktbilleder() : Produktbilleder{};
    // Each picture file is read once from the product data (a control's
    // wiring picture may be its drawing too) and drawn on every page that
    // shows it.
    QHash<QString, Sidebillede> laest;
    const auto billede = [&laest](const QString& fil) {
        if (!laest.contains(fil)) {
            laest.insert(fil, produktbillede_side(fil));
        }
        return laest.value(fil);
    };
    b.rogsuger = billede(p.rogsuger);
    b.automatik = billede(p.automatik);
    b.spjaeld = billede(p.spjaeld);
    b.tilbehor = billede(p.tilbehor);
    b.eldiagram = billede(p.eldiagram);
    if (grundlag_.pejsbillede) {
        b.pejs = billede(grundlag_.pejsbillede());
    }
    for (const QString& produkt : {p.rogsuger, p.automatik, p.spjaeld, p.tilbehor}) {
        const QString tegning = find_tegning(tegningsnavn(produkt));
        if (!produkt.isEmpty() && !tegning.isEmpty()) {
            Sidebilleder med_tegning = b;
            med_tegning.tegning = billede(tegning);
            lag.job(produkt_layout, tegning, titel, med_tegning);
        }
    }
    lag.job(produkt1_layout, QString(), titel, b);
}

// "YES" opens the report layer's own set-up and "WIN" the platform's.
void Udskriftsdialog::OpsaetningClick() {
    const QString v = laes_rapportindstillinger().printeropsaetning;
    if (v == u"YES") {
        vis_printeropsaetning(false);
    } else if (v == u"WIN") {
        vis_printeropsaetning(true);
    }
}

int skriv_rapport_pdf(const QString& pdffil, const Produktvalgresultater& resultater,
                      const Udskriftsgrundlag& grundlag) {
    Udskriftsdialog dialog(resultater, grundlag);
    for (int k = 0; k < antal_udskriftskasser; ++k) {
        dialog.saet_kryds(k, true);
    }
    dialog.FormActivate();
    PdfMaal maal(pdffil);
    dialog.udskrivClick(maal);
    maal.afslut();
    if (maal.mislykket()) {
        throw IoFejl(pdffil, hent_tekst(QStringLiteral("udskriften kunne ikke startes"), 48241));
    }
    return maal.sider();
}

} // namespace korvadis
