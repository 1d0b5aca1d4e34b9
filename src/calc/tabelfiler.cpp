#include "calc/tabelfiler.h"

#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/filstatus.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <QFile>

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <utility>

namespace korvadis {

namespace {

// A table's name in the current language.
QString navn(const QString& linje) {
    return hent_tekst(hent_felt(linje, 2), tekst_til_heltal(hent_felt(linje, 1)));
}

// The lines of every table read so far, by the file they were read from
// (device and inode), read again when that file has changed (size, time
// stamp): a calculation reads each table once, not once per section or field,
// and a table edited or replaced while the program runs still takes effect.
// Keyed by the file, not its path, so no lookup needs the current folder.
struct Laest {
    struct stat status {};
    QStringList linjer;
};
std::map<std::pair<dev_t, ino_t>, Laest>& laeste_tabeller() {
    static std::map<std::pair<dev_t, ino_t>, Laest> tabeller;
    return tabeller;
}

bool samme_fil(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// nullptr when the file does not exist (or cannot be opened).
const QStringList* tabel_linjer(const QString& filnavn) {
    auto& tabeller = laeste_tabeller();
    struct stat status {};
    if (!filstatus(QFile::encodeName(filnavn), status)) {
        return nullptr;
    }
    const std::pair<dev_t, ino_t> noegle{status.st_dev, status.st_ino};
    const auto i = tabeller.find(noegle);
    if (i != tabeller.end() && samme_fil(i->second.status, status)) {
        return &i->second.linjer;
    }
    auto fil = TekstLaeser::proev(filnavn);
    if (!fil) {
        return nullptr;
    }
    Laest laest{status, {}};
    while (auto linje = fil->naeste()) {
        laest.linjer.append(*linje);
    }
    // A file replaced (a new inode) leaves its old lines behind: a few
    // kilobytes for each table saved anew while the program runs.
    return &(tabeller[noegle] = std::move(laest)).linjer;
}

// As TekstLaeser: IoFejl when the file cannot be opened.
const QStringList& tabel_linjer_kraevet(const QString& filnavn) {
    if (const QStringList* l = tabel_linjer(filnavn)) {
        return *l;
    }
    TekstLaeser fil(filnavn); // throws with the system's reason
    throw IoFejl(filnavn, filfejltekst("kan ikke åbnes"));
}

template <class Raekke, class Fra> std::vector<Raekke> laes_alle(const QString& filnavn, Fra fra) {
    std::vector<Raekke> raekker;
    for (const QString& linje : tabel_linjer_kraevet(filnavn)) {
        raekker.push_back(fra(linje));
    }
    return raekker;
}

// The row of the first line carrying the name (as find_linje finds it).
template <class Fra>
auto find_raekke(const QString& filnavn, const QString& navnet, Fra fra)
    -> std::optional<decltype(fra(QString()))> {
    if (navnet.isEmpty()) {
        return std::nullopt; // as find_linje: no file read for no name
    }
    const Tabellinjer t(filnavn);
    const int nr = t.find(navnet);
    if (nr <= 0) {
        return std::nullopt;
    }
    return fra(t.linje(nr));
}

// The rows found by their names within one operation (filstatus_operation),
// in one language: a calculation looks a section's material up for every
// section, and a sizing grid calculates hundreds of times; each name is
// searched for (every line's name translated until one carries it) and its
// line parsed once. A lookup that throws keeps nothing.
template <class Raekke> struct Fundne {
    std::uint64_t operation = 0;
    QString sprog;
    std::map<QString, std::optional<Raekke>> raekker;
};

template <class Raekke, class Fra>
std::optional<Raekke> find_husket(Fundne<Raekke>& fundne, const QString& filnavn,
                                  const QString& navnet, Fra fra) {
    const std::uint64_t operation = filstatus_operation();
    if (operation == 0) {
        return find_raekke(filnavn, navnet, fra);
    }
    const QString nu = sprog();
    if (fundne.operation != operation || fundne.sprog != nu) {
        fundne.raekker.clear();
        fundne.operation = operation;
        fundne.sprog = nu;
    }
    auto i = fundne.raekker.find(navnet);
    if (i == fundne.raekker.end()) {
        i = fundne.raekker.emplace(navnet, find_raekke(filnavn, navnet, fra)).first;
    }
    return i->second;
}

// The names of a table's lines, in table order; nothing else of them is read.
QStringList laes_navne(const QString& filnavn) {
    QStringList navne;
    for (const QString& linje : tabel_linjer_kraevet(filnavn)) {
        navne.append(navn(linje));
    }
    return navne;
}

Materialelinje materialelinje(const QString& linje) {
    return {navn(linje), hent_felt(linje, 5)};
}

} // namespace

Tabellinjer::Tabellinjer(const QString& filnavn)
    : filnavn_(filnavn), linjer_(tabel_linjer_kraevet(filnavn)) {}

const QString& Tabellinjer::linje(int m) const {
    static const QString ingen;
    if (linjer_.isEmpty()) {
        return ingen;
    }
    return m >= 1 && m <= antal() ? linjer_[m - 1] : linjer_.back();
}

int Tabellinjer::find(const QString& navnet) const {
    return find_linje_i(linjer_, navnet);
}

Braendselslinje braendselslinje(const QString& linje) {
    return {navn(linje), braendselsdata_fra_linje(linje), tekst_til_heltal(hent_felt(linje, 21)),
            hent_felt(linje, 22), hent_felt(linje, 23)};
}

QStringList laes_braendselsnavne() {
    return laes_navne(braendselsfil);
}

std::optional<Braendselslinje> find_braendsel(const QString& navnet) {
    static Fundne<Braendselslinje> fundne;
    return find_husket(fundne, braendselsfil, navnet, braendselslinje);
}

std::vector<Placeringslinje> laes_placeringer() {
    return laes_alle<Placeringslinje>(placeringsfil, [](const QString& l) {
        return Placeringslinje{navn(l),         hent_felt(l, 4) != QStringLiteral("0"),
                               hent_felt(l, 5), hent_felt(l, 6),
                               hent_felt(l, 7), hent_felt(l, 8),
                               hent_felt(l, 9), hent_felt(l, 10)};
    });
}

std::vector<Klasselinje> laes_klasser(const QString& filnavn) {
    return laes_alle<Klasselinje>(filnavn, [](const QString& l) {
        return Klasselinje{navn(l), hent_felt(l, 4), hent_felt(l, 5)};
    });
}

const QStringList* brugerklasselinjer() {
    return tabel_linjer(brugerklassefil);
}

std::vector<Klasselinje> laes_brugerklasser() {
    std::vector<Klasselinje> klasser;
    if (const QStringList* linjer = tabel_linjer(brugerklassefil)) {
        for (const QString& l : *linjer) {
            klasser.push_back({hent_felt(l, 1), hent_felt(l, 10), hent_felt(l, 9)});
        }
    }
    return klasser;
}

std::vector<Klassevaeg> laes_brugerklassevaegge() {
    std::vector<Klassevaeg> vaegge;
    if (const QStringList* linjer = tabel_linjer(brugerklassefil)) {
        for (const QString& l : *linjer) {
            auto tal = [&l](int felt) { return tekst_til_tal(hent_felt(l, felt)); };
            const int spalte = tekst_til_heltal(hent_felt(l, 11));
            vaegge.push_back(
                {hent_felt(l, 1),
                 {tal(2), tal(3), tal(5), tal(7)},
                 {tal(4), tal(6), tal(8)},
                 spalte >= 1 && spalte <= 3 ? spalte : 0,
                 spalte >= 1 && spalte <= 3 && tekst_til_heltal(hent_felt(l, 12)) == 1});
        }
    }
    return vaegge;
}

std::vector<Materialelinje> laes_materialer() {
    return laes_alle<Materialelinje>(materialefil, materialelinje);
}

std::optional<Materialelinje> find_materiale(const QString& navnet) {
    static Fundne<Materialelinje> fundne;
    return find_husket(fundne, materialefil, navnet, materialelinje);
}

std::vector<Isoleringslinje> laes_isoleringer() {
    return laes_alle<Isoleringslinje>(isoleringsfil, [](const QString& l) {
        return Isoleringslinje{navn(l), hent_felt(l, 7)};
    });
}

QStringList laes_formnavne() {
    return laes_navne(formfil);
}

int formkode(const QString& navnet) {
    const auto kode = find_raekke(
        formfil, navnet, [](const QString& l) { return tekst_til_heltal(hent_felt(l, 4)); });
    return kode.value_or(0);
}

} // namespace korvadis
