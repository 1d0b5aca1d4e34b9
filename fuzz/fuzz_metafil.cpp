// A metafile (a product's drawing or wiring picture) as the print reads it:
// checked, then played through libwmf within its size bound.

#include "faelles/metafil.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(n));
    (void)korvadis::metafil_som_billede(bytes);
    return 0;
}
