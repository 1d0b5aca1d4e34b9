/*
 * Edits one layout file through a table of elements beside a drawn preview of the sheet. The rows
 * live in logik_ and the table mirrors them: a typed cell is written straight to its row and the
 * preview redrawn, while adding or deleting changes logik_ first and vis() then rebuilds the
 * table. Rebuilding fires the same cell signal as typing, so viser_ tells the two apart. The
 * window closes as accepted once logik_.gem() returns true.
 */
#include "reports/vinduer/layout_vindue.h"

#include "faelles/fejl.h"
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "faelles/vinduer/feltvisning.h"
#include "reports/udskrift.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvadis {

namespace {

// The preview's scale: an A4 sheet of 210 by 297 mm in 336 by 475 pixels.
constexpr double eksempel_px_pr_mm = 1.6;

} // namespace

LayoutVindue::LayoutVindue(const QString& filnavn, QWidget* parent)
    : QDialog(parent), logik_(filnavn) {
    setObjectName(QStringLiteral("layoutredigering"));
    setModal(true);
    elementer_ = new QTableWidget(this);
    elementer_->setObjectName(QStringLiteral("elementer"));
    elementer_->setColumnCount(antal_layoutkolonner);
    elementer_->setHorizontalHeaderLabels(logik_.overskrifter());
    elementer_->horizontalHeader()->setStretchLastSection(true);
    elementer_->setMinimumWidth(640);
    eksempel_ = new QLabel(this);
    eksempel_->setObjectName(QStringLiteral("eksempel"));
    eksempel_->setFixedSize(int(a4_bredde_mm * eksempel_px_pr_mm),
                            int(a4_hoejde_mm * eksempel_px_pr_mm));
    tilfoej_ = ny_knap(this, "Tilfoej");
    slet_ = ny_knap(this, "Slet");
    gem_ = ny_knap(this, "Gem");
    afbryd_ = ny_knap(this, "Afbryd");
    tilfoej_->setText(hent_tekst(QStringLiteral("Tilføj"), 45529));
    slet_->setText(hent_tekst(QStringLiteral("Slet"), 45530));
    gem_->setText(hent_tekst(QStringLiteral("Gem"), 45531));
    afbryd_->setText(hent_tekst(QStringLiteral("Afbryd"), 99030));
    hjaelp_ = ny_knap(this, "Hjaelp");
    hjaelp_->setText(hent_tekst(QStringLiteral("Hjælp"), 99060));

    auto* top = new QHBoxLayout;
    top->addWidget(elementer_, 1);
    top->addWidget(eksempel_, 0, Qt::AlignTop);
    auto* lag = new QVBoxLayout(this);
    lag->addWidget(new QLabel(filnavn, this));
    lag->addLayout(top, 1);
    lag->addLayout(ny_knaprad({tilfoej_, slet_, hjaelp_}, {gem_, afbryd_}));

    // cellChanged comes from setItem() in vis() as well as from typing. A fill returns here;
    // otherwise the preview would be redrawn for cell after cell.
    connect(elementer_, &QTableWidget::cellChanged, this, [this](int r, int k) {
        if (viser_) {
            return;
        }
        // Table row and column index raekker directly, so a change in the number of rows must be
        // followed by vis().
        logik_.raekker[std::size_t(r)][k] = elementer_->item(r, k)->text();
        vis_eksempel();
    });
    connect(tilfoej_, &QPushButton::clicked, this, [this] {
        logik_.tilfoej();
        vis();
    });
    connect(slet_, &QPushButton::clicked, this, [this] {
        logik_.slet(elementer_->currentRow());
        vis();
    });
    connect(gem_, &QPushButton::clicked, this, &LayoutVindue::GemClick);
    connect(afbryd_, &QPushButton::clicked, this, &QDialog::reject);
    connect(hjaelp_, &QPushButton::clicked, this,
            [] { vis_hjaelp(Layoutredigering::hjaelp_emne); });
    vis();
}

void LayoutVindue::vis() {
    viser_ = true;
    elementer_->setRowCount(int(logik_.raekker.size()));
    for (int r = 0; r < int(logik_.raekker.size()); ++r) {
        for (int k = 0; k < antal_layoutkolonner; ++k) {
            // The table takes ownership of the new item and deletes the one it replaces.
            elementer_->setItem(r, k, new QTableWidgetItem(logik_.raekker[std::size_t(r)][k]));
        }
    }
    elementer_->resizeColumnsToContents();
    viser_ = false;
    vis_eksempel();
}

void LayoutVindue::vis_eksempel() {
    Layout layout;
    try {
        layout = logik_.layout();
    } catch (const IoFejl&) {
        return; // a row being typed: the last good preview stays
    }
    QImage side(eksempel_->size(), QImage::Format_RGB32);
    // The pixels of a new QImage are undefined until they are filled.
    side.fill(Qt::white);
    QPainter maler(&side);
    tegn_layout(maler, side, layout, rapportvariabler(QString()));
    // Ended by hand so that no painter is active on the image when it is read into the pixmap.
    maler.end();
    eksempel_->setPixmap(QPixmap::fromImage(side));
}

void LayoutVindue::GemClick() {
    // When gem() returns false the window stays open with the rows as typed, to be edited further
    // or cancelled.
    if (logik_.gem()) {
        accept();
    }
}

} // namespace korvadis
