#pragma once

// The checks of number fields, as logic on texts: a window calls them with its
// field's text and applies what they return.

#include <QString>
#include <QStringList>

namespace korvadis {

struct IntervalTjek {
    bool besked = false; // the range message was shown (the field takes the focus again)
    QString tekst;       // the field's text afterwards
};

// Range check when a number field is left: shows "Tallet skal ligge i
// intervallet: lav - hoej" when out of range, after the field's name (its
// label) when one is given, and sets a value at or beyond a bound to that
// bound's text exactly as passed.
IntervalTjek kontroller_interval(const QString& tekst, const QString& lav, const QString& hoej,
                                 const QString& navn = {});

// A typed "," becomes "."; every other character passes.
QChar komma_til_punkt(QChar tegn);

// Removes, one at a time, the characters that keep the text from reading as a
// number; an incomplete end ("-", "1E+") stays while the user types on.
QString fjern_ugyldigt_tegn(const QString& tekst);

// Width of a drop-down list widened to fit its entries: for each entry longer
// than the width allows, the width becomes 1.25 times its length in "X" widths.
int udvidet_bredde(int bredde, const QStringList& poster, int x_bredde);

// The width before widening, shared by all lists as the program always did.
void husk_listebredde(int bredde);
int husket_listebredde();

} // namespace korvadis
