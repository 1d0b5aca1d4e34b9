#include "dialogs/rorzeta.h"

#include "faelles/besked.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <QFileInfo>

#include <optional>

namespace korvadis {

namespace {

const QString zetatabel = QStringLiteral("zeta.txt");

// The file dialogs hand back full paths; they are kept whole up to the length
// of a text of the case file, so a section's list is found again.
constexpr int max_filnavn = 255;

// The sum as the field shows it: right-aligned in a field of `bredde`.
QString sumtekst(double sum, int decimaler, int bredde) {
    return udfyld(tal_til_tekst(sum, decimaler), 0, bredde);
}

// A count line of a list file: a whole number, nothing else.
std::optional<int> laes_antal(const std::optional<QString>& linje) {
    if (!linje) {
        return std::nullopt;
    }
    const TalLaesning t = laes_tal(linje->trimmed());
    return t.gyldig ? som_int(t.vaerdi) : std::nullopt;
}

} // namespace

void Rorzeta::forbered(const QString& zetafilnavn) {
    antal_grupper = 0;
    hent_filnavn = zetafilnavn.left(max_filnavn);
    gem_filnavn = hent_filnavn;
}

void Rorzeta::toem_valgte() {
    valgte.toem();
    sumbox.toem();
    zetasum = QStringLiteral("0.00");
}

void Rorzeta::opret_lister() {
    mulige.toem();
    zeta.toem();
    if (antal_grupper == 0) {
        billedbox.clear();
    }
    const QStringList linjer = laes_alle_linjer(zetatabel);
    if (antal_grupper == 0) {
        // Each new highest group brings the picture of its first line.
        for (const QString& linje : linjer) {
            const int gruppe = tekst_til_heltal(hent_felt(linje, 7));
            if (gruppe > antal_grupper) {
                antal_grupper = gruppe;
                billedbox.append(hent_felt(linje, 10));
            }
        }
        billedskifter_maks = antal_grupper;
        if (billedskifter_maks >= 1) {
            billedskifter = qBound(1, billedskifter, billedskifter_maks);
        }
    }
    // The table is sorted by group: the shown group ends at the first line of a
    // higher one.
    for (const QString& linje : linjer) {
        const int gruppe = tekst_til_heltal(hent_felt(linje, 7));
        if (gruppe == billedskifter) {
            // The name in the current language, the Danish one of the table by default.
            const QString dansk = hent_felt(linje, 2);
            const int tekstnr = tekst_til_heltal(hent_felt(linje, 1));
            mulige.poster.append(hent_tekst(dansk, tekstnr));
            zeta.poster.append(hent_felt(linje, 5));
            if (!mulige.har_valg()) {
                mulige.vaelg(0);
            }
            if (!zeta.har_valg()) {
                zeta.vaelg(0);
            }
            if (valgte.poster.isEmpty()) {
                sumbox.toem();
            }
        }
        if (gruppe > billedskifter) {
            break;
        }
    }
}

void Rorzeta::vis_gruppebillede() {
    const int i = billedskifter - 1;
    if (i >= 0 && i < billedbox.size()) {
        billede = billedbox[i];
    }
}

void Rorzeta::billedskifterChange() {
    opret_lister();
    vis_gruppebillede();
}

double Rorzeta::sum() const {
    double s = 0;
    for (const QString& z : sumbox.poster) {
        s += tekst_til_tal(z);
    }
    return s;
}

void Rorzeta::muligeClick() {
    zeta.vaelg(mulige.valgt);
}

void Rorzeta::vaelgknapClick() {
    if (!mulige.har_valg() || !zeta.har_valg()) {
        return;
    }
    valgte.poster.append(mulige.valgt_tekst());
    sumbox.poster.append(zeta.valgt_tekst());
    zetasum = sumtekst(sum(), 2, 5);
    valgte.vaelg(valgte.antal() - 1);
    // The list no longer is the one in a file.
    gem_filnavn.clear();
}

void Rorzeta::sletknapClick() {
    const int i = valgte.valgt;
    if (valgte.har_valg()) {
        valgte.poster.removeAt(i);
        if (i < sumbox.antal()) {
            sumbox.poster.removeAt(i);
        }
        valgte.valgt = -1;
        sumbox.vaelg(-1);
        if (i > 0) {
            valgte.vaelg(i - 1);
        }
    }
    zetasum = sumtekst(sum(), 1, 4);
    gem_filnavn.clear();
}

void Rorzeta::hent_fil() {
    valgte.toem();
    sumbox.toem();
    auto laeser = TekstLaeser::proev(hent_filnavn);
    if (!laeser) {
        return;
    }
    // Two blocks, the names and their values, each a count and its lines. A
    // fault ends the load where it is; what was read stays.
    auto laes_blok = [&laeser](QStringList& poster) {
        const auto n = laes_antal(laeser->naeste());
        if (!n) {
            return false;
        }
        for (int i = 0; i < *n; ++i) {
            const auto linje = laeser->naeste();
            if (!linje) {
                return false;
            }
            poster.append(linje->left(255));
        }
        return true;
    };
    try {
        if (!laes_blok(valgte.poster) || !laes_blok(sumbox.poster)) {
            return;
        }
        zetasum = sumtekst(sum(), 2, 5);
    } catch (const IoFejl&) {
        return;
    }
}

bool Rorzeta::gem_fil() {
    if (gem_filnavn.isEmpty()) {
        return false;
    }
    QStringList linjer;
    linjer << QString::number(valgte.antal()) << valgte.poster;
    linjer << QString::number(sumbox.antal()) << sumbox.poster;
    try {
        skriv_alle_linjer(gem_filnavn, linjer);
    } catch (const IoFejl& e) {
        vis_besked(e.besked(), hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
        return false;
    }
    return true;
}

QString Rorzeta::filfilter() {
    return hent_tekst(QStringLiteral("Zetafiler  (*.ZET)|*.ZET|"), 99017) +
           hent_tekst(QStringLiteral("Allefiler  (*.*)  |*.*"), 99016);
}

namespace {

// The open or save dialog of a list file, started in mappe; the chosen file's
// folder becomes mappe. Nothing when cancelled.
std::optional<QString> vaelg_zetafil(QString& mappe, bool gem, const QString& filnavn) {
    FilDialog dialog;
    dialog.gem = gem;
    dialog.filter = Rorzeta::filfilter();
    dialog.standardendelse = QStringLiteral("ZET");
    dialog.mappe = mappe;
    // A section that never had a list of its own carries the record's
    // placeholder, which is no name to offer the user.
    dialog.filnavn = filnavn == Sektion{}.zetafilnavn
                         ? hent_tekst(QStringLiteral("enkeltmodstande"), 46517)
                         : filnavn;
    const std::optional<QString> valgt = vaelg_fil(dialog);
    if (valgt) {
        mappe = QFileInfo(*valgt).absolutePath();
    }
    return valgt;
}

} // namespace

void Rorzeta::HentClick(QString& mappe) {
    const std::optional<QString> valgt = vaelg_zetafil(mappe, false, hent_filnavn);
    if (valgt) {
        hent_filnavn = valgt->left(max_filnavn);
        hent_fil();
    }
    // Also after a cancel: the save dialog proposes the open dialog's file, and
    // OK gives the section that name again even if the list was changed since.
    gem_filnavn = hent_filnavn;
}

void Rorzeta::GemClick(QString& mappe) {
    const std::optional<QString> valgt = vaelg_zetafil(mappe, true, gem_filnavn);
    if (!valgt) {
        return;
    }
    // The save dialog holds the confirmed name whatever follows, as for a case
    // file: declining to overwrite or a failed write keeps it.
    gem_filnavn = valgt->left(max_filnavn);
    if (QFileInfo::exists(*valgt) &&
        vis_besked(hent_tekst(QStringLiteral("Filen eksisterer i forvejen. Overskriv ?"), 99230),
                   hent_tekst(QStringLiteral("Bekræft"), 99150),
                   BeskedStil::OkAnnullerStop) != Knap::Ok) {
        return;
    }
    gem_fil();
}

void Rorzeta::aktiver() {
    tekster_.titel = hent_tekst(QStringLiteral("Enkeltmodstande"), 960);
    tekster_.label1 = hent_tekst(QStringLiteral("Zeta"), 89040);
    tekster_.label2 = hent_tekst(QStringLiteral("Zetasum"), 89045);
    tekster_.label3 = hent_tekst(QStringLiteral("Enkeltmodstandsliste"), 970);
    tekster_.label4 = hent_tekst(QStringLiteral("Valgte enkeltmodstande"), 980);
    tekster_.vaelgknap = QStringLiteral(">");
    tekster_.sletknap = QStringLiteral("<");
    tekster_.hent = hent_tekst(QStringLiteral("Hent"), 985);
    tekster_.gem = hent_tekst(QStringLiteral("Gem"), 995);
    tekster_.ok = hent_tekst(QStringLiteral("O&K"), 99020);
    tekster_.afbryd = hent_tekst(QStringLiteral("&Afbryd"), 99030);
    tekster_.hjaelp = hent_tekst(QStringLiteral("&Hjælp"), 99060);
    billede = QStringLiteral("fit1.bmp");

    if (mulige.poster.isEmpty()) {
        opret_lister();
    }
    // Only the picture: the lists keep the language they were built in until
    // the selector moves.
    vis_gruppebillede();
    // A section that has a list file shows its list again.
    if (valgte.poster.isEmpty() && !hent_filnavn.isEmpty()) {
        hent_fil();
    }
}

} // namespace korvadis
