/*
 * Applies field rules to texts and states passed by reference; the caller's window shows the
 * outcome afterwards.
 */
#include "faelles/felthjaelp.h"

#include "faelles/felttjek.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"

namespace korvadis {

bool tjek_interval(QString& tekst, const QString& lav, const QString& hoej, const QString& navn) {
    const IntervalTjek r = kontroller_interval(tekst, lav, hoej, navn);
    // Written back even without a message, since a value equal to a bound takes that bound's
    // spelling.
    tekst = r.tekst;
    return r.besked;
}

void anvend_standardvaerdi(bool kryds, Feltstatus& felt, QString& tekst, const QString& standard) {
    felt.aktiv = !kryds;
    if (kryds) {
        tekst = standard;
    }
}

void anvend_afgangsform(int kode, const QString& a, QString& b, Feltstatus& a_felt,
                        Feltstatus& b_felt) {
    if (kode == 1 || kode == 2) {
        // Copied once per call, so a later change of a reaches b only through another call.
        b = a;
        b_felt.aktiv = false;
        b_felt.farve = graa_farve();
        a_felt.etiket = kode == 1 ? hent_tekst(QStringLiteral("Diameter af røggafgang"), 600)
                                  : hent_tekst(QStringLiteral("A-mål"), 604);
    } else if (kode == 3) {
        // b keeps its text, which may still be the copy of a from an earlier shape.
        b_felt.aktiv = true;
        b_felt.farve = normal_farve();
        a_felt.etiket = hent_tekst(QStringLiteral("A-mål"), 604);
    }
}

} // namespace korvadis
