#pragma once

// The plant description window: the buttons that open the input dialogs, the
// calculate command, and the plant picture with its input and result lines.

#include "calc/anlaegsbeskrivelse.h"
#include "faelles/vinduer/vinduer.h"

#include <QDialog>
#include <QImage>

class QFrame;
class QLabel;
class QPushButton;

namespace korvadis {

class Program;

class RogbeskVindue : public QDialog {
    Q_OBJECT
public:
    explicit RogbeskVindue(Program& program, QWidget* parent = nullptr);

    // The calculate command; loading a case runs it with its own sender.
    void beregnknapClick(Afsender afsender);

    // The picture as last drawn, lines included (what "Kopier" copies).
    const QImage& anlaegsbillede() const { return billede_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormActivate();
    void tegn_anlaeg();
    // The EN 13384-1 block under the picture, as the logic has it.
    void vis_en13384();
    // Shows one of the program's dialogs modally: the one created at start-up,
    // or one made for this showing.
    void vis_dialog(Vindue vindue);
    // After an input dialog: the buttons' states and the picture again.
    void efter_indtastning();
    void opdater_knapper();

    void Braendsel1Click();
    void VarmegiverClick();
    void rogror1Click();
    void SkorstenClick();
    void produktvalgClick();
    void en13384Click();
    void dimensioneringClick();
    void udmundingClick();
    void UdskriftClick();
    void KopierClick();
    void HjaelpClick();
    void AfslutClick();

    Program& program_;
    QImage billede_;
    Anlaegsbeskrivelse logik_;

    QPushButton* braendsel1_;
    QPushButton* varmegiver_;
    QPushButton* rogror1_;
    QPushButton* skorsten_;
    QPushButton* beregnknap_;
    QPushButton* produktvalg_;
    QPushButton* en13384_;
    QPushButton* dimensionering_;
    QPushButton* udmunding_;
    QPushButton* kopier_;
    QPushButton* udskrift_;
    QPushButton* hjaelp_;
    QPushButton* afslut_;
    QFrame* panel1_;
    QLabel* plant1_;
    QFrame* en13384blok_;
};

// Connects the window to the main window's window list.
void saet_beskrivelsesvindue();

} // namespace korvadis
