/*
 * Turns tab-separated product lines into typed records, filtered selection lists and plain field
 * lists. TekstLaeser hands over one line at a time, Felter splits it, and the laes_ functions pick
 * out fields by number. A record is known by its position in the file, counted from 1 before
 * filtering, so a number kept from a selection list can later be given to a hent_ function to find
 * the same line. Nothing is cached: a lookup reads from the top of the file until the number is
 * reached.
 */
#include "fans/produkttabeller.h"

#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <QFileInfo>

namespace korvadis {

namespace {

constexpr int maks_felt = 255;

// The fields of a line, numbered from 1 (felter[0] is field 1), each cut to
// maks_felt characters; a field beyond the line's last is empty.
class Felter {
public:
    // Empty parts are kept by split, so two tabs in a row still enclose a field and later field
    // numbers do not shift.
    explicit Felter(const QString& linje) : dele_(linje.split(u'\t')) {}
    QString operator()(int n) const {
        if (n < 1 || n > dele_.size()) {
            return {};
        }
        return dele_[n - 1].left(maks_felt);
    }
    double tal(int n) const { return tekst_til_tal((*this)(n)); }
    // Follows the member order c0, c2, c1, so tre(56) puts field 56 in the constant, 57 in the
    // quadratic and 58 in the linear term.
    Trekoefficienter tre(int n) const { return {tal(n), tal(n + 1), tal(n + 2)}; }

private:
    QStringList dele_;
};

// Field 1 of a control: a whole number, else the line is not offered.
bool heltal(const QString& tekst, int* vaerdi) {
    bool ok = false;
    const int v = tekst.toInt(&ok);
    // A failed conversion leaves *vaerdi as it was, so a caller's default of 0 survives.
    if (ok) {
        *vaerdi = v;
    }
    return ok;
}

} // namespace

QString produktbillede(const QString& felt) {
    return felt.contains(QLatin1String("BMP")) ? felt : logobillede;
}

QString ledningsbillede(const QString& felt) {
    return felt.contains(QLatin1String("WMF")) ? felt : logobillede;
}

Topunkt laes_topunkt(const QString& felt) {
    const qsizetype skraa = felt.indexOf(u'/');
    if (skraa < 0) {
        return {};
    }
    // Later slashes stay in the second part: "12/3/4" gives "12" and "3/4".
    return {felt.left(skraa), felt.mid(skraa + 1)};
}

Rogsugerlinje laes_rogsugerlinje(const QString& linje, int nummer) {
    const Felter f(linje);
    Rogsugerlinje r;
    r.nummer = nummer;
    r.familie = f(1);
    r.beskrivelse = f(3);
    r.model = f(4);
    r.qmin = f.tal(51);
    r.qmax = f.tal(52);
    r.a0 = f.tal(53);
    r.a2 = f.tal(54);
    r.a1 = f.tal(55);
    r.ka01 = f.tre(56);
    r.ro01_1 = laes_topunkt(f(59));
    r.ro01_2 = laes_topunkt(f(60));
    r.mi01_1 = laes_topunkt(f(61));
    r.mi01_2 = laes_topunkt(f(62));
    r.om01 = f.tre(64);
    r.ef01 = f.tre(67);
    r.billede = produktbillede(f(72));
    return r;
}

Flangelinje laes_flangelinje(const QString& linje, int nummer) {
    const Felter f(linje);
    Flangelinje r;
    r.nummer = nummer;
    r.tekstnummer = tekst_til_heltal(f(1));
    r.familie = f(3);
    r.fragment1 = f(4);
    r.fragment2 = f(5);
    // Fields 8 and 9 go in even when empty, so the list has two to four entries.
    r.diametre << f(8) << f(9);
    for (int n : {10, 11}) {
        if (!f(n).isEmpty()) {
            r.diametre << f(n);
        }
    }
    r.min_diameter = f(12);
    r.max_diameter = f(13);
    r.billede = produktbillede(f(18));
    return r;
}

Spjaeldlinje laes_spjaeldlinje(const QString& linje, int nummer) {
    const Felter f(linje);
    return {nummer, f(3), f(19)};
}

Automatiklinje laes_automatiklinje(const QString& linje, int nummer) {
    const Felter f(linje);
    Automatiklinje r;
    r.nummer = nummer;
    heltal(f(1), &r.tekstnummer);
    r.koder = f(2);
    r.beskrivelse = f(31);
    r.billede = produktbillede(f(32));
    r.ledningsbillede = ledningsbillede(f(34));
    return r;
}

void gennemloeb(const QString& filnavn,
                const std::function<void(int nummer, const QString& linje)>& f) {
    TekstLaeser fil(filnavn);
    int nummer = 0;
    while (auto linje = fil.naeste()) {
        // Counts before the callback sees the line, so the first is 1 and a line the callback
        // skips still uses up its number.
        f(++nummer, *linje);
    }
}

std::vector<Flangelinje> laes_flanger(const QString& filnavn) {
    std::vector<Flangelinje> ud;
    gennemloeb(filnavn, [&](int nr, const QString& linje) {
        if (!Felter(linje)(1).isEmpty()) {
            ud.push_back(laes_flangelinje(linje, nr));
        }
    });
    return ud;
}

std::vector<Spjaeldlinje> laes_spjaeld(const QString& filnavn) {
    std::vector<Spjaeldlinje> ud;
    gennemloeb(filnavn, [&](int nr, const QString& linje) {
        Spjaeldlinje s = laes_spjaeldlinje(linje, nr);
        if (!s.navn.isEmpty()) {
            ud.push_back(std::move(s));
        }
    });
    return ud;
}

std::vector<Automatiklinje> laes_automatik(const QString& filnavn) {
    std::vector<Automatiklinje> ud;
    gennemloeb(filnavn, [&](int nr, const QString& linje) {
        int tekstnummer = 0;
        // Tests field 1 here because laes_automatiklinje would give a line without a whole number
        // the text number 0 and report nothing.
        if (heltal(Felter(linje)(1), &tekstnummer)) {
            ud.push_back(laes_automatiklinje(linje, nr));
        }
    });
    return ud;
}

std::vector<Automatiklinje> automatik_til(const QString& kode, const QString& filnavn) {
    std::vector<Automatiklinje> ud;
    for (Automatiklinje& a : laes_automatik(filnavn)) {
        // A case-sensitive substring test: "PZ" matches a field 2 of "DBN PZ", and an empty kode
        // would match every line.
        if (a.koder.contains(kode)) {
            ud.push_back(std::move(a));
        }
    }
    return ud;
}

namespace {

// The line of record `nummer`, empty for 0 or beyond the end.
QString hent_linje(const QString& filnavn, int nummer) {
    TekstLaeser fil(filnavn);
    int n = 0;
    while (auto linje = fil.naeste()) {
        if (++n == nummer) {
            return *linje;
        }
    }
    return {};
}

} // namespace

QStringList hent_post(const QString& filnavn, int nummer) {
    // A number of 0 or below does not open the file, so such a call gives empty fields even when
    // the table is missing.
    const Felter f(nummer > 0 ? hent_linje(filnavn, nummer) : QString());
    QStringList ud;
    ud.reserve(postfelter);
    for (int n = 1; n <= postfelter; ++n) {
        ud << f(n);
    }
    return ud;
}

namespace {

template <typename Linje, typename Laes>
Linje hent_typet(const QString& filnavn, int nummer, Laes laes) {
    if (nummer <= 0) {
        return Linje{};
    }
    const QString linje = hent_linje(filnavn, nummer);
    // A null string is hent_linje's sign that the table ended first; the record then keeps nummer
    // 0 instead of the number asked for.
    return linje.isNull() ? Linje{} : laes(linje, nummer);
}

} // namespace

Rogsugerlinje hent_rogsuger(int nummer, const QString& filnavn) {
    return hent_typet<Rogsugerlinje>(filnavn, nummer, laes_rogsugerlinje);
}

Flangelinje hent_flange(int nummer, const QString& filnavn) {
    return hent_typet<Flangelinje>(filnavn, nummer, laes_flangelinje);
}

Spjaeldlinje hent_spjaeld(int nummer, const QString& filnavn) {
    return hent_typet<Spjaeldlinje>(filnavn, nummer, laes_spjaeldlinje);
}

Automatiklinje hent_automatik(int nummer, const QString& filnavn) {
    return hent_typet<Automatiklinje>(filnavn, nummer, laes_automatiklinje);
}

QStringList laes_beskrivelse(const QString& basenavn, const QString& sprogkode) {
    if (basenavn.isEmpty()) {
        return {};
    }
    const QString navn = basenavn + u'.' + (sprogkode.isEmpty() ? sprog() : sprogkode);
    auto fil = TekstLaeser::proev(navn);
    QStringList ud;
    // Without a file the list stays empty, and the caller cannot tell this from a file without
    // lines.
    if (fil) {
        while (auto linje = fil->naeste()) {
            ud << *linje;
        }
    }
    return ud;
}

} // namespace korvadis
