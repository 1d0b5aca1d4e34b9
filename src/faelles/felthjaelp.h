#pragma once

// What the input dialogs' logic does alike to a field: the range check when it
// is left, a DIN tick box that locks it at a standard value, and the outlet
// shape applied to a pair of dimensions.

#include "faelles/feltstatus.h"

#include <QString>

namespace korvadis {

// Range check of a field's text when the field is left: out of range, the range
// message (naming the field by its label navn) is shown and the text becomes
// the nearer bound as passed. True: the message was shown, and the field takes
// the focus again.
bool tjek_interval(QString& tekst, const QString& lav, const QString& hoej,
                   const QString& navn = {});

// A tick box over a field with a standard value: ticked writes the standard
// value and locks the field; unticked frees the field, which keeps its text.
void anvend_standardvaerdi(bool kryds, Feltstatus& felt, QString& tekst, const QString& standard);

// An outlet's cross-section shape, by its code in "form.txt", on its two
// dimensions: a circle (1) or a square (2) copies a into b and locks and greys
// b, a rectangle (3) frees b again; a's label names a circle's diameter. Another
// code changes nothing.
void anvend_afgangsform(int kode, const QString& a, QString& b, Feltstatus& a_felt,
                        Feltstatus& b_felt);

} // namespace korvadis
