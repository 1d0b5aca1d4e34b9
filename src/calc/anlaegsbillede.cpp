#include "calc/anlaegsbillede.h"

#include "calc/beregning.h"
#include "calc/celler.h"
#include "calc/udmunding.h"

#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace korvadis {

namespace {

const QColor sort{0, 0, 0};

// Label, one blank, the value padded on the left to its width, one blank and
// the unit; a line without unit ends after the value.
QString linjetekst(const QString& etiket, const QString& vaerdi, int bredde, const QString& enhed) {
    QString tekst = etiket + u' ' + udfyld(vaerdi, 0, bredde);
    if (!enhed.isNull()) {
        tekst += u' ' + enhed;
    }
    return tekst;
}

} // namespace

QFont anlaegsskrift() {
    QFont skrift(anlaeg_skrift);
    skrift.setStyleHint(QFont::TypeWriter);
    skrift.setFixedPitch(true);
    // The height is that of the character cell, ascent plus descent: the lines
    // stand one height apart and the longest result line must fit the picture.
    int px = anlaeg_skrifthojde;
    skrift.setPixelSize(px);
    while (px > 6 && QFontMetrics(skrift).height() > anlaeg_skrifthojde) {
        skrift.setPixelSize(--px);
    }
    return skrift;
}

QString vaelg_plantbillede(Sag& sag) {
    if (sag.varmegiverart == Varmegiverart::pejs) {
        sag.plantbillede = QStringLiteral("plant2.bmp");
    } else if (sag.varmegiverart == Varmegiverart::braendeovn) {
        sag.plantbillede = QStringLiteral("plant1.bmp");
    }
    return sag.plantbillede;
}

std::vector<Anlaegslinje> anlaegslinjer(const Sag& sag, const Regnetabeller& tabeller) {
    std::vector<Anlaegslinje> linjer;
    auto tilfoej = [&linjer](const QString& tekst, int x, int y, const QColor& farve) {
        linjer.push_back({tekst, QPoint(x, y), farve});
    };
    auto t = [](const char* standard, int nummer) {
        return hent_tekst(QString::fromUtf8(standard), nummer);
    };

    const bool kedel = sag.varmegiverart == Varmegiverart::kedel;
    const Rogvarmegiver& k = sag.rogvarmegiver;
    const Pejsen& p = sag.pejsen;
    tilfoej(
        linjetekst(t("m   =", 7170), kedel ? k.massestrom : p.massestrom, 7, t("[kg/s]", 89070)),
        175, 240, sort);
    tilfoej(linjetekst(t("tw  =", 7180), kedel ? k.roggastemp : p.trog, 7, t("[°C]", 89030)), 175,
            255, sort);
    if (kedel) {
        tilfoej(linjetekst(t("QN  =", 7190), k.varmeeffekt, 7, t("[kW]", 89050)), 175, 270, sort);
    }
    tilfoej(linjetekst(t("CO2 =", 7200), kedel ? k.co2_indhold : p.co2_indhold, 7, t("[%]", 89060)),
            175, 285, sort);
    // Where the chimney ends needs no calculation: its line is there whenever
    // a rule set is chosen, in the free band above the five checks (the roof
    // runs through the pictures below them).
    if (sag.udmunding.regelsaet != regler_ingen) {
        const udmunding::Resultat u = udmunding::kontroller(sag);
        tilfoej(linjetekst(t("Udmunding        =", 47045), udmunding::kort_udfald(u), 0, QString()),
                125, 62, udmunding::farve(u.samlet));
    }

    if (!beregning_gyldig(sag, tabeller)) {
        return linjer;
    }
    const Arbejdstabel& A = tabeller.arbejdstabel;
    const Produktfelter& pv = sag.produktvalgsprogram;
    // The three labels end in "=" in every language; the signs stand one
    // blank after the longest label, so no language's label touches its sign.
    QStringList top = {t("tob        =", 7140), t("Røgmængde  =", 7150), t("Trykbehov  =", 7160)};
    qsizetype bredest = 0;
    for (QString& e : top) {
        if (e.endsWith(u'=')) {
            e.chop(1);
        }
        e = e.trimmed();
        bredest = std::max(bredest, e.size());
    }
    for (QString& e : top) {
        e = e.leftJustified(std::max<qsizetype>(bredest + 1, 11)) + u'=';
    }
    tilfoej(linjetekst(top[0], tal_til_tekst(A(celle::tob), 1), 5, t("[°C]", 89030)), 125, 10,
            sort);
    tilfoej(linjetekst(top[1], pv.mstrom, 5, t("[m3/h]", 89100)), 125, 25, sort);
    if (tekst_til_tal(pv.trykbehov) > 0.0) {
        tilfoej(linjetekst(top[2], pv.trykbehov, 5, t("[Pa]", 89080)), 125, 40, sort);
    }
    struct Kontrol {
        const char* etiket;
        int nummer;
        Regnecelle celle;
        int decimaler;
        const char* enhed; // nullptr: none
        int enhedsnummer;
    };
    static constexpr Kontrol kontroller[] = {
        {"Pz-Pze           =", 7210, celle::Pz_Pze, 1, "[Pa]", 89080},
        {"Tiob-Tg          =", 7220, celle::Tiob_Tg, 1, "[°C]", 89030},
        {"Pz-Pzmin         =", 7230, celle::Pz_Pzmin, 1, "[Pa]", 89080},
        {"wm-wmin          =", 7240, celle::wm_wmin, 2, "[m/s]", 89110},
        {"(H/Dh)-(H/Dh)max =", 7250, celle::slankhed, 0, nullptr, 0},
    };
    int y = 85;
    for (const Kontrol& c : kontroller) {
        const double v = A(c.celle);
        const QString enhed = c.enhed ? t(c.enhed, c.enhedsnummer) : QString();
        tilfoej(linjetekst(t(c.etiket, c.nummer), tal_til_tekst(v, c.decimaler), 5, enhed), 125, y,
                v > 0.0 ? farve_opfyldt : farve_ikke_opfyldt);
        y += 15;
    }
    return linjer;
}

QImage tegn_anlaeg(Sag& sag, const Regnetabeller& tabeller) {
    const QString filnavn = vaelg_plantbillede(sag);
    QImage billede;
    if (!billede.load(filnavn)) {
        throw IoFejl(filnavn, fejltekst(QStringLiteral("billedet kan ikke læses"), 46062));
    }
    // A bitmap of few colours cannot be drawn on in its own format.
    billede = billede.convertToFormat(QImage::Format_RGB32);

    const QFont skrift = anlaegsskrift();
    QPainter maler(&billede);
    maler.setFont(skrift);
    const int op = QFontMetrics(skrift).ascent();
    for (const Anlaegslinje& l : anlaegslinjer(sag, tabeller)) {
        maler.setPen(l.farve);
        // Extreme values make a line longer: it stays inside the picture,
        // moved left as far as its start allows, then in a smaller font.
        QFont f = skrift;
        QPoint pos = l.pos;
        const int plads = billede.width() - 2;
        int bredde = QFontMetrics(f).horizontalAdvance(l.tekst);
        if (pos.x() + bredde > plads) {
            pos.setX(std::max(2, plads - bredde));
        }
        while (pos.x() + bredde > plads && f.pixelSize() > 6) {
            f.setPixelSize(f.pixelSize() - 1);
            bredde = QFontMetrics(f).horizontalAdvance(l.tekst);
        }
        maler.setFont(f);
        maler.drawText(pos + QPoint(0, op), l.tekst);
    }
    maler.end();
    return billede;
}

} // namespace korvadis
