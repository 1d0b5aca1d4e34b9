// "calc": the case loaded as "Hent sag" does (which ends with the
// calculation); the five checks and the operating point handed to the fan
// selection on standard output, as text or as a JSON document.

#include "app/cli/kommando.h"
#include "app/program.h"
#include "app/sagskommandoer.h"
#include "calc/beregning.h"
#include "calc/celler.h"
#include "faelles/tal.h"

namespace korvadis::cli {

namespace {

QJsonObject som_json(bool ok, const Program& program) {
    QJsonObject o;
    o[QStringLiteral("ok")] = ok;
    o[QStringLiteral("messages")] = beskeder_json();
    if (!ok) {
        o[QStringLiteral("checks")] = QJsonValue::Null;
        for (const char* k : {"tob", "tiob", "temperatur", "mstrom", "trykbehov"}) {
            o[QString::fromLatin1(k)] = QJsonValue::Null;
        }
        return o;
    }
    const Arbejdstabel& A = program.tabeller.arbejdstabel;
    QJsonObject checks;
    for (const Kontrolvaerdi& k : kontrolvaerdier) {
        const double v = A(k.celle());
        checks[QString::fromLatin1(k.navn)] =
            QJsonObject{{QStringLiteral("value"), v}, {QStringLiteral("met"), v > 0.0}};
    }
    o[QStringLiteral("checks")] = checks;
    o[QStringLiteral("tob")] = A(celle::tob);
    o[QStringLiteral("tiob")] = A(celle::Tiob);
    const Produktfelter& pv = program.sag.produktvalgsprogram;
    o[QStringLiteral("temperatur")] = pv.temperatur;
    o[QStringLiteral("mstrom")] = pv.mstrom;
    o[QStringLiteral("trykbehov")] = pv.trykbehov;
    return o;
}

void skriv_resume(const Program& program) {
    const Arbejdstabel& A = program.tabeller.arbejdstabel;
    QString ud;
    for (const Kontrolvaerdi& k : kontrolvaerdier) {
        const double v = A(k.celle());
        ud += QStringLiteral("%1 %2  %3\n")
                  .arg(QString::fromLatin1(k.navn), -17)
                  .arg(tal_til_tekst(v, 2), 9)
                  .arg(v > 0.0 ? QStringLiteral("opfyldt") : QStringLiteral("ikke opfyldt"));
    }
    auto linje = [&ud](const QString& navn, const QString& vaerdi, const QString& enhed) {
        ud += QStringLiteral("%1 %2  %3\n").arg(navn, -17).arg(vaerdi, 9).arg(enhed);
    };
    linje(QStringLiteral("tob"), tal_til_tekst(A(celle::tob), 1), QStringLiteral("°C"));
    linje(QStringLiteral("Tiob"), tal_til_tekst(A(celle::Tiob), 1), QStringLiteral("°C"));
    const Produktfelter& pv = program.sag.produktvalgsprogram;
    linje(QStringLiteral("temperatur"), pv.temperatur, QStringLiteral("°C"));
    linje(QStringLiteral("mstrom"), pv.mstrom, QStringLiteral("m3/h"));
    linje(QStringLiteral("trykbehov"), pv.trykbehov, QStringLiteral("Pa"));
    skriv_ud(stdout, ud);
}

} // namespace

int koer_calc(const Valg& v, Program& program) {
    const bool ok = indlaes_sag(program, v.fil);
    if (v.har("--json")) {
        skriv_json(som_json(ok, program));
    } else if (ok) {
        skriv_resume(program);
    }
    return ok ? koert : afvist;
}

void calc_ved_fejl(const Valg& v, const Program& program) {
    if (v.har("--json")) {
        skriv_json(som_json(false, program));
    }
}

} // namespace korvadis::cli
