// "size": the case loaded as "Hent sag" loads it, then the sizing grid of its
// chimney (sizes across, heights up), each point calculated in memory to DIN
// 4705 and EN 13384-1; one line or JSON object a point, and with --out the
// diagram as PNG. No file is written but the one asked for.

#include "app/cli/kommando.h"
#include "app/program.h"
#include "app/sagskommandoer.h"
#include "calc/celler.h"
#include "calc/dimensionering.h"
#include "faelles/besked.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"

namespace korvadis::cli {

namespace {

// The factor converts the unit: 0.2 m with 1000 gives 200 mm, and heights pass with 1. A missing
// value becomes null, so it cannot be taken for a size of 0.
QJsonValue eller_null(const std::optional<double>& v, double faktor) {
    return v ? QJsonValue(*v * faktor) : QJsonValue(QJsonValue::Null);
}

// Fixed words for the JSON reader, independent of --lang. The return after the switch only serves
// a value outside the enumeration.
QString statusnavn(Punktstatus s) {
    switch (s) {
    case Punktstatus::beregnet:
        return QStringLiteral("calculated");
    case Punktstatus::umulig:
        return QStringLiteral("impossible");
    case Punktstatus::afvist:
        return QStringLiteral("refused");
    }
    return {};
}

// A requirement that does not apply gets no key, so a reader must take a missing key as "not
// relevant", not as failed. Names are found by index, so enkravnavne must keep the order of the
// array.
QJsonObject krav_json(const std::array<en13384::Krav, 4>& k) {
    QJsonObject o;
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (k[i].gaelder) {
            o[QString::fromLatin1(enkravnavne[i].navn)] = QJsonObject{
                {QStringLiteral("value"), k[i].vaerdi}, {QStringLiteral("met"), k[i].opfyldt}};
        }
    }
    return o;
}

// Every point has the same outer keys whatever its outcome. "din" and "en" are null when it was
// not calculated, and the reason is then in "status" and "messages".
QJsonObject punkt_json(const Dimensioneringspunkt& p) {
    QJsonObject o{{QStringLiteral("size_mm"), p.stoerrelse * 1000.0},
                  {QStringLiteral("height_m"), p.hoejde},
                  {QStringLiteral("status"), statusnavn(p.status)},
                  {QStringLiteral("messages"), QJsonArray::fromStringList(p.beskeder)}};
    if (p.status != Punktstatus::beregnet) {
        o[QStringLiteral("din")] = QJsonValue::Null;
        o[QStringLiteral("en")] = QJsonValue::Null;
        return o;
    }
    QJsonObject checks;
    // kontrolvaerdier and din.vaerdier run in parallel by index. A check is met only above zero:
    // 0.01 passes, 0.0 does not.
    for (std::size_t i = 0; i < kontrolvaerdier.size(); ++i) {
        const double v = p.din.vaerdier[i];
        checks[QString::fromLatin1(kontrolvaerdier[i].navn)] =
            QJsonObject{{QStringLiteral("value"), v}, {QStringLiteral("met"), v > 0.0}};
    }
    QJsonObject din{{QStringLiteral("met"), p.din.opfyldt()}, {QStringLiteral("checks"), checks}};
    // foerste_fejl is used as an index only when opfyldt() is false; a point that meets everything
    // gets null here.
    din[QStringLiteral("first_failed")] =
        p.din.opfyldt()
            ? QJsonValue(QJsonValue::Null)
            : QJsonObject{
                  {QStringLiteral("check"),
                   QString::fromLatin1(kontrolvaerdier[std::size_t(p.din.foerste_fejl)].navn)},
                  {QStringLiteral("value"), p.din.vaerdier[std::size_t(p.din.foerste_fejl)]}};
    o[QStringLiteral("din")] = din;
    // A calculated point can still lack an EN verdict, so p.en is tested apart from the status.
    if (!p.en) {
        o[QStringLiteral("en")] = QJsonValue::Null;
        return o;
    }
    QJsonObject en{{QStringLiteral("met"), p.en->opfyldt()},
                   {QStringLiteral("nominal"), krav_json(p.en->nominel)}};
    // Left out, not null, when there is no lowest load to report.
    if (p.en->laveste) {
        en[QStringLiteral("lowest")] = krav_json(*p.en->laveste);
    }
    // foerste_last is 0 for the nominal load and anything else is named "lowest"; foerste_krav
    // indexes the same names as krav_json uses.
    en[QStringLiteral("first_failed")] =
        p.en->opfyldt()
            ? QJsonValue(QJsonValue::Null)
            : QJsonObject{{QStringLiteral("load"), p.en->foerste_last == 0
                                                       ? QStringLiteral("nominal")
                                                       : QStringLiteral("lowest")},
                          {QStringLiteral("check"),
                           QString::fromLatin1(enkravnavne[std::size_t(p.en->foerste_krav)].navn)},
                          {QStringLiteral("value"), p.en->foerste_vaerdi}};
    o[QStringLiteral("en")] = en;
    return o;
}

// Lengths are held in metres; sizes leave here in mm and heights in m. "own" is a point of its own
// beside the grid. With --json this also runs for a grid without points, and koer_size then adds
// "ok" and "messages".
QJsonObject som_json(const Dimensionering& d) {
    QJsonArray punkter;
    for (const Dimensioneringspunkt& p : d.punkter) {
        punkter.append(punkt_json(p));
    }
    QJsonArray stoerrelser, hoejder;
    for (double s : d.stoerrelser) {
        stoerrelser.append(s * 1000.0);
    }
    for (double h : d.hoejder) {
        hoejder.append(h);
    }
    QJsonObject mindste, laveste;
    // The first pair is spelled out to give the braced second one its type. Without EN the "en"
    // key is missing altogether, while null under a key means that no value was found for that
    // standard.
    for (const auto& [navn, standard] : {std::pair{"din", Standard::din}, {"en", Standard::en}}) {
        if (standard == Standard::en && !d.med_en) {
            continue;
        }
        mindste[QString::fromLatin1(navn)] = eller_null(d.mindste_stoerrelse(standard), 1000.0);
        laveste[QString::fromLatin1(navn)] = eller_null(d.laveste_hoejde(standard), 1.0);
    }
    return {{QStringLiteral("shape"), d.rund ? QStringLiteral("round") : QStringLiteral("square")},
            {QStringLiteral("variation"), d.hoejdevariation == Hoejdevariation::alle_sektioner
                                              ? QStringLiteral("all")
                                              : QStringLiteral("top")},
            {QStringLiteral("en"), d.med_en},
            {QStringLiteral("sizes_mm"), stoerrelser},
            {QStringLiteral("heights_m"), hoejder},
            {QStringLiteral("own"), punkt_json(d.egen)},
            {QStringLiteral("smallest_size_mm"), mindste},
            {QStringLiteral("lowest_height_m"), laveste},
            {QStringLiteral("conclusion"), QJsonArray::fromStringList(konklusion(d))},
            {QStringLiteral("points"), punkter}};
}

// One line a point: its place, then each standard's verdict with the first
// check not met and its value.
QString punkt_linje(const Dimensionering& d, const Dimensioneringspunkt& p) {
    // The size is left-aligned in 10 columns and the height right-aligned in 7, so the verdicts
    // stand under each other.
    QString l = QStringLiteral("%1 %2")
                    .arg(stoerrelse_tekst(p.stoerrelse, d.rund), -10)
                    .arg(hoejde_tekst(p.hoejde), 7);
    // No verdict can follow here. A refused point shows its first message; value(0) gives an empty
    // text when there is none, where indexing would go out of range.
    if (p.status != Punktstatus::beregnet) {
        return l + QStringLiteral("  ") +
               (p.status == Punktstatus::umulig ? hent_tekst(QStringLiteral("ikke beregnet"), 43007)
                                                : p.beskeder.value(0));
    }
    const QString ja = hent_tekst(QStringLiteral("opfyldt"), 43020);
    const QString nej = hent_tekst(QStringLiteral("ikke opfyldt"), 43021);
    l += QStringLiteral("  DIN %1").arg(p.din.opfyldt() ? ja : nej);
    if (!p.din.opfyldt()) {
        const auto i = std::size_t(p.din.foerste_fejl);
        l += QStringLiteral(" (%1 %2)")
                 .arg(QString::fromLatin1(kontrolvaerdier[i].navn),
                      tal_til_tekst(p.din.vaerdier[i], 2));
    }
    // The column follows the whole grid's med_en, so a single point without a verdict says so
    // instead of leaving a gap.
    if (d.med_en) {
        l += QStringLiteral("  EN ");
        if (!p.en) {
            l += hent_tekst(QStringLiteral("ikke vurderet"), 43031);
        } else {
            l += p.en->opfyldt() ? ja : nej;
            // Only the requirement and its value are named; which load failed is told in the
            // JSON's "load".
            if (!p.en->opfyldt()) {
                l +=
                    QStringLiteral(" (%1 %2)")
                        .arg(QString::fromLatin1(enkravnavne[std::size_t(p.en->foerste_krav)].navn),
                             tal_til_tekst(p.en->foerste_vaerdi, 2));
            }
        }
    }
    return l;
}

} // namespace

