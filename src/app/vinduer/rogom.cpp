/*
 * Builds a modal box with a picture beside a bold title and one button that accepts. The
 * constructor only creates and arranges the widgets; they stay empty until the box is about to be
 * shown. Each change from hidden to visible then runs in a fixed order: contents, size, the base
 * class's showing, and last the centring in showEvent, which needs the final size.
 */
#include "app/vinduer/rogom.h"

#include "app/vinduer/logo.h"
#include "faelles/tekster.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace korvadis {

Rogom::Rogom(QWidget* ejer) : QDialog(ejer) {
    setObjectName(QStringLiteral("Om"));
    setModal(true);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    logo_ = new QLabel(panel);
    logo_->setObjectName(QStringLiteral("logo"));
    logo_->setAlignment(Qt::AlignCenter);
    titel_ = new QLabel(panel);
    titel_->setObjectName(QStringLiteral("titel"));
    QFont f = titel_->font();
    f.setBold(true);
    // Relative to the font in use, so a 10 point font gives a 12 point title.
    f.setPointSizeF(f.pointSizeF() * 1.2);
    titel_->setFont(f);
    auto* indhold = new QHBoxLayout(panel);
    indhold->setContentsMargins(16, 16, 16, 16);
    indhold->setSpacing(16);
    indhold->addWidget(logo_);
    indhold->addWidget(titel_, 1);

    ok_ = new QPushButton(this);
    ok_->setObjectName(QStringLiteral("OKButton"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(ok_);
    knapper->addStretch();
    auto* ramme = new QVBoxLayout(this);
    ramme->addWidget(panel);
    ramme->addLayout(knapper);
    setMinimumWidth(340);
}

void Rogom::FormActivate() {
    setWindowTitle(hent_tekst(QStringLiteral("Om"), 99140));
    titel_->setText(hent_tekst(QStringLiteral("KORVADIS Røgsugerprogram"), 20));
    ok_->setText(hent_tekst(QStringLiteral("O&K"), 99020));
    logo_->setPixmap(indlaes_logo());
}

// A call for a box already on screen skips the refill and keeps its size.
void Rogom::setVisible(bool synlig) {
    // Texts and picture before the box takes its size from them.
    if (synlig && !isVisible()) {
        FormActivate();
        // The panel takes the new title's width first: hidden, it would only
        // do so once shown, after the box took its size.
        titel_->parentWidget()->layout()->activate();
        adjustSize();
    }
    QDialog::setVisible(synlig);
}

void Rogom::showEvent(QShowEvent* haendelse) {
    QDialog::showEvent(haendelse);
    if (const QScreen* skaerm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // The frame counts in the centring, and move() takes the frame's corner too. A 400 by 200
        // frame on a 1920 by 1040 area at the origin lands at 760, 420.
        QRect r = frameGeometry();
        r.moveCenter(skaerm->availableGeometry().center());
        move(r.topLeft());
    }
}

} // namespace korvadis
