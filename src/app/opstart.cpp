#include "app/opstart.h"
#include "app/sagskommandoer.h"

#include "case/sagsfil.h"

#include "app/fejlhaandtering.h"
#include "app/program.h"
#include "app/tilslutninger.h"
#include "calc/tabeller.h"
#include "dialogs/referencetabeller.h"
#include "faelles/besked.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/tekster.h"
#include "faelles/ventemarkoer.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QThreadPool>

#include <algorithm>
#include <array>

namespace korvadis {

const std::array<QString, 6> midlertidige_billeder = {
    QStringLiteral("test.wmf"),  QStringLiteral("test1.bmp"), QStringLiteral("test2.bmp"),
    QStringLiteral("test3.bmp"), QStringLiteral("test4.bmp"), QStringLiteral("test5.bmp")};

namespace {

// Holds until the window has measured its font and called saet_x_bredde.
int g_x_bredde = 8;

const QString setup = QStringLiteral("SETUP");

const QString seneste_sektion = QStringLiteral("SENESTE");

QString indstilling(const QString& noegle) {
    return laes_indstilling(indstillingsfil, setup, noegle);
}

} // namespace

void begraens_traadpuljen() {
    QThreadPool::globalInstance()->setStackSize(512 * 1024);
    QThreadPool::globalInstance()->setMaxThreadCount(
        std::min(4, QThreadPool::globalInstance()->maxThreadCount()));
}

// Trimmed before it is cut: " uk " gives "UK", and "dansk" gives "DAN".
QString sprogkode(const QString& tekst) {
    return store_bogstaver(tekst.trimmed()).left(3);
}

// A LANG that is not blank wins over the command line. With LANG empty and "d" as first argument
// the result is "D"; later arguments are not looked at.
QString vaelg_sprog(const QString& lang, const QStringList& argumenter) {
    QString kode = sprogkode(lang);
    if (kode.isEmpty() && !argumenter.isEmpty()) {
        kode = sprogkode(argumenter.first());
    }
    return kode.isEmpty() ? QStringLiteral("DK") : kode;
}

// Zero or a negative width becomes 1, so that widths counted in multiples of it do not vanish.
void saet_x_bredde(int bredde) {
    g_x_bredde = bredde > 0 ? bredde : 1;
}
int x_bredde() {
    return g_x_bredde;
}

Hovedmenu::Hovedmenu(Program& program, QStringList argumenter)
    : program_(program), argumenter_(std::move(argumenter)), vagt_(program) {
    program_.aendringsvagt = &vagt_;
    vagt_.husk();
    p(Punkt::Engelsk1).aktiv = false;
    anvend_tekster();
}

Hovedmenu::~Hovedmenu() {
    if (program_.aendringsvagt == &vagt_) {
        program_.aendringsvagt = nullptr;
    }
}

namespace {

// A working folder without a settings file gets the default one, which
// enables all three languages; a folder that cannot be written to simply has
// none (every key reads empty).
void skriv_standardindstillinger() {
    if (fil_i_mappen(indstillingsfil)) {
        return;
    }
    try {
        skriv_indstilling(indstillingsfil, QStringLiteral("SETUP"), QStringLiteral("UK"),
                          QStringLiteral("OK"));
    } catch (const IoFejl&) {
    }
}

} // namespace

void Hovedmenu::FormActivate() {
    program_.startmappe = QDir::currentPath();
    skriv_standardindstillinger();
    QString lang;
    if (sprog().isEmpty()) {
        lang = indstilling(QStringLiteral("LANG")).left(3);
    }
    if (!seneste_laest_) {
        seneste_laest_ = true;
        for (int i = 1; i <= antal_seneste; ++i) {
            const QString f =
                laes_indstilling(indstillingsfil, seneste_sektion, QStringLiteral("SAG%1").arg(i));
            if (!f.isEmpty() && !seneste_.contains(f)) {
                seneste_ << f;
            }
        }
        // The open dialog starts where the last case lies.
        if (program_.sagsmappe.isEmpty() && !seneste_.isEmpty() &&
            QFileInfo(seneste_.front()).dir().exists()) {
            program_.sagsmappe = QFileInfo(seneste_.front()).absolutePath();
        }
    }
    // The open dialog proposes the case last saved, never a made-up name.
    if (program_.aaben_filnavn.isEmpty()) {
        program_.aaben_filnavn = indstilling(QStringLiteral("PROJEKT")).left(79);
    }
    // At start-up a language without its table falls back to Danish, with one
    // message; afterwards the language stays what it is.
    saet_sprog(sprog().isEmpty() ? sprog_med_tabel(vaelg_sprog(lang, argumenter_))
                                 : sprogkode(sprog()));
    marker_sprog();
    p(Punkt::Engelsk1).aktiv = indstilling(QStringLiteral("UK")) == QStringLiteral("OK");
    anvend_tekster();
}

void Hovedmenu::anvend_tekster() {
    titel_ = hent_tekst(QStringLiteral("KORVADIS Røgsugerprogram"), 270);
    version_ = hent_tekst(QStringLiteral("Version 1.0 ß-Test"), 271);
    menuer_[std::size_t(Menu::Sag)] = hent_tekst(QStringLiteral("Sag"), 70);
    p(Punkt::NySag1).tekst = hent_tekst(QStringLiteral("&Ny sag"), 85);
    p(Punkt::Hentsag1).tekst = hent_tekst(QStringLiteral("Hent sag"), 90);
    p(Punkt::Gemsag1).tekst = hent_tekst(QStringLiteral("Gem sag"), 100);
    p(Punkt::Udskriv1).tekst = hent_tekst(QStringLiteral("Udskriv"), 130);
    p(Punkt::afslut1).tekst = hent_tekst(QStringLiteral("Afslut"), 140);
    menuer_[std::size_t(Menu::Skorstensberegning)] =
        hent_tekst(QStringLiteral("Skorstensberegning"), 150);
    p(Punkt::Forudstninger1).tekst = hent_tekst(QStringLiteral("Forudsætninger"), 160);
    p(Punkt::Materialer1).tekst = hent_tekst(QStringLiteral("Materialer"), 165);
    p(Punkt::Kedel1).tekst = hent_tekst(QStringLiteral("Kedel"), 170);
    p(Punkt::Pejs1).tekst = hent_tekst(QStringLiteral("Pejs"), 180);
    p(Punkt::Brndeovn1).tekst = hent_tekst(QStringLiteral("Brændeovn"), 190);
    menuer_[std::size_t(Menu::Produktvalg)] = hent_tekst(QStringLiteral("Produktvalg"), 200);
    p(Punkt::Rgsuger1).tekst = hent_tekst(QStringLiteral("Røgsuger"), 210);
    menuer_[std::size_t(Menu::Sprogversion)] = hent_tekst(QStringLiteral("Sprogversion"), 220);
    p(Punkt::Dansk1).tekst = hent_tekst(QStringLiteral("Dansk"), 235);
    p(Punkt::Tysk1).tekst = hent_tekst(QStringLiteral("Tysk"), 236);
    p(Punkt::Engelsk1).tekst = hent_tekst(QStringLiteral("Engelsk"), 237);
    menuer_[std::size_t(Menu::Hjaelp)] = hent_tekst(QStringLiteral("Hjælp"), 240);
    p(Punkt::Hjlpesystem1).tekst = hent_tekst(QStringLiteral("Hjælpesystem"), 250);
    p(Punkt::Om1).tekst = hent_tekst(QStringLiteral("Om"), 260);

    ny_sag_navn_ = hent_tekst(QStringLiteral("Unavngivet"), 46502);
    seneste_tekst_ = hent_tekst(QStringLiteral("Seneste sager"), 46500);

    hjaelpefil_ = QStringLiteral("help.") + sprog();
    opdater_udskriv();
}

// With a code other than these three no entry is ticked.
void Hovedmenu::marker_sprog() {
    const QString kode = sprog();
    p(Punkt::Dansk1).markeret = kode == QStringLiteral("DK");
    p(Punkt::Tysk1).markeret = kode == QStringLiteral("D");
    p(Punkt::Engelsk1).markeret = kode == QStringLiteral("UK");
}

// The three heat-producer entries. A named array rather than a braced list in the
// loops: GCC 12's AddressSanitizer reports the braced list's end as an overflow.
constexpr std::array varmegiverpunkter{Punkt::Kedel1, Punkt::Pejs1, Punkt::Brndeovn1};

// The language is set first because the ticks and the help file name are read from it.
// sprog_med_tabel may give back another code than the one chosen, so the ticks follow sprog() and
// not the entry clicked.
void Hovedmenu::vaelg_sprog_punkt(const QString& kode) {
    saet_sprog(sprog_med_tabel(kode));
    marker_sprog();
    anvend_tekster();
    indlaes_referencetabeller(program_);
}

void Hovedmenu::NySag1Click() {
    program_.sag.varmegiverart = kedel;
    for (Punkt x : varmegiverpunkter) {
        p(x).markeret = false;
        p(x).aktiv = true;
    }
    Ventemarkoer timeglas;
    ny_sag(program_);
    vagt_.husk();
    opdater_udskriv();
}

void Hovedmenu::opdater_udskriv() {
    p(Punkt::Udskriv1).aktiv = program_.sag.udskrift_mulig;
}

// The connection is checked first, so the user is not asked about unsaved changes for a command
// that cannot run.
bool Hovedmenu::Hentsag1Click() {
    const auto& hent = sagskommandoer().hent_sag;
    if (!hent || !vagt_.maa_fortsaette()) {
        return false;
    }
    return hent_og_husk(
        [this, &hent](const std::function<void()>& marker) { return hent(program_, marker); });
}

bool Hovedmenu::aaben_sag(const QString& filnavn) {
    if (!vagt_.maa_fortsaette()) {
        return false;
    }
    program_.aaben_filnavn = filnavn;
    // Opened from the command line or a double-click, as from the open dialog:
    // the case dialogs start in its folder.
    if (QFileInfo(filnavn).dir().exists()) {
        program_.sagsmappe = QFileInfo(filnavn).absolutePath();
    }
    return hent_og_husk([this, &filnavn](const std::function<void()>& marker) {
        return indlaes_sag(program_, filnavn, marker);
    });
}

bool Hovedmenu::hent_og_husk(const std::function<bool(const std::function<void()>& marker)>& hent) {
    // A case that fails while it is calculated after loading is still the
    // loaded case: it counts as unchanged from its file.
    bool hentet = false;
    const struct Husk {
        Hovedmenu& m;
        const bool& hentet;
        ~Husk() {
            if (hentet) {
                m.vagt_.husk(m.program_.gem_filnavn);
            }
            // A loaded case may be printed at once; the entry must not wait for the
            // window's next activation to show it.
            m.opdater_udskriv();
        }
    } husk{*this, hentet};
    const struct Seneste {
        Hovedmenu& m;
        const bool& hentet;
        ~Seneste() {
            if (hentet) {
                m.husk_seneste(m.program_.gem_filnavn);
            }
        }
    } seneste{*this, hentet};
    try {
        return hent([this, &hentet] {
            hentet = true;
            marker_indlaest_varmegiver();
        });
    } catch (const UgyldigSagsfil& e) {
        // Said as what it is, not as a fault of the program: no error log,
        // no emergency copy of a case that nothing touched.
        vis_besked(QFileInfo(e.filnavn()).fileName() + QStringLiteral(": ") + e.hvad(),
                   hent_tekst(QStringLiteral("Sagen kan ikke hentes"), 48251), BeskedStil::OkStop);
        return false;
    }
}

// Any value other than braendeovn and pejs ticks the Kedel entry.
void Hovedmenu::marker_indlaest_varmegiver() {
    switch (program_.sag.varmegiverart) {
    case braendeovn:
        marker_varmegiver(Punkt::Brndeovn1);
        break;
    case pejs:
        marker_varmegiver(Punkt::Pejs1);
        break;
    default:
        marker_varmegiver(Punkt::Kedel1);
        break;
    }
}

void Hovedmenu::husk_sag() {
    vagt_.husk(program_.gem_filnavn);
}

bool Hovedmenu::Gemsag1Click() {
    const auto& gem = sagskommandoer().gem_sag;
    if (!gem || !gem(program_)) {
        return false;
    }
    vagt_.husk(program_.gem_filnavn);
    husk_seneste(program_.gem_filnavn);
    return true;
}

QString Hovedmenu::vinduestitel() const {
    const QString navn =
        vagt_.filnavn().isEmpty() ? ny_sag_navn_ : QFileInfo(vagt_.filnavn()).fileName();
    return navn + QStringLiteral("[*] – ") + titel_;
}

void Hovedmenu::husk_seneste(const QString& filnavn) {
    if (filnavn.isEmpty()) {
        return;
    }
    const QString fuldt = QFileInfo(filnavn).absoluteFilePath();
    seneste_.removeAll(fuldt);
    seneste_.prepend(fuldt);
    while (seneste_.size() > antal_seneste) {
        seneste_.removeLast();
    }
    skriv_seneste();
}

void Hovedmenu::skriv_seneste() {
    // The list is worth less than the command that changed it: a settings
    // file that cannot be written is said by the error handler, the command
    // has done its work.
    koer_beskyttet([this] {
        for (int i = 0; i < antal_seneste; ++i) {
            skriv_indstilling(indstillingsfil, seneste_sektion, QStringLiteral("SAG%1").arg(i + 1),
                              i < seneste_.size() ? seneste_[i] : QString());
        }
    });
}

bool Hovedmenu::aaben_seneste(int i) {
    if (i < 0 || i >= seneste_.size()) {
        return false;
    }
    const QString fil = seneste_[i];
    if (!QFileInfo(fil).isFile()) {
        vis_besked(hent_tekst(QStringLiteral("Sagen %1 findes ikke længere; den er fjernet fra "
                                             "listen over seneste sager."),
                              46501)
                       .arg(QDir::toNativeSeparators(fil)),
                   hent_tekst(QStringLiteral("Hent sag"), 90), BeskedStil::OkInfo);
        seneste_.removeAt(i);
        skriv_seneste();
        return false;
    }
    return aaben_sag(fil);
}

// Ticks and enables the chosen entry and does the opposite to the other two, so a case keeps one
// kind of heat producer.
void Hovedmenu::marker_varmegiver(Punkt valgt) {
    for (Punkt x : varmegiverpunkter) {
        p(x).markeret = x == valgt;
        p(x).aktiv = x == valgt;
    }
}

// Here the other two entries are disabled only after vis_beskrivelse returns, whereas Pejs1Click
// and Brndeovn1Click do it before the call.
void Hovedmenu::Kedel1Click(const std::function<void()>& vis_beskrivelse) {
    p(Punkt::Kedel1).markeret = true;
    p(Punkt::Pejs1).markeret = false;
    p(Punkt::Brndeovn1).markeret = false;
    program_.sag.varmegiverart = kedel;
    if (vis_beskrivelse) {
        vis_beskrivelse();
    }
    p(Punkt::Pejs1).aktiv = false;
    p(Punkt::Brndeovn1).aktiv = false;
}

// The kind is stored before the description window opens, so that the window finds it in the case.
void Hovedmenu::Pejs1Click(const std::function<void()>& vis_beskrivelse) {
    program_.sag.varmegiverart = pejs;
    marker_varmegiver(Punkt::Pejs1);
    if (vis_beskrivelse) {
        vis_beskrivelse();
    }
}

void Hovedmenu::Brndeovn1Click(const std::function<void()>& vis_beskrivelse) {
    program_.sag.varmegiverart = braendeovn;
    marker_varmegiver(Punkt::Brndeovn1);
    if (vis_beskrivelse) {
        vis_beskrivelse();
    }
}

bool Hovedmenu::afslut() {
    // Each step reports its own failure and the program still ends: a case
    // that cannot be saved is in the error handler's emergency copy, and a
    // folder that cannot be written must not keep the user from leaving.
    bool videre = true;
    // A false return means that asking itself failed, not that the user said no; videre is then
    // set to true so that the program can still be left.
    if (!koer_beskyttet([this, &videre] { videre = vagt_.maa_fortsaette(); })) {
        videre = true;
    }
    if (!videre) {
        return false;
    }
    // Both keys form one step: if writing LANG throws, PROJEKT is not written either.
    koer_beskyttet([this] {
        skriv_indstilling(indstillingsfil, setup, QStringLiteral("LANG"), sprog());
        skriv_indstilling(indstillingsfil, setup, QStringLiteral("PROJEKT"), program_.gem_filnavn);
    });
    for (const QString& billede : midlertidige_billeder) {
        // One protected step for each picture, so that a file that cannot be deleted does not keep
        // the others from being tried.
        koer_beskyttet([&billede] { slet_fil(billede); });
    }
    return true;
}

} // namespace korvadis
