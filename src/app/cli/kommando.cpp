/*
 * Turns a command line into a run of one command and gathers what it has to say. fortolk checks
 * the words against the table from kommandoer() and gives a Valg, which koer uses to settle file
 * names and the working folder, set up a Program and call the command's own function.
 * installer_beskeder routes messages and errors into file-level state: the message list, its
 * prefix and a flag that koer turns into the exit status. It has to run before koer for that to
 * hold. Text goes out through skriv_ud, which writes at once or collects it in an Udskrift.
 */
#include "app/cli/kommando.h"
#include "faelles/filstatus.h"

#include "app/arbejdsmappe.h"
#include "app/fejlhaandtering.h"
#include "app/opstart.h"
#include "app/program.h"
#include "dialogs/referencetabeller.h"
#include "faelles/besked.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/tekster.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <cstdio>
#include <exception>
#include <utility>

namespace korvadis::cli {

namespace {

// Width of the command names in the help text.
constexpr int navnebredde = 9;

// The pointer leads into the list that kommandoer() gives, so it is good only as long as that list
// stands.
const Kommando* find_kommando(const QString& navn) {
    for (const Kommando& k : kommandoer()) {
        if (navn == QLatin1String(k.navn)) {
            return &k;
        }
    }
    return nullptr;
}

const Tilvalg* find_tilvalg(const Kommando& k, const QString& navn) {
    for (const Tilvalg& t : k.tilvalg) {
        if (navn == QLatin1String(t.navn)) {
            return &t;
        }
    }
    return nullptr;
}

struct Besked {
    QString titel;
    QString tekst;
};
std::vector<Besked> g_beskeder;
QString g_praefiks;
// Set when a failure was reported but the command went on; koer then returns fejl whatever status
// the command gave.
bool g_fejl_meldt = false;

// What the general error handler would show for an error. Like the
// handler's, this path raises nothing: the error may lie in the text table
// that its caption comes from.
void vis_som_fejlhaandteringen(const QString& besked) noexcept {
    try {
        vis_besked(fejllinje(besked), sikker_tekst(QStringLiteral("Fejl"), 99130),
                   BeskedStil::OkStop);
    } catch (...) {
        std::fputs("korvadis-cli: the error could not be shown\n", stderr);
    }
}

// The state of a freshly started program in the current folder. False when
// the language asked for has no table: the message has named it, and the
// texts are Danish.
bool start_program(Program& program, const std::optional<QString>& sprog) {
    // An explicit code goes before LANG in the settings file, and an empty outcome becomes DK. If
    // sprog_med_tabel gives back another code than it was asked for, that one is used for the
    // texts and the result is false.
    const QString valgt =
        sprog ? sprogkode(*sprog)
              : vaelg_sprog(laes_indstilling(indstillingsfil, QStringLiteral("SETUP"),
                                             QStringLiteral("LANG")),
                            {});
    const QString kode = valgt.isEmpty() ? QStringLiteral("DK") : valgt;
    const QString brugt = sprog_med_tabel(kode);
    saet_sprog(brugt);
    program.startmappe = QDir::currentPath();
    indlaes_referencetabeller(program);
    program.tabeller.nulstil();
    return brugt == kode;
}

} // namespace

void vis_som_fejlhaandteringen(std::exception_ptr e) noexcept {
    QString besked;
    try {
        // Wording the error may itself throw, which in a noexcept function would end the program;
        // the message then stays empty and is shown so.
        besked = fejlbesked(e);
    } catch (...) {
    }
    vis_som_fejlhaandteringen(besked);
}

// A flag that was given yields an empty string, not nullopt, so callers can tell it from one left
// out.
std::optional<QString> Valg::vaerdi(const char* navn) const {
    const auto i = tilvalg.constFind(QString::fromLatin1(navn));
    if (i == tilvalg.cend()) {
        return std::nullopt;
    }
    return *i;
}

QString brugstekst() {
    QString t = QStringLiteral("Usage:\n");
    for (const Kommando& k : kommandoer()) {
        t += QStringLiteral("  korvadis-cli %1\n").arg(QLatin1String(k.brug));
    }
    t += QStringLiteral("  korvadis-cli --version | --help\n\n");
    for (const Kommando& k : kommandoer()) {
        const QStringList linjer = QString::fromUtf8(k.forklaring).split(u'\n');
        for (int i = 0; i < linjer.size(); ++i) {
            // Only the first line of an explanation carries the name; the others get nine spaces,
            // so the text lines up. A name of four letters is followed by five.
            const QString navn = i == 0 ? QLatin1String(k.navn) : QString();
            t += navn.leftJustified(navnebredde) + linjer[i] + u'\n';
        }
    }
    t += QStringLiteral("\nLanguage: CODE, else LANG of the folder's KORVADIS.INI, else DK.\n"
                        "Exit status: 0 calculated, 1 refused, 2 usage error or program "
                        "error.\n");
    return t;
}

// Looks at the raw words without parsing them, so it can be asked before fortolk and also answers
// for a line that fortolk refuses.
bool tegner(const QStringList& arg) {
    const Kommando* k = arg.isEmpty() ? nullptr : find_kommando(arg[0]);
    return k != nullptr && (k->tegner || (k->tegner_med != nullptr &&
                                          arg.mid(1).contains(QString::fromLatin1(k->tegner_med))));
}

// Gives nullopt for every usage error and prints nothing itself.
std::optional<Valg> fortolk(const QStringList& arg) {
    if (arg.isEmpty()) {
        return std::nullopt;
    }
    const Kommando* k = find_kommando(arg[0]);
    if (k == nullptr) {
        return std::nullopt;
    }
    Valg v;
    v.kommando = arg[0];
    for (int i = 1; i < arg.size(); ++i) {
        const QString& a = arg[i];
        // Moves i past the value, so the loop does not read it again as an option or a file. A
        // value may therefore begin with a dash.
        auto naeste = [&]() -> std::optional<QString> {
            if (i + 1 >= arg.size()) {
                return std::nullopt;
            }
            return arg[++i];
        };
        const Tilvalg* t = find_tilvalg(*k, a);
        // Accepted for every command and kept in mappe, not among the command's own options.
        if (a == u"--workdir") {
            const auto m = naeste();
            if (!m) {
                return std::nullopt;
            }
            v.mappe = *m;
        } else if (t != nullptr) {
            if (v.har(t->navn) && !t->gentages && t->art != Tilvalg::Art::flag) {
                // Given again: the last value counts, as it always did.
                v.alle[a].clear();
            }
            if (t->art == Tilvalg::Art::flag) {
                v.tilvalg[a] = QString();
                continue;
            }
            const auto vaerdi = naeste();
            if (!vaerdi) {
                return std::nullopt;
            }
            // tilvalg holds the last value, alle the values in the order given. "A" then "B"
            // leaves B in tilvalg; alle has both if the option may be repeated, else only B.
            v.tilvalg[a] = *vaerdi;
            v.alle[a] << *vaerdi;
        } else if (a.startsWith(u'-') || (!v.fil.isEmpty() && !k->flere_filer)) {
            return std::nullopt;
        } else {
            if (v.fil.isEmpty()) {
                v.fil = a;
            }
            v.filer << a;
        }
    }
    // Equal truth values are the two errors: no file where one is needed, or a file where none is
    // taken.
    if (v.fil.isEmpty() == k->tager_fil) {
        return std::nullopt;
    }
    for (const Tilvalg& t : k->tilvalg) {
        if (t.kraevet && !v.har(t.navn)) {
            return std::nullopt;
        }
    }
    return v;
}

// The command in valg must be one that fortolk accepted, since the lookup is not checked for null.
int koer(const Valg& valg) {
    const Kommando& k = *find_kommando(valg.kommando);
    // File names on the command line are meant from where the tool was started.
    Valg v = valg;
    if (!v.fil.isEmpty()) {
        v.fil = QFileInfo(v.fil).absoluteFilePath();
    }
    // Keeps the names as typed, before the loop below makes them absolute.
    v.givne_filer = v.filer;
    for (QString& f : v.filer) {
        f = QFileInfo(f).absoluteFilePath();
    }
    for (const Tilvalg& t : k.tilvalg) {
        if (t.art == Tilvalg::Art::fil && v.har(t.navn)) {
            QString& navn = v.tilvalg[QString::fromLatin1(t.navn)];
            navn = QFileInfo(navn).absoluteFilePath();
        }
    }
    // Must come after the names are made absolute: started in /a with x and --workdir /b, the file
    // is still /a/x.
    if (!v.mappe.isEmpty() && !QDir::setCurrent(v.mappe)) {
        skriv_ud(stderr, QStringLiteral("korvadis-cli: no working folder %1\n").arg(v.mappe));
        return fejl;
    }
    if (v.mappe.isEmpty()) {
        // An installed copy works in the user's working folder, as the desktop program.
        try {
            vaelg_arbejdsmappe();
        } catch (...) {
            vis_som_fejlhaandteringen(std::current_exception());
            return fejl;
        }
    }

    // One command is one operation: each file it reads is looked at once.
    const Operationsramme ramme;
    // Declared outside the try block so that ved_fejl can still use it after a failure.
    Program program;
    try {
        if (!start_program(program, v.vaerdi("--lang"))) {
            return fejl;
        }
        meld_om_arbejdsmappen();
        const int status = k.koer(v, program);
        return g_fejl_meldt ? fejl : status;
    } catch (...) {
        vis_som_fejlhaandteringen(std::current_exception());
        if (k.ved_fejl != nullptr) {
            k.ved_fejl(v, program);
        }
        return fejl;
    }
}

void installer_beskeder() {
    // A failure the command goes on after is written as the error handler
    // words it; the command then ends with status 2.
    saet_fejltjeneste([](const korvadis::Fejl& f) {
        g_fejl_meldt = true;
        vis_som_fejlhaandteringen(f.besked());
    });
    saet_beskedtjeneste([](const QString& tekst, const QString& titel, BeskedStil stil) {
        g_beskeder.push_back({titel, tekst});
        skriv_ud(stderr, g_praefiks + titel + QStringLiteral(": ") + tekst + u'\n');
        // Nobody is asked: a yes/no question is answered yes, so the command never waits.
        return stil == BeskedStil::JaNejSpoergsmaal ? Knap::Ja : Knap::Ok;
    });
}

// Reads the list without emptying it, in the order the messages were shown.
QJsonArray beskeder_json() {
    QJsonArray beskeder;
    for (const Besked& b : g_beskeder) {
        beskeder.append(
            QJsonObject{{QStringLiteral("caption"), b.titel}, {QStringLiteral("text"), b.tekst}});
    }
    return beskeder;
}

// The prefix stands only before lines written to stderr; the stored messages, and so the JSON, do
// not have it.
void nulstil_beskeder(const QString& praefiks) {
    g_beskeder.clear();
    g_praefiks = praefiks;
}

// The compact form has no line breaks of its own, so each document takes exactly one line.
void skriv_json_linje(const QJsonObject& dokument) {
    skriv_ud(stdout,
             QString::fromUtf8(QJsonDocument(dokument).toJson(QJsonDocument::Compact)) + u'\n');
}

void skriv_json(const QJsonObject& dokument) {
    skriv_ud(stdout, QString::fromUtf8(QJsonDocument(dokument).toJson(QJsonDocument::Indented)));
}

namespace {
// Not owned; null means that skriv_ud writes straight to the stream.
Udskrift* g_udskrift = nullptr;
} // namespace

void skriv_ud(FILE* f, const QString& tekst) {
    if (g_udskrift != nullptr) {
        // The stream is kept with each piece, so stdout and stderr text can be written later in
        // the order it came.
        g_udskrift->dele.emplace_back(f, tekst.toUtf8());
        return;
    }
    std::fputs(tekst.toUtf8().constData(), f);
}

// Leaves the pieces in place, so a second call writes them again.
void Udskrift::skriv() const {
    for (const auto& [f, bytes] : dele) {
        std::fputs(bytes.constData(), f);
    }
}

// u must live until another call replaces it; null ends the collecting.
void saml_udskrift(Udskrift* u) {
    g_udskrift = u;
}

// Moves messages and prefix out and leaves both empty, so that saet_beskeder can put them back
// later.
Beskedstand tag_beskeder() {
    Beskedstand stand;
    for (Besked& b : g_beskeder) {
        stand.beskeder.emplace_back(std::move(b.titel), std::move(b.tekst));
    }
    g_beskeder.clear();
    stand.praefiks = std::exchange(g_praefiks, QString());
    return stand;
}

// Replaces what is there; messages gathered since are dropped, not merged.
void saet_beskeder(Beskedstand stand) {
    g_beskeder.clear();
    for (auto& [titel, tekst] : stand.beskeder) {
        g_beskeder.push_back({std::move(titel), std::move(tekst)});
    }
    g_praefiks = std::move(stand.praefiks);
}

} // namespace korvadis::cli
