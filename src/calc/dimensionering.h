#pragma once

// Sizing: which inner sizes and effective heights of the chimney work for the
// case's heat producer. A copy of the case is varied over a grid, the inner
// size of every present chimney section together (the diameter of a round
// section, the side of a square one) against the chimney's effective height,
// and each point is calculated in memory to DIN 4705 (every check) and, where
// the case has EN inputs, to EN 13384-1 (both loads, four requirements). The
// case itself is never changed and no file is written.

#include "calc/en13384.h"
#include "calc/tabeller.h"
#include "case/sag.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvadis {

// Text numbers of the sizing grid's texts.
namespace dimensioneringstekst {
constexpr int titel = 43000;
} // namespace dimensioneringstekst

// The nominal inner diameters of round liners [m], also taken as the sides of
// square flues.
inline constexpr std::array<double, 12> standardserie{0.080, 0.100, 0.113, 0.130, 0.150, 0.160,
                                                      0.180, 0.200, 0.250, 0.300, 0.350, 0.400};

// How a height of the grid is reached: every chimney section's rise and length
// scaled by one factor, or the top section alone made higher or lower (its
// length changing by as much as its rise).
enum class Hoejdevariation { alle_sektioner = 0, oeverste_sektion = 1 };

struct Dimensioneringsvalg {
    std::vector<double> stoerrelser; // inner sizes [m]; empty: the standard series
    std::vector<double> hoejder;     // effective heights [m]; empty: 20 steps up from the ground
    Hoejdevariation hoejdevariation = Hoejdevariation::alle_sektioner;
};

// The default heights for a chimney of effective height H [m]: 20 heights in
// steps of whole metres, the step the smallest that reaches twice H.
std::vector<double> standardhoejder(double H);

// "FROM:TO:STEP" [m] as a list of heights, TO included when a step lands on it;
// nullopt for a text that is not three numbers with FROM > 0, TO >= FROM,
// STEP > 0 and at most 1000 heights. "LIST" of sizes [mm] separated by commas;
// nullopt unless every one is a number above 0.
std::optional<std::vector<double>> hoejder_fra_tekst(const QString& tekst);
std::optional<std::vector<double>> stoerrelser_fra_tekst(const QString& tekst);

// DIN 4705 at one point: the five comparison values in their order
// (kontrolvaerdier) and the first that is not met.
struct Dinvurdering {
    std::array<double, 5> vaerdier{};
    int foerste_fejl = -1; // index into kontrolvaerdier; -1: all met
    bool opfyldt() const { return foerste_fejl < 0; }
};

// The four EN 13384-1 requirements by the names they are shown with.
struct Enkravnavn {
    const char* navn;
    const char* enhed;
    en13384::Krav en13384::Lastresultat::*krav;
};
inline constexpr std::array<Enkravnavn, 4> enkravnavne{{
    {"PZ-PZe", "Pa", &en13384::Lastresultat::PZ_PZe},
    {"PZ-PB", "Pa", &en13384::Lastresultat::PZ_PB},
    {"PZemax-PZmax", "Pa", &en13384::Lastresultat::PZemax_PZmax},
    {"Tiob-Tig", "°C", &en13384::Lastresultat::Tiob_Tig},
}};
// The unit of each DIN comparison value, in the order of kontrolvaerdier.
inline constexpr std::array<const char*, 5> dinenheder{"Pa", "°C", "Pa", "m/s", ""};

// EN 13384-1 at one point: the requirements of each load and the first not met
// (nominal load before the lowest, in the order of enkravnavne). A
// requirement that is not judged counts as met.
struct Envurdering {
    std::array<en13384::Krav, 4> nominel{};
    std::optional<std::array<en13384::Krav, 4>> laveste;
    int foerste_last = -1; // 0 nominal, 1 lowest; -1: all met
    int foerste_krav = -1; // index into enkravnavne
    double foerste_vaerdi = 0;
    bool opfyldt() const { return foerste_krav < 0; }
};

