#pragma once

// Small pieces shared by the input dialogs' windows: making the controls of a
// "label | field | unit | DIN tick" row with their object names, copying a
// field's state from the logic into them, and binding the controls to where
// their values live and to the logic's handlers.

#include "faelles/feltstatus.h"
#include "faelles/valgliste.h"
#include "faelles/vinduer/felter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QScrollBar>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace korvadis {

QLabel* ny_etiket(QWidget* ejer, const char* navn);
// Number fields share one width that holds the longest value a dialog writes.
Talfelt* nyt_talfelt(QWidget* ejer, const char* navn);
Valgfelt* nyt_valgfelt(QWidget* ejer, const char* navn);
QCheckBox* ny_din(QWidget* ejer, const char* navn);
// A button acts on Enter only when it has the focus.
QPushButton* ny_knap(QWidget* ejer, const char* navn);
// The dialog's default button (OK): Enter anywhere in the dialog presses it,
// after the field being edited has been left and checked.
QPushButton* ny_standardknap(QWidget* ejer, const char* navn);

// Places one row; a missing control leaves its cell empty.
void saet_raekke(QGridLayout* gitter, int raekke, QLabel* etiket, QWidget* felt, QLabel* enhed,
                 QWidget* din = nullptr);

// The dialog's button row: the buttons of venstre at the left, those of hoejre
// (the closing ones) at the right.
QHBoxLayout* ny_knaprad(std::initializer_list<QWidget*> venstre,
                        std::initializer_list<QWidget*> hoejre);

// Tab moves along the rows, a field's tick box right after the field.
void saet_tabulering(std::initializer_list<QWidget*> raekkefoelge);

// The label colour of a status; an invalid colour gives the palette's own.
void saet_farve(QLabel* etiket, const QColor& farve);
// Label and unit texts and colour, and whether the field can be edited.
void vis_status(const Feltstatus& status, QLabel* etiket, QWidget* felt, QLabel* enhed);
// A text set by the program: the filters and change handlers do not run.
void vis_tekst(Talfelt* felt, const QString& tekst);
void vis_kryds(QCheckBox* din, bool kryds);
void vis_knap(QAbstractButton* knap, const Knapstatus& status);
// After a range message the field takes the focus again, once the message has
// given it back.
void tag_fokus_igen(QWidget* felt);

// A value looked up anew at each event where neither a reference nor a member
// of the logic will do: the record of the section a dialog shows.
template <class T> struct Adgang { std::function<T&()> hent; };

