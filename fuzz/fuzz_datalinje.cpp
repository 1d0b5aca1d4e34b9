// The data-line operations and the reference-table reader over an arbitrary
// table. The first byte chooses which shipped table the input replaces; the
// choice lists of every dialog are then filled from the tables.

#include "fuzzhjaelp.h"

#include "app/program.h"
#include "calc/tabelfiler.h"
#include "dialogs/referencetabeller.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"

#include <QDir>

#include <array>

using namespace korvadis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
    fuzz::forbered();
    static const std::array<QString, 9> tabeller{
        QStringLiteral("plac.txt"),    QStringLiteral("form.txt"), QStringLiteral("rogror.txt"),
        QStringLiteral("rogskor.txt"), QStringLiteral("matr.txt"), QStringLiteral("isol.txt"),
        QStringLiteral("matr1.txt"),   QStringLiteral("fuel.txt"), QStringLiteral("zeta.txt")};
    if (n == 0) {
        return 0;
    }
    const QString& tabel = tabeller[data[0] % tabeller.size()];
    fuzz::skriv_input(tabel, data + 1, n - 1);
    try {
        (void)antal_linjer(tabel);
        for (const int m : {-1, 0, 1, 2, 5, 1000}) {
            for (const int f : {0, 1, 2, 4, 20}) {
                (void)hent_felt_i_fil(tabel, m, f);
            }
        }
        (void)find_linje(tabel, QStringLiteral("a"));
        (void)formkode(QStringLiteral("Cirkulær"));
    } catch (const Fejl&) {
    }
    try {
        static Program* program = [] {
            auto* p = new Program;
            p->startmappe = QDir::currentPath();
            return p;
        }();
        program->opret_dialoger();
        indlaes_referencetabeller(*program);
        program->rorzeta->opret_lister();
    } catch (const Fejl&) {
    }
    fuzz::gendan(tabel);
    return 0;
}
