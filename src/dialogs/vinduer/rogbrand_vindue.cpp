/*
 * Lets the user pick a fuel from a list and writes a newly marked row straight to the case in
 * program_.sag, while the logic behind logik() supplies the texts and acts on the buttons. Showing
 * the window activates the logic and then copies its texts and the stored choice into the
 * controls. OK and a double click run the logic before they accept; Afbryd runs its own logic
 * method before it rejects.
 */
#include "dialogs/vinduer/rogbrand_vindue.h"

#include "dialogs/indtastning.h"
#include "faelles/hjaelp.h"
#include "faelles/vinduer/feltvisning.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace korvadis {

RogbrandVindue::RogbrandVindue(Indtastning& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("braendsel"));
    setModal(true);

    box1_ = new QGroupBox(this);
    box1_->setObjectName(QStringLiteral("box1"));
    liste1_ = new QListWidget(box1_);
    liste1_->setObjectName(QStringLiteral("liste1"));
    liste1_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste1_->setMinimumSize(260, 200);
    auto* boxlag = new QVBoxLayout(box1_);
    boxlag->addWidget(liste1_);

    ok_ = ny_standardknap(this, "OK");
    afbryd_ = ny_knap(this, "Afbryd");
    hjaelp_ = ny_knap(this, "Hjaelp");
    // Enter chooses the marked fuel, as the choose button does.
    ok_->setDefault(true);
    ok_->setAutoDefault(true);

    auto* knapper = ny_knaprad({}, {ok_, afbryd_, hjaelp_});

    auto* lag = new QVBoxLayout(this);
    lag->addWidget(box1_, 1);
    lag->addLayout(knapper);

    connect(liste1_, &QListWidget::currentRowChanged, this, &RogbrandVindue::liste1Change);
    connect(liste1_, &QListWidget::itemDoubleClicked, this, &RogbrandVindue::liste1DblClick);
    connect(ok_, &QPushButton::clicked, this, &RogbrandVindue::OKClick);
    connect(afbryd_, &QPushButton::clicked, this, &RogbrandVindue::AfbrydClick);
    connect(hjaelp_, &QPushButton::clicked, this, &RogbrandVindue::HjaelpClick);
}

Rogbrand& RogbrandVindue::logik() {
    return *program_.braendsel;
}

void RogbrandVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// aktiver comes first, because vis copies whatever the logic holds at that moment.
void RogbrandVindue::FormActivate() {
    logik().aktiver();
    vis();
}

void RogbrandVindue::vis() {
    const Rogbrand::Tekster& t = logik().tekster();
    setWindowTitle(t.titel);
    box1_->setTitle(t.box1);
    ok_->setText(t.ok);
    afbryd_->setText(t.afbryd);
    hjaelp_->setText(t.hjaelp);

    const Valgliste& liste = program_.sag.braendsel.liste1;
    // Without the block, setCurrentRow below would reach liste1Change, and showing the stored
    // choice would count as a new choice by the user.
    const QSignalBlocker blok(liste1_);
    QStringList nu;
    for (int i = 0; i < liste1_->count(); ++i) {
        nu << liste1_->item(i)->text();
    }
    // The items are replaced only when the texts differ, for example after a change of language;
    // otherwise the existing items stay.
    if (nu != liste.poster) {
        liste1_->clear();
        liste1_->addItems(liste.poster);
    }
    // Row -1 leaves no row marked when the case has no choice.
    liste1_->setCurrentRow(liste.har_valg() ? liste.valgt : -1);
}

void RogbrandVindue::liste1Change(int raekke) {
    program_.sag.braendsel.liste1.vaelg(raekke);
}

void RogbrandVindue::liste1DblClick(QListWidgetItem* post) {
    // The row is stored before the logic runs, so that the logic finds the double-clicked fuel in
    // the case.
    program_.sag.braendsel.liste1.vaelg(liste1_->row(post));
    logik().liste1DblClick();
    accept();
}

void RogbrandVindue::OKClick() {
    logik().OKClick();
    accept();
}

void RogbrandVindue::AfbrydClick() {
    logik().AfbrydClick();
    reject();
}

void RogbrandVindue::HjaelpClick() {
    vis_hjaelp(Rogbrand::hjaelp_emne);
}

} // namespace korvadis
