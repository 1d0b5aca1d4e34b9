#pragma once

// What a dialog window shows of a field besides its text: whether it can be
// edited, its label and unit texts and the colour they are drawn in. The logic
// classes keep one of these per field; the windows only copy them out.

#include <QColor>
#include <QString>

namespace korvadis {

// The normal window-text colour: an invalid colour, for which the window takes
// its palette's own.
inline QColor normal_farve() {
    return QColor();
}
// Labels of a field that does not apply to the chosen shape or type.
inline QColor graa_farve() {
    return QColor(128, 128, 128);
}

struct Feltstatus {
    bool aktiv = true;
    QString etiket; // the label beside the field
    QString enhed;  // the unit label after it
    QColor farve;   // of label and unit; invalid: normal_farve()

    bool graa() const { return farve == graa_farve(); }
};

// A button or tick box: enabled state and text.
struct Knapstatus {
    bool aktiv = true;
    QString tekst;
};

} // namespace korvadis
