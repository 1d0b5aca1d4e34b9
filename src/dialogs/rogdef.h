#pragma once

// Classes and materials editor: user wall build-ups in "matr1.txt".

#include "calc/tabelfiler.h"
#include "case/sag.h"

#include <QList>
#include <QString>

namespace korvadis {

// One class's build-up as typed: diameters D1 (inside) to D4 and the
// conductivities of the layers D1-D2, D2-D3, D3-D4.
// For EN 13384-1 one layer may be an air space (1: D1-D2, 2: D2-D3, 3: D3-D4,
// 0: none), closed or ventilated; its conductivity stays what DIN 4705's
// insulance uses.
struct Klasseopbygning {
    QString d1, d2, d3, d4;
    QString l2, l3, l4;
    int luftspalte = 0;
    bool ventileret = false;
};

class Rogdef {
public:
    // Reads the classes of "matr1.txt" when it opens and selects the first.
    Rogdef();

    // Insulation materials and their conductivities, parallel; filled by the
    // reference-table load.
    Valgliste materialeliste;
    Valgliste lambdaliste;
    Valgliste isolansliste;

    // The class names with the selected class, and parallel to them each
    // class's seven values, in file order. The two always have one entry per
    // class; change them through the handlers below.
    Valgliste klasse;
    QList<Klasseopbygning> opbygninger;

    // The seven fields of the selected class and the two computed ones.
    QString d1n, d2n, d3n, d4n;
    QString l2n, l3n, l4n;
    QString isolans = QStringLiteral("0.00");
    QString risolans = QStringLiteral("0");
    // The air space of the selected class for EN 13384-1: "Ingen", "D1-D2",
    // "D2-D3", "D3-D4", and whether it is ventilated; the wall's EN resistance
    // at 40 and 200 °C while it has one (empty otherwise).
    Valgliste luftspalte;
    bool ventileret = false;
    QString en_isolans;

    static inline const QString billede = QStringLiteral("matr.bmp");
    static inline const QString& klassefil = brugerklassefil;

    // Insulance of a build-up by the wall formula, from its texts.
    static double isolans_af(const Klasseopbygning& k);

    // Activation: texts, the selected class, the conductivity of the selected
    // material, the insulance.
    void aktiver();

    // Sets the seven fields from the selected class (empty without a class).
    void vis_klasse();
    // Recomputes isolans and risolans from the seven field texts.
    void beregn_isolans();
    // Copies the seven fields into the selected class.
    void gem_felter();

    // Events. The window writes the control's text or selection into the
    // members above before calling them and shows the members afterwards.
    void klasseChange() { vis_klasse(); }
    // The air space and its tick go into the class at once.
    void luftspalteChange();
    void ventileretClick();
    // A field's text changed: the character that spoils the number goes, then
    // the insulance follows.
    void d1nChange();
    void d2nChange();
    void d3nChange();
    void d4nChange();
    void l2nChange();
    void l3nChange();
    void l4nChange();
    // A key goes down in a conductivity field, before it takes effect: what is
    // shown becomes the class's.
    void l2nKeyDown() { gem_felter(); }
    void l3nKeyDown() { gem_felter(); }
    void l4nKeyDown() { gem_felter(); }
    void materialelisteClick();
    // The conductivity fields accept materials dragged from materialeliste; a
    // drop puts in the material's conductivity and stores the fields.
    static bool lambdaDragOver(const QString& kilde) {
        return kilde == QStringLiteral("materialeliste");
    }
    void l2nDragDrop();
    void l3nDragDrop();
    void l4nDragDrop();
    void NyClick();
    void SletClick();
    // Writes every class to "matr1.txt"; a failure is shown as a message. True
    // when the file was written; status then says so (the window shows it, and
    // then reloads the reference tables so the pipe dialogs list the classes).
    bool GemClick();
    // What the last "Gem" did; empty until then and at each activation.
    const QString& status() const { return status_; }

    struct Tekster {
        QString titel; // caption
        QString definition;
        QString klasse;
        QString materialer;
        QString d1, d2, d3, d4;
        QString l2, l3, l4;
        QString isolans, risolans;
        QString meter;        // unit of the diameters
        QString varmeledning; // unit of the conductivities
        QString isolansenhed;
        QString risolansenhed;
        QString ok, ny, gem, slet, hjaelp;
        QString luftspalte, ventileret;
    };
    const Tekster& tekster() const { return tekster_; }

private:
    void drop(QString Rogdef::*felt);
    void felt_aendret(QString Rogdef::*felt);

    Tekster tekster_;
    QString status_;
};

} // namespace korvadis
