#include "calc/tabelfiler.h"

#include "faelles/datalinje.h"
#include "faelles/tal.h"

namespace korvadis {

int formkode(const QString& navn) {
    const int linje = find_linje(formfil, navn);
    if (linje <= 0) {
        return 0;
    }
    return tekst_til_heltal(hent_felt_i_fil(formfil, linje, 4));
}

} // namespace korvadis
