/*
 * Lets the user tick the parts of the results to print and sends them to a chosen target. The
 * ticks are kept in logik_: a toggled box reports its number there, and vis() sets the boxes and
 * buttons from it each time the dialog is shown. Printing first asks for the target, then has
 * logik_ write to it, and finishes the target last.
 */
#include "reports/vinduer/udskrift_vindue.h"

#include "calc/anlaegsbillede.h"
#include "faelles/besked.h"
#include "faelles/fejl.h"
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "faelles/vinduer/feltvisning.h"
#include "reports/resultatkilde.h"
#include "reports/vinduer/rapportvinduer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvadis {

UdskriftVindue::UdskriftVindue(Sag& sag, const Regnetabeller& tabeller,
                               const Produktvalgresultater& resultater, QWidget* parent)
    : QDialog(parent), logik_(resultater, udskriftsgrundlag(sag, tabeller)) {
    setObjectName(QStringLiteral("udskrift"));
    setModal(true);
    // The position in this list is the box number used in saet_kryds(), kasse() and kryds(), so
    // the order must follow the logic's numbering. The fourth name, CheckBox5, is number 3.
    const std::array<const char*, antal_udskriftskasser> navne{
        "CheckBox1",   "CheckBox2",       "CheckBox3",       "CheckBox5",
        "CheckBox6",   "kapacitetscheck", "udmundingscheck", "dimensioneringscheck",
        "en13384check"};
    auto* lag = new QVBoxLayout(this);
    for (std::size_t k = 0; k < navne.size(); ++k) {
        kasser_[k] = new QCheckBox(this);
        kasser_[k]->setObjectName(QString::fromLatin1(navne[k]));
        lag->addWidget(kasser_[k]);
        connect(kasser_[k], &QCheckBox::toggled, this,
                [this, k](bool kryds) { logik_.saet_kryds(int(k), kryds); });
    }
    udskriv_ = ny_knap(this, "udskriv");
    opsaetning_ = ny_knap(this, "Opsaetning");
    fortryd_ = ny_knap(this, "fortryd");
    hjaelp_ = ny_knap(this, "hjaelp");
    udskriv_->setDefault(true);
    lag->addSpacing(8);
    lag->addLayout(ny_knaprad({opsaetning_, hjaelp_}, {udskriv_, fortryd_}));

    connect(udskriv_, &QPushButton::clicked, this, &UdskriftVindue::udskrivClick);
    connect(opsaetning_, &QPushButton::clicked, this, [this] { logik_.OpsaetningClick(); });
    connect(fortryd_, &QPushButton::clicked, this, &QDialog::reject);
    connect(hjaelp_, &QPushButton::clicked, this, [] { vis_hjaelp(Udskriftsdialog::hjaelp_emne); });
}

void UdskriftVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void UdskriftVindue::FormActivate() {
    logik_.FormActivate();
    vis();
}

void UdskriftVindue::vis() {
    setWindowTitle(logik_.titel());
    for (std::size_t k = 0; k < kasser_.size(); ++k) {
        // setChecked() raises toggled when the tick changes. Blocked, it does not write back to
        // logik_ while the boxes are still being read from it.
        const QSignalBlocker stille(kasser_[k]);
        vis_knap(kasser_[k], logik_.kasse(int(k)));
        kasser_[k]->setChecked(logik_.kryds(int(k)));
    }
    vis_knap(udskriv_, logik_.udskriv());
    vis_knap(opsaetning_, logik_.opsaetning());
    vis_knap(fortryd_, logik_.fortryd());
    vis_knap(hjaelp_, logik_.hjaelp());
}

void UdskriftVindue::udskrivClick() {
    const std::unique_ptr<Udskriftsmaal> maal = vaelg_udskriftsmaal(this, logik_.titel());
    if (!maal) {
        return; // the platform print dialog was cancelled: choose again or leave
    }
    // The jobs are written before afslut() finishes the target, and it is at that last step that
    // an unsaved file is reported. maal is owned here and is destroyed when the method returns.
    logik_.udskrivClick(*maal);
    try {
        maal->afslut();
    } catch (const IoFejl& e) {
        // A PDF that cannot be saved (a full disk, a folder that is not
        // there): the old file stays, and the window says which and why.
        vis_besked(hent_tekst(QStringLiteral("Udskriften kunne ikke gemmes:"), 48243) + u'\n' +
                       e.besked(),
                   hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
    }
    // Reached after the error message as well, so the dialog closes either way; a cancelled choice
    // of target returned earlier and left it open.
    accept();
}

} // namespace korvadis
