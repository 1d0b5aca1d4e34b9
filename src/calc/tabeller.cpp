#include "calc/tabeller.h"

#include "faelles/datalinje.h"
#include "faelles/tal.h"
#include "faelles/tekstfil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvadis {

void tabelindeks::uden_for(int vaerdi, int maks, const char* hvad) {
    throw std::out_of_range(std::string(hvad) + " " + std::to_string(vaerdi) + " outside 1.." +
                            std::to_string(maks));
}

void Arbejdstabel::nulstil() {
    celler_.fill(0.0);
}

void Sektionstabel::nulstil() {
    celler_.fill(0.0);
}

double& Braendselsdata::operator()(int n) {
    return vaerdier_[static_cast<std::size_t>(
        tabelindeks::tjekket(n, antal_braendselsvaerdier, "fuel value") - 1)];
}

double Braendselsdata::operator()(int n) const {
    return vaerdier_[static_cast<std::size_t>(
        tabelindeks::tjekket(n, antal_braendselsvaerdier, "fuel value") - 1)];
}

void Braendselsdata::nulstil() {
    vaerdier_.fill(0.0);
}

Braendselsdata braendselsdata_fra_linje(const QString& linje) {
    Braendselsdata data;
    for (int n = 1; n <= antal_braendselsvaerdier; ++n) {
        data(n) = tekst_til_tal(hent_felt(linje, n + foerste_braendselsfelt - 1));
    }
    return data;
}

void Regnetabeller::nulstil() {
    resultat = {};
    arbejdstabel.nulstil();
    sektionstabel.nulstil();
    grundlag.clear();
}

void Regnetabeller::gem_i_sektion(int raekke, int kolonne, int sektion) {
    sektionstabel(raekke, kolonne, sektion) = arbejdstabel(raekke, kolonne);
}

void Regnetabeller::gem_raekker_i_sektion(int fra_raekke, int til_raekke, int sektion) {
    for (int q = fra_raekke; q <= til_raekke; ++q) {
        gem_i_sektion(q, 1, sektion);
    }
}

void Regnetabeller::hent_fra_sektion(int raekke, int kolonne, int sektion) {
    arbejdstabel(raekke, kolonne) = sektionstabel(raekke, kolonne, sektion);
}

namespace {

// resultat_tal into a buffer of at least resultat_tal_plads characters; the
// length written. Some five hundred numbers make up a calculation's result
// file, so they go to it as characters, not as strings.
// The widest: a blank, a sign, 309 digits, the point and four decimals.
constexpr std::size_t resultat_tal_plads = 321;
// A number after the first of its line (adskilt) that fills the 10 characters
// or more starts with a blank, so two wide numbers never run together.
std::size_t skriv_resultat_tal(char* ud, double vaerdi, bool adskilt = false) {
    char tal[resultat_tal_plads];
    std::size_t n = 0;
    // Within this range std::to_chars writes the digits QString::number does
    // (both round exactly); anything else takes QString::number itself.
    if (std::isfinite(vaerdi) && std::fabs(vaerdi) < 1e15) {
        n = std::size_t(
            std::to_chars(tal, tal + sizeof tal, vaerdi, std::chars_format::fixed, 4).ptr - tal);
    } else {
        const QByteArray t = QString::number(vaerdi, 'f', 4).toLatin1();
        n = std::min(std::size_t(t.size()), sizeof tal);
        std::memcpy(tal, t.constData(), n);
    }
    const char* fra = tal;
    if (std::string_view(tal, n) == "-0.0000") {
        ++fra;
        --n;
    }
    const std::size_t fyld = n < 10 ? 10 - n : (adskilt ? 1 : 0);
    std::memset(ud, ' ', fyld);
    std::memcpy(ud + fyld, fra, n);
    return fyld + n;
}

// Calls linje(text, length) for each line of result.dat, without its line end.
template <class Linje>
void for_hver_resultatlinje(const Arbejdstabel& arbejdstabel, const Sektionstabel& sektionstabel,
                            Linje linje) {
    char l[16 + (1 + antal_sektioner) * resultat_tal_plads];
    for (int r = 1; r <= sidste_resultatraekke; ++r) {
        for (int c = 1; c <= antal_kolonner; ++c) {
            const double a = arbejdstabel(r, c);
            if (!(std::fabs(a) > resultatgraense)) {
                continue;
            }
            std::size_t n = std::size_t(std::snprintf(l, 16, "[%3d,%2d] \t", r, c));
            n += skriv_resultat_tal(l + n, a);
            for (int s = 1; s <= antal_sektioner; ++s) {
                n += skriv_resultat_tal(l + n, sektionstabel(r, c, s), true);
            }
            linje(l, qsizetype(n));
        }
    }
}

} // namespace

QString resultat_tal(double vaerdi) {
    char ud[resultat_tal_plads];
    return QString::fromLatin1(ud, qsizetype(skriv_resultat_tal(ud, vaerdi)));
}

QStringList resultat_linjer(const Arbejdstabel& arbejdstabel, const Sektionstabel& sektionstabel) {
    QStringList linjer;
    for_hver_resultatlinje(arbejdstabel, sektionstabel, [&linjer](const char* l, qsizetype n) {
        linjer << QString::fromLatin1(l, n);
    });
    return linjer;
}

namespace {

Samlet_resultatfil* g_samlet = nullptr;
const QString resultatfilnavn = QStringLiteral("result.dat");

} // namespace

QByteArray resultatfil_indhold(const Regnetabeller& tabeller) {
    // ASCII only, so these bytes are the Windows-1252 text with CR LF.
    QByteArray ud;
    ud.reserve(64 * 1024);
    for_hver_resultatlinje(tabeller.arbejdstabel, tabeller.sektionstabel,
                           [&ud](const char* l, qsizetype n) {
                               ud.append(l, n);
                               ud.append("\r\n", 2);
                           });
    return ud;
}

void skriv_resultatfil(const Regnetabeller& tabeller, const QString& filnavn) {
    if (g_samlet && filnavn == resultatfilnavn) {
        if (g_samlet->hold_ == Samlet_resultatfil::Hold::kopi) {
            g_samlet->sidste_ = tabeller;
        } else {
            g_samlet->uden_bytes_ = true;
        }
        return;
    }
    // Made again by every calculation: no wait for the disk.
    skriv_bytes_uden_synk(filnavn, resultatfil_indhold(tabeller));
}

Samlet_resultatfil::Samlet_resultatfil(Hold hold) : hold_(hold), foer_(g_samlet) {
    g_samlet = this;
}

Samlet_resultatfil::~Samlet_resultatfil() {
    g_samlet = foer_;
}

void Samlet_resultatfil::husk(const QByteArray& indhold) {
    bytes_ = indhold;
    uden_bytes_ = false;
}

void Samlet_resultatfil::skriv() {
    if (uden_bytes_) {
        throw std::logic_error("result.dat: a calculation's bytes were not given");
    }
    if (sidste_) {
        skriv_bytes_uden_synk(resultatfilnavn, resultatfil_indhold(*sidste_));
    } else if (bytes_) {
        skriv_bytes_uden_synk(resultatfilnavn, *bytes_);
    }
}

} // namespace korvadis
