/*
 * Checks and repairs number texts without touching a control: text goes in, and the corrected text
 * or width comes back. Only the range check also shows a message, and only the list width is
 * remembered between calls.
 */
#include "faelles/felttjek.h"

#include "faelles/besked.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"

namespace korvadis {

IntervalTjek kontroller_interval(const QString& tekst, const QString& lav, const QString& hoej,
                                 const QString& navn) {
    const double min = tekst_til_tal(lav);
    const double max = tekst_til_tal(hoej);
    const TalLaesning v = laes_tal(tekst);
    IntervalTjek r;
    r.tekst = tekst;
    if (!v.gyldig || v.vaerdi < min || v.vaerdi > max) {
        r.besked = true;
        const QString felt = navn.trimmed();
        vis_besked((felt.isEmpty() ? QString() : felt + QStringLiteral(": ")) +
                       hent_tekst(QStringLiteral("Tallet skal ligge i intervallet:"), 99200) +
                       u' ' + lav + QStringLiteral(" - ") + hoej,
                   hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
    }
    // Apart from the message test, because a bound itself is allowed. With bounds 5 and 50, 3
    // shows the message and becomes lav, while 5 shows none but still takes lav's text.
    if (v.vaerdi <= min) {
        r.tekst = lav;
    } else if (v.vaerdi >= max) {
        r.tekst = hoej;
    }
    return r;
}

QChar komma_til_punkt(QChar tegn) {
    return tegn == u',' ? QChar(u'.') : tegn;
}

QString fjern_ugyldigt_tegn(const QString& tekst) {
    QString t = tekst;
    for (;;) {
        const TalLaesning r = laes_tal(t);
        // Each round either returns or removes one character, so the loop ends; the position is
        // tested before it is used.
        if (r.gyldig || r.for_kort || r.fejlposition < 0 || r.fejlposition >= t.size()) {
            return t;
        }
        t.remove(r.fejlposition, 1);
    }
}

int udvidet_bredde(int bredde, const QStringList& poster, int x_bredde) {
    for (const QString& p : poster) {
        const int behov = int(p.size()) * x_bredde;
        if (bredde < behov) {
            // At x_bredde 8 and width 100, an entry of 15 characters needs 120 and widens the list
            // to 150; a later one of 18 needs 144 and fits.
            bredde = int(behov * 1.25);
        }
    }
    return bredde;
}

namespace {
int g_listebredde = 0;
}

void husk_listebredde(int bredde) {
    g_listebredde = bredde;
}
int husket_listebredde() {
    return g_listebredde;
}

} // namespace korvadis
