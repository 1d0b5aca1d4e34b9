#pragma once

// korvadis-cli's commands: one function each, in its own file, listed in one
// table (kommandoer.cpp). A new command is a new file and one row of that
// table; the option parsing, the working folder, the program's start and the
// error frame are shared.

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace korvadis {

class Program;
struct FundenRogsuger;
struct Dimensionering;

namespace cli {

// Exit status: the command ran to the end, the calculation refused, or the
// command line was wrong or an error reached the general error handler.
enum Status { koert = 0, afvist = 1, fejl = 2 };

// An option a command accepts besides --workdir.
struct Tilvalg {
    enum class Art {
        flag,  // no value
        tekst, // a value taken as it stands
        fil,   // a file name, meant from where the tool was started
    };
    const char* navn; // with its dashes: "--out"
    Art art;
    bool kraevet = false;
    bool gentages = false; // may be given more than once (each value kept)
};

// The command line as parsed: the command, its one file argument (if it
// takes one), the working folder and the options given (a flag's value is
// empty; an option given again keeps its last value in `tilvalg` and every
// value, in order, in `alle`). File names are absolute once the command runs.
struct Valg {
    QString kommando;
    QString fil;             // the first file argument
    QStringList filer;       // every file argument, in order (one unless the command takes more)
    QStringList givne_filer; // the same as written on the command line
    QString mappe;
    QMap<QString, QString> tilvalg;
    QMap<QString, QStringList> alle;

    bool har(const char* navn) const { return tilvalg.contains(QString::fromLatin1(navn)); }
    std::optional<QString> vaerdi(const char* navn) const;
    QStringList vaerdier(const char* navn) const { return alle.value(QString::fromLatin1(navn)); }
};

// What a command does once the program runs in its working folder: the state
// of a freshly started program (its language from --lang when the command
// takes it). Returns the exit status; throws what the program throws.
using Kommandofunktion = int (*)(const Valg& valg, Program& program);
// Writes what standard output gets when an error ended the command.
using Fejludskrift = void (*)(const Valg& valg, const Program& program);

struct Kommando {
    const char* navn;
    const char* brug;       // the usage line after "korvadis-cli "
    const char* forklaring; // its help text, lines separated by '\n'
    std::vector<Tilvalg> tilvalg;
    Kommandofunktion koer;
    Fejludskrift ved_fejl = nullptr;
    bool tager_fil = true; // the one file argument (CASE, OUT.sag) is required
    // The command draws (a picture, a diagram, a report page): it runs in a
    // QGuiApplication; the others in a QCoreApplication, which starts faster.
    bool tegner = false;
    // An option whose presence makes the command draw (it then runs as one
    // that draws); nullptr: none.
    const char* tegner_med = nullptr;
    // More than one file argument may be given (calc A.sag B.sag ...).
    bool flere_filer = false;
};

// The table of commands, in the order of the help text.
const std::vector<Kommando>& kommandoer();

// The commands (kommando_*.cpp).
int koer_calc(const Valg& valg, Program& program);
// calc --out DIR: the results file of a case, DIR/NAME.dat.
QString resultatfil(const QString& mappe, const QString& sag);
void calc_ved_fejl(const Valg& valg, const Program& program);
int koer_picture(const Valg& valg, Program& program);
int koer_new(const Valg& valg, Program& program);
int koer_search(const Valg& valg, Program& program);
void search_ved_fejl(const Valg& valg, const Program& program);
int koer_select(const Valg& valg, Program& program);
int koer_diagram(const Valg& valg, Program& program);
int koer_report(const Valg& valg, Program& program);
int koer_size(const Valg& valg, Program& program);
void size_ved_fejl(const Valg& valg, const Program& program);
// The sizing diagram written as PNG through the checked save path
// (korvadis-tegning only: size --out draws). Throws IoFejl.
void skriv_dimensioneringsdiagram(const Dimensionering& d, const QString& filnavn);

// The case loaded and calculated as "calc" does it, the selection dialog
// shown, then the choices of --choose made as a user would (korvadis-cli
// select, diagram, report). Nothing when every choice was made (beregnet says
// whether the calculation ran); exit status 2 after the refusal's message.
std::optional<int> vaelg_produkter(const Valg& valg, Program& program, bool& beregnet);
// The found fans as JSON objects (record, navn, model, massefyldeforhold,
// qmin, qmax, a0, a1, a2, tryk, flow).
QJsonArray rogsugere_json(const std::vector<FundenRogsuger>& fundne);

// Shared by the commands (kommando.cpp).

// The help text made from the table.
QString brugstekst();
// Whether the command of these arguments draws (see Kommando::tegner).
bool tegner(const QStringList& argumenter);
// Parses the arguments (without the program name); nullopt for a command line
// the table does not allow.
std::optional<Valg> fortolk(const QStringList& argumenter);
// Runs a parsed command: folder, program start, error frame.
int koer(const Valg& valg);

// Every message the program shows goes to standard error as "caption: text"
// (after `praefiks`, which names the case of a batch) and is kept, in order,
// for a JSON document until the next nulstil_beskeder. A failure a command goes on
// after (meld_fejl) is written as the error handler words it and makes the
// command end with status 2.
void installer_beskeder();
// The messages shown so far as a JSON array of {caption, text}.
QJsonArray beskeder_json();
// Forgets the messages kept so far; the messages shown next start with
// `praefiks` on standard error.
void nulstil_beskeder(const QString& praefiks = {});
// A failure shown as the general error handler words it (the error line,
// caption "Fejl"); raises nothing.
void vis_som_fejlhaandteringen(std::exception_ptr e) noexcept;
// Writes a JSON document as one line.
void skriv_json_linje(const QJsonObject& dokument);
// Writes a JSON document, indented, to standard output.
void skriv_json(const QJsonObject& dokument);
// UTF-8 to a stream, or into the Udskrift that collects.
void skriv_ud(FILE* f, const QString& tekst);

// What skriv_ud wrote while this collected, in order, to be written later
// (a case of a batch whose end waits for its save).
struct Udskrift {
    std::vector<std::pair<FILE*, QByteArray>> dele;
    void skriv() const;
};
// From now on skriv_ud writes into `u` (nullptr: to the streams again).
void saml_udskrift(Udskrift* u);

// The messages kept for a case and the prefix of its lines, taken aside
// while the next case runs and put back to end it.
struct Beskedstand {
    std::vector<std::pair<QString, QString>> beskeder; // caption, text
    QString praefiks;
};
Beskedstand tag_beskeder();
void saet_beskeder(Beskedstand stand);

} // namespace cli
} // namespace korvadis
