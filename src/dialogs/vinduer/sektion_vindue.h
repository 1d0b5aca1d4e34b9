#pragma once

// The flue pipe and the chimney dialog: one window class, shown over either
// section logic of the program.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvadis {

class Indtastning;
class Sektionsbeskrivelse;
class Talfelt;
class Valgfelt;

class SektionsVindue : public QDialog {
    Q_OBJECT
public:
    // er_rogror: the flue pipe dialog (objectName "rogror"), else the chimney
    // dialog ("skorstenen"). The logic is looked up in the program at each use,
    // because "Ny sag" creates it afresh.
    SektionsVindue(Indtastning& program, bool er_rogror, QWidget* parent = nullptr);

    // Copies the record and the logic's field states into the controls.
    void vis();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    Sektionsbeskrivelse& logik() const;

    // Handlers named after the controls; the fields and lists are bound to the
    // logic's handlers directly.
    void zetatrykClick();
    void zetatrykExit();
    void Hjaelp1Click();

    Indtastning& program_;
    bool er_rogror_;
    bool viser_ = false; // vis() is setting the controls: no handlers

    QGroupBox* box1_;
    Talfelt* laengde_;
    Talfelt* hojde_;
    Valgfelt* andel_i_fri_;
    Valgfelt* zone_;
    QLabel* zone_etiket_;
    Valgfelt* formen_;
    Talfelt* a_maal_;
    Talfelt* b_maal_;
    Valgfelt* klasse_;
    Valgfelt* tykkelse_;
    Valgfelt* isolans_;
    Valgfelt* ruhed_;
    Valgfelt* ks_;
    Talfelt* omg_temp_;
    QLineEdit* zeta_;
    Valgfelt* sektionnr_;
    QLabel* label_[28] = {};
    QPushButton* zetatryk_;
    QPushButton* afslut_;
    QPushButton* afbryd_;
    QPushButton* hjaelp1_;
};

} // namespace korvadis
