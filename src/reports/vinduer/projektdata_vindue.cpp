/*
 * Shows three text fields of the case and writes what is typed straight into the strings that
 * logik_ hands out. Each time the dialog is shown, FormActivate() lets logik_ prepare itself and
 * then copies its texts, button states and values into the widgets. OK and Afbryd only set the
 * dialog's result, which the caller tests.
 */
#include "reports/vinduer/projektdata_vindue.h"

#include "faelles/vinduer/feltvisning.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvadis {

ProjektdataVindue::ProjektdataVindue(Sag& sag, QWidget* parent) : QDialog(parent), logik_(sag) {
    setObjectName(QStringLiteral("projektdata"));
    setModal(true);
    // The connection keeps a reference to `tekst`, not a copy, so the string must stay at its
    // address as long as the field lives.
    auto felt = [this](const char* navn, QString& tekst) {
        auto* f = new QLineEdit(this);
        f->setObjectName(QString::fromLatin1(navn));
        // A longer stored text is cut in the field only; the string itself keeps its length until
        // the user edits the field.
        f->setMaxLength(255);
        f->setMinimumWidth(320);
        // textEdited is emitted for the user's edits but not for setText(), so the fill in
        // FormActivate() writes nothing back.
        connect(f, &QLineEdit::textEdited, this, [&tekst](const QString& ny) { tekst = ny; });
        return f;
    };
    projekt_ = felt("projekt", logik_.data().projekt);
    initialer_ = felt("initialer", logik_.data().initialer);
    dato_ = felt("dato", logik_.data().dato);
    projekt_etiket_ = ny_etiket(this, "Label1");
    initialer_etiket_ = ny_etiket(this, "Label2");
    dato_etiket_ = ny_etiket(this, "Label3");
    ok_ = ny_knap(this, "OK");
    afbryd_ = ny_knap(this, "Afbryd");
    hjaelp_ = ny_knap(this, "Hjaelp");
    ok_->setDefault(true);

    auto* felter = new QFormLayout;
    felter->addRow(projekt_etiket_, projekt_);
    felter->addRow(initialer_etiket_, initialer_);
    felter->addRow(dato_etiket_, dato_);
    auto* lag = new QVBoxLayout(this);
    lag->addLayout(felter);
    lag->addLayout(ny_knaprad({hjaelp_}, {ok_, afbryd_}));

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(afbryd_, &QPushButton::clicked, this, &QDialog::reject);
    // The help button has no topic of its own.
}

void ProjektdataVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void ProjektdataVindue::FormActivate() {
    // Comes first, because the texts and button states below are read from logik_ afterwards.
    logik_.FormActivate();
    setWindowTitle(logik_.titel());
    projekt_etiket_->setText(logik_.projekt_etiket());
    initialer_etiket_->setText(logik_.initialer_etiket());
    dato_etiket_->setText(logik_.dato_etiket());
    vis_knap(ok_, logik_.ok());
    vis_knap(afbryd_, logik_.afbryd());
    vis_knap(hjaelp_, logik_.hjaelp());
    projekt_->setText(logik_.data().projekt);
    initialer_->setText(logik_.data().initialer);
    dato_->setText(logik_.data().dato);
}

} // namespace korvadis
