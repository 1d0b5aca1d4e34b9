/*
 * Shows one picture above a centred OK button in a modal window of fixed size. The constructor
 * only builds the controls; title, button text and picture are fetched from Rogpejs each time the
 * window is shown.
 */
#include "dialogs/vinduer/pejsbillede_vindue.h"

#include "dialogs/rogpejs.h"
#include "faelles/fejl.h"
#include "faelles/vinduer/feltvisning.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvadis {

PejsbilledeVindue::PejsbilledeVindue(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("pejsforud"));
    setModal(true);
    billede_ = new QLabel(this);
    billede_->setObjectName(QStringLiteral("billede"));
    billede_->setAlignment(Qt::AlignCenter);
    ok_ = ny_standardknap(this, "OK");
    // Enter closes the window, as there is no input field that must be left and checked first.
    ok_->setDefault(true);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(ok_);
    knapper->addStretch(1);
    auto* lag = new QVBoxLayout(this);
    lag->addWidget(billede_);
    lag->addLayout(knapper);
    lag->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

PejsbilledeVindue::PejsbilledeVindue(Indtastning& /*program*/, QWidget* parent)
    : PejsbilledeVindue(parent) {}

void PejsbilledeVindue::showEvent(QShowEvent* e) {
    // The content is filled in before the base class handles the event, so the window has its
    // picture and size from the start.
    FormActivate();
    QDialog::showEvent(e);
}

void PejsbilledeVindue::FormActivate() {
    const Rogpejs::Pejsforud p = Rogpejs::pejsforud();
    setWindowTitle(p.titel);
    ok_->setText(p.ok);
    QPixmap billede;
    if (!billede.load(p.billede)) {
        throw IoFejl(p.billede, fejltekst(QStringLiteral("billedet kan ikke læses"), 46062));
    }
    billede_->setPixmap(billede);
    // The size depends on the picture, so it is adjusted after the picture is set.
    adjustSize();
}

} // namespace korvadis
