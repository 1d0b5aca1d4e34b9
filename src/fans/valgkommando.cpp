/*
 * Splits a choice text at white space and makes the NAME=VALUE parts on the selection logic in
 * turn, stopping at the first refusal. A name is looked up among the number fields first, then
 * among the criteria. A rule can fill or reset later criteria, so the parts have to follow the
 * dialog's order: a heat source after a fuel would undo the fuel.
 */
#include "fans/valgkommando.h"

#include "faelles/felttjek.h"
#include "faelles/tal.h"
#include "fans/produktvalg.h"

#include <QRegularExpression>

namespace korvadis {

namespace {

// What typing the text does to a number field: "," becomes "." and the
// characters that spoil the number are dropped.
QString tastet(const QString& tekst) {
    QString t;
    for (QChar c : tekst) {
        t += komma_til_punkt(c);
    }
    return fjern_ugyldigt_tegn(t);
}

// The whole text must be a number: "3" gives 3, "3a" and an empty text give nothing. A negative
// number passes, so the range is the caller's to check.
std::optional<int> indeks(const QString& tekst) {
    bool ok = false;
    const int i = tekst.toInt(&ok);
    return ok ? std::optional<int>(i) : std::nullopt;
}

std::optional<QString> anvend_et(Produktvalg& v, const QString& navn, const QString& vaerdi) {
    Produktfelter& pv = v.produktfelter_rediger();
    struct Talfelt {
        const char* navn;
        QString Produktfelter::*tekst;
        bool (Produktvalg::*exit)();
        bool nulstiller;
    };
    const Talfelt talfelter[] = {
        {"temperatur", &Produktfelter::temperatur, &Produktvalg::temperaturExit, true},
        {"mstrom", &Produktfelter::mstrom, &Produktvalg::mstromExit, true},
        {"trykbehov", &Produktfelter::trykbehov, &Produktvalg::trykbehovExit, true},
        {"tryktabspjaeld", &Produktfelter::tryktabspjaeld, &Produktvalg::tryktabspjaeldExit, false},
    };
    for (const Talfelt& f : talfelter) {
        if (navn != QLatin1StringView(f.navn)) {
            continue;
        }
        if (navn == u"tryktabspjaeld" && !v.spjaeld_aktiv()) {
            return QStringLiteral("%1 is disabled").arg(navn);
        }
        // The text goes in before the rules run, because the exit rule reads it from the record.
        pv.*f.tekst = tastet(vaerdi);
        if (f.nulstiller) {
            v.temperaturChange(); // every operating-point field resets alike
        }
        (v.*f.exit)();
        return std::nullopt;
    }

    const int pos = kriterie_nr(navn);
    if (pos < 0) {
        return QStringLiteral("%1 is no control of the selection").arg(navn);
    }
    if (!v.kriterium(pos).aktiv) {
        return QStringLiteral("%1 is disabled").arg(navn);
    }
    Valgliste& liste = *v.liste(pos);
    const std::optional<int> i = indeks(vaerdi);
    if (pos == flangediameter_k) {
        // An entry number wins over a diameter: with five entries "4" picks the fifth, while "200"
        // is beyond the list and becomes a typed diameter.
        if (i && *i >= 0 && *i < liste.antal()) {
            v.vaelg(pos, *i);
        } else if (laes_tal(vaerdi).gyldig) {
            liste.valgt = -1;
            pv.flangediameter_tekst = tastet(vaerdi);
        } else {
            return QStringLiteral("flangediameter: %1 is neither an entry nor a diameter")
                .arg(vaerdi);
        }
        v.flangediameterExit();
        return std::nullopt;
    }
    if (!i || *i < 0 || *i >= liste.antal()) {
        return QStringLiteral("%1 has no entry %2 (it has %3)")
            .arg(navn, vaerdi)
            .arg(liste.antal());
    }
    // Leaving comes last, since for the fan accessory it takes the flange bounds from the choice
    // just made.
    v.ind(pos);
    v.vaelg(pos, *i);
    v.ud(pos);
    return std::nullopt;
}

} // namespace

std::optional<QString> anvend_valg(Produktvalg& valg, const QString& valgtekst) {
    const QStringList dele =
        valgtekst.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString& del : dele) {
        const qsizetype lig = del.indexOf(u'=');
        // Refuses a missing "=" (-1) and an empty name (0). An empty value passes on to the field
        // or list.
        if (lig <= 0) {
            return QStringLiteral("%1: a choice is NAME=VALUE").arg(del);
        }
        if (auto fejl = anvend_et(valg, del.left(lig), del.mid(lig + 1))) {
            return fejl;
        }
    }
    return std::nullopt;
}

} // namespace korvadis
