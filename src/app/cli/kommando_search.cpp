// "search": the fan search at an operating point, as the selection dialog runs
// it with its temperature, flow and pressure fields (and, with --damper, its
// damper field enabled): the fan list's entries, the found fans and the
// message the dialog shows when none qualifies.

#include "app/cli/kommando.h"
#include "app/program.h"
#include "faelles/tal.h"
#include "fans/rogsugersoegning.h"

#include <cmath>

namespace korvadis::cli {

namespace {

// The last search, for the JSON document also when an error ended it part way.
Soegning g_soegning;

QJsonObject som_json(const Soegning& s) {
    QJsonArray poster;
    for (const FundenRogsuger& f : s.fundne) {
        poster.append(f.tekst);
    }
    return {{QStringLiteral("entries"), poster},
            {QStringLiteral("fans"), rogsugere_json(s.fundne)},
            {QStringLiteral("messages"), beskeder_json()}};
}

// A field value the dialog's number field could hold: a number.
bool tal(const Valg& v, const char* navn) {
    const auto t = v.vaerdi(navn);
    if (t && !laes_tal(*t).gyldig) {
        skriv_ud(stderr, QStringLiteral("korvadis-cli: %1 takes a number, not \"%2\"\n")
                             .arg(QLatin1String(navn), *t));
        return false;
    }
    return true;
}

} // namespace

QJsonArray rogsugere_json(const std::vector<FundenRogsuger>& fundne) {
    QJsonArray a;
    for (const FundenRogsuger& f : fundne) {
        a.append(QJsonObject{{QStringLiteral("record"), f.nummer},
                             {QStringLiteral("navn"), f.navn},
                             {QStringLiteral("model"), f.model},
                             {QStringLiteral("massefyldeforhold"), f.massefyldeforhold},
                             {QStringLiteral("qmin"), f.qmin},
                             {QStringLiteral("qmax"), f.qmax},
                             {QStringLiteral("a0"), f.a0},
                             {QStringLiteral("a1"), f.a1},
                             {QStringLiteral("a2"), f.a2},
                             {QStringLiteral("tryk"), f.tryk},
                             {QStringLiteral("flow"), f.flow}});
    }
    return a;
}

int koer_search(const Valg& v, Program&) {
    const QStringList familier = v.vaerdier("--family");
    if (familier.size() > 2) {
        skriv_ud(stderr, QStringLiteral("korvadis-cli: at most two --family\n"));
        return fejl;
    }
    int koder[2] = {0, 0};
    for (int i = 0; i < familier.size(); ++i) {
        const TalLaesning t = laes_tal(familier[i]);
        if (!t.gyldig || t.vaerdi != std::trunc(t.vaerdi) || std::abs(t.vaerdi) > 1e9) {
            skriv_ud(stderr,
                     QStringLiteral("korvadis-cli: --family takes a family code, not \"%1\"\n")
                         .arg(familier[i]));
            return fejl;
        }
        koder[i] = int(t.vaerdi);
    }
    for (const char* navn : {"--flow", "--pressure", "--temp", "--damper"}) {
        if (!tal(v, navn)) {
            return fejl;
        }
    }
    const Soegefelter felter{*v.vaerdi("--temp"), *v.vaerdi("--flow"), *v.vaerdi("--pressure"),
                             v.vaerdi("--damper").value_or(QString()), v.har("--damper")};
    soeg_som_dialogen(felter, koder[0], koder[1], g_soegning);
    if (v.har("--json")) {
        skriv_json(som_json(g_soegning));
    } else {
        QString ud;
        for (const FundenRogsuger& f : g_soegning.fundne) {
            ud += QStringLiteral("%1  %2\n").arg(f.nummer, 4).arg(f.tekst);
        }
        skriv_ud(stdout, ud);
    }
    return g_soegning.fundne.empty() ? afvist : koert;
}

void search_ved_fejl(const Valg& v, const Program&) {
    if (v.har("--json")) {
        skriv_json(som_json(g_soegning));
    }
}

} // namespace korvadis::cli
