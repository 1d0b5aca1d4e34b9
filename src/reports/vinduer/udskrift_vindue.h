#pragma once

// The print dialog: which parts of the results to print, the printer set-up,
// and printing through the platform print dialog.

#include "reports/udskriftsdialog.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

namespace korvadis {

struct Regnetabeller;

class UdskriftVindue : public QDialog {
    Q_OBJECT
public:
    UdskriftVindue(Sag& sag, const Regnetabeller& tabeller, const Produktvalgresultater& resultater,
                   QWidget* parent = nullptr);

    Udskriftsdialog& logik() { return logik_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void vis();
    void udskrivClick();

    Udskriftsdialog logik_;
    std::array<QCheckBox*, antal_udskriftskasser> kasser_{};
    QPushButton* udskriv_;
    QPushButton* opsaetning_;
    QPushButton* fortryd_;
    QPushButton* hjaelp_;
};

} // namespace korvadis
