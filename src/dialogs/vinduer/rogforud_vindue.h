#pragma once

// The design conditions: placement, height of the site, temperatures and the
// DIN 4705 safety values, each value but the first two with its tick box.

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace korvadis {

class Indtastning;
class Rogforud;
class Talfelt;
class Valgfelt;

class RogforudVindue : public QDialog {
    Q_OBJECT
public:
    explicit RogforudVindue(Indtastning& program, QWidget* parent = nullptr);

    // Copies texts, ticks, list and field states from the case and the logic.
    void vis();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Rogforud& logik();
    void FormActivate();

    Indtastning& program_;
    QGroupBox* box1_;
    std::array<QLabel*, 16> label_{}; // Label1 .. Label16
    QLabel* label27_;
    QLabel* label28_;
    Valgfelt* placering_;
    Talfelt* geohojde_;
    Talfelt* udetemp_;
    Talfelt* omgtemp_;
    Talfelt* omgtemp_munding_;
    Talfelt* gaskonst_;
    Talfelt* sh_;
    Talfelt* se_;
    Talfelt* forhold_luft_roggas_;
    std::array<QCheckBox*, 7> din_{}; // din01 .. din07
    QPushButton* afslut_;
    QPushButton* en13384_;
    QPushButton* udmunding_;
    QPushButton* afbryd_;
    QPushButton* hjaelp1_;
};

} // namespace korvadis
