#pragma once

// What the "Dimensionering" window shows and does, without the window: its
// texts, the choice of how the height is varied, the grid calculated a few
// points at a time (so that the window can show its progress and stay
// responsive between steps), the diagram, and the checks of the point the
// user clicks.

#include "calc/dimensionering.h"
#include "reports/dimensioneringsdiagram.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace korvadis {

class Dimensioneringsvisning {
public:
    // The case is copied: the window varies nothing of it.
    explicit Dimensioneringsvisning(const Sag& sag);

    struct Felter {
        QString titel;
        QString variation; // the label of the height variation's list
        QStringList variationer;
        QString kopier;
        QString hjaelp;
        QString ok;
    };
    const Felter& felter() const { return felter_; }
    static constexpr int hjaelp_emne = 130;

    // Activation: every text (the language may have changed).
    void FormActivate();

    // The height variation's list: another entry starts the grid again.
    void variationChange(int indeks);
    int variation() const { return int(valg_.hoejdevariation); }

    // Calculates up to n further points; the window calls it until the grid
    // is finished. Throws IoFejl when a data file cannot be read.
    void beregn_videre(int n);
    bool faerdig() const { return gitter_->faerdig(); }
    int beregnede() const { return gitter_->beregnede(); }
    int antal() const { return gitter_->antal(); }
    // "Beregner punkt 12 af 241 ..."
    QString fremskridt() const;

    // The diagram of the finished grid, the chosen point framed.
    const Dimensioneringsbillede& billede();
    // A click at a pixel of the diagram chooses the point under it (a click
    // beside every point keeps the choice).
    void klik(QPoint pixel);
    std::optional<std::size_t> valgt() const { return valgt_; }
    // The chosen point's checks; before a choice the answer in words and how
    // to choose.
    QStringList punktlinjer() const;

private:
    void start();

    Sag sag_;
    Dimensioneringsvalg valg_;
    std::unique_ptr<Dimensionerer> gitter_;
    std::optional<Dimensioneringsbillede> billede_;
    std::optional<std::size_t> valgt_;
    Felter felter_;
};

} // namespace korvadis
