#pragma once

// The curve window's logic: the found fans' list, the drawn capacity diagram,
// and choosing another fan from it.

#include "calc/tabeller.h"
#include "case/sag.h"
#include "faelles/feltstatus.h"
#include "fans/kapacitetsdiagram.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace korvadis {

class Produktvalg;

class Kurvevisning {
public:
    // The tables of the last calculation give the flue-gas density shown.
    Kurvevisning(Produktvalg& valg, const Regnetabeller& tabeller);

    // Each time the window is shown: texts, the selection's fan list with its
    // chosen entry, the diagram.
    void FormActivate();
    // A new choice draws again; a fan other than the selection's chosen one
    // becomes the chosen fan and the fan rule runs for it.
    void kurvenavneChange();
    // OK: the entry chosen here becomes the selection's chosen fan.
    void AfslutClick();

    void saet_stoerrelse(QSize s) { stoerrelse_ = s; }
    void tegn();

    Valgliste kurvenavne;
    const QImage& kurve() const { return kurve_; }

    struct Tekster {
        QString titel;
        QString afslut;
        QString hjaelp;
        QString udskriv;
        QString printeropsaetning;
        QString kopier;
    };
    const Tekster& tekster() const { return tekster_; }

    static constexpr int hjaelp_emne = 0;

private:
    Produktvalg& valg_;
    const Regnetabeller& tabeller_;
    QSize stoerrelse_ = diagramstoerrelse;
    QImage kurve_;
    Tekster tekster_;
};

} // namespace korvadis
