#pragma once

// The picture of the design conditions of a fireplace, shown from the
// fireplace dialog: one picture and an OK button.

#include <QDialog>

class QLabel;
class QPushButton;

namespace korvadis {

class Indtastning;

class PejsbilledeVindue : public QDialog {
    Q_OBJECT
public:
    explicit PejsbilledeVindue(QWidget* parent = nullptr);
    // The picture needs nothing of the case; this form lets every input
    // window be made the same way.
    explicit PejsbilledeVindue(Indtastning& program, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();

    QLabel* billede_;
    QPushButton* ok_;
};

} // namespace korvadis
