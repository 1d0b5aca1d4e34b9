#pragma once

// The "Dimensionering" window of the plant description: the sizing diagram of
// the case, how the height is varied, progress while the grid is calculated,
// and the checks of the point clicked.

#include "reports/dimensioneringsvisning.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace korvadis {

class DimensioneringVindue : public QDialog {
    Q_OBJECT
public:
    DimensioneringVindue(const Sag& sag, QWidget* parent = nullptr);

    Dimensioneringsvisning& logik() { return logik_; }
    // Shows what the logic holds now.
    void vis();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void FormActivate();
    // The grid in steps, each after the events that wait, until it is done.
    void start_beregning();
    void beregn_trin();
    void variationChange(int indeks);
    void KopierClick();

    Dimensioneringsvisning logik_;
    bool i_gang_ = false; // a step is waiting for its turn

    QLabel* variation_etiket_;
    QComboBox* variation_;
    QLabel* diagram_;
    QPlainTextEdit* punkt_;
    QProgressBar* fremskridt_;
    QPushButton* kopier_;
    QPushButton* hjaelp_;
    QPushButton* ok_;
};

} // namespace korvadis
