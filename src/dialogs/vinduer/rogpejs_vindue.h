#pragma once

// The fireplace and stove data: the opening (for a fireplace one of four
// types, chosen by picture), the DIN 18895 mass flow with the velocity, volume
// flow and underpressure that follow, and the flue collar.

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace korvadis {

class Indtastning;
class Rogpejs;
class Talfelt;
class Valgfelt;

class RogpejsVindue : public QDialog {
    Q_OBJECT
public:
    explicit RogpejsVindue(Indtastning& program, QWidget* parent = nullptr);

    // Copies texts, ticks, picture, list and field states from the case and
    // the logic.
    void vis();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Rogpejs& logik();
    void FormActivate();
    void forudsaetningerClick();

    Indtastning& program_;
    QGroupBox* box_;
    std::array<QLabel*, 29> label_{}; // Label1 .. Label29
    QLabel* pejsbillede_;
    QScrollBar* billedvaelger_;
    QString vist_billede_;
    Talfelt* h_maal_;
    Talfelt* a_maal_;
    Talfelt* b_maal_;
    Talfelt* c_maal_;
    Talfelt* areal_;
    Talfelt* co2_indhold_;
    Talfelt* massestrom_;
    Talfelt* pw_;
    Talfelt* trog_;
    Talfelt* hastighed_;
    Talfelt* volumenstrom_;
    Valgfelt* formen_;
    Talfelt* a_maal_stuts_;
    Talfelt* b_maal_stuts_;
    Talfelt* dp_forbraendingsluft_;
    QCheckBox* din01_;
    QCheckBox* din02_;
    QCheckBox* din03_;
    QCheckBox* din04_;
    QCheckBox* din05_;
    QPushButton* afslut_;
    QPushButton* en13384_;
    QPushButton* afbryd_;
    QPushButton* hjaelp1_;
    QPushButton* forudsaetninger_;
};

} // namespace korvadis
