#pragma once

// The tag engine of the report templates. A template line carries tags that are
// replaced by values: entries of the value table (project data, operating point,
// chosen products, derived fan values, description lines), fields of the last
// product record a "DB#..." marker loaded, and cells of the calculation tables.

#include "calc/tabeller.h"
#include "case/sag.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace korvadis {

// A report line never grows beyond this; what a replacement pushes further is cut.
constexpr int max_rapportlinje = 255;
// The value table has the entries 0..209, the record table 0..100.
constexpr int antal_vaerdier = 210;
constexpr int antal_postfelter = 101;
// A pass that repeats this often without getting rid of its tag gives up.
constexpr int max_gentagelser = 500;

// One chosen product: its entry in the selection dialog's list and its line in
// the product table ("0" for the two added accessory entries).
struct ValgtPost {
    QString tekst;
    int post = 0;
};

// What the reports read of the product selection besides the case record.
struct Rapportvalg {
    std::optional<ValgtPost> rogsuger;            // fan type
    std::optional<ValgtPost> rogsugertilbehor;    // fan accessory
    std::optional<ValgtPost> flowkontroltilbehor; // flow-control accessory
    std::optional<ValgtPost> automatik;           // control type
    QString flangediameter;                       // the flange field's text
    QString braendertype;                         // the burner type's entry; empty: none
};

// The EN 13384-1 page's block of the value table, tags "<EN01" (entry 141) to
// "<EN59" (entry 199), filled by fyld_en13384 when that page is built:
//   141       why the check could not be made; empty when it was
//   142..170  nominal load, 171..199 lowest load, each from its first entry:
//     +0      the load's heading (lowest: "no lowest load given" when there is none)
//     +1..+4  PZ-PZe, PZ-PB, PZemax-PZmax, Tiob-Tig ("-" when not judged)
//     +5..+8  whether each is met (or why it is not judged)
//     +9..+18 set P's run: PH, PR, PZ, PZe, PB, PZmax, PZemax, Tob, Tiob, Tig
//     +19..+28 set T's run, the same values ("-" where one does not belong to the set)
namespace en13384vaerdi {
constexpr int foerste = 141;
constexpr int status = 141;
constexpr int nominel = 142;
constexpr int laveste = 171;
constexpr int pr_last = 29;
// The inputs' lines ("<EN60".."<EN65"), then PL of the four runs ("<EN66"..).
constexpr int inddata = 200;
constexpr int antal_inddata = 6;
constexpr int pl = 206;
constexpr int sidste = 209;
} // namespace en13384vaerdi

// The tags of the value table, by entry number (1..28, 101..140, 141..209);
// empty for an entry without a tag.
QString vaerditag(int entry);
constexpr int antal_tags = 28 + 40 + (en13384vaerdi::sidste - en13384vaerdi::foerste + 1);
// The entries that have a tag, in the order of the tag passes.
const std::array<int, antal_tags>& tagraekkefoelge();

// A parsed "<DIN r.s>" or "<DIN r.s.k>" cell tag.
struct Celletag {
    QString tag;          // "<DIN" up to, not including, the next ">"
    bool punktum = false; // the text holds a "." at all
    int r = 0;
    int s = 0;
    int k = 0;
    bool tre_tal = false; // written with a second "."
    // Inside the tables: r 1..110, s 1..20, k 0..4.
    bool gyldig() const;
};
// The cell tag at the first "<DIN" from position `fra`; nothing when there is none.
std::optional<Celletag> laes_celletag(const QString& linje, int fra = 0);

// The report value of a cell tag: the cell with the decimals its size calls
// for, empty for 0, and the cells that show texts of the case instead. A tag
// without "." or outside the tables gives an empty value.
QString cellevaerdi(const Celletag& tag, const Sag& sag, const Regnetabeller& tabeller);

// The state of one results window: the value table, the fields of the last
// loaded record and the (never filled) order list.
class Rapportmotor {
public:
    Rapportmotor(const Sag& sag, const Regnetabeller& tabeller, Rapportvalg valg);

    std::array<QString, antal_vaerdier> vaerditabel;
    std::array<QString, antal_postfelter> posttabel;
    QStringList bestilling;

    const Rapportvalg& valg() const { return valg_; }
    void saet_valg(Rapportvalg valg) { valg_ = std::move(valg); }

    // Fills the value table from the case, the product tables and the
    // products' description files (the language's). Throws IoFejl when a
    // product table cannot be read.
    void byg_vaerditabel();
    // Fills the EN 13384-1 block of the value table from the check of the
    // case (its DIN calculation must have filled the tables); an open
    // fireplace leaves it empty.
    void fyld_en13384();

    // Empties the record table and fills fields 1..100 of line `post` of the
    // table file; record 0 and a number beyond the file leave it empty. Throws
    // IoFejl when the file cannot be opened.
    void indlaes_post(const QString& filnavn, int post);
    // Empties the record table (entry 0 included, all empty).
    void toem_posttabel();

    // Expands one report line in place. Returns false when a tag was written in
    // no form the engine knows: the message "Error at <tag>" has then been shown
    // and the line keeps what was expanded up to there.
    bool udvid_linje(QString& linje);
    // The page of a template: each line expanded as udvid_linje does, except
    // that a line "<!>" emptied, or one whose tags all gave nothing and left
    // only blanks, is left out; a template's own blank lines stay. A heading
    // marked "<^>" whose section kept no line is left out with its underline.
    // fremskridt gets the share done in percent after each line.
    QStringList udvid_linjer(const QStringList& skabelon,
                             const std::function<void(int)>& fremskridt = {});

private:
    bool udvid(QString& linje, bool& bortfalder);
    void markoerer(QString& linje);
    const Sag& sag_;
    const Regnetabeller& tabeller_;
    Rapportvalg valg_;
};

// Keeps the lines of the DIN report that belong to the heat producer
// (`varmegiverart`): the "#KEDEL", "#PEJS" or "#BOVN" section and what follows
// "#ROGROR"; a kept marker line becomes empty, dropped lines go.
void vaelg_sektioner(QStringList& rapport, int varmegiverart);

} // namespace korvadis