// Binds a window's controls to where their values live and to its logic's
// handlers, the same way in every input dialog: an event writes the control's
// value first, then runs the handler, then the window shows the model again.
// The logic is looked up at each event, because "Ny sag" makes it afresh; so is
// a value kept in the logic (given as a member pointer). A value of the case
// record is given by reference: the record stays where it is.
template <class Logik> struct Forbinder {
    QDialog* vindue; // the connections end with it
    std::function<Logik&()> logik;
    std::function<void()> vis;
    // True while the window sets its controls itself: a change runs nothing.
    std::function<bool()> viser = {};
    // False when a field that is left is not to be checked.
    std::function<bool()> tjek_udgang = {};

    // A number field. A change writes the text, then runs aendring and vis when
    // aendring is given. Leaving the field writes the text, then runs the range
    // check exit and vis when exit is given; after the range message the field
    // takes the focus again.
    template <class Sted>
    void operator()(Talfelt* felt, Sted&& tekst, bool (Logik::*exit)(),
                    void (Logik::*aendring)() = nullptr) const {
        const std::function<QString&()> t = sted(std::forward<Sted>(tekst));
        QObject::connect(felt, &Talfelt::aendret, vindue,
                         [f = *this, t, aendring](const QString& ny) {
                             if (f.stille()) {
                                 return;
                             }
                             t() = ny;
                             if (aendring) {
                                 (f.logik().*aendring)();
                                 f.vis();
                             }
                         });
        if (!exit) {
            return; // the text it would write is the one its last change wrote
        }
        QObject::connect(felt, &Talfelt::forladt, vindue,
                         [f = *this, felt, t, exit](const QString& ny) {
                             if (f.tjek_udgang && !f.tjek_udgang()) {
                                 return;
                             }
                             t() = ny;
                             const bool besked = (f.logik().*exit)();
                             f.vis();
                             if (besked) {
                                 tag_fokus_igen(felt);
                             }
                         });
    }

    // A tick box: a click writes the tick, then runs the handler and vis.
    template <class Sted>
    void operator()(QCheckBox* din, Sted&& kryds, void (Logik::*click)()) const {
        const std::function<bool&()> k = sted(std::forward<Sted>(kryds));
        QObject::connect(din, &QCheckBox::clicked, vindue, [f = *this, k, click](bool markeret) {
            if (f.stille()) {
                return;
            }
            k() = markeret;
            f.kald(click);
        });
    }

    // A list: a new choice selects the same position in its Valgliste, then
    // runs the handler and vis when a handler is given.
    template <class Sted>
    void operator()(QComboBox* liste, Sted&& valg, void (Logik::*change)()) const {
        valg_forbind(liste, &QComboBox::currentIndexChanged, std::forward<Sted>(valg), change);
    }
    // A drop-down list whose rule runs at every choice the user makes, also
    // of the entry already chosen (QComboBox::activated).
    template <class Sted> void valgt(QComboBox* liste, Sted&& valg, void (Logik::*change)()) const {
        valg_forbind(liste, &QComboBox::activated, std::forward<Sted>(valg), change);
    }
    template <class Sted>
    void operator()(QListWidget* liste, Sted&& valg, void (Logik::*change)()) const {
        valg_forbind(liste, &QListWidget::currentRowChanged, std::forward<Sted>(valg), change);
    }

    // A list whose position lives apart from its entries (a section record's):
    // a new choice writes the position, then runs the handler and vis when a
    // handler is given.
    void position(QComboBox* liste, Adgang<int> pos, void (Logik::*change)()) const {
        QObject::connect(liste, &QComboBox::currentIndexChanged, vindue,
                         [f = *this, p = std::move(pos.hent), change](int ny) {
                             if (f.stille()) {
                                 return;
                             }
                             p() = ny;
                             if (change) {
                                 f.kald(change);
                             }
                         });
    }

    // A picture selector: its new position is written, then the handler and
    // vis run.
    template <class Sted>
    void operator()(QScrollBar* vaelger, Sted&& position, void (Logik::*change)()) const {
        const std::function<int&()> p = sted(std::forward<Sted>(position));
        QObject::connect(vaelger, &QScrollBar::valueChanged, vindue,
                         [f = *this, p, change](int ny) {
                             if (f.stille()) {
                                 return;
                             }
                             p() = ny;
                             f.kald(change);
                         });
    }

    // An event that carries no value (a button, a drop): the handler, then vis.
    // What the handler returns the window does not need.
    template <class Afsender, class Signal, class Svar>
    void handling(Afsender* afsender, Signal signal, Svar (Logik::*handler)()) const {
        QObject::connect(afsender, signal, vindue, [f = *this, handler] {
            (f.logik().*handler)();
            f.vis();
        });
    }

    // A button that closes the dialog: the handler, then lukning (accept or
    // reject).
    void luk(QAbstractButton* knap, void (Logik::*click)(), void (QDialog::*lukning)()) const {
        QObject::connect(knap, &QAbstractButton::clicked, vindue, [f = *this, click, lukning] {
            (f.logik().*click)();
            (f.vindue->*lukning)();
        });
    }

private:
    bool stille() const { return viser && viser(); }
    void kald(void (Logik::*handler)()) const {
        (logik().*handler)();
        vis();
    }

    template <class T> static std::function<T&()> sted(Adgang<T> adgang) {
        return std::move(adgang.hent);
    }
    template <class T> static std::function<T&()> sted(T& vaerdi) {
        return [&vaerdi]() -> T& { return vaerdi; };
    }
    template <class T> std::function<T&()> sted(T Logik::*medlem) const {
        return [l = logik, medlem]() -> T& { return l().*medlem; };
    }

    template <class Liste, class Sted>
    void valg_forbind(Liste* liste, void (Liste::*signal)(int), Sted&& valg,
                      void (Logik::*change)()) const {
        const std::function<Valgliste&()> v = sted(std::forward<Sted>(valg));
        QObject::connect(liste, signal, vindue, [f = *this, v, change](int pos) {
            if (f.stille()) {
                return;
            }
            v().vaelg(pos);
            if (change) {
                f.kald(change);
            }
        });
    }
};

// The binding of a window whose logic() gives its logic and whose vis() shows
// the model again.
template <class Vindue, class Logik>
Forbinder<Logik> forbinder(Vindue* vindue, Logik& (Vindue::*logik)()) {
    return {.vindue = vindue,
            .logik = [vindue, logik]() -> Logik& { return (vindue->*logik)(); },
            .vis = [vindue] { vindue->vis(); }};
}
template <class Vindue, class Logik>
Forbinder<Logik> forbinder(Vindue* vindue, Logik& (Vindue::*logik)() const) {
    return {.vindue = vindue,
            .logik = [vindue, logik]() -> Logik& { return (vindue->*logik)(); },
            .vis = [vindue] { vindue->vis(); }};
}

} // namespace korvadis
