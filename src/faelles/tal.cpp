#include "faelles/tal.h"

#include <charconv>
#include <cmath>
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

QString tal_til_tekst(double tal, int decimaler) {
    if (decimaler < 0) {
        decimaler = 0;
    }
    // Round half away from zero at the last decimal, as a field display should.
    QString s = QString::number(tal, 'f', decimaler);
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
