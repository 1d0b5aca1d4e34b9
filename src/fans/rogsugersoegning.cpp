#include "fans/rogsugersoegning.h"

#include "faelles/besked.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "fans/kurver.h"
#include "fans/produkttabeller.h"

#include <QStringView>

#include <array>
#include <cmath>

namespace korvadis {

namespace {

// Fields the search takes from a fan line.
constexpr int felt_model = 4;
constexpr int felt_qmin = 51;
constexpr int felt_billede = 72;

// The family code's text, which field 1 must be exactly: five decimal digits.
QString familietekst(int kode) {
    return kode >= 10000 && kode <= 99999 ? QString::number(kode) : QString();
}

// The fields of one line from 1 to felt_billede as views into the line, cut to
// 255 characters; found in one pass because the search reads every line.
class Linjefelter {
public:
    explicit Linjefelter(const QString& linje) {
        qsizetype start = 0;
        for (int n = 1; n <= felt_billede; ++n) {
            if (start > linje.size()) {
                break;
            }
            qsizetype tab = linje.indexOf(u'\t', start);
            if (tab < 0) {
                tab = linje.size();
            }
            felter_[n - 1] = QStringView(linje).mid(start, std::min<qsizetype>(tab - start, 255));
            start = tab + 1;
        }
    }
    QString tekst(int n) const { return felter_[n - 1].toString(); }
    double tal(int n) const { return tekst_til_tal(tekst(n)); }

private:
    std::array<QStringView, felt_billede> felter_{};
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
    const QString koder[2] = {familietekst(kode1), familietekst(kode2)};
    // Looked up once a search, not once a line: the text table is a file.
    QString navne[2];
    bool slaaet_op[2] = {false, false};
    QString enhed_q;
    QString enhed_p;
    const double d = massefyldeforhold(punkt.t);

    TekstLaeser fil(filnavn);
    int nummer = 0;
    while (auto linje = fil.naeste()) {
        ++nummer;
        const qsizetype tab = linje->indexOf(u'\t');
        const QStringView felt1 = QStringView(*linje).left(tab < 0 ? linje->size() : tab);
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
        r.tekst = r.navn + u' ' + r.model + u'(' + heltal(s.qs) + u' ' + enhed_q + u'/' +
                  heltal(s.ps) + u' ' + enhed_p + u')';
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