enum class Punktstatus {
    beregnet, // calculated; the verdicts hold
    umulig,   // the height cannot be reached by the top section alone
    afvist,   // the DIN calculation refused the varied case (beskeder says why)
};

struct Dimensioneringspunkt {
    double stoerrelse = 0; // inner size [m]
    double hoejde = 0;     // effective height of the chimney [m]
    Punktstatus status = Punktstatus::umulig;
    Dinvurdering din;
    // nullopt where EN is not judged: no EN inputs, or the check could not be
    // made at this point (beskeder says why).
    std::optional<Envurdering> en;
    QStringList beskeder;

    bool din_opfyldt() const { return status == Punktstatus::beregnet && din.opfyldt(); }
    bool en_opfyldt() const { return status == Punktstatus::beregnet && en && en->opfyldt(); }
};

enum class Standard { din, en };

struct Dimensionering {
    bool rund = true;    // the top chimney section is round: the size is its diameter
    bool med_en = false; // the case has EN inputs (not an open fireplace)
    Hoejdevariation hoejdevariation = Hoejdevariation::alle_sektioner;
    std::vector<double> stoerrelser; // ascending, the case's own among them
    std::vector<double> hoejder;     // ascending, the case's own among them
    // Height by height, size by size: punkter[h * stoerrelser.size() + s].
    std::vector<Dimensioneringspunkt> punkter;
    // The case's own size (of its top chimney section) and effective height,
    // and its own point: the case as it stands, calculated alone.
    double egen_stoerrelse = 0;
    double egen_hoejde = 0;
    Dimensioneringspunkt egen;

    const Dimensioneringspunkt& punkt(std::size_t s, std::size_t h) const {
        return punkter[h * stoerrelser.size() + s];
    }
    std::size_t egen_stoerrelse_indeks() const;
    std::size_t egen_hoejde_indeks() const;
    // The smallest size of the grid that meets the standard at the case's
    // height, and the lowest height that meets it at the case's size.
    std::optional<double> mindste_stoerrelse(Standard standard) const;
    std::optional<double> laveste_hoejde(Standard standard) const;
};

// The grid, calculated point by point so that a window can show its progress
// between steps. The case is copied when the object is made.
class Dimensionerer {
public:
    // Throws nothing; a case without a chimney section gives an empty grid.
    Dimensionerer(const Sag& sag, const Dimensioneringsvalg& valg);
    ~Dimensionerer();
    Dimensionerer(const Dimensionerer&) = delete;
    Dimensionerer& operator=(const Dimensionerer&) = delete;

    int antal() const;
    int beregnede() const;
    bool faerdig() const { return beregnede() >= antal(); }
    // Calculates up to n further points. Throws IoFejl when a data file
    // cannot be read.
    void beregn(int n);
    const Dimensionering& resultat() const { return d_; }

private:
    struct Data;
    std::unique_ptr<Data> data_;
    Dimensionering d_;
};

// The whole grid at once.
Dimensionering dimensioner(const Sag& sag, const Dimensioneringsvalg& valg = {});

// The inner size and effective height of the case's chimney: the top present
// section's A-dimension and the sum of the present sections' rises; nullopt
// when no chimney section is present.
struct Skorstensmaal {
    double stoerrelse = 0;
    double hoejde = 0;
    bool rund = true;
};
std::optional<Skorstensmaal> skorstensmaal(const Sag& sag);

// ---- texts -------------------------------------------------------------------

// "Ø 150 mm" or "□ 150 mm".
QString stoerrelse_tekst(double stoerrelse, bool rund);
// "8.0 m".
QString hoejde_tekst(double hoejde);
// The lines of one point: its place, then DIN 4705 with every check, then EN
// 13384-1 with both loads (each value, met or not, the first failure named).
QStringList punkt_linjer(const Dimensionering& d, const Dimensioneringspunkt& p);
// The answer in words: per standard, the smallest size that works at the
// case's height and the lowest height that works at its size.
QStringList konklusion(const Dimensionering& d);

} // namespace korvadis
