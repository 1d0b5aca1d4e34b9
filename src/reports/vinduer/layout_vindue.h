#pragma once

// The layout editor: the elements of one layout file in a table, a preview of
// the sheet, and saving after the rows were checked.

#include "reports/layoutredigering.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace korvadis {

class LayoutVindue : public QDialog {
    Q_OBJECT
public:
    explicit LayoutVindue(const QString& filnavn, QWidget* parent = nullptr);

    Layoutredigering& logik() { return logik_; }

private:
    void vis();
    void vis_eksempel();
    void GemClick();

    Layoutredigering logik_;
    bool viser_ = false;
    QTableWidget* elementer_;
    QLabel* eksempel_;
    QPushButton* tilfoej_;
    QPushButton* slet_;
    QPushButton* gem_;
    QPushButton* afbryd_;
    QPushButton* hjaelp_;
};

} // namespace korvadis
