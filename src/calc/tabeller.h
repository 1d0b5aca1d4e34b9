#pragma once

// The two numeric tables of a chimney calculation and the fuel values it uses.
// Every input, intermediate value and result has a fixed row and column (both
// counted from 1); the plant picture, the fan selection and the report texts read
// them by these numbers, and "result.dat" lists them cell by cell.

#include "calc/resultat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>

namespace korvadis {

constexpr int antal_raekker = 110;
constexpr int antal_kolonner = 20;
constexpr int antal_sektioner = 4;
constexpr int antal_braendselsvaerdier = 17;

// "result.dat" lists rows 1 to this one; the rows after it are never written.
constexpr int sidste_resultatraekke = 105;
// A cell gets its line in "result.dat" only when its absolute value exceeds this.
constexpr double resultatgraense = 0.0001;

// One cell of the work table; the named ones are in calc/celler.h.
struct Regnecelle {
    int raekke;
    int kolonne = 1;
};

// A[row, column]: the values of the section being worked on.
namespace tabelindeks {
// Throws std::out_of_range naming what is out of range.
[[noreturn]] void uden_for(int vaerdi, int maks, const char* hvad);
// A cell is reached thousands of times a calculation: the check is inline.
inline int tjekket(int vaerdi, int maks, const char* hvad) {
    if (vaerdi < 1 || vaerdi > maks) {
        uden_for(vaerdi, maks, hvad);
    }
    return vaerdi;
}
inline std::size_t arbejdscelle(int raekke, int kolonne) {
    const int r = tjekket(raekke, antal_raekker, "row");
    const int k = tjekket(kolonne, antal_kolonner, "column");
    return static_cast<std::size_t>((r - 1) * antal_kolonner + (k - 1));
}
inline std::size_t sektionscelle(int raekke, int kolonne, int sektion) {
    const int s = tjekket(sektion, antal_sektioner, "section");
    return arbejdscelle(raekke, kolonne) * antal_sektioner + static_cast<std::size_t>(s - 1);
}
} // namespace tabelindeks

class Arbejdstabel {
public:
    // Throws std::out_of_range for a row outside 1..110 or a column outside 1..20.
    double& operator()(int raekke, int kolonne) {
        return celler_[tabelindeks::arbejdscelle(raekke, kolonne)];
    }
    double operator()(int raekke, int kolonne) const {
        return celler_[tabelindeks::arbejdscelle(raekke, kolonne)];
    }
    double operator()(Regnecelle c) const { return (*this)(c.raekke, c.kolonne); }
    void nulstil();

private:
    std::array<double, antal_raekker * antal_kolonner> celler_{};
};

// B[row, column, section]: a copy of the per-section values for sections 1 to 4.
class Sektionstabel {
public:
    // Throws std::out_of_range for an index outside its range.
    double& operator()(int raekke, int kolonne, int sektion) {
        return celler_[tabelindeks::sektionscelle(raekke, kolonne, sektion)];
    }
    double operator()(int raekke, int kolonne, int sektion) const {
        return celler_[tabelindeks::sektionscelle(raekke, kolonne, sektion)];
    }
    void nulstil();

private:
    std::array<double, antal_raekker * antal_kolonner * antal_sektioner> celler_{};
};

// F1..F17 of the chosen fuel: fields 4 to 20 of its line in the fuel table.
class Braendselsdata {
public:
    // F(n) for n = 1..17; throws std::out_of_range otherwise.
    double& operator()(int n);
    double operator()(int n) const;
    void nulstil();

    // The values the calculation uses, by their meaning.
    double fR() const { return (*this)(8); }   // factor of the flue-gas gas constant
    double fc1() const { return (*this)(10); } // heat capacity: constant term
    double fc2() const { return (*this)(11); } // heat capacity: linear term
    double fc3() const { return (*this)(12); } // heat capacity: quadratic term
    double fc0() const { return (*this)(13); } // heat capacity: denominator term
    double fw() const { return (*this)(14); }  // factor of the water-vapour content

private:
    std::array<double, antal_braendselsvaerdier> vaerdier_{};
};

// Field number of F1 in a fuel line; F(n) is field n + 3.
constexpr int foerste_braendselsfelt = 4;

// F1..F17 from the fields 4 to 20 of a fuel line (an empty or invalid field reads 0).
Braendselsdata braendselsdata_fra_linje(const QString& linje);

// Everything one calculation keeps until the next: its values by name and the
// sheet made from them (calc/raekker.h).
struct Regnetabeller {
    Regneresultat resultat;
    Arbejdstabel arbejdstabel;
    Sektionstabel sektionstabel;
    Braendselsdata braendselsdata;
    // What the calculation that filled the tables read of the case
    // (beregningsgrundlag); empty while they hold no calculation.
    QStringList grundlag;

    // Sets every value and every cell of both tables to 0 and forgets the
    // case they were calculated from. The fuel values stay: a calculation
    // overwrites them when it reads the fuel.
    void nulstil();

    // B[row, column, s] := A[row, column].
    void gem_i_sektion(int raekke, int kolonne, int sektion);
    // B[q, 1, s] := A[q, 1] for q = fra..til.
    void gem_raekker_i_sektion(int fra_raekke, int til_raekke, int sektion);
    // A[row, column] := B[row, column, s].
    void hent_fra_sektion(int raekke, int kolonne, int sektion);
};

// One number of a results line: fixed point, 4 decimals, right-aligned in 10
// characters (wider when needed), "." as decimal mark. A value that shows as
// zero is written without a minus sign.
QString resultat_tal(double vaerdi);

// The lines of "result.dat", without line ends: one per cell of rows 1..105 whose
// A value exceeds the limit in absolute value, row by row, column by column.
QStringList resultat_linjer(const Arbejdstabel& arbejdstabel, const Sektionstabel& sektionstabel);

// The bytes of "result.dat" for the tables: Windows-1252 with CR LF.
QByteArray resultatfil_indhold(const Regnetabeller& tabeller);

// Writes "result.dat" (or the given file) in Windows-1252 with CR LF, replacing
// an earlier one. Throws IoFejl.
void skriv_resultatfil(const Regnetabeller& tabeller,
                       const QString& filnavn = QStringLiteral("result.dat"));

// While one lives (a batch of calculations in one process), "result.dat" is
// held back instead of written: each calculation would replace the one before,
// so the file is written once, by skriv(), from the last calculation's tables.
// A file of another name is written at once as always.
class Samlet_resultatfil {
public:
    // kopi: a copy of each calculation's tables is kept. Without it the caller
    // gives the bytes it made of them by husk() after every calculation that
    // made a results file (a batch that formats each case's own file anyway
    // spares the copy).
    enum class Hold { kopi, givne_bytes };
    explicit Samlet_resultatfil(Hold hold = Hold::kopi);
    ~Samlet_resultatfil();
    Samlet_resultatfil(const Samlet_resultatfil&) = delete;
    Samlet_resultatfil& operator=(const Samlet_resultatfil&) = delete;
    // The last calculation's results file, as resultatfil_indhold made it.
    void husk(const QByteArray& indhold);
    // Writes "result.dat" when a calculation made one. Throws IoFejl;
    // std::logic_error when a calculation's bytes were not given.
    void skriv();

private:
    friend void skriv_resultatfil(const Regnetabeller&, const QString&);
    Hold hold_;
    std::optional<Regnetabeller> sidste_;
    std::optional<QByteArray> bytes_;
    bool uden_bytes_ = false; // a calculation came after the last husk()
    Samlet_resultatfil* foer_;
};

} // namespace korvadis
