/*
 * Answers stat queries straight from the file system while no Operationsramme lives, and through a
 * map shared by nested frames otherwise. The map is emptied when the outermost frame ends, so no
 * answer is carried into the next operation.
 */
#include "faelles/filstatus.h"

#include <map>
#include <optional>

namespace korvadis {

namespace {

int g_dybde = 0;
std::map<QByteArray, std::optional<struct stat>> g_svar;

std::optional<struct stat> spoerg(const QByteArray& sti) {
    struct stat status {};
    if (::stat(sti.constData(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

} // namespace

bool filstatus(const QByteArray& sti, struct stat& status) {
    std::optional<struct stat> svar;
    if (g_dybde == 0) {
        svar = spoerg(sti);
    } else {
        auto i = g_svar.find(sti);
        if (i == g_svar.end()) {
            // A failed stat is stored too, as nullopt, so a file absent at the first query stays
            // absent until the map is cleared.
            i = g_svar.emplace(sti, spoerg(sti)).first;
        }
        svar = i->second;
    }
    if (svar) {
        status = *svar;
    }
    return svar.has_value();
}

void glem_filstatus() {
    g_svar.clear();
}

Operationsramme::Operationsramme() {
    ++g_dybde;
}

Operationsramme::~Operationsramme() {
    if (--g_dybde == 0) {
        g_svar.clear();
    }
}

} // namespace korvadis
