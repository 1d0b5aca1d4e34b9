// The language-table lookup over an arbitrary table: low, high, absent and
// extreme numbers, with and without the number display, and the log of
// missing texts.

#include "fuzzhjaelp.h"

#include "faelles/fejl.h"
#include "faelles/tekster.h"

#include <QFile>

#include <climits>

using namespace korvadis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
    fuzz::forbered();
    fuzz::skriv_input(QStringLiteral("rogtxt.FZ"), data, n);
    QFile::remove(QStringLiteral("rogtxt.mgl"));
    saet_sprog(QStringLiteral("FZ"));
    saet_argumenter(n > 0 && data[0] % 2 ? QStringList{QStringLiteral("NR")} : QStringList{});
    for (const int nr : {INT_MIN, -1, 0, 1, 20, 4500, 89000, 99130, 99240, INT_MAX}) {
        try {
            (void)hent_tekst(QStringLiteral("Standard"), nr);
            (void)hent_tekst(QString(), nr);
        } catch (const Fejl&) {
        }
    }
    saet_argumenter({});
    saet_sprog(QStringLiteral("DK"));
    return 0;
}
