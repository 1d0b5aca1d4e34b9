#pragma once

// What the main window decides and does, without the window: the language at
// start-up and at activation, the menu entries' texts, ticks and enabled
// states, the language switch, "Ny sag", the heat-producer entries and the
// exit sequence. The window copies the states to its menu and forwards events.

#include "app/aendringsvagt.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace korvadis {

class Program;

inline const QString indstillingsfil = QStringLiteral("KORVADIS.INI");

// The temporary pictures of printing, deleted at exit.
extern const std::array<QString, 6> midlertidige_billeder;

enum class Menu { Sag, Skorstensberegning, Produktvalg, Sprogversion, Hjaelp, antal };

enum class Punkt {
    NySag1,
    Hentsag1,
    Gemsag1,
    Udskriv1,
    afslut1,
    Forudstninger1,
    Materialer1,
    Kedel1,
    Pejs1,
    Brndeovn1,
    Rgsuger1,
    Dansk1,
    Tysk1,
    Engelsk1,
    Hjlpesystem1,
    Om1,
    antal
};

struct Menupunkt {
    QString tekst;
    bool markeret = false;
    bool aktiv = true;
};

// Qt's thread pool, on which it scales and converts large pictures, with small
// stacks and at most four threads. Qt waits for ever on a pool thread it could
// not start, and with little address space eight megabytes of stack per core
// was what it could not get. Every program calls it first.
void begraens_traadpuljen();

// The language code held by the program: upper case, at most 3 characters.
QString sprogkode(const QString& tekst);

// The start-up language: the settings' LANG, else the first command-line
// argument, else "DK".
QString vaelg_sprog(const QString& lang, const QStringList& argumenter);

// The width of "X" on the main window, measured when its texts are applied;
// list widths are widened in multiples of it.
void saet_x_bredde(int bredde);
int x_bredde();

class Hovedmenu {
public:
    // argumenter: the command line without the program name.
    Hovedmenu(Program& program, QStringList argumenter);
    ~Hovedmenu();
    Hovedmenu(const Hovedmenu&) = delete;
    Hovedmenu& operator=(const Hovedmenu&) = delete;

    // Activation: start folder, language, proposed file name, language ticks,
    // help file, texts. Runs when the window is first shown and whenever the
    // user comes back to it from a window that is not modal.
    void FormActivate();
    // Every text of the caption, menus and panels, the help file name; empties
    // the save dialog's file name; "Udskriv" follows udskrift_mulig.
    void anvend_tekster();

    void Dansk1Click() { vaelg_sprog_punkt(QStringLiteral("DK")); }
    void Tysk1Click() { vaelg_sprog_punkt(QStringLiteral("D")); }
    void Engelsk1Click() { vaelg_sprog_punkt(QStringLiteral("UK")); }

    // Before "Ny sag" (and within "Hent sag" and the exit sequence): with
    // changes since the case was begun, loaded or saved, asks Gem / Gem ikke /
    // Annuller. False: the command stops and the case stays.
    bool sag_kan_forlades() { return vagt_.maa_fortsaette(); }
    // The case as it stands counts as saved (the window calls it once
    // start-up has read the tables).
    void husk_sag();
    bool sag_aendret() const { return vagt_.aendret(); }
    // The caption, as desktop programs have it: the open case's file name
    // (a new case's name when it has none), "[*]" where the window marks
    // unsaved changes, then the program's title.
    QString vinduestitel() const;

    // The last cases opened or saved, newest first, full names (at most
    // antal_seneste), kept in the settings file. Read at the first
    // activation.
    static constexpr int antal_seneste = 4;
    const QStringList& seneste() const { return seneste_; }
    const QString& seneste_tekst() const { return seneste_tekst_; }
    // Opens entry i of the list as "Hent sag" opens a file, after the
    // question about unsaved changes. A file that is no longer there is
    // said so and dropped from the list. Returns whether the calculation
    // succeeded.
    bool aaben_seneste(int i);

    // "Udskriv" enabled exactly while udskrift_mulig holds; "Ny sag" and
    // "Hent sag" call it themselves.
    void opdater_udskriv();

    // "Ny sag", once sag_kan_forlades said yes (the program's windows are
    // made again over the new dialog logic).
    void NySag1Click();
    // "Hent sag" through the connected command, after sag_kan_forlades;
    // afterwards the heat-producer entry of the loaded case is ticked and
    // enabled, the others not. False when nothing was loaded, the user kept
    // the case, or the command is not connected.
    bool Hentsag1Click();
    // A case file given on the command line, loaded as "Hent sag" loads the
    // file chosen in its dialog (the menu ticks its heat producer), after the
    // question about unsaved changes. Returns whether the calculation
    // succeeded.
    bool aaben_sag(const QString& filnavn);
    // "Gem sag" through the connected command; false when not saved.
    bool Gemsag1Click();

    // The heat-producer entries; vis_beskrivelse shows the plant description
    // window modally.
    void Kedel1Click(const std::function<void()>& vis_beskrivelse);
    void Pejs1Click(const std::function<void()>& vis_beskrivelse);
    void Brndeovn1Click(const std::function<void()>& vis_beskrivelse);

    // The exit sequence up to ending the program: the question about unsaved
    // changes (false: Annuller, the program goes on), LANG and PROJEKT into
    // the settings file, the temporary pictures deleted.
    bool afslut();

    const Menupunkt& punkt(Punkt p) const { return punkter_[std::size_t(p)]; }
    const QString& menutekst(Menu m) const { return menuer_[std::size_t(m)]; }
    const QString& titel() const { return titel_; }
    const QString& version() const { return version_; }
    const QString& hjaelpefil() const { return hjaelpefil_; }
    const QStringList& argumenter() const { return argumenter_; }

private:
    Menupunkt& p(Punkt x) { return punkter_[std::size_t(x)]; }
    void vaelg_sprog_punkt(const QString& kode);
    void marker_sprog();
    void marker_varmegiver(Punkt valgt);
    // Runs a load (given the function that ticks the heat producer once the
    // file is read); the loaded case then counts as unchanged.
    bool hent_og_husk(const std::function<bool(const std::function<void()>& marker)>& hent);
    void marker_indlaest_varmegiver();
    void husk_seneste(const QString& filnavn);
    void skriv_seneste();

    Program& program_;
    QStringList argumenter_;
    std::array<Menupunkt, std::size_t(Punkt::antal)> punkter_{};
    std::array<QString, std::size_t(Menu::antal)> menuer_{};
    QString titel_;
    QString version_;
    QString hjaelpefil_;
    QString ny_sag_navn_;
    QString seneste_tekst_;
    QStringList seneste_;
    bool seneste_laest_ = false;
    Aendringsvagt vagt_;
};

} // namespace korvadis
