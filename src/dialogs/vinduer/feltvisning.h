#pragma once

// Small pieces shared by the input dialogs' windows: making the controls of a
// "label | field | unit | DIN tick" row with their object names, and copying a
// field's state from the logic into them.

#include "dialogs/feltstatus.h"

#include <QString>

#include <initializer_list>

class QAbstractButton;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace korvadis {

class Talfelt;
class Valgfelt;

QLabel* ny_etiket(QWidget* ejer, const char* navn);
// Number fields share one width that holds the longest value a dialog writes.
Talfelt* nyt_talfelt(QWidget* ejer, const char* navn);
Valgfelt* nyt_valgfelt(QWidget* ejer, const char* navn);
QCheckBox* ny_din(QWidget* ejer, const char* navn);
// Buttons never act on Enter: a field must be left (and checked) first.
QPushButton* ny_knap(QWidget* ejer, const char* navn);

// Places one row; a missing control leaves its cell empty.
void saet_raekke(QGridLayout* gitter, int raekke, QLabel* etiket, QWidget* felt, QLabel* enhed,
                 QWidget* din = nullptr);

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

} // namespace korvadis