// The lists are checked before the case is loaded, so a mistyped option costs no calculation. The
// exit status tells whether the grid has points, not whether one of them meets the standards: a
// grid where every point fails still ends with koert.
int koer_size(const Valg& v, Program& program) {
    Dimensioneringsvalg valg;
    // An option's list, or what is wrong with it on standard error.
    auto liste = [&v](const char* navn, auto laes, const char* forklaring,
                      std::vector<double>& ud) {
        // An option not given is no error: ud keeps what Dimensioneringsvalg started with.
        const auto t = v.vaerdi(navn);
        if (!t) {
            return true;
        }
        const std::optional<std::vector<double>> l = laes(*t);
        if (!l) {
            skriv_ud(stderr,
                     QStringLiteral("korvadis-cli: %1: %2: %3\n")
                         .arg(QString::fromLatin1(navn), QString::fromLatin1(forklaring), *t));
            return false;
        }
        // Stored only once the whole list could be read, so a bad one leaves valg unchanged.
        ud = *l;
        return true;
    };
    // The || stops at the first bad list, so one message is printed even if both are wrong.
    if (!liste("--diameters", stoerrelser_fra_tekst, "sizes in mm, separated by commas",
               valg.stoerrelser) ||
        !liste("--heights", hoejder_fra_tekst,
               "FROM:TO:STEP in m, FROM above 0, at most 1000 heights", valg.hoejder)) {
        return fejl;
    }
    if (v.har("--top")) {
        valg.hoejdevariation = Hoejdevariation::oeverste_sektion;
    }
    // The case is only loaded here; the calculating is left to dimensioner, point by point.
    indlaes_sagsfil(program, v.fil);
    const Dimensionering d = dimensioner(program.sag, valg);
    // Shown before beskeder_json() is called below, so that the JSON's messages can include it.
    if (d.punkter.empty()) {
        vis_besked(hent_tekst(QStringLiteral("Ingen skorstenssektion er angivet."), 43046),
                   hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
    }
    // Written before anything is printed: if saving throws, no points have gone to standard
    // output, and size_ved_fejl can still give a whole JSON document.
    if (const auto ud = v.vaerdi("--out"); ud && !d.punkter.empty()) {
        skriv_dimensioneringsdiagram(d, *ud);
    }
    if (v.har("--json")) {
        QJsonObject o = som_json(d);
        o[QStringLiteral("ok")] = !d.punkter.empty();
        o[QStringLiteral("messages")] = beskeder_json();
        skriv_json(o);
    } else if (!d.punkter.empty()) {
        QString ud;
        for (const Dimensioneringspunkt& p : d.punkter) {
            ud += punkt_linje(d, p) + u'\n';
        }
        // The conclusion closes the text after the last point; in JSON it is the array
        // "conclusion".
        for (const QString& l : konklusion(d)) {
            ud += l + u'\n';
        }
        skriv_ud(stdout, ud);
    }
    return d.punkter.empty() ? afvist : koert;
}

// The grid is local to koer_size and gone once an error has left it, so "points" is null and no
// partial result is given. "ok" and "messages" keep the places they have in a normal answer.
void size_ved_fejl(const Valg& v, const Program&) {
    if (v.har("--json")) {
        skriv_json(QJsonObject{{QStringLiteral("ok"), false},
                               {QStringLiteral("messages"), beskeder_json()},
                               {QStringLiteral("points"), QJsonValue::Null}});
    }
}

} // namespace korvadis::cli
