// korvadis-cli: the commands that draw are handed on to korvadis-tegning.

#include "app/cli/kommando.h"
#include "app/cli/tegneprogram.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace korvadis::cli {

namespace {

constexpr const char* tegneprogram = "korvadis-tegning";

// This program's folder, from the kernel (argv[0] may be a bare name found on PATH).
QByteArray egen_mappe() {
    char sti[4096];
    const ssize_t n = readlink("/proc/self/exe", sti, sizeof sti - 1);
    if (n <= 0) {
        return {};
    }
    QByteArray mappe(sti, int(n));
    return mappe.left(mappe.lastIndexOf('/'));
}

} // namespace

std::unique_ptr<QCoreApplication> tegneapplikation(int&, char** argv) {
    const QByteArray mappe = egen_mappe();
    // The build tree has both programs in one folder; an installed copy has
    // korvadis-tegning where GNUInstallDirs puts helper programs.
    const QByteArray kandidater[] = {
        mappe + '/' + tegneprogram,
        mappe + '/' + KORVADIS_TEGNEPROGRAM_STI + '/' + tegneprogram,
    };
    int fejlkode = ENOENT;
    for (const QByteArray& sti : kandidater) {
        if (access(sti.constData(), X_OK) == 0) {
            execv(sti.constData(), argv);
            fejlkode = errno;
        }
    }
    std::fprintf(stderr, "korvadis-cli: %s cannot be started: %s\n", tegneprogram,
                 std::strerror(fejlkode));
    return nullptr;
}

// The table names every command; those that draw never run in this program
// (main hands them on first), so these only answer a call that cannot come.
namespace {
int kun_i_tegneprogrammet(const Valg&, Program&) {
    std::fprintf(stderr, "korvadis-cli: this command draws and is run by %s\n", tegneprogram);
    return fejl;
}
} // namespace

int koer_picture(const Valg& v, Program& p) {
    return kun_i_tegneprogrammet(v, p);
}
int koer_diagram(const Valg& v, Program& p) {
    return kun_i_tegneprogrammet(v, p);
}
int koer_report(const Valg& v, Program& p) {
    return kun_i_tegneprogrammet(v, p);
}
// "size" runs here unless --out asks for its diagram.
void skriv_dimensioneringsdiagram(const Dimensionering&, const QString&) {
    std::fprintf(stderr, "korvadis-cli: the diagram is drawn by %s\n", tegneprogram);
}

} // namespace korvadis::cli
