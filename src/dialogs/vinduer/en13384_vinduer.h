#pragma once

// The two small EN 13384-1 input windows: the heat producer's lowest load and
// greatest draught, and the operation with the wind situation at the mouth.

#include "dialogs/en13384inddata.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace korvadis {

class Talfelt;
class Valgfelt;

class En13384lastVindue : public QDialog {
    Q_OBJECT
public:
    explicit En13384lastVindue(Sag& sag, QWidget* parent = nullptr);
    En13384last& logik() { return logik_; }
    void vis();
    // Escape is Afbryd: the fields back to what they held.
    void reject() override;

private:
    Sag& sag_;
    En13384last logik_;
    QGroupBox* box_;
    QLabel* forklaring_;
    std::array<QLabel*, 7> etiket_{};
    std::array<Talfelt*, 7> felt_{};
    std::array<QLabel*, 7> enhed_{};
    QPushButton* afslut_;
    QPushButton* afbryd_;
    QPushButton* hjaelp_;
};

class En13384forudVindue : public QDialog {
    Q_OBJECT
public:
    explicit En13384forudVindue(Sag& sag, QWidget* parent = nullptr);
    En13384forud& logik() { return logik_; }
    void vis();

private:
    En13384forud logik_;
    QGroupBox* box_;
    QLabel* drift_etiket_;
    Valgfelt* drift_;
    QLabel* vind_etiket_;
    Valgfelt* vind_;
    QGroupBox* spoergsmaal_;
    std::array<QCheckBox*, 6> svar_{};
    QLabel* taghaeldning_etiket_;
    Talfelt* taghaeldning_;
    QLabel* taghaeldning_enhed_;
    QPushButton* bestem_;
    QGroupBox* nationalt_;
    QLabel* nationalt_forklaring_;
    std::array<QLabel*, 3> nat_etiket_{}, nat_enhed_{};
    std::array<Talfelt*, 3> nat_felt_{};
    QCheckBox* luftkanal_;
    std::array<QLabel*, 4> kanal_etiket_{}, kanal_enhed_{};
    std::array<Talfelt*, 4> kanal_felt_{};
    QPushButton* afslut_;
    QPushButton* hjaelp_;
};

// Shows one of them modally over `ejer`.
void vis_en13384last(Sag& sag, QWidget* ejer);
void vis_en13384forud(Sag& sag, QWidget* ejer);

} // namespace korvadis
