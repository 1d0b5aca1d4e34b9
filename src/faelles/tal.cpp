#include "faelles/tal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace korvadis {

TalLaesning laes_tal(const QString& tekst) {
    TalLaesning r;
    const int n = int(tekst.size());
    int i = 0;
    auto ciffer = [&](int k) { return k < n && tekst[k] >= u'0' && tekst[k] <= u'9'; };
    auto fejl = [&](int pos, bool kort) {
        r.gyldig = false;
        r.vaerdi = 0;
        r.fejlposition = pos;
        r.for_kort = kort;
        return r;
    };
    while (i < n && tekst[i] == u' ') {
        ++i;
    }
    const int start = i;
    if (i < n && (tekst[i] == u'+' || tekst[i] == u'-')) {
        ++i;
    }
    int taget = i - start;
    while (ciffer(i)) {
        ++i;
    }
    if (i < n && tekst[i] == u'.') {
        ++i;
        while (ciffer(i)) {
            ++i;
        }
    }
    if (i - start - taget == 0) {
        // Nothing but blanks and a sign: the text ends too early, or the next
        // character cannot start a number.
        return fejl(i, i >= n);
    }
    if (i < n && (tekst[i] == u'E' || tekst[i] == u'e')) {
        ++i;
        if (i < n && (tekst[i] == u'+' || tekst[i] == u'-')) {
            ++i;
        }
        if (!ciffer(i)) {
            return fejl(i, i >= n);
        }
        while (ciffer(i)) {
            ++i;
        }
    }
    if (i != n) {
        return fejl(i, false);
    }
    // from_chars never looks at the locale and takes neither a leading "+"
    // nor a number that begins with its point. What was checked above is
    // ASCII, so it is copied as bytes, on the stack for any usual length.
    int j = start;
    const bool negativ = tekst[j] == u'-';
    if (negativ || tekst[j] == u'+') {
        ++j;
    }
    double v = 0;
    if (!(n - j == 1 && tekst[j] == u'.')) {
        char lille[64];
        std::string stor;
        char* tal = lille;
        if (std::size_t(n - j + 1) > sizeof lille) {
            stor.resize(std::size_t(n - j + 1));
            tal = stor.data();
        }
        std::size_t k = 0;
        if (tekst[j] == u'.') {
            tal[k++] = '0';
        }
        for (; j < n; ++j) {
            tal[k++] = char(tekst[j].unicode());
        }
        const auto [p, ec] = std::from_chars(tal, tal + k, v);
        if (ec == std::errc::result_out_of_range) {
            return fejl(start, false);
        }
        (void)p;
    }
    if (negativ) {
        v = -v;
    }
    if (!std::isfinite(v)) {
        return fejl(start, false);
    }
    r.gyldig = true;
    r.vaerdi = v;
    return r;
}

double tekst_til_tal(const QString& tekst) {
    return laes_tal(tekst).vaerdi;
}

std::optional<int> som_int(double vaerdi) {
    if (!(vaerdi >= -2147483648.0 && vaerdi <= 2147483647.0) || vaerdi != std::trunc(vaerdi)) {
        return std::nullopt;
    }
    return int(vaerdi);
}

int afkort_til_heltal(double tal) {
    const double v = std::trunc(tal);
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483647.0) {
        return 2147483647;
    }
    if (v <= -2147483648.0) {
        return -2147483647 - 1;
    }
    return int(v);
}

int tekst_til_heltal(const QString& tekst) {
    return afkort_til_heltal(tekst_til_tal(tekst));
}

namespace {

// Most values: the value in units of the last decimal, as a whole number.
// The product is the exact one rounded, and rounding keeps order: it lands
// on the side of a half the exact value is on, or on the half itself, which
// is left to the exact path. Nothing beyond what a double holds exactly.
std::optional<QString> skaleret_heltal(double tal, int decimaler) {
    static constexpr double potenser[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double skaleret = std::fabs(tal) * potenser[decimaler];
    if (!(skaleret < 0x1p52)) {
        return std::nullopt;
    }
    const double hel = std::floor(skaleret);
    const double rest = skaleret - hel; // exact below 2^52
    if (rest == 0.5) {
        return std::nullopt;
    }
    std::uint64_t n = std::uint64_t(hel) + (rest > 0.5 ? 1 : 0);
    char cifre[24];
    int antal = 0;
    do {
        cifre[antal++] = char('0' + n % 10);
        n /= 10;
    } while (n != 0 || antal <= decimaler);
    const bool minus = tal < 0;
    const int laengde = int(minus) + antal + (decimaler > 0 ? 1 : 0);
    QString ud(laengde, Qt::Uninitialized);
    QChar* c = ud.data();
    if (minus) {
        *c++ = u'-';
    }
    for (int i = antal - 1; i >= 0; --i) {
        *c++ = QChar(cifre[i]);
        if (i == decimaler && decimaler > 0) {
            *c++ = u'.';
        }
    }
    return ud;
}

// The fixed-point text as QString::number gives it, for the values a field
// or a report shows (finite, below 1e15, up to 15 decimals), without its
// conversion's set-up; nothing for others. The standard conversion rounds
// correctly but a tie to even, where ours goes away from zero. A tie is an
// odd multiple of half the last decimal: it has one decimal more, a 5,
// written exactly, and is rounded up by hand.
std::optional<QString> fast_komma(double tal, int decimaler) {
    if (!std::isfinite(tal) || !(std::fabs(tal) < 1e15) || decimaler > 15) {
        return std::nullopt;
    }
    if (const auto tekst = skaleret_heltal(tal, decimaler)) {
        return tekst;
    }
    const double halve = std::ldexp(tal, decimaler + 1); // exact
    const bool midt = halve == std::trunc(halve) && std::fmod(halve, 2.0) != 0.0;
    char tekst[40];
    const auto [slut, fejl] = std::to_chars(tekst, tekst + sizeof tekst, tal,
                                            std::chars_format::fixed, decimaler + (midt ? 1 : 0));
    if (fejl != std::errc()) {
        return std::nullopt;
    }
    int n = int(slut - tekst);
    if (midt) {
        n -= decimaler == 0 ? 2 : 1; // the 5, and the point before it
        int i = n - 1;
        for (; i >= 0 && (tekst[i] == '9' || tekst[i] == '.'); --i) {
            if (tekst[i] == '9') {
                tekst[i] = '0';
            }
        }
        if (i >= 0 && tekst[i] != '-') {
            ++tekst[i];
        } else {
            // All nines: one digit more in front, after the sign.
            const int foran = i + 1;
            std::memmove(tekst + foran + 1, tekst + foran, std::size_t(n - foran));
            tekst[foran] = '1';
            ++n;
        }
    }
    return QString::fromLatin1(tekst, n);
}

} // namespace

QString tal_til_tekst(double tal, int decimaler) {
    if (decimaler < 0) {
        decimaler = 0;
    }
    // Round half away from zero at the last decimal, as a field display should.
    const std::optional<QString> hurtig = fast_komma(tal, decimaler);
    QString s = hurtig ? *hurtig : QString::number(tal, 'f', decimaler);
    if (s.startsWith(u'-')) {
        bool nul = true;
        for (QChar c : s) {
            if (c.isDigit() && c != u'0') {
                nul = false;
            }
        }
        if (nul) {
            s.remove(0, 1);
        }
    }
    return s;
}

} // namespace korvadis
