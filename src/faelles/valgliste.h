#pragma once

#include <QString>
#include <QStringList>

namespace korvadis {

// A choice list: its entries in table order and the selected position
// (-1: nothing selected). A case stores positions, not names.
struct Valgliste {
    QStringList poster;
    int valgt = -1;

    int antal() const { return int(poster.size()); }
    bool har_valg() const { return valgt >= 0 && valgt < antal(); }
    // The selected entry's text, empty when nothing is selected.
    QString valgt_tekst() const { return har_valg() ? poster[valgt] : QString(); }
    // Selects a position; one outside the list selects nothing.
    void vaelg(int pos) { valgt = (pos >= 0 && pos < antal()) ? pos : -1; }
    void toem() {
        poster.clear();
        valgt = -1;
    }
};

} // namespace korvadis
