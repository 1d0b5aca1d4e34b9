// "calc": the case loaded as "Hent sag" does (which ends with the
// calculation); the five checks and the operating point handed to the fan
// selection on standard output, as text or as a JSON document; with --en the
// EN 13384-1 check of the same plant after them; with --outlet the check of
// where the chimney ends. Several cases are calculated one after the other in
// one process, each exactly as a lone calc: with --json one line a case, with
// --out DIR each case's results file as DIR/NAME.dat.

#include "app/cli/kommando.h"
#include "app/program.h"
#include "app/sagskommandoer.h"
#include "calc/beregning.h"
#include "calc/celler.h"
#include "calc/en13384_sag.h"
#include "calc/tabeller.h"
#include "calc/udmunding.h"
#include "faelles/fejl.h"
#include "faelles/tal.h"
#include "faelles/tekstfil.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace korvadis::cli {

namespace {

// Builds the same set of keys for a calculated and a refused case, so a reader of the JSON finds
// each key either way. The messages are copied at the time of the call, so it has to come after
// the work whose messages should be included. The "en" key is added by the callers, and only with
// --en.
QJsonObject som_json(bool ok, const Program& program) {
    QJsonObject o;
    o[QStringLiteral("ok")] = ok;
    o[QStringLiteral("messages")] = beskeder_json();
    // After a refusal the tables and product fields are not read at all; null marks the values as
    // not calculated, which a 0 could not do.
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
        // A check is met only above zero: 0.0 counts as not met, and so does NaN, for which the
        // comparison is false. skriv_resume uses the same test, so the two must be changed
        // together.
        checks[QString::fromLatin1(k.navn)] =
            QJsonObject{{QStringLiteral("value"), v}, {QStringLiteral("met"), v > 0.0}};
    }
    o[QStringLiteral("checks")] = checks;
    o[QStringLiteral("tob")] = A(celle::tob);
    o[QStringLiteral("tiob")] = A(celle::Tiob);
    const Produktfelter& pv = program.sag.produktvalgsprogram;
    // These three are the text fields handed to the fan selection, so they appear in the JSON as
    // strings, while tob and tiob above are numbers from the work table.
    o[QStringLiteral("temperatur")] = pv.temperatur;
    o[QStringLiteral("mstrom")] = pv.mstrom;
    o[QStringLiteral("trykbehov")] = pv.trykbehov;
    return o;
}

