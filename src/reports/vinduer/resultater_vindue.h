#pragma once

// The results window: five pages behind tabs (project data, fan, control,
// plant picture, DIN 4705 report), built as their tabs are first visited, a
// progress gauge while a page is built, copy, print and close.

#include "reports/resultater.h"

#include <QDialog>

#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace korvadis {

struct Regnetabeller;
class Fremskridtskage;

class ResultaterVindue : public QDialog {
    Q_OBJECT
public:
    ResultaterVindue(Sag& sag, const Regnetabeller& tabeller, QWidget* parent = nullptr);
    // Over a logic of its own (tests give it their page builder).
    ResultaterVindue(Sag& sag, const Regnetabeller& tabeller,
                     std::unique_ptr<Produktvalgresultater> logik, QWidget* parent = nullptr);
    ~ResultaterVindue() override;

    Produktvalgresultater& logik() { return *logik_; }
    void vis();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void fanebladChange(int n);
    void UdskrivClick();
    void KopierClick();
    void vis_fremskridt();

    Sag& sag_;
    const Regnetabeller& tabeller_;
    std::unique_ptr<Produktvalgresultater> logik_;
    bool viser_ = false;

    QTabBar* faneblad_;
    QStackedWidget* notesbog_;
    std::array<QPlainTextEdit*, antal_resultatsider> rapporter_{}; // page 3 has none
    QFrame* ramme_;
    QLabel* print_pic1_;
    QLabel* generertekst_;
    Fremskridtskage* genererstatus_;
    QPushButton* afslut_;
    QPushButton* udskriv_;
    QPushButton* kopier_;
    QPushButton* hjaelp_;
};

} // namespace korvadis
