#include "app/sagskommandoer.h"
#include "faelles/filstatus.h"

#include "app/fejlhaandtering.h"
#include "app/program.h"
#include "app/tilslutninger.h"
#include "calc/beregning.h"
#include "case/sagsfil.h"
#include "dialogs/referencetabeller.h"
#include "faelles/besked.h"
#include "faelles/tekster.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <optional>

namespace korvadis {

namespace {

// The handler of the entry whose key matches; none for another key.
template <class Logik, class Noegle>
void kald(Logik& logik, Noegle noegle,
          std::initializer_list<std::pair<Noegle, void (Logik::*)()>> handlere) {
    for (const auto& [n, handler] : handlere) {
        if (n == noegle) {
            (logik.*handler)();
            return;
        }
    }
}

// What the dialogs do on a click or a change, as the windows call them.
class Dialogreaktioner final : public Sagsreaktioner {
public:
    explicit Dialogreaktioner(Program& program) : p_(program) {}

    void rogvarmegiver_din_klik(int nr) override {
        kald(*p_.kedel, nr,
             {{1, &Rogkedel::din01Click},
              {2, &Rogkedel::din02Click},
              {3, &Rogkedel::din03Click},
              {4, &Rogkedel::din04Click},
              {6, &Rogkedel::din06Click}});
    }
    void forudsat_din_klik(int nr) override {
        kald(*p_.forudsat, nr,
             {{1, &Rogforud::din01Click},
              {2, &Rogforud::din02Click},
              {3, &Rogforud::din03Click},
              {4, &Rogforud::din04Click},
              {5, &Rogforud::din05Click},
              {6, &Rogforud::din06Click},
              {7, &Rogforud::din07Click}});
    }
    void pejsen_din_klik(int nr) override {
        kald(*p_.pejs, nr,
             {{1, &Rogpejs::din01Click},
              {2, &Rogpejs::din02Click},
              {3, &Rogpejs::din03Click},
              {4, &Rogpejs::din04Click},
              {5, &Rogpejs::din05Click}});
    }
    void billedvaelger_aendret() override { p_.pejs->billedvaelgerChange(); }
    void pejsen_maal_aendret(QString Pejsen::*felt) override {
        kald(*p_.pejs, felt,
             {{&Pejsen::h_maal, &Rogpejs::h_maalChange},
              {&Pejsen::a_maal, &Rogpejs::a_maalChange},
              {&Pejsen::b_maal, &Rogpejs::b_maalChange},
              {&Pejsen::c_maal, &Rogpejs::c_maalChange}});
    }

private:
    Program& p_;
};

// The case open and save dialogs: shown in the remembered case folder, which
// afterwards is the folder the dialog was left in; the start folder, where the
// tables lie, is current again in any case. The full name of the chosen file.
std::optional<QString> vaelg_sagsfil(Program& program, bool gem) {
    FilDialog dialog;
    dialog.gem = gem;
    // Looked up before the folder changes: the text table lies in the start folder.
    dialog.filter = hent_tekst(QStringLiteral("Sagsfiler  (*.SAG)|*.SAG|"), 99015) +
                    hent_tekst(QStringLiteral("Allefiler  (*.*)  |*.*"), 99016);
    dialog.standardendelse = QStringLiteral("sag");
    dialog.filnavn = gem ? program.gem_filnavn : program.aaben_filnavn;
    if (!program.sagsmappe.isEmpty()) {
        QDir::setCurrent(program.sagsmappe);
    }
    dialog.mappe = QDir::currentPath();
    // "Gem" of a case that has a file proposes that file, in its own folder.
    if (gem && !dialog.filnavn.isEmpty()) {
        const QFileInfo fil(dialog.filnavn);
        if (fil.isAbsolute() && fil.dir().exists()) {
            dialog.mappe = fil.absolutePath();
            dialog.filnavn = fil.fileName();
        }
    }
    std::optional<QString> valgt;
    try {
        valgt = vaelg_fil(dialog);
        if (valgt) {
            valgt = QFileInfo(*valgt).absoluteFilePath();
        }
    } catch (...) {
        QDir::setCurrent(program.startmappe);
        throw;
    }
    program.sagsmappe = valgt ? QFileInfo(*valgt).absolutePath() : QDir::currentPath();
    QDir::setCurrent(program.startmappe);
    return valgt;
}

} // namespace

std::vector<Sagsbesked> laes_sagsfil(const QString& filnavn, Program& program) {
    Dialogreaktioner reaktioner(program);
    return laes_sagsfil(filnavn, program.sag, reaktioner);
}

// What indlaes_referencetabeller made of a new case, and the files it read.
struct Husket_ny_sag {
    QString sprog;
    Filspor spor;
    Sag sag;
    Valgliste materialer;
    Valgliste lambdaer;
    Valgliste isolanser;
};

void ny_sag(Program& program) {
    // The windows go before their dialog logic does, so none outlives it.
    if (program.fjern_vinduer) {
        program.fjern_vinduer();
    }
    // Without windows (the command line), the lists of a new case come from
    // the new case before while every table and text they were filled from is
    // as it was then: filling them is most of loading a case. Windows show
    // the lists as they are filled, so they always fill them.
    const bool uden_vinduer = !program.fjern_vinduer && !program.genskab_vinduer;
    const std::shared_ptr<const Husket_ny_sag> husket = program.husket_ny_sag;
    const bool som_foer =
        uden_vinduer && husket && husket->sprog == sprog() && husket->spor.uaendret();
    auto ny = std::make_shared<Husket_ny_sag>();
    std::optional<Filsporing> sporing;
    if (uden_vinduer && !som_foer) {
        sporing.emplace(ny->spor);
    }
    // The whole record starts anew, also what lives outside the dialogs (the
    // section records, the fuel group, the remembered product selection, the
    // project data, the EN 13384-1 inputs) and the flags: nothing of the old
    // case comes back when a dialog opens. The tables are emptied below, so the
    // old case's results are no longer there to print either.
    program.sag = Sag{};
    // A new case has no file yet: "Gem" proposes no name of the case before.
    program.gem_filnavn.clear();
    program.opret_dialoger();
    program.opret_produktvalg();
    if (program.genskab_vinduer) {
        program.genskab_vinduer();
    }
    if (som_foer) {
        program.sag = husket->sag;
        program.materialer->materialeliste = husket->materialer;
        program.materialer->lambdaliste = husket->lambdaer;
        program.materialer->isolansliste = husket->isolanser;
        program.rorzeta->toem_mulige();
    } else {
        indlaes_referencetabeller(program);
        if (sporing) {
            sporing.reset();
            ny->sprog = sprog();
            ny->sag = program.sag;
            ny->materialer = program.materialer->materialeliste;
            ny->lambdaer = program.materialer->lambdaliste;
            ny->isolanser = program.materialer->isolansliste;
            program.husket_ny_sag = std::move(ny);
        }
    }
    program.tabeller.nulstil();
}

void indlaes_sagsfil(Program& program, const QString& filnavn,
                     const std::function<void()>& marker_varmegiver, Proeve proeve) {
    const Operationsramme ramme;
    // Read once: the trial and the load take the same lines.
    const Sagsfilindhold indhold = laes_sagsfilindhold(filnavn);
    if (proeve == Proeve::foerst) {
        // On trial, into a copy without reactions: a file that fails to read
        // fails before the case it would replace is dropped.
        Sag proeve = program.sag;
        Sagsreaktioner ingen;
        laes_sagsfil(indhold, proeve, ingen);
    }
    // Loading starts from a new case, so that what the file does not hold takes
    // a new case's value, never the case's before. The reference tables load
    // afresh with it: the file's fuel index selects within the list as it is
    // filled now.
    ny_sag(program);
    Dialogreaktioner reaktioner(program);
    for (const Sagsbesked& b : laes_sagsfil(indhold, program.sag, reaktioner)) {
        vis_besked(b.tekst, b.titel, BeskedStil::OkInfo);
    }
    program.gem_filnavn = filnavn;
    // The menu shows the loaded heat producer before anything below can fail.
    if (marker_varmegiver) {
        marker_varmegiver();
    }
    // The placement is read after the tick boxes of the design conditions, so
    // the ticked temperatures follow it now, as they do when the placement
    // changes in the dialog; else its first opening changed a loaded case.
    program.forudsat->anvend_din_forudsat();
    program.braendsel->anvend_braendsel();
    program.kedel->anvend_kedelform();
    program.kedel->beregn_kedeldata();
    program.pejs->aktiver();
    program.rogror->beregn_hent_rogrorsdata();
    program.skorstenen->beregn_hent_skorstensdata();
}

bool indlaes_sag(Program& program, const QString& filnavn,
                 const std::function<void()>& marker_varmegiver, Proeve proeve) {
    const Operationsramme ramme;
    indlaes_sagsfil(program, filnavn, marker_varmegiver, proeve);
    return beregn_kommando(program.sag, program.tabeller, Afsender::aabendialog);
}

bool hent_sag(Program& program, const std::function<void()>& marker_varmegiver) {
    const std::optional<QString> valgt = vaelg_sagsfil(program, false);
    if (!valgt) {
        return false;
    }
    program.aaben_filnavn = *valgt;
    indlaes_sag(program, *valgt, marker_varmegiver);
    return true;
}

bool gem_sag(Program& program) {
    const std::optional<QString> valgt = vaelg_sagsfil(program, true);
    if (!valgt) {
        return false;
    }
    program.gem_filnavn = *valgt;
    if (QFileInfo::exists(*valgt)) {
        const Knap svar = vis_besked(
            hent_tekst(QStringLiteral("Filen eksisterer i forvejen. Overskriv ?"), 99230),
            hent_tekst(QStringLiteral("Bekræft"), 99150), BeskedStil::OkAnnullerStop);
        if (svar != Knap::Ok && svar != Knap::Ja) {
            return false;
        }
    }
    skriv_sagsfil(*valgt, program.sag);
    return true;
}

QString gem_noedkopi(const Program& program) {
    const QString navn = naeste_noedkopi();
    skriv_sagsfil(navn, program.sag);
    return navn;
}

void tilslut_sagskommandoer() {
    Sagskommandoer& k = sagskommandoer();
    k.hent_sag = hent_sag;
    k.gem_sag = gem_sag;
    k.skriv_sagsfil = [](const Program& program, const QString& filnavn) {
        skriv_sagsfil(filnavn, program.sag);
    };
}

} // namespace korvadis