// Gathers the whole summary before writing it, so an exception while it is built leaves standard
// output untouched. Call it only after a calculation that ran through.
void skriv_resume(const Program& program) {
    const Arbejdstabel& A = program.tabeller.arbejdstabel;
    QString ud;
    for (const Kontrolvaerdi& k : kontrolvaerdier) {
        const double v = A(k.celle());
        // A negative width aligns left, a positive one right. The name takes 17 characters, a
        // blank follows, the value takes 9 and two blanks follow, so the verdict starts in column
        // 30. The verdict is decided from v itself, not from the two-decimal text.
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

// The four requirements of a load, by the names the command line shows.
struct Enkrav {
    const char* navn;
    // Pointer to the member of Lastresultat that holds the requirement. One table can thus serve
    // both loads, and both the JSON and the text output, with `l.*k.krav` picking the requirement
    // from the load at hand.
    en13384::Krav en13384::Lastresultat::*krav;
};
constexpr Enkrav enkrav[] = {
    {"PZ-PZe", &en13384::Lastresultat::PZ_PZe},
    {"PZ-PB", &en13384::Lastresultat::PZ_PB},
    {"PZemax-PZmax", &en13384::Lastresultat::PZemax_PZmax},
    {"Tiob-Tig", &en13384::Lastresultat::Tiob_Tig},
};

QJsonObject en_last_json(const en13384::Lastresultat& l) {
    QJsonObject o{{QStringLiteral("pz"), l.P_Z},         {QStringLiteral("pze"), l.P_Ze},
                  {QStringLiteral("pb"), l.P_B},         {QStringLiteral("pzmax"), l.P_Zmax},
                  {QStringLiteral("pzemax"), l.P_Zemax}, {QStringLiteral("tob"), l.t_ob},
                  {QStringLiteral("tiob"), l.t_iob},     {QStringLiteral("tig"), l.t_ig}};
    QJsonObject checks;
    for (const Enkrav& k : enkrav) {
        const en13384::Krav& krav = l.*k.krav;
        // A requirement that does not apply to the load is left out, so a missing key means "not
        // applicable" and not "not met". Whether it is met comes from the EN check itself, not
        // from the sign of the value as in som_json.
        if (krav.gaelder) {
            checks[QString::fromLatin1(k.navn)] = QJsonObject{
                {QStringLiteral("value"), krav.vaerdi}, {QStringLiteral("met"), krav.opfyldt}};
        }
    }
    o[QStringLiteral("checks")] = checks;
    return o;
}

// null stands for no EN result. With a result, "nominal" is always there, while "lowest" is left
// out when the check has no lowest load.
QJsonValue en_json(const std::optional<en13384::Resultat>& r) {
    if (!r) {
        return QJsonValue::Null;
    }
    QJsonObject o{{QStringLiteral("nominal"), en_last_json(r->nominel)}};
    if (r->laveste) {
        o[QStringLiteral("lowest")] = en_last_json(*r->laveste);
    }
    return o;
}

void skriv_en_resume(const std::optional<en13384::Resultat>& r) {
    QString ud = QStringLiteral("EN 13384-1\n");
    if (!r) {
        skriv_ud(stdout, ud + QStringLiteral("-\n"));
        return;
    }
    auto last = [&ud](const char* navn, const en13384::Lastresultat& l) {
        ud += QString::fromLatin1(navn) + u'\n';
        for (const Enkrav& k : enkrav) {
            const en13384::Krav& krav = l.*k.krav;
            if (krav.gaelder) {
                // Two blanks of indent and a 15-character name fill the same 17 characters as the
                // names in skriv_resume, so the values of both summaries line up.
                ud += QStringLiteral("  %1 %2  %3\n")
                          .arg(QString::fromLatin1(k.navn), -15)
                          .arg(tal_til_tekst(krav.vaerdi, 2), 9)
                          .arg(krav.opfyldt ? QStringLiteral("opfyldt")
                                            : QStringLiteral("ikke opfyldt"));
            }
        }
        ud += QStringLiteral("  %1 %2  °C\n")
                  .arg(QStringLiteral("Tob"), -15)
                  .arg(tal_til_tekst(l.t_ob, 1), 9);
    };
    last("nominal", r->nominel);
    if (r->laveste) {
        last("lowest", *r->laveste);
    }
    skriv_ud(stdout, ud);
}

const char* regelsaet_kode(udmunding::Regelsaet r) {
    switch (r) {
    case udmunding::Regelsaet::danmark:
        return "DK";
    case udmunding::Regelsaet::tyskland:
        return "DE";
    case udmunding::Regelsaet::ingen:
        break;
    }
    return "none";
}

const char* samlet_kode(udmunding::Samlet s) {
    switch (s) {
    case udmunding::Samlet::ikke_kontrolleret:
        return "not_checked";
    case udmunding::Samlet::ingen_krav:
        return "no_requirement";
    case udmunding::Samlet::bestaaet:
        return "met";
    case udmunding::Samlet::afventer:
        return "pending";
    case udmunding::Samlet::ikke_bestaaet:
        break;
    }
    return "not_met";
}

const char* udfald_kode(udmunding::Udfald u) {
    switch (u) {
    case udmunding::Udfald::bestaaet:
        return "pass";
    case udmunding::Udfald::ikke_bestaaet:
        return "fail";
    case udmunding::Udfald::dokumentation_kraeves:
        return "evidence_required";
    case udmunding::Udfald::kraever_dispensation:
        return "needs_granted_exception";
    case udmunding::Udfald::vejledende:
        break;
    }
    return "advisory";
}

QJsonObject udmunding_json(const udmunding::Resultat& r) {
    QJsonObject o{{QStringLiteral("rule_set"), QString::fromLatin1(regelsaet_kode(r.regelsaet))},
                  {QStringLiteral("verdict"), QString::fromLatin1(samlet_kode(r.samlet))},
                  {QStringLiteral("line"), udmunding::resultatlinje(r)}};
    if (r.regelsaet != udmunding::Regelsaet::ingen) {
        o[QStringLiteral("basis")] = r.regelsaet == udmunding::Regelsaet::danmark
                                         ? QStringLiteral("nominal_heat_input")
                                         : QStringLiteral("heat_output");
        o[QStringLiteral("basis_kw")] = r.grundlag_kw ? QJsonValue(*r.grundlag_kw) : QJsonValue();
        o[QStringLiteral("basis_text")] = r.grundlag;
    }
    QJsonArray regler;
    for (const udmunding::Regelresultat& x : r.regler) {
        QJsonArray tal;
        for (const udmunding::Sammenligning& s : x.tal) {
            tal.append(QJsonObject{{QStringLiteral("what"), s.hvad},
                                   {QStringLiteral("value"), s.vaerdi},
                                   {QStringLiteral("op"), s.op},
                                   {QStringLiteral("limit"), s.graense},
                                   {QStringLiteral("unit"), s.enhed},
                                   {QStringLiteral("met"), s.opfyldt}});
        }
        regler.append(
            QJsonObject{{QStringLiteral("id"), x.id},
                        {QStringLiteral("outcome"), QString::fromLatin1(udfald_kode(x.udfald))},
                        {QStringLiteral("text"), x.tekst},
                        {QStringLiteral("compared"), tal},
                        {QStringLiteral("source"), x.kilde}});
    }
    o[QStringLiteral("rules")] = regler;
    o[QStringLiteral("fan_warning")] = udmunding::rogsuger_advarsel(r)
                                           ? QJsonValue(udmunding::rogsuger_advarselstekst(r))
                                           : QJsonValue();
    return o;
}

void skriv_udmunding_resume(const udmunding::Resultat& r) {
    QString ud;
    for (const udmunding::Linje& l : udmunding::visningslinjer(r)) {
        ud += QString(l.indryk * 2, u' ') + l.tekst + u'\n';
    }
    if (udmunding::rogsuger_advarsel(r)) {
        ud += udmunding::rogsuger_advarselstekst(r) + u'\n';
    }
    skriv_ud(stdout, ud);
}

} // namespace

namespace {

// A case's NAME.dat for the writer, and what the case prints after its save.
struct Udsat {
    std::optional<std::pair<QString, QByteArray>> fil;
    Udskrift efter;
};

// Saves the cases' NAME.dat one after the other on a thread of its own while
// the next case is loaded and calculated. It only writes files (gem_filen):
// what the program keeps, its file statuses, texts and messages, is touched
// by efter_gemning and the messages on the main thread. Joined when it goes,
// an exception's way out included.
class Skriver {
public:
    Skriver() : traad_([this] { koer(); }) {}
    Skriver(const Skriver&) = delete;
    Skriver& operator=(const Skriver&) = delete;
    ~Skriver() {
        {
            const std::lock_guard laas(mutex_);
            slut_ = true;
        }
        vagt_.notify_all();
        traad_.join();
    }
    // One file at a time: vent() for it before the next.
    void gem(std::pair<QString, QByteArray> fil) {
        {
            const std::lock_guard laas(mutex_);
            opgave_ = std::move(fil);
        }
        vagt_.notify_all();
    }
    Gemmeudfald vent() {
        std::unique_lock laas(mutex_);
        vagt_.wait(laas, [this] { return udfald_.has_value(); });
        Gemmeudfald u = std::move(*udfald_);
        udfald_.reset();
        return u;
    }

private:
    void koer() {
        std::unique_lock laas(mutex_);
        for (;;) {
            vagt_.wait(laas, [this] { return slut_ || opgave_.has_value(); });
            if (!opgave_) {
                return;
            }
            const std::pair<QString, QByteArray> fil = std::move(*opgave_);
            opgave_.reset();
            laas.unlock();
            Gemmeudfald u = gem_filen(fil.first, fil.second, false);
            laas.lock();
            udfald_ = std::move(u);
            vagt_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable vagt_;
    std::optional<std::pair<QString, QByteArray>> opgave_;
    std::optional<Gemmeudfald> udfald_;
    bool slut_ = false;
    std::thread traad_;
};

// One case as a lone "calc" calculates and prints it; in a batch the JSON
// document is one line that names the case's file. With `udsat` the case's
// NAME.dat is handed back instead of saved, and what it prints after the save
// goes into udsat->efter.
int beregn_sag(const Valg& v, const QString& fil, const QString& navn, Program& program,
               Samlet_resultatfil* samlet, Udsat* udsat = nullptr) {
    const bool batch = samlet != nullptr;
    const bool ok = indlaes_sag(program, fil, {}, batch ? Proeve::ingen : Proeve::foerst);
    const auto ud = v.vaerdi("--out");
    // One formatting for both files: result.dat is this one's bytes if no
    // other case calculates after it.
    const QByteArray indhold =
        ok && ud && samlet ? resultatfil_indhold(program.tabeller) : QByteArray();
    if (ok && ud && samlet) {
        samlet->husk(indhold);
    }
    const bool en = v.har("--en");
    // The EN check rests on the tables of a DIN calculation that ran through.
    const std::optional<en13384::Resultat> resultat =
        en && ok ? en13384_kontrol(program.sag, program.tabeller) : std::nullopt;
    // Where the chimney ends needs no calculation, only the case as loaded.
    const std::optional<udmunding::Resultat> udm =
        v.har("--outlet") ? std::optional(udmunding::kontroller(program.sag)) : std::nullopt;
    if (ok && ud) {
        if (udsat) {
            udsat->fil.emplace(resultatfil(*ud, fil), indhold);
            saml_udskrift(&udsat->efter);
        } else if (samlet) {
            skriv_bytes_uden_synk(resultatfil(*ud, fil), indhold);
        } else {
            skriv_resultatfil(program.tabeller, resultatfil(*ud, fil));
        }
    }
    if (v.har("--json")) {
        QJsonObject o = som_json(ok, program);
        if (en) {
            o[QStringLiteral("en")] = en_json(resultat);
        }
        if (udm) {
            o[QStringLiteral("outlet")] = udmunding_json(*udm);
        }
        if (batch) {
            o[QStringLiteral("file")] = navn;
            skriv_json_linje(o);
        } else {
            skriv_json(o);
        }
    } else if (ok) {
        if (batch) {
            skriv_ud(stdout, navn + QStringLiteral(":\n"));
        }
        skriv_resume(program);
        if (en) {
            skriv_en_resume(resultat);
        }
        if (udm) {
            skriv_udmunding_resume(*udm);
        }
    }
    return ok ? koert : afvist;
}

// What standard output gets when an error ended a case's calculation.
void ved_fejl(const Valg& v, const Program& program, const QString& navn, bool batch) {
    if (!v.har("--json")) {
        return;
    }
    QJsonObject o = som_json(false, program);
    if (v.har("--en")) {
        o[QStringLiteral("en")] = QJsonValue::Null;
    }
    if (v.har("--outlet")) {
        o[QStringLiteral("outlet")] = QJsonValue::Null;
    }
    if (batch) {
        o[QStringLiteral("file")] = navn;
        skriv_json_linje(o);
    } else {
        skriv_json(o);
    }
}

} // namespace

QString resultatfil(const QString& mappe, const QString& sag) {
    return QDir(mappe).filePath(QFileInfo(sag).completeBaseName() + QStringLiteral(".dat"));
}

int koer_calc(const Valg& v, Program& program) {
    if (const auto ud = v.vaerdi("--out"); ud && !QDir().mkpath(*ud)) {
        throw IoFejl(*ud, filfejltekst("mappen kan ikke oprettes"));
    }
    if (v.filer.size() <= 1) {
        return beregn_sag(v, v.fil, v.fil, program, nullptr);
    }
    // One case after the other in this process, each loaded as "Hent sag"
    // loads it into the started program (a new case first, every dialog and
    // table as a lone calc has them), but without its trial read: a case that
    // fails has no case before it to keep, the next one starts anew. A case
    // that fails is named and the others go on. The status is the worst of
    // theirs.
    // result.dat is written once, at the end: each case's would replace the
    // one before, so what is left is the last calculated case's, as after
    // lone calcs one after the other.
    Samlet_resultatfil samlet(v.har("--out") ? Samlet_resultatfil::Hold::givne_bytes
                                             : Samlet_resultatfil::Hold::kopi);
    int status = koert;
    // With --out a case's NAME.dat is saved by the writer while the next case
    // is calculated; the case's lines wait for its save and come out in the
    // case order, as the messages of a save that fails.
    struct Venter {
        Udskrift foer; // what the case printed before its save
        Udskrift efter;
        Beskedstand beskeder;
        QString navn;
        int status;
        QString maal; // its NAME.dat, absolute
    };
    std::optional<Skriver> skriver;
    if (v.har("--out")) {
        skriver.emplace();
    }
    std::optional<Venter> venter;
    const auto afslut_venter = [&] {
        if (!venter) {
            return;
        }
        Venter w = std::move(*venter);
        venter.reset();
        w.foer.skriv();
        try {
            efter_gemning(skriver->vent());
            w.efter.skriv();
            status = std::max(status, w.status);
        } catch (...) {
            saet_beskeder(std::move(w.beskeder));
            vis_som_fejlhaandteringen(std::current_exception());
            ved_fejl(v, program, w.navn, true);
            status = fejl;
        }
    };
    for (qsizetype i = 0; i < v.filer.size(); ++i) {
        const QString& fil = v.filer[i];
        const QString navn = v.givne_filer.value(i, fil);
        // A case file that a case before it has just written is read
        // written, as one calc after the other would read it.
        if (venter && QFileInfo(fil).absoluteFilePath() == venter->maal) {
            afslut_venter();
        }
        nulstil_beskeder(navn + QStringLiteral(": "));
        Udskrift foer;
        Udsat udsat;
        if (skriver) {
            saml_udskrift(&foer);
        }
        int s = koert;
        try {
            // A file that fails to read ends its case before the tables are
            // looked at.
            s = beregn_sag(v, fil, navn, program, &samlet, skriver ? &udsat : nullptr);
        } catch (...) {
            vis_som_fejlhaandteringen(std::current_exception());
            ved_fejl(v, program, navn, true);
            s = fejl;
        }
        saml_udskrift(nullptr);
        if (!skriver) {
            status = std::max(status, s);
            continue;
        }
        Beskedstand beskeder = tag_beskeder();
        afslut_venter();
        if (udsat.fil) {
            QString maal = QFileInfo(udsat.fil->first).absoluteFilePath();
            skriver->gem(std::move(*udsat.fil));
            venter = Venter{std::move(foer), std::move(udsat.efter), std::move(beskeder), navn, s,
                            std::move(maal)};
        } else {
            foer.skriv();
            status = std::max(status, s);
        }
    }
    afslut_venter();
    skriver.reset();
    nulstil_beskeder();
    try {
        samlet.skriv();
    } catch (...) {
        vis_som_fejlhaandteringen(std::current_exception());
        status = fejl;
    }
    return status;
}

void calc_ved_fejl(const Valg& v, const Program& program) {
    ved_fejl(v, program, v.fil, false);
}

} // namespace korvadis::cli
