/*
 * Small rules shared by the input dialogs, working only on the texts, field states and case handed
 * to them: a range check, a ticked standard value, the outlet's shape, and passing outlet
 * dimensions on to pipe and chimney.
 */
#include "dialogs/felthjaelp.h"

#include "app/felttjek.h"
#include "app/tekster.h"
#include "case/tal.h"

namespace korvadis {

// The checked text replaces the field's text whether or not a message was shown.
bool tjek_interval(QString& tekst, const QString& lav, const QString& hoej, const QString& navn) {
    const IntervalTjek r = kontroller_interval(tekst, lav, hoej, navn);
    tekst = r.tekst;
    return r.besked;
}

// Clearing the tick only unlocks the field; the standard value stays in it as a starting point.
void anvend_standardvaerdi(bool kryds, Feltstatus& felt, QString& tekst, const QString& standard) {
    felt.aktiv = !kryds;
    if (kryds) {
        tekst = standard;
    }
}

// Codes 1 and 2 have one dimension, so b follows a: "0.2" and "0.3" become "0.2" twice. Code 3
// unlocks b, which keeps its last text. Other codes change nothing.
void anvend_afgangsform(int kode, const QString& a, QString& b, Feltstatus& a_felt,
                        Feltstatus& b_felt) {
    if (kode == 1 || kode == 2) {
        b = a;
        b_felt.aktiv = false;
        b_felt.farve = graa_farve();
        a_felt.etiket = kode == 1 ? hent_tekst(QStringLiteral("Diameter af røggafgang"), 600)
                                  : hent_tekst(QStringLiteral("A-mål"), 604);
    } else if (kode == 3) {
        b_felt.aktiv = true;
        b_felt.farve = normal_farve();
        a_felt.etiket = hent_tekst(QStringLiteral("A-mål"), 604);
    }
}

// Only dimensions that read as 0 are filled: with a = "0.15", a "0" becomes "0.15" but "0.2"
// stays.
void giv_afgangsmaal_videre(Sag& sag, const QString& a, const QString& b) {
    auto giv = [](QString& maal, const QString& vaerdi) {
        if (tekst_til_tal(maal) == 0) {
            maal = vaerdi;
        }
    };
    for (Sektionsdialog* d : {&sag.rogror, &sag.skorstenen}) {
        giv(d->a_maal, a);
        giv(d->b_maal, b);
        Sektion& s1 = d->sektion[0];
        if (!s1.tom()) {
            giv(s1.a_maal, a);
            giv(s1.b_maal, b);
        }
    }
}

} // namespace korvadis
