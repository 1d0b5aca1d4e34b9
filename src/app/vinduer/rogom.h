#pragma once

// The about box: the maker's logo and the product's title line.

#include <QDialog>

class QLabel;
class QPushButton;

namespace korvadis {

class Rogom : public QDialog {
    Q_OBJECT
public:
    explicit Rogom(QWidget* ejer = nullptr);

    // Texts and logo, looked up again at every showing.
    void FormActivate();

    void setVisible(bool synlig) override;

protected:
    void showEvent(QShowEvent* haendelse) override;

private:
    QLabel* logo_;
    QLabel* titel_;
    QPushButton* ok_;
};

} // namespace korvadis
