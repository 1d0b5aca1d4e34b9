// The value table behind the report tags: project data, the operating point, the
// chosen products, the fan's derived values at the required flow and the lines
// of the products' description files.

#include "reports/skabelon.h"

#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "fans/kurver.h"
#include "fans/produkttabeller.h"

#include <optional>

namespace korvadis {

namespace {

// Entries of the value table by their tags.
enum Entry {
    pr01 = 1,
    in01,
    da01,
    na01,
    rm01,
    rm02,
    rt01,
    dp01,
    dp02,
    rt02,
    om01,
    ef01,
    ro01,
    mi01,
    ka01,
    fl01,
    sj01,
    na02,
    maal_h,
    maal_a,
    maal_b,
    maal_c,
    areal,
    hast_a,
    vol_a,
    ea01,
    gr01, // the basis of the operating point
    br01, // the burner type
};
constexpr int rogsugerbeskrivelse = 101;  // "<BE01"
constexpr int automatikbeskrivelse = 121; // "<BE21"
constexpr int sidste_entry = antal_vaerdier - 1;

QString kurvetal(std::optional<double> v, int decimaler) {
    return v ? tal_til_tekst(*v, decimaler) : QString();
}

double vaerdi(const Trekoefficienter& c, double x) {
    return polynomievaerdi(c.c0, c.c2, c.c1, x);
}

QString punkt(const Topunkt& p) {
    return p.x + u'/' + p.y;
}

// Description lines from `fra` on; what lies beyond the table's last entry has
// no place and is dropped. A blank line between two lines of text becomes one
// blank, a value, so the page keeps it as the break it is, while the empty
// entries after the description's end leave their lines out.
void beskrivelse(std::array<QString, antal_vaerdier>& v, int fra, const QString& basenavn) {
    const QStringList linjer = laes_beskrivelse(basenavn);
    qsizetype slut = linjer.size();
    while (slut > 0 && linjer[slut - 1].trimmed().isEmpty()) {
        --slut;
    }
    for (int i = 0; i < slut && fra + i <= sidste_entry; ++i) {
        v[std::size_t(fra + i)] = linjer[i].trimmed().isEmpty() ? QStringLiteral(" ") : linjer[i];
    }
}

} // namespace

void Rapportmotor::byg_vaerditabel() {
    auto& v = vaerditabel;
    v.fill(QString());
    auto e = [&v](Entry n) -> QString& { return v[std::size_t(n)]; };

    const Projektdata& pd = sag_.projektdata;
    e(pr01) = pd.projekt;
    e(in01) = pd.initialer;
    e(da01) = pd.dato;

    const Produktfelter& pv = sag_.produktvalgsprogram;
    const double q = tekst_til_tal(pv.mstrom);
    const double t = tekst_til_tal(pv.temperatur);
    const double p = tekst_til_tal(pv.trykbehov);
    e(rm01) = pv.mstrom;
    e(rt01) = pv.temperatur;
    e(dp02) = pv.trykbehov;
    e(rt02) = pv.temperatur;
    e(gr01) = pv.grundlag == 1 && !pv.en_kilde.isEmpty() ? pv.en_kilde : QStringLiteral("DIN 4705");

    if (valg_.rogsuger) {
        const Rogsugerlinje r = hent_rogsuger(valg_.rogsuger->post);
        e(na01) = hent_tekst(QStringLiteral("Databasetekst"), tekst_til_heltal(r.familie)) + u' ' +
                  r.model;
        e(rm02) = tal_til_tekst(q / 3600.0, 4);
        // The pressure need for air of 20 °C, as the stored curves hold.
        e(dp01) = tal_til_tekst(p / massefyldeforhold(t), 0);
        e(om01) = tal_til_tekst(vaerdi(r.om01, q), 0);
        e(ef01) = tal_til_tekst(vaerdi(r.ef01, q), 1);
        e(ro01) = kurvetal(potenskurve(q, punkt(r.ro01_1), punkt(r.ro01_2)), 0);
        e(mi01) = kurvetal(lineaer_kurve(q, punkt(r.mi01_1), punkt(r.mi01_2)), 1);
        e(ka01) = tal_til_tekst(vaerdi(r.ka01, q), 1);
        beskrivelse(v, rogsugerbeskrivelse, r.beskrivelse);
    }
    if (valg_.rogsugertilbehor) {
        const QString tilbehor = valg_.rogsugertilbehor->tekst;
        const QString med_flange = tilbehor + u' ' + valg_.flangediameter;
        // A mounting names no flange; it shows as the mounting instead. The test
        // reads the combined text before it is emptied.
        const bool montage = med_flange.contains(hent_tekst(QStringLiteral("JOU-montage"), 5248));
        const bool intet = med_flange.contains(hent_tekst(QStringLiteral("Ønskes ikke."), 5250));
        e(fl01) = montage || intet ? QString() : med_flange;
        e(ea01) = montage ? tilbehor : QString();
    }
    if (valg_.flowkontroltilbehor) {
        e(sj01) = valg_.flowkontroltilbehor->tekst;
    }
    e(br01) = valg_.braendertype;
    if (valg_.automatik) {
        e(na02) = valg_.automatik->tekst;
        beskrivelse(v, automatikbeskrivelse, hent_automatik(valg_.automatik->post).beskrivelse);
    }

    const Pejsen& pe = sag_.pejsen;
    e(maal_h) = pe.h_maal;
    e(maal_a) = pe.a_maal;
    e(maal_b) = pe.b_maal;
    e(maal_c) = pe.c_maal;
    e(areal) = pe.areal;
    e(hast_a) = pe.hastighed;
    e(vol_a) = pe.volumenstrom;
}

} // namespace korvadis
