#pragma once

// The classes and materials editor: one class's wall build-up at a time, its
// insulance, and the materials whose conductivity can be dragged into a layer.

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korvadis {

class Indtastning;
class Rogdef;
class Talfelt;
class Traekliste;
class Valgfelt;

class RogdefVindue : public QDialog {
    Q_OBJECT
public:
    explicit RogdefVindue(Indtastning& program, QWidget* parent = nullptr);

    // Copies the selected class, the insulance, the lists and the texts from
    // the logic into the controls.
    void vis();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    Rogdef& logik() const;
    void FormActivate();
    void materialelisteClick(int raekke);

    Indtastning& program_;
    bool viser_ = false;

    QGroupBox* box1_;
    std::array<QLabel*, 20> label_{}; // Label1 .. Label20
    QLabel* billede_;
    QLabel* status_;
    Valgfelt* klasse_;
    Traekliste* materialeliste_;
    Talfelt* d1n_;
    Talfelt* d2n_;
    Talfelt* d3n_;
    Talfelt* d4n_;
    Talfelt* l2n_;
    Talfelt* l3n_;
    Talfelt* l4n_;
    QLabel* luftspalte_etiket_;
    Valgfelt* luftspalte_;
    QCheckBox* ventileret_;
    QLabel* en_isolans_;
    QLineEdit* isolans_;
    QLineEdit* risolans_;
    QPushButton* ok_;
    QPushButton* ny_;
    QPushButton* gem_;
    QPushButton* slet_;
    QPushButton* hjaelp_;
};

} // namespace korvadis
