// "select": the case calculated as "calc" does, the selection dialog shown
// (its activation), then the choices of --choose made one after another as a
// user would; reports the criteria, the found fans and the pictures written.
// "diagram" (kommando_diagram.cpp) makes the same choices.

#include "app/cli/kommando.h"
#include "app/program.h"
#include "app/sagskommandoer.h"
#include "calc/beregning.h"
#include "faelles/fejl.h"
#include "fans/produktvalg.h"
#include "fans/valgkommando.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace korvadis::cli {

namespace {

// Relative names, so koer_select looks for them in the process's current folder; the order here is
// the order in "pictures".
const char* const billedfiler[] = {"test1.bmp", "test2.bmp", "test3.bmp", "test4.bmp", "test1.wmf"};

// A position without a list still gets every key: "entries" is then empty and "selected" is -1.
// "selected" counts from 0, as the entry numbers of --choose do.
QJsonObject kriterier_json(Produktvalg& v, int pos) {
    const Valgliste* l = v.liste(pos);
    QJsonObject o{
        {QStringLiteral("name"), QString::fromLatin1(kriterieorden[std::size_t(pos)])},
        {QStringLiteral("entries"), QJsonArray::fromStringList(l ? l->poster : QStringList())},
        {QStringLiteral("selected"), l && l->har_valg() ? l->valgt : -1},
        {QStringLiteral("enabled"), v.kriterium(pos).aktiv}};
    // These two criteria have a text of their own in produktfelter, so it is reported beside the
    // list's data.
    if (pos == tryktabspjaeld_k) {
        o[QStringLiteral("text")] = v.produktfelter().tryktabspjaeld;
    } else if (pos == flangediameter_k) {
        o[QStringLiteral("text")] = v.produktfelter().flangediameter_tekst;
    }
    return o;
}

// One line a criterion, with "(-)" before the value when it is disabled. An enabled list is
// followed by its numbered entries, with "*" at the chosen one.
void skriv_tekst(Produktvalg& v) {
    QString ud;
    for (int pos = 0; pos < antal_kriterier; ++pos) {
        const Valgliste* l = v.liste(pos);
        // The two text criteria are settled before l is touched. Every other position dereferences
        // it, so liste(pos) must not be null there.
        QString vaerdi = pos == tryktabspjaeld_k   ? v.produktfelter().tryktabspjaeld
                         : pos == flangediameter_k ? v.produktfelter().flangediameter_tekst
                         : l->har_valg()           ? l->valgt_tekst()
                                                   : QStringLiteral("-");
        // A negative width pads on the right: the names fill 20 columns and the values line up.
        ud += QStringLiteral("%1 %2 %3\n")
                  .arg(QString::fromLatin1(kriterieorden[std::size_t(pos)]), -20)
                  .arg(v.kriterium(pos).aktiv ? QStringLiteral("   ") : QStringLiteral("(-)"))
                  .arg(vaerdi);
        // Only tryktabspjaeld_k is kept out of the listing; flangediameter_k shows its text above
        // and its entries here, so it needs a list too.
        if (pos != tryktabspjaeld_k && v.kriterium(pos).aktiv) {
            for (int i = 0; i < l->antal(); ++i) {
                ud += QStringLiteral("%1 %2 %3\n")
                          .arg(QString(), 20)
                          .arg(i == l->valgt ? QStringLiteral("  *") : QStringLiteral("   "))
                          .arg(QStringLiteral("%1 %2").arg(i).arg(l->poster[i]));
            }
        }
    }
    skriv_ud(stdout, ud);
}

} // namespace

// Empty means the choices were made; a value is the exit status to end with. A case that could not
// be calculated does not stop the choices: it is told through beregnet, which the caller turns
// into its status.
std::optional<int> vaelg_produkter(const Valg& v, Program& program, bool& beregnet) {
    beregnet = indlaes_sag(program, v.fil);
    if (const auto basis = v.vaerdi("--basis")) {
        if (*basis != QLatin1String("din") && *basis != QLatin1String("en")) {
            skriv_ud(
                stderr,
                QStringLiteral("korvadis-cli: --basis takes din or en, not \"%1\"\n").arg(*basis));
            return fejl;
        }
        // Replaces the basis held in the case, so it has to come after loading and before the
        // transfer and the activation below.
        program.sag.produktvalgsprogram.grundlag = *basis == QLatin1String("en") ? 1 : 0;
        if (beregnet) {
            overfoer_til_produktvalg(program.sag, program.tabeller);
        }
    }
    Produktvalg& valg = *program.produktvalg;
    valg.FormActivate();
    // The first reason returned ends the command with fejl, and nothing is reported on standard
    // output.
    if (const auto grund = anvend_valg(valg, v.vaerdi("--choose").value_or(QString()))) {
        skriv_ud(stderr, QStringLiteral("korvadis-cli: %1\n").arg(*grund));
        return fejl;
    }
    return std::nullopt;
}

int koer_select(const Valg& v, Program& program) {
    bool beregnet = false;
    if (const auto status = vaelg_produkter(v, program, beregnet)) {
        return *status;
    }
    Produktvalg& valg = *program.produktvalg;
    // The text form ends here; fans, messages and pictures are given in JSON alone.
    if (!v.har("--json")) {
        skriv_tekst(valg);
        return beregnet ? koert : afvist;
    }
    QJsonArray kriterier;
    for (int pos = 0; pos < antal_kriterier; ++pos) {
        kriterier.append(kriterier_json(valg, pos));
    }
    // Looked up after the choices have been made, by existence alone.
    QJsonArray billeder;
    for (const char* fil : billedfiler) {
        if (QFile::exists(QString::fromLatin1(fil))) {
            billeder.append(QString::fromLatin1(fil));
        }
    }
    const Produktfelter& pv = valg.produktfelter();
    // The basis is read back from the selection, not from --basis, so it also holds when the
    // option is left out.
    skriv_json(
        {{QStringLiteral("criteria"), kriterier},
         {QStringLiteral("basis"), pv.grundlag == 1 ? QStringLiteral("en") : QStringLiteral("din")},
         {QStringLiteral("basis_source"), pv.grundlag == 1 ? pv.en_kilde : QString()},
         {QStringLiteral("temperatur"), pv.temperatur},
         {QStringLiteral("mstrom"), pv.mstrom},
         {QStringLiteral("trykbehov"), pv.trykbehov},
         {QStringLiteral("fans"), rogsugere_json(valg.fundne_rogsugere())},
         {QStringLiteral("messages"), beskeder_json()},
         {QStringLiteral("pictures"), billeder}});
    return beregnet ? koert : afvist;
}

} // namespace korvadis::cli
