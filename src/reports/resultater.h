#pragma once

// What the results window decides, without the window: its six pages and
// which tabs show, building the text pages lazily as their tabs are visited
// (once per showing, with a progress gauge), the current report that "Kopier"
// copies, and "Udskriv", which builds every page before the print dialog.

#include "case/sag.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace korvadis {

enum Resultatside {
    side_projektdata = 0,
    side_rogsuger = 1,
    side_automatik = 2,
    side_grafik = 3,
    side_din = 4,
    side_en = 5,        // EN 13384-1, shown with the DIN page
    side_udmunding = 6, // where the chimney ends, when the case has a rule set
    antal_resultatsider = 7
};

// Builds one text page (0, 1, 2, 4, 5 from its template, 6 from the outlet check), reporting
// progress 0..100 while its lines are expanded.
using Sidebygger =
    std::function<QStringList(int side, const std::function<void(int procent)>& fremskridt)>;

// The plant picture of the description window, as page 3 shows it.
using Grafikbygger = std::function<QImage()>;

// Text number and Danish default of a page's name.
int sidenummer_tekst(int side);
QString sidenavn(int side);

// The results window's own help topic.
inline constexpr int resultater_hjaelp_emne = 160;

class Produktvalgresultater {
public:
    Produktvalgresultater(const Sag& sag, std::function<bool()> har_rogsuger, Sidebygger byg,
                          Grafikbygger grafik);

    // Each showing: empty pages, the tabs by the case, page 0 built.
    void FormActivate();
    // Tab n chosen (by the user or by the program); nothing when it is current.
    void fanebladChange(int n);
    // Every tab visited in order, so that every page is built; the print dialog
    // shown; then back to the first tab and page 0.
    void UdskrivClick(const std::function<void()>& vis_udskriftsdialog);
    // True when "Kopier" puts the picture of page 3 on the clipboard (the tab
    // "Grafik" is current); otherwise the current report's text is copied.
    bool kopier_billede() const;
    // The user edited an editable page (project data, fan) in the window:
    // that text is what is copied and printed.
    void rediger(int side, const QStringList& linjer) { sider_[std::size_t(side)] = linjer; }

    const QString& titel() const { return titel_; }
    const QStringList& faner() const { return faner_; }
    int aktuel_fane() const { return aktuel_fane_; }
    // The notebook page shown (0 to 5).
    int vist_side() const { return vist_side_; }
    // The text page most recently shown or built; -1 before any.
    int aktuel_rapport() const { return aktuel_rapport_; }
    const QStringList& rapport(int side) const { return sider_[std::size_t(side)]; }
    // Made visible (built) in this showing.
    bool synlig(int side) const { return synlig_[std::size_t(side)]; }
    // Its template (or a product table it reads) could not be read in this
    // showing: the failure went to the application's error handling
    // (meld_fejl), the page stays empty and the other pages are built.
    bool fejlet(int side) const { return fejlet_[std::size_t(side)]; }
    const QImage& grafik() const { return grafik_; }
    // The tab texts "Røgsuger" and "DIN 4705 Resultater" after the first tab.
    bool har_fane_efter_foerste(int side) const;

    // Progress indication while a page is built.
    bool travl() const { return travl_; }
    bool ramme_synlig() const { return ramme_synlig_; }
    bool faneblad_synlig() const { return faneblad_synlig_; }
    const QString& generertekst() const { return generertekst_; }
    int genererstatus() const { return genererstatus_; }
    // Called whenever the progress changes, so that a window can show it.
    std::function<void()> fremskridt_vist;
    // Called at the start of each showing, before any page is built (a page
    // builder starts its tables afresh).
    std::function<void()> ny_visning;
    // Whether a valid calculation of the case is there, asked at each showing:
    // without one the plant picture and the EN 13384-1 pages are left out.
    std::function<bool()> beregnet;
    // Whether the case has a rule set for where the chimney ends, asked at
    // each showing: without one there is no outlet page.
    std::function<bool()> udmunding_valgt;

private:
    void fjern_fane_og_naeste(int side);
    void byg(int side);
    void vis_fremskridt();

    std::function<bool()> har_rogsuger_;
    Sidebygger byg_;
    Grafikbygger grafikbygger_;

    QString titel_;
    QStringList faner_;
    int aktuel_fane_ = -1;
    int vist_side_ = 0;
    int aktuel_rapport_ = -1;
    std::array<QStringList, antal_resultatsider> sider_{};
    std::array<bool, antal_resultatsider> synlig_{};
    std::array<bool, antal_resultatsider> fejlet_{};
    QImage grafik_;
    bool travl_ = false;
    bool ramme_synlig_ = true;
    bool faneblad_synlig_ = false;
    QString generertekst_;
    int genererstatus_ = 0;
};

} // namespace korvadis
