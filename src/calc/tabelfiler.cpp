#include "calc/tabelfiler.h"

#include "faelles/datalinje.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

namespace korvadis {

namespace {

// A table's name in the current language.
QString navn(const QString& linje) {
    return hent_tekst(hent_felt(linje, 2), tekst_til_heltal(hent_felt(linje, 1)));
}

template <class Raekke, class Fra> std::vector<Raekke> laes_alle(const QString& filnavn, Fra fra) {
    std::vector<Raekke> raekker;
    TekstLaeser fil(filnavn);
    while (auto linje = fil.naeste()) {
        raekker.push_back(fra(*linje));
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

Materialelinje materialelinje(const QString& linje) {
    return {navn(linje), hent_felt(linje, 5)};
}

} // namespace

Tabellinjer::Tabellinjer(const QString& filnavn) : filnavn_(filnavn) {
    TekstLaeser fil(filnavn);
    while (auto linje = fil.naeste()) {
        linjer_.append(*linje);
    }
}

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

std::vector<Braendselslinje> laes_braendsler() {
    return laes_alle<Braendselslinje>(braendselsfil, braendselslinje);
}

std::optional<Braendselslinje> find_braendsel(const QString& navnet) {
    return find_raekke(braendselsfil, navnet, braendselslinje);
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

std::vector<Klasselinje> laes_brugerklasser() {
    std::vector<Klasselinje> klasser;
    if (auto fil = TekstLaeser::proev(brugerklassefil)) {
        while (auto l = fil->naeste()) {
            klasser.push_back({hent_felt(*l, 1), hent_felt(*l, 10), hent_felt(*l, 9)});
        }
    }
    return klasser;
}

std::vector<Materialelinje> laes_materialer() {
    return laes_alle<Materialelinje>(materialefil, materialelinje);
}

std::optional<Materialelinje> find_materiale(const QString& navnet) {
    return find_raekke(materialefil, navnet, materialelinje);
}

std::vector<Isoleringslinje> laes_isoleringer() {
    return laes_alle<Isoleringslinje>(isoleringsfil, [](const QString& l) {
        return Isoleringslinje{navn(l), hent_felt(l, 7)};
    });
}

QStringList laes_formnavne() {
    QStringList navne;
    TekstLaeser fil(formfil);
    while (auto linje = fil.naeste()) {
        navne.append(navn(*linje));
    }
    return navne;
}

int formkode(const QString& navnet) {
    const auto kode = find_raekke(
        formfil, navnet, [](const QString& l) { return tekst_til_heltal(hent_felt(l, 4)); });
    return kode.value_or(0);
}

} // namespace korvadis
