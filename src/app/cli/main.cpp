// korvadis-cli: the calculation without any window. It starts the program's
// state as the desktop program does, loads a case as "Hent sag" does (which
// ends with the calculation) and reports on standard output; every message the
// program would show goes to standard error as "caption: text".

#include "app/besked.h"
#include "app/datalinje.h"
#include "app/fejl.h"
#include "app/fejlhaandtering.h"
#include "app/opstart.h"
#include "app/tekster.h"
#include "app/tekstfil.h"
#include "calc/anlaegsbillede.h"
#include "calc/beregning.h"
#include "calc/tabeller.h"
#include "case/sagsfil.h"
#include "case/tal.h"
#include "dialogs/program.h"
#include "dialogs/referencetabeller.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <optional>
#include <vector>

using namespace korvadis;

namespace {

// Exit status: the calculation ran to the end, it refused, or the command line
// was wrong or an error reached the general error handler.
enum Status { koert = 0, afvist = 1, fejl = 2 };

const char* const brug =
    "Usage:\n"
    "  korvadis-cli calc CASE [--workdir DIR] [--lang CODE] [--json]\n"
    "  korvadis-cli picture CASE --out FILE.png [--workdir DIR] [--lang CODE]\n"
    "  korvadis-cli new OUT.sag [--workdir DIR]\n"
    "  korvadis-cli --version | --help\n"
    "\n"
    "calc     loads CASE in the working folder DIR (default: the current one) as\n"
    "         \"Hent sag\" does, calculates it and writes result.dat there; prints\n"
    "         the DIN 4705 checks and the operating point handed to fan selection\n"
    "picture  the same, then writes the plant picture with its result lines\n"
    "new      writes the case file of a new case\n"
    "\n"
    "Language: CODE, else LANG of the folder's KORVADIS.INI, else DK.\n"
    "Exit status: 0 calculated, 1 refused, 2 usage error or program error.\n";

struct Valg {
    QString kommando;
    QString fil;
    QString mappe;
    std::optional<QString> sprog;
    QString ud;
    bool json = false;
};

void skriv_ud(FILE* f, const QString& tekst) {
    std::fputs(tekst.toUtf8().constData(), f);
}

std::optional<Valg> fortolk(const QStringList& arg) {
    Valg v;
    if (arg.isEmpty()) {
        return std::nullopt;
    }
    v.kommando = arg[0];
    if (v.kommando != u"calc" && v.kommando != u"picture" && v.kommando != u"new") {
        return std::nullopt;
    }
    for (int i = 1; i < arg.size(); ++i) {
        const QString& a = arg[i];
        auto naeste = [&]() -> std::optional<QString> {
            if (i + 1 >= arg.size()) {
                return std::nullopt;
            }
            return arg[++i];
        };
        if (a == u"--workdir") {
            const auto m = naeste();
            if (!m) {
                return std::nullopt;
            }
            v.mappe = *m;
        } else if (a == u"--lang" && v.kommando != u"new") {
            v.sprog = naeste();
            if (!v.sprog) {
                return std::nullopt;
            }
        } else if (a == u"--out" && v.kommando == u"picture") {
            const auto u = naeste();
            if (!u) {
                return std::nullopt;
            }
            v.ud = *u;
        } else if (a == u"--json" && v.kommando == u"calc") {
            v.json = true;
        } else if (a.startsWith(u'-') || !v.fil.isEmpty()) {
            return std::nullopt;
        } else {
            v.fil = a;
        }
    }
    if (v.fil.isEmpty() || (v.kommando == u"picture" && v.ud.isEmpty())) {
        return std::nullopt;
    }
    return v;
}

// Every message the program shows, in order.
struct Besked {
    QString titel;
    QString tekst;
};
std::vector<Besked> g_beskeder;

void installer_beskeder() {
    saet_beskedtjeneste([](const QString& tekst, const QString& titel, BeskedStil stil) {
        g_beskeder.push_back({titel, tekst});
        skriv_ud(stderr, titel + QStringLiteral(": ") + tekst + u'\n');
        return stil == BeskedStil::JaNejSpoergsmaal ? Knap::Ja : Knap::Ok;
    });
}

// What the general error handler would show for an error.
void vis_som_fejlhaandteringen(std::exception_ptr e) {
    vis_besked(fejllinje(fejlbesked(e)), hent_tekst(QStringLiteral("Fejl"), 99130),
               BeskedStil::OkStop);
}

// The state of a freshly started program in the current folder.
void start_program(Program& program, const std::optional<QString>& sprog) {
    const QString kode =
        sprog ? sprogkode(*sprog)
              : vaelg_sprog(laes_indstilling(indstillingsfil, QStringLiteral("SETUP"),
                                             QStringLiteral("LANG")),
                            {});
    saet_sprog(kode.isEmpty() ? QStringLiteral("DK") : kode);
    program.startmappe = QDir::currentPath();
    indlaes_referencetabeller(program);
    regnetabeller().nulstil();
}

QJsonObject som_json(bool ok, const Sag& sag) {
    QJsonObject o;
    o[QStringLiteral("ok")] = ok;
    QJsonArray beskeder;
    for (const Besked& b : g_beskeder) {
        beskeder.append(
            QJsonObject{{QStringLiteral("caption"), b.titel}, {QStringLiteral("text"), b.tekst}});
    }
    o[QStringLiteral("messages")] = beskeder;
    if (!ok) {
        o[QStringLiteral("checks")] = QJsonValue::Null;
        for (const char* k : {"tob", "tiob", "temperatur", "mstrom", "trykbehov"}) {
            o[QString::fromLatin1(k)] = QJsonValue::Null;
        }
        return o;
    }
    const Arbejdstabel& A = regnetabeller().arbejdstabel;
    QJsonObject checks;
    for (const Kontrolvaerdi& k : kontrolvaerdier) {
        const double v = A(k.raekke, 1);
        checks[QString::fromLatin1(k.navn)] =
            QJsonObject{{QStringLiteral("value"), v}, {QStringLiteral("met"), v > 0.0}};
    }
    o[QStringLiteral("checks")] = checks;
    o[QStringLiteral("tob")] = A(70, 1);
    o[QStringLiteral("tiob")] = A(72, 1);
    const Produktfelter& pv = sag.produktvalgsprogram;
    o[QStringLiteral("temperatur")] = pv.temperatur;
    o[QStringLiteral("mstrom")] = pv.mstrom;
    o[QStringLiteral("trykbehov")] = pv.trykbehov;
    return o;
}

void skriv_resume(const Sag& sag) {
    const Arbejdstabel& A = regnetabeller().arbejdstabel;
    QString ud;
    for (const Kontrolvaerdi& k : kontrolvaerdier) {
        const double v = A(k.raekke, 1);
        ud += QStringLiteral("%1 %2  %3\n")
                  .arg(QString::fromLatin1(k.navn), -17)
                  .arg(tal_til_tekst(v, 2), 9)
                  .arg(v > 0.0 ? QStringLiteral("opfyldt") : QStringLiteral("ikke opfyldt"));
    }
    auto linje = [&ud](const QString& navn, const QString& vaerdi, const QString& enhed) {
        ud += QStringLiteral("%1 %2  %3\n").arg(navn, -17).arg(vaerdi, 9).arg(enhed);
    };
    linje(QStringLiteral("tob"), tal_til_tekst(A(70, 1), 1), QStringLiteral("°C"));
    linje(QStringLiteral("Tiob"), tal_til_tekst(A(72, 1), 1), QStringLiteral("°C"));
    const Produktfelter& pv = sag.produktvalgsprogram;
    linje(QStringLiteral("temperatur"), pv.temperatur, QStringLiteral("°C"));
    linje(QStringLiteral("mstrom"), pv.mstrom, QStringLiteral("m3/h"));
    linje(QStringLiteral("trykbehov"), pv.trykbehov, QStringLiteral("Pa"));
    skriv_ud(stdout, ud);
}

int koer(const Valg& v) {
    // File names on the command line are meant from where the tool was started.
    const QString fil = QFileInfo(v.fil).absoluteFilePath();
    const QString ud = v.ud.isEmpty() ? QString() : QFileInfo(v.ud).absoluteFilePath();
    if (!v.mappe.isEmpty() && !QDir::setCurrent(v.mappe)) {
        skriv_ud(stderr, QStringLiteral("korvadis-cli: no working folder %1\n").arg(v.mappe));
        return fejl;
    }

    Program program;
    bool ok = false;
    try {
        start_program(program, v.sprog);
        if (v.kommando == u"new") {
            skriv_sagsfil(fil, program.sag);
            return koert;
        }
        ok = indlaes_sag(program, fil);
        if (v.kommando == u"picture") {
            // Through the checked save path: a failed write keeps the old picture.
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!tegn_anlaeg(program.sag).save(&buffer, "PNG")) {
                throw IoFejl(ud, QStringLiteral("billedet kan ikke gemmes"));
            }
            skriv_bytes(ud, png);
        }
    } catch (...) {
        vis_som_fejlhaandteringen(std::current_exception());
        if (v.json) {
            skriv_ud(
                stdout,
                QString::fromUtf8(
                    QJsonDocument(som_json(false, program.sag)).toJson(QJsonDocument::Indented)));
        }
        return fejl;
    }
    if (v.kommando == u"calc") {
        if (v.json) {
            skriv_ud(stdout,
                     QString::fromUtf8(
                         QJsonDocument(som_json(ok, program.sag)).toJson(QJsonDocument::Indented)));
        } else if (ok) {
            skriv_resume(program.sag);
        }
    }
    return ok ? koert : afvist;
}

// Qt's own notes (a missing runtime folder and the like) are not the
// program's messages; only its serious errors get through.
void qt_beskeder(QtMsgType type, const QMessageLogContext&, const QString& tekst) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        skriv_ud(stderr, tekst + u'\n');
    }
}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(qt_beskeder);
    // No display is needed, not even for the picture.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QStringList arg = QCoreApplication::arguments();
    arg.removeFirst();

    if (!arg.isEmpty() && arg[0] == u"--version") {
        std::puts("korvadis-cli " KORVADIS_VERSION);
        return koert;
    }
    if (!arg.isEmpty() && (arg[0] == u"--help" || arg[0] == u"-h")) {
        std::fputs(brug, stdout);
        return koert;
    }
    const std::optional<Valg> valg = fortolk(arg);
    if (!valg) {
        std::fputs(brug, stderr);
        return fejl;
    }
    installer_beskeder();
    return koer(*valg);
}
