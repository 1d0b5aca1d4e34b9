#pragma once

// The help window: the topics of the help file in a list, the chosen topic's
// text beside it.

#include "faelles/hjaelp.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTextBrowser;

class QSplitter;

namespace korvadis {

class Hjaelpevindue : public QDialog {
    Q_OBJECT
public:
    explicit Hjaelpevindue(QWidget* ejer = nullptr);

    // Reads the file afresh and shows the topic; a missing file or topic is
    // said in the window.
    void vis_emne(const QString& filnavn, int emne);

    QTextBrowser* tekst() const { return tekst_; }
    QListWidget* emner() const { return liste_; }

private:
    void anvend_tekster();
    void emneChange();
    void tilpas_liste();

    QSplitter* deler_;
    QListWidget* liste_;
    QTextBrowser* tekst_;
    QPushButton* ok_;
    Hjaelpefil fil_;
    QString filnavn_;
};

// Opens the help at a topic of the help file in the folder: the shared window
// beside the program, or, while a modal dialog is open, a modal one over it.
void aaben_hjaelp(QWidget* ejer, const QString& mappe, int emne);

} // namespace korvadis
