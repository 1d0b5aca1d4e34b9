#include "calc/tabeller.h"

#include "faelles/datalinje.h"
#include "faelles/tal.h"
#include "faelles/tekstfil.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace korvadis {

namespace {

void tjek_indeks(int vaerdi, int maks, const char* hvad) {
    if (vaerdi < 1 || vaerdi > maks) {
        throw std::out_of_range(std::string(hvad) + " " + std::to_string(vaerdi) + " outside 1.." +
                                std::to_string(maks));
    }
}

std::size_t arbejdsindeks(int raekke, int kolonne) {
    tjek_indeks(raekke, antal_raekker, "row");
    tjek_indeks(kolonne, antal_kolonner, "column");
    return static_cast<std::size_t>((raekke - 1) * antal_kolonner + (kolonne - 1));
}

std::size_t sektionsindeks(int raekke, int kolonne, int sektion) {
    tjek_indeks(sektion, antal_sektioner, "section");
    return arbejdsindeks(raekke, kolonne) * antal_sektioner + static_cast<std::size_t>(sektion - 1);
}

// Right-aligned in `bredde` characters, never cut.
QString hoejrestillet(const QString& tekst, int bredde) {
    return tekst.rightJustified(bredde, QLatin1Char(' '), false);
}

} // namespace

double& Arbejdstabel::operator()(int raekke, int kolonne) {
    return celler_[arbejdsindeks(raekke, kolonne)];
}

double Arbejdstabel::operator()(int raekke, int kolonne) const {
    return celler_[arbejdsindeks(raekke, kolonne)];
}

void Arbejdstabel::nulstil() {
    celler_.fill(0.0);
}

double& Sektionstabel::operator()(int raekke, int kolonne, int sektion) {
    return celler_[sektionsindeks(raekke, kolonne, sektion)];
}

double Sektionstabel::operator()(int raekke, int kolonne, int sektion) const {
    return celler_[sektionsindeks(raekke, kolonne, sektion)];
}

void Sektionstabel::nulstil() {
    celler_.fill(0.0);
}

double& Braendselsdata::operator()(int n) {
    tjek_indeks(n, antal_braendselsvaerdier, "fuel value");
    return vaerdier_[static_cast<std::size_t>(n - 1)];
}

double Braendselsdata::operator()(int n) const {
    tjek_indeks(n, antal_braendselsvaerdier, "fuel value");
    return vaerdier_[static_cast<std::size_t>(n - 1)];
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
    arbejdstabel.nulstil();
    sektionstabel.nulstil();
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

QString resultat_tal(double vaerdi) {
    // QString::number ignores the locale, so the point stays a point.
    QString tekst = QString::number(vaerdi, 'f', 4);
    if (tekst == QLatin1String("-0.0000")) {
        tekst = QStringLiteral("0.0000");
    }
    return hoejrestillet(tekst, 10);
}

QStringList resultat_linjer(const Arbejdstabel& arbejdstabel, const Sektionstabel& sektionstabel) {
    QStringList linjer;
    for (int r = 1; r <= sidste_resultatraekke; ++r) {
        for (int c = 1; c <= antal_kolonner; ++c) {
            const double a = arbejdstabel(r, c);
            if (!(std::fabs(a) > resultatgraense)) {
                continue;
            }
            QString linje = QLatin1Char('[') + hoejrestillet(QString::number(r), 3) +
                            QLatin1Char(',') + hoejrestillet(QString::number(c), 2) +
                            QLatin1String("] \t") + resultat_tal(a);
            for (int s = 1; s <= antal_sektioner; ++s) {
                linje += resultat_tal(sektionstabel(r, c, s));
            }
            linjer << linje;
        }
    }
    return linjer;
}

void skriv_resultatfil(const Regnetabeller& tabeller, const QString& filnavn) {
    // Made again by every calculation: no wait for the disk.
    skriv_alle_linjer_uden_synk(filnavn,
                                resultat_linjer(tabeller.arbejdstabel, tabeller.sektionstabel));
}

} // namespace korvadis
