#pragma once

// One drawing function per picture of the working folder. Each draws onto a white image of
// the size that the program's windows show it at (listed in main.cpp).

#include <QPainter>

namespace billeder {

void tegn_logo(QPainter& p);

// Plant pictures of the description window; the result and input lines are drawn over the
// free top-right and lower-right areas at run time.
void tegn_plant1_braendeovn(QPainter& p);
void tegn_plant2_pejs(QPainter& p);
void tegn_plant3_kedel_fast(QPainter& p);
void tegn_plant4_kedel_olie(QPainter& p);
void tegn_plant5_kedel_gas(QPainter& p);

// Typical input and result lines at the window's places, to check a plant picture by eye.
void tegn_proevetekst(QPainter& p, bool kedel);

// Fireplace opening types 1 to 4, design assumptions, stove.
void tegn_pejs_aabning(QPainter& p, int type);
void tegn_pejs5_forudsaetninger(QPainter& p);
void tegn_pejs6_braendeovn(QPainter& p);

// Single resistances: overview and the eight group pictures.
void tegn_fit1(QPainter& p);
void tegn_zeta(QPainter& p, int gruppe);

// Wall build-up of a class.
void tegn_matr(QPainter& p);

// Product pictures, one per name the product tables give; labelled with the model or name.
void tegn_rogsuger(QPainter& p, const QString& model, bool vaegmodel);
void tegn_flange(QPainter& p, const QString& navn);
void tegn_spjaeld(QPainter& p, const QString& navn);
void tegn_automatik(QPainter& p, const QString& navn);

} // namespace billeder
