#pragma once

// The single-resistance dialog of a flue pipe or chimney section: the groups'
// pictures with a selector, the possible and the chosen resistances (moved by
// button or by dragging) and the running sum.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace korvadis {

class Indtastning;
class Rorzeta;
class Traekliste;

class RorzetaVindue : public QDialog {
    Q_OBJECT
public:
    // zeta: the logic of one instance (the flue pipe's or the chimney's);
    // mappe: the folder the case and list file dialogs remember.
    RorzetaVindue(Rorzeta& zeta, QString& mappe, QWidget* parent = nullptr);
    // The program's instance of the flue pipe (er_rogror) or the chimney.
    RorzetaVindue(Indtastning& program, bool er_rogror, QWidget* parent = nullptr);

    // Copies the logic's lists, sum, picture and texts into the controls.
    void vis();

protected:
    void showEvent(QShowEvent* e) override;

private:
    Rorzeta& logik() const;
    void byg();

    void HentClick();
    void GemClick();
    void HjaelpClick();

    Rorzeta* zeta_ = nullptr;
    Indtastning* program_ = nullptr;
    bool er_rogror_ = true;
    QString* mappe_;
    bool viser_ = false;

    QLabel* billede_;
    QScrollBar* billedskifter_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
    QLabel* label4_;
    Traekliste* mulige_;
    QLineEdit* zetafelt_;
    Traekliste* valgte_;
    QLineEdit* zetasum_;
    QPushButton* vaelgknap_;
    QPushButton* sletknap_;
    QPushButton* hent_;
    QPushButton* gem_;
    QPushButton* ok_;
    QPushButton* afbryd_;
    QPushButton* hjaelp_;
};

} // namespace korvadis
