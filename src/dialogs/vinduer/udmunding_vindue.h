/*
 * Declares a dialog that refers to a case it does not own and holds its own logic object over that
 * same case. The controls belong to their Qt parents, so the raw pointers here need no deletion.
 */
#pragma once

// The "Udmunding" window: where the chimney ends, with the outlet check beside
// the inputs, updated as they change.

#include "dialogs/udmundingsdialog.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvadis {

class Talfelt;
class Valgfelt;

class UdmundingVindue : public QDialog {
    Q_OBJECT
public:
    explicit UdmundingVindue(Sag& sag, QWidget* parent = nullptr);
    Udmundingsdialog& logik() { return logik_; }
    void vis();

private:
    // Size of the three parallel arrays below, where one index means one field with its label and
    // unit. It must match the name table in the source file.
    static constexpr int antal_talfelter = 9;
    Sag& sag_;
    Udmundingsdialog logik_;
    // True while vis() sets the controls, so that their signals are not taken for user input.
    bool viser_ = false;
    QLabel* regelsaet_etiket_;
    Valgfelt* regelsaet_;
    QGroupBox* tag_;
    std::array<QLabel*, antal_talfelter> etiket_{};
    std::array<Talfelt*, antal_talfelter> felt_{};
    std::array<QLabel*, antal_talfelter> enhed_{};
    QLabel* effektkilde_;
    QLabel* tilstand_etiket_;
    Valgfelt* tilstand_;
    QLabel* dato_etiket_;
    QLineEdit* dato_;
    QGroupBox* tyskland_;
    QCheckBox* tilladt_;
    QLabel* land_etiket_;
    Valgfelt* land_;
    QCheckBox* bloedt_;
    QCheckBox* vdi_;
    QGroupBox* aabninger_;
    QLabel* afstand_hoved_;
    QLabel* overkant_hoved_;
    std::array<Talfelt*, antal_udmundingsaabninger> afstand_{};
    std::array<Talfelt*, antal_udmundingsaabninger> overkant_{};
    QGroupBox* kontrol_;
    QLabel* linjer_;
    QPushButton* afslut_;
    QPushButton* hjaelp_;
};

// Shows it modally over `ejer`.
void vis_udmunding(Sag& sag, QWidget* ejer);

} // namespace korvadis
