#pragma once

// The "EN 13384-1" window of the plant description: DIN 4705 and EN 13384-1
// side by side, each check with its value and verdict; the four requirements
// per load in green or red, and the table of the four runs.

#include "calc/en13384_visning.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace korvadis {

class En13384Vindue : public QDialog {
    Q_OBJECT
public:
    static constexpr int hjaelp_emne = 185;
    En13384Vindue(const En13384visning& visning, QWidget* parent = nullptr);

private:
    void OKClick();

    QVBoxLayout* linjer_;
    QLabel* besked_;
    QTableWidget* sammenligning_;
    QTableWidget* koersler_;
    QPushButton* ok_;
    QPushButton* hjaelp_;
};

} // namespace korvadis
