/*
 * Runs the results window's tabs. FormActivate resets the showing, builds page 0 and removes the
 * tabs that do not apply; fanebladChange then finds a tab's page and builds it on the first visit.
 * Tabs are matched to pages by their translated names, because positions shift when tabs are
 * removed. Text pages are kept for the showing, while the plant picture is made again whenever its
 * tab is chosen.
 */
#include "reports/resultater.h"

#include "faelles/fejl.h"
#include "faelles/tekster.h"

#include <utility>

namespace korvadis {

namespace {

struct Navn {
    int nummer;
    const char* standard;
};
// Indexed by page number, so the order must follow Resultatside.
constexpr std::array<Navn, antal_resultatsider> navne{{
    {7080, "Projektdata"},
    {7090, "Røgsuger"},
    {7100, "Automatik"},
    {7120, "Grafik"},
    {7130, "DIN 4705 Resultater"},
    {42000, "EN 13384-1"},
    {47300, "Udmunding"},
}};

bool tekstside(int side) {
    return side != side_grafik;
}

} // namespace

int sidenummer_tekst(int side) {
    return navne[std::size_t(side)].nummer;
}

QString sidenavn(int side) {
    const Navn& n = navne[std::size_t(side)];
    return hent_tekst(QString::fromUtf8(n.standard), n.nummer);
}

// The case is no longer read here: whether a valid calculation is there comes
// through `beregnet`.
Produktvalgresultater::Produktvalgresultater(const Sag& /*sag*/, std::function<bool()> har_rogsuger,
                                             Sidebygger byg, Grafikbygger grafik)
    : har_rogsuger_(std::move(har_rogsuger)), byg_(std::move(byg)),
      grafikbygger_(std::move(grafik)) {}

void Produktvalgresultater::FormActivate() {
    if (ny_visning) {
        ny_visning();
    }
    for (auto& s : sider_) {
        s.clear();
    }
    synlig_.fill(false);
    fejlet_.fill(false);
    grafik_ = {};
    aktuel_rapport_ = -1;
    faneblad_synlig_ = false;
    titel_ = hent_tekst(QStringLiteral("Produktvalgsresultater"), 7000);

    faner_.clear();
    for (int s = 0; s < antal_resultatsider; ++s) {
        faner_ << sidenavn(s);
    }
    vist_side_ = side_projektdata;
    // Without this, fanebladChange(0) would take tab 0 as current after an earlier showing and
    // build nothing.
    aktuel_fane_ = -1;
    fanebladChange(0);

    // The fan's tab takes the automatics' tab after it along. A callback that is not set counts as
    // a no.
    if (!har_rogsuger_ || !har_rogsuger_()) {
        fjern_fane_og_naeste(side_rogsuger);
    }
    if (!beregnet || !beregnet()) {
        // Takes the picture and the DIN tab; the EN tab is third in the row and goes separately.
        // With neither fan nor calculation, only the project data and perhaps the outlet tab
        // remain.
        fjern_fane_og_naeste(side_grafik);
        faner_.removeAll(sidenavn(side_en));
    }
    // Where the chimney ends is judged without a calculation, but only against
    // a rule set the case chose.
    if (!udmunding_valgt || !udmunding_valgt()) {
        faner_.removeAll(sidenavn(side_udmunding));
    }
    ramme_synlig_ = true;
    faneblad_synlig_ = true;
}

void Produktvalgresultater::fjern_fane_og_naeste(int side) {
    const qsizetype i = faner_.indexOf(sidenavn(side));
    if (i < 0) {
        return;
    }
    // After the first removal the next tab has moved to i, so the same index removes it, unless
    // the first was the last in the row.
    faner_.removeAt(i);
    if (i < faner_.size()) {
        faner_.removeAt(i);
    }
}

void Produktvalgresultater::fanebladChange(int n) {
    if (n == aktuel_fane_ || n < 0 || n >= faner_.size()) {
        return;
    }
    aktuel_fane_ = n;
    int side = side_projektdata;
    // A name that no longer matches, as after a change of language, leaves page 0.
    for (int s = 0; s < antal_resultatsider; ++s) {
        if (sidenavn(s) == faner_[n]) {
            side = s;
        }
    }
    vist_side_ = side;

    // The gauge shows while the page is made; it goes away whatever happens.
    struct Fremskridt {
        Produktvalgresultater& r;
        // A destructor, because byg catches only IoFejl and the picture builder's exceptions pass
        // straight through.
        ~Fremskridt() {
            r.travl_ = false;
            r.generertekst_.clear();
            r.vis_fremskridt();
        }
    } fremskridt{*this};
    travl_ = true;
    generertekst_ = faner_[n];
    genererstatus_ = 0;
    ramme_synlig_ = false;
    vis_fremskridt();

    if (tekstside(side)) {
        if (!sider_[std::size_t(side)].isEmpty()) {
            aktuel_rapport_ = side;
        }
        // The flag decides, not the text: a page whose template failed is not tried again in this
        // showing.
        if (!synlig_[std::size_t(side)]) {
            byg(side);
        }
    } else {
        ramme_synlig_ = true;
        grafik_ = grafikbygger_ ? grafikbygger_() : QImage();
    }
}

void Produktvalgresultater::byg(int side) {
    // Shown (and so built) even when the template fails: the page stays empty.
    synlig_[std::size_t(side)] = true;
    aktuel_rapport_ = side;
    sider_[std::size_t(side)].clear();
    if (!byg_) {
        return;
    }
    try {
        sider_[std::size_t(side)] = byg_(side, [this](int procent) {
            genererstatus_ = procent;
            vis_fremskridt();
        });
    } catch (const IoFejl& e) {
        // Caught here so that UdskrivClick goes on to the remaining tabs.
        fejlet_[std::size_t(side)] = true;
        meld_fejl(e);
    }
}

void Produktvalgresultater::vis_fremskridt() {
    if (fremskridt_vist) {
        fremskridt_vist();
    }
}

void Produktvalgresultater::UdskrivClick(const std::function<void()>& vis_udskriftsdialog) {
    // The tab current at the start is passed over, but its page was built when it was chosen.
    for (int n = 0; n < faner_.size(); ++n) {
        fanebladChange(n);
    }
    if (vis_udskriftsdialog) {
        vis_udskriftsdialog();
    }
    fanebladChange(0);
    vist_side_ = side_projektdata;
}

bool Produktvalgresultater::kopier_billede() const {
    return aktuel_fane_ >= 0 && aktuel_fane_ < faner_.size() &&
           faner_[aktuel_fane_] == sidenavn(side_grafik);
}

bool Produktvalgresultater::har_fane_efter_foerste(int side) const {
    // The search starts at index 1, and a missing name gives -1.
    return faner_.indexOf(sidenavn(side), 1) >= 1;
}

} // namespace korvadis
