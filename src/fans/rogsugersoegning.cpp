#include "fans/rogsugersoegning.h"

#include "faelles/besked.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "fans/kurver.h"
#include "fans/produkttabeller.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace korvadis {

namespace {

// Fields the search takes from a fan line.
constexpr int felt_model = 4;
constexpr int felt_qmin = 51;
constexpr int felt_billede = 72;

// The family code's text, which field 1 must be exactly: five decimal digits.
QByteArray familietekst(int kode) {
    return kode >= 10000 && kode <= 99999 ? QByteArray::number(kode) : QByteArray();
}

// The positions of the first tabs of a line (at most tab.size()), eight bytes
// at a time: most bytes of a fan line are the tabs between its empty fields,
// and looking at one byte at a time was most of the search's time. Returns how
// many were found.
template <std::size_t N>
int find_tabulatorer(const char* data, qsizetype n, std::array<qsizetype, N>& tab) {
    int antal = 0;
    qsizetype i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t tabulatorer = 0x0909090909090909ULL;
        constexpr std::uint64_t lav = 0x7F7F7F7F7F7F7F7FULL;
        constexpr std::uint64_t hoej = 0x8080808080808080ULL;
        for (; i + 8 <= n && antal < int(N); i += 8) {
            std::uint64_t x;
            std::memcpy(&x, data + i, sizeof x);
            const std::uint64_t y = x ^ tabulatorer;
            // The high bit of each byte that is not 0, without carries between bytes.
            const std::uint64_t ikke_nul = (((y & lav) + lav) | y) & hoej;
            for (std::uint64_t nul = ~ikke_nul & hoej; nul != 0 && antal < int(N); nul &= nul - 1) {
                tab[std::size_t(antal++)] = i + std::countr_zero(nul) / 8;
            }
        }
    }
    for (; i < n && antal < int(N); ++i) {
        if (data[i] == '\t') {
            tab[std::size_t(antal++)] = i;
        }
    }
    return antal;
}

// The fields of a fan line, from its Windows-1252 bytes: the search reads
// every line of its families but only eight of their fields, so it finds the
// tabs once and decodes just what it takes.
class Linjefelter {
public:
    explicit Linjefelter(QByteArrayView linje)
        : data_(linje.data()), n_(linje.size()), antal_(find_tabulatorer(data_, n_, tab_)) {}
    QString tekst(int n) const {
        const QByteArrayView f = felt(n);
        return fra_1252(QByteArray::fromRawData(f.data(), f.size()));
    }
    double tal(int n) const {
        const QByteArrayView f = felt(n);
        if (f.isEmpty()) {
            return 0;
        }
        // The plain forms a table holds ("-12.5", "4.8e-05") go straight to the
        // from_chars that tekst_til_tal ends in, so the value is the same; every
        // other form takes tekst_til_tal itself.
        if (almindeligt_tal(f)) {
            double v = 0;
            const auto [slut, fejl] = std::from_chars(f.data(), f.data() + f.size(), v);
            if (fejl == std::errc() && slut == f.data() + f.size() && std::isfinite(v)) {
                return v;
            }
        }
        return tekst_til_tal(tekst(n));
    }

private:
    // Field n runs from after the (n-1)th tab to the nth; fields beyond the
    // line's last are empty; each is cut to 255 characters.
    QByteArrayView felt(int n) const {
        if (n - 1 > antal_) {
            return {};
        }
        const qsizetype start = n == 1 ? 0 : tab_[std::size_t(n - 2)] + 1;
        const qsizetype slut = n - 1 < antal_ ? tab_[std::size_t(n - 1)] : n_;
        return QByteArrayView(data_ + start, std::min<qsizetype>(slut - start, 255));
    }
    // [-]digits[.digits][(e|E)[+|-]digits]
    static bool almindeligt_tal(QByteArrayView f) {
        qsizetype i = 0;
        const qsizetype n = f.size();
        auto cifre = [&] {
            const qsizetype fra = i;
            while (i < n && f[i] >= '0' && f[i] <= '9') {
                ++i;
            }
            return i > fra;
        };
        if (f[0] == '-') {
            ++i;
        }
        if (!cifre()) {
            return false;
        }
        if (i < n && f[i] == '.') {
            ++i;
            if (!cifre()) {
                return false;
            }
        }
        if (i < n && (f[i] == 'e' || f[i] == 'E')) {
            ++i;
            if (i < n && (f[i] == '-' || f[i] == '+')) {
                ++i;
            }
            if (!cifre()) {
                return false;
            }
        }
        return i == n;
    }

    const char* data_;
    qsizetype n_;
    std::array<qsizetype, felt_billede> tab_;
    int antal_;
};

QString heltal(int v) {
    return QString::number(v);
}

} // namespace

Driftspunkt driftspunkt(const Soegefelter& f) {
    Driftspunkt d;
    d.q = tekst_til_tal(f.mstrom);
    d.t = tekst_til_tal(f.temperatur);
    d.p = tekst_til_tal(f.trykbehov);
    if (f.spjaeld_aktiv) {
        d.p = std::round(d.p + tekst_til_tal(f.tryktabspjaeld));
    }
    return d;
}

