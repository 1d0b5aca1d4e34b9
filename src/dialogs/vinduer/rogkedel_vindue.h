#pragma once

// The boiler data: heat output, efficiency, the flue gas and the flue outlet;
// five values with a DIN 4705 tick box that fills them from the fuel's
// default formulas.

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace korvadis {

class Indtastning;
class Rogkedel;
class Talfelt;
class Valgfelt;

class RogkedelVindue : public QDialog {
    Q_OBJECT
public:
    explicit RogkedelVindue(Indtastning& program, QWidget* parent = nullptr);

    // Copies texts, ticks, the shape list and field states from the case and
    // the logic.
    void vis();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Rogkedel& logik();
    void FormActivate();

    Indtastning& program_;
    QGroupBox* box1_;
    std::array<QLabel*, 26> label_{}; // Label1 .. Label26 (21 and 22 are not used)
    Talfelt* varmeeffekt_;
    Talfelt* vgrad_;
    Talfelt* indfyret_effekt_;
    Talfelt* co2_indhold_;
    Talfelt* massestrom_;
    Talfelt* undertryk_;
    Talfelt* roggastemp_;
    Valgfelt* formen_;
    Talfelt* a_maal_;
    Talfelt* b_maal_;
    Talfelt* dp_forbraendingsluft_;
    Talfelt* forelobig_diameter_;
    QCheckBox* din01_;
    QCheckBox* din02_;
    QCheckBox* din03_;
    QCheckBox* din04_;
    QCheckBox* din06_;
    QPushButton* afslut_;
    QPushButton* en13384_;
    QPushButton* afbryd_;
    QPushButton* hjaelp1_;
};

} // namespace korvadis
