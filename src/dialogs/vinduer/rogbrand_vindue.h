#pragma once

// The fuel dialog: one list of fuel names; choosing one applies its plant
// picture and fuel group.

#include <QDialog>

class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace korvadis {

class Indtastning;
class Rogbrand;

class RogbrandVindue : public QDialog {
    Q_OBJECT
public:
    explicit RogbrandVindue(Indtastning& program, QWidget* parent = nullptr);

    // Copies the list and the texts from the logic into the controls.
    void vis();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Rogbrand& logik();
    void FormActivate();
    void liste1Change(int raekke);
    void liste1DblClick(QListWidgetItem* post);
    void OKClick();
    void AfbrydClick();
    void HjaelpClick();

    Indtastning& program_;
    QGroupBox* box1_;
    QListWidget* liste1_;
    QPushButton* ok_;
    QPushButton* afbryd_;
    QPushButton* hjaelp_;
};

} // namespace korvadis
