#pragma once

// The main window: title, logo, version and the menu that leads everywhere.
// A thin view over Hovedmenu; start-up creates the program's windows here.

#include "app/opstart.h"
#include "faelles/vinduer/vinduer.h"

#include <QMainWindow>
#include <QTranslator>

#include <array>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;

namespace korvadis {

class Program;

class Rogmain : public QMainWindow {
    Q_OBJECT
public:
    // argumenter: the command line without the program name.
    Rogmain(Program& program, const QStringList& argumenter, QWidget* ejer = nullptr);
    ~Rogmain() override;

    // Start-up after the window is shown: hourglass and progress bar while
    // the windows are created, then the reference and calculation tables.
    void opstart();
    // A case file of the command line, after start-up: loaded as "Hent sag" does.
    void aaben_sag(const QString& filnavn);

    // Activation: language, texts, logo (first showing and every return from
    // a window that is not modal).
    void FormActivate();
    // Copies the entries' texts, ticks and enabled states to the menu.
    void opdater_menu();

    QAction* handling(Punkt p) const { return handlinger_[std::size_t(p)]; }
    // The submenu of the last cases, an entry each.
    QMenu* seneste_menu() const { return seneste_; }
    // The caption and its mark of unsaved changes, from the case as it is.
    void opdater_titel();
    QMenu* menu(Menu m) const { return menuer_[std::size_t(m)]; }
    Hovedmenu& hovedmenu() { return menu_; }
    QProgressBar* fremdrift() const { return fremdrift_; }

protected:
    void showEvent(QShowEvent* haendelse) override;
    void closeEvent(QCloseEvent* haendelse) override;

private:
    // Copies texts and states from Hovedmenu at the end of a menu command.
    class Menuopdatering {
    public:
        explicit Menuopdatering(Rogmain& vindue) : vindue_(vindue) {}
        ~Menuopdatering() { vindue_.anvend_tekster(); }
        Menuopdatering(const Menuopdatering&) = delete;
        Menuopdatering& operator=(const Menuopdatering&) = delete;

    private:
        Rogmain& vindue_;
    };

    void byg_menu();
    void anvend_tekster();
    void skift_qt_sprog();
    void fokusChange(QWindow* vindue);
    bool tilgaengelig(Punkt p) const;
    void saet_fremdrift(int vaerdi);
    void opret_vinduer(bool med_fremdrift);
    void slet_vinduer();
    void vis_modalt(Vindue v);
    void vis_beskrivelse();

    void NySag1Click();
    void Hentsag1Click();
    void Gemsag1Click();
    void Udskriv1Click();
    void Forudstninger1Click();
    void Materialer1Click();
    void Kedel1Click();
    void Pejs1Click();
    void Brndeovn1Click();
    void Rgsuger1Click();
    void Hjlpesystem1Click();
    void Om1Click();

    Program& program_;
    Hovedmenu menu_;
    std::array<QAction*, std::size_t(Punkt::antal)> handlinger_{};
    std::array<QMenu*, std::size_t(Menu::antal)> menuer_{};
    QMenu* seneste_ = nullptr;
    QStringList vist_seneste_;
    QLabel* titel_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* version_ = nullptr;
    QProgressBar* fremdrift_ = nullptr;
    QTranslator qt_tekster_;
    QString qt_tekster_sprog_;
    bool qt_tekster_installeret_ = false;
    bool vist_ = false;
    bool foerste_fokus_ = true;
    bool fra_modal_ = false;
    bool afsluttet_ = false;
};

} // namespace korvadis
