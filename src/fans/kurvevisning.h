#pragma once

// The curve window's logic: the found fans' list, the drawn capacity diagram,
// and choosing another fan from it. The diagram is drawn when it is asked for
// (kurvevisning_tegning.cpp, in the drawing part), so choosing needs no Qt Gui.

#include "calc/tabeller.h"
#include "case/sag.h"
#include "faelles/feltstatus.h"
#include "fans/kapacitetsdiagram.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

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

    void saet_stoerrelse(QSize s) {
        stoerrelse_ = s;
        kurve_.reset();
    }

    Valgliste kurvenavne;
    // The diagram of the chosen entry at the set size, drawn if not yet.
    const QImage& kurve() const;
    // What that diagram shows (nothing before the first showing), and the
    // size it is drawn at.
    const std::optional<Diagramgrundlag>& grundlag() const { return grundlag_; }
    QSize stoerrelse() const { return stoerrelse_; }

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
    // Null: to be drawn. Shared, so that only the drawing part makes or
    // destroys an image.
    mutable std::shared_ptr<const QImage> kurve_;
    std::optional<Diagramgrundlag> grundlag_; // none: nothing drawn yet
    Tekster tekster_;
};

} // namespace korvadis