double kurvetryk(const FundenRogsuger& fan, double q) {
    return fan.massefyldeforhold * (fan.a0 + fan.a1 * q + fan.a2 * q * q);
}

void soeg_rogsugere(const Driftspunkt& punkt, int kode1, int kode2, Soegning& ud,
                    const QString& filnavn) {
    ud = Soegning{};
    ud.tabel = filnavn;
    const QByteArray koder[2] = {familietekst(kode1), familietekst(kode2)};
    // Looked up once a search, not once a line: the text table is a file.
    QString navne[2];
    bool slaaet_op[2] = {false, false};
    QString enhed_q;
    QString enhed_p;
    const double d = massefyldeforhold(punkt.t);

    TekstLaeser fil(filnavn);
    int nummer = 0;
    while (auto linje = fil.naeste_bytes()) {
        ++nummer;
        const qsizetype tab = linje->indexOf('\t');
        const QByteArrayView felt1 = linje->first(tab < 0 ? linje->size() : tab);
        // A fan line of any family: a five-digit code and its curve's fields.
        if (felt1.size() == 5 &&
            std::all_of(felt1.begin(), felt1.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
            linje->count('\t') >= felt_qmin + 3) {
            ++ud.brugbare_linjer;
        }
        int hvilken = -1;
        for (int i = 0; i < 2; ++i) {
            if (!koder[i].isEmpty() && felt1 == koder[i]) {
                hvilken = i;
                break;
            }
        }
        if (hvilken < 0) {
            continue;
        }
        const Linjefelter f(*linje);
        const double qmin = f.tal(felt_qmin);
        const double qmax = f.tal(felt_qmin + 1);
        const double a0 = f.tal(53);
        const double a2 = f.tal(54);
        const double a1 = f.tal(55);
        const Skaering s = skaeringspunkt(punkt.q, punkt.p, punkt.t, a0, a1, a2);
        const bool i_omraade = s.fundet && qmin <= s.qs && s.qs <= qmax;
        if (!i_omraade) {
            continue;
        }
        if (!s.ok) {
            if (s.ps >= ud.naer_p) {
                ud.naer_q = s.qs;
                ud.naer_p = s.ps;
            }
            continue;
        }
        if (!slaaet_op[hvilken]) {
            navne[hvilken] =
                hent_tekst(QStringLiteral("-Error building list-"), hvilken == 0 ? kode1 : kode2);
            slaaet_op[hvilken] = true;
        }
        if (enhed_q.isNull()) {
            enhed_q = hent_tekst(QStringLiteral("[m3/h]"), 89100);
            enhed_p = hent_tekst(QStringLiteral("[Pa]"), 89080);
        }
        FundenRogsuger r;
        r.navn = navne[hvilken];
        r.model = f.tekst(felt_model);
        r.tekst = r.navn % u' ' % r.model % u'(' % heltal(s.qs) % u' ' % enhed_q % u'/' %
                  heltal(s.ps) % u' ' % enhed_p % u')';
        r.nummer = nummer;
        r.billede = produktbillede(f.tekst(felt_billede));
        r.massefyldeforhold = d;
        r.qmin = qmin;
        r.qmax = qmax;
        r.a0 = a0;
        r.a1 = a1;
        r.a2 = a2;
        r.tryk = s.ps;
        r.flow = s.qs;
        ud.fundne.push_back(std::move(r));
    }
}

QString ingen_rogsuger_besked(const Soegning& s) {
    // Not the plant's fault: the table itself offers nothing (empty, damaged,
    // line ends no reader knows).
    if (s.brugbare_linjer == 0) {
        return hent_tekst(QStringLiteral("Produkttabellen %1 har ingen brugbar linje: den er tom "
                                         "eller beskadiget."),
                          48244)
            .arg(s.tabel);
    }
    QString tekst = hent_tekst(QStringLiteral("Ingen røgsugere er fundet. Prøv at ændre "
                                              "luftmængde, trykbehov eller temperatur."),
                               6040);
    if (s.naer_q > 0 && s.naer_p > 0) {
        tekst += hent_tekst(QStringLiteral(" Skæringspunkt [Flow,Trykbehov] = ["), 6050) +
                 heltal(s.naer_q) + hent_tekst(QStringLiteral(" m3/h , "), 6060) +
                 heltal(s.naer_p) + hent_tekst(QStringLiteral(" Pa]"), 6070);
    }
    return tekst;
}

void soeg_som_dialogen(const Soegefelter& felter, int kode1, int kode2, Soegning& ud) {
    soeg_rogsugere(driftspunkt(felter), kode1, kode2, ud);
    if (ud.fundne.empty()) {
        vis_besked(ingen_rogsuger_besked(ud), hent_tekst(QStringLiteral("Fejl"), 99130),
                   BeskedStil::OkStop);
    }
}

} // namespace korvadis
