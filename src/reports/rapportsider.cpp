/*
 * Builds the text pages by loading a template, preparing the tables its tags read and letting
 * motor_ expand it; the outlet page is instead composed from the outlet check alone. Which
 * preparation runs depends on the page, and motor_ lives on between calls, so the order in which
 * pages are built can matter. ny_visning empties its tables for a new showing.
 */
#include "reports/rapportsider.h"

#include "calc/anlaegsbillede.h"
#include "calc/udmunding.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <utility>

namespace korvadis {

namespace {

// Indexed by page number. The picture page and the outlet page have no template, so skabelonfil is
// not meant for them.
constexpr const char* skabeloner[antal_resultatsider] = {
    "report00.", "report01.", "report02.", nullptr, "report04.", "report05.", nullptr};

} // namespace

QString skabelonfil(int side) {
    return QString::fromLatin1(skabeloner[side]) + sprog();
}

Rapportsider::Rapportsider(Sag& sag, const Regnetabeller& tabeller, Rapportvalg valg)
    : sag_(sag), tabeller_(tabeller), motor_(sag, tabeller, std::move(valg)) {}

void Rapportsider::ny_visning(Rapportvalg valg) {
    motor_.vaerditabel.fill(QString());
    motor_.toem_posttabel();
    motor_.saet_valg(std::move(valg));
}

QStringList Rapportsider::byg_tekstside(int side, const std::function<void(int)>& fremskridt) {
    if (side == side_udmunding) {
        // Headed as the template pages are.
        const QString streg(79, u'=');
        return QStringList{QString(), streg, sidenavn(side_udmunding), streg, QString()} +
               udmunding::rapportlinjer(udmunding::kontroller(sag_));
    }
    QStringList rapport = laes_alle_linjer(skabelonfil(side));
    // The limit applies to the template as written, before values replace its tags.
    for (QString& l : rapport) {
        l.truncate(max_rapportlinje);
    }
    if (side == side_din) {
        vaelg_sektioner(rapport, sag_.varmegiverart);
    } else if (side == side_en) {
        vaelg_sektioner(rapport, sag_.varmegiverart);
        // fyld_en13384 comes last, so that its block stands as it wrote it.
        motor_.byg_vaerditabel();
        motor_.fyld_en13384();
    } else {
        motor_.byg_vaerditabel();
    }
    if (rapport.size() < 2) {
        return rapport;
    }
    rapport = motor_.udvid_linjer(rapport, fremskridt);
    // The fan's page says under its heading that a fan is no remedy for an
    // outlet too low.
    if (side == side_rogsuger) {
        const udmunding::Resultat u = udmunding::kontroller(sag_);
        if (udmunding::rogsuger_advarsel(u)) {
            // The insertion point follows the second rule line: with rules at 1 and 3 it is 4.
            // With one rule it follows that one, and with none it is the top.
            qsizetype efter = 0;
            for (qsizetype i = 0, streger = 0; i < rapport.size() && streger < 2; ++i) {
                if (rapport[i].startsWith(QStringLiteral("==="))) {
                    efter = i + 1;
                    ++streger;
                }
            }
            // The empty first entry sets the warning off from the heading.
            const QStringList advarsel =
                QStringList{{}} + udmunding::ombryd(udmunding::rogsuger_advarselstekst(u), 78);
            // Inserting backwards at a fixed place leaves the lines in reading order.
            for (qsizetype i = advarsel.size() - 1; i >= 0; --i) {
                rapport.insert(efter, advarsel[i]);
            }
        }
    }
    return rapport;
}

QImage Rapportsider::byg_grafik() {
    return tegn_anlaeg(sag_, tabeller_);
}

} // namespace korvadis
