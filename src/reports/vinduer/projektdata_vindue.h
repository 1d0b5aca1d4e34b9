/*
 * Declares a modal dialog whose widgets show the state of the Projektdatadialog it owns and are
 * refilled each time it is shown.
 */
#pragma once

// The project-data dialog: project, initials and date of the case.

#include "reports/projektdata.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace korvadis {

class ProjektdataVindue : public QDialog {
    Q_OBJECT
public:
    explicit ProjektdataVindue(Sag& sag, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();

    // Edits in the three line edits go directly into its data().
    Projektdatadialog logik_;
    // This and the widgets below are children of the dialog, which deletes them.
    QLabel* projekt_etiket_;
    QLabel* initialer_etiket_;
    QLabel* dato_etiket_;
    QLineEdit* projekt_;
    QLineEdit* initialer_;
    QLineEdit* dato_;
    QPushButton* ok_;
    QPushButton* afbryd_;
    QPushButton* hjaelp_;
};

} // namespace korvadis
