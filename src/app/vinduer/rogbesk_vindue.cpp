#include "app/vinduer/rogbesk_vindue.h"

#include "app/program.h"
#include "calc/anlaegsbillede.h"
#include "calc/celler.h"
#include "calc/tabeller.h"
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "faelles/ventemarkoer.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace korvadis {

namespace {

// The window is laid out for 640 by 480 pixels at 96 pixels per inch.
constexpr double designtaethed = 96.0;
constexpr int knapbredde = 186;
constexpr int knaphojde = 34;
constexpr int panelbredde = 372;
constexpr int panelhojde = 377;

} // namespace

RogbeskVindue::RogbeskVindue(Program& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("beskrivelse"));
    setModal(true);

    const double skala = logicalDpiX() / designtaethed;
    auto px = [skala](int v) { return int(v * skala + 0.5); };

    auto knap = [&](const char* navn) {
        auto* k = new QPushButton(this);
        k->setObjectName(QString::fromLatin1(navn));
        k->setAutoDefault(true);
        k->setFixedSize(px(knapbredde), px(knaphojde));
        return k;
    };
    braendsel1_ = knap("Braendsel1");
    varmegiver_ = knap("Varmegiver");
    rogror1_ = knap("rogror1");
    skorsten_ = knap("Skorsten");
    beregnknap_ = knap("beregnknap");
    produktvalg_ = knap("produktvalg");
    kopier_ = knap("Kopier");
    udskrift_ = knap("Udskrift");
    hjaelp_ = knap("Hjaelp");
    afslut_ = knap("Afslut");
    afslut_->setDefault(true);

    panel1_ = new QFrame(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFixedSize(px(panelbredde), px(panelhojde));
    panel1_->setFrameShape(QFrame::Panel);
    panel1_->setFrameShadow(QFrame::Sunken);
    panel1_->setAutoFillBackground(true);
    QPalette hvid = panel1_->palette();
    hvid.setColor(QPalette::Window, Qt::white);
    panel1_->setPalette(hvid);
    plant1_ = new QLabel(panel1_);
    plant1_->setObjectName(QStringLiteral("plant1"));
    plant1_->setAlignment(Qt::AlignCenter);
    auto* panellag = new QVBoxLayout(panel1_);
    panellag->setContentsMargins(0, 0, 0, 0);
    panellag->addWidget(plant1_);

    // Buttons 43 pixels apart from the top, the picture to their right.
    auto* knapper = new QVBoxLayout;
    knapper->setSpacing(px(9));
    for (QPushButton* k : {braendsel1_, varmegiver_, rogror1_, skorsten_, beregnknap_, produktvalg_,
                           kopier_, udskrift_, hjaelp_, afslut_}) {
        knapper->addWidget(k);
    }
    knapper->addStretch(1);
    auto* hoved = new QHBoxLayout(this);
    hoved->setContentsMargins(px(32), px(8), px(8), px(8));
    hoved->setSpacing(px(6));
    hoved->addLayout(knapper);
    hoved->addWidget(panel1_, 0, Qt::AlignTop);
    hoved->addStretch(1);
    setFixedSize(px(640), px(480));

    connect(braendsel1_, &QPushButton::clicked, this, &RogbeskVindue::Braendsel1Click);
    connect(varmegiver_, &QPushButton::clicked, this, &RogbeskVindue::VarmegiverClick);
    connect(rogror1_, &QPushButton::clicked, this, &RogbeskVindue::rogror1Click);
    connect(skorsten_, &QPushButton::clicked, this, &RogbeskVindue::SkorstenClick);
    connect(beregnknap_, &QPushButton::clicked, this,
            [this] { beregnknapClick(Afsender::beregnknap); });
    connect(produktvalg_, &QPushButton::clicked, this, &RogbeskVindue::produktvalgClick);
    connect(kopier_, &QPushButton::clicked, this, &RogbeskVindue::KopierClick);
    connect(udskrift_, &QPushButton::clicked, this, &RogbeskVindue::UdskriftClick);
    connect(hjaelp_, &QPushButton::clicked, this, &RogbeskVindue::HjaelpClick);
    connect(afslut_, &QPushButton::clicked, this, &RogbeskVindue::AfslutClick);
    opdater_knapper();
}

void RogbeskVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void RogbeskVindue::FormActivate() {
    setWindowTitle(hent_tekst(QStringLiteral("Beskrivelse"), 300));
    braendsel1_->setText(hent_tekst(QStringLiteral("&Brændsel"), 310));
    switch (program_.sag.varmegiverart) {
    case pejs:
        varmegiver_->setText(hent_tekst(QStringLiteral("&Pejs"), 322));
        break;
    case braendeovn:
        varmegiver_->setText(hent_tekst(QStringLiteral("&Brændeovn"), 323));
        break;
    default:
        varmegiver_->setText(hent_tekst(QStringLiteral("&Varmegiver"), 320));
        break;
    }
    rogror1_->setText(hent_tekst(QStringLiteral("&Røgrør"), 330));
    skorsten_->setText(hent_tekst(QStringLiteral("&Skorsten"), 340));
    beregnknap_->setText(hent_tekst(QStringLiteral("B&eregning"), 342));
    produktvalg_->setText(hent_tekst(QStringLiteral("Produktvalg"), 200));
    kopier_->setText(hent_tekst(QStringLiteral("&Kopier"), 7070));
    udskrift_->setText(hent_tekst(QStringLiteral("&Udskriv"), 130));
    hjaelp_->setText(hent_tekst(QStringLiteral("H&jælp"), 99060));
    afslut_->setText(hent_tekst(QStringLiteral("&OK"), 99020));
    tegn_anlaeg();
    if (program_.sag.udskrift_mulig) {
        udskrift_aktiv_ = true;
        produktvalg_aktiv_ = true;
    }
    opdater_knapper();
}

void RogbeskVindue::tegn_anlaeg() {
    billede_ = korvadis::tegn_anlaeg(program_.sag, program_.tabeller);
    QPixmap p = QPixmap::fromImage(billede_);
    const double skala = logicalDpiX() / designtaethed;
    if (skala != 1.0) {
        p = p.scaled(p.size() * skala, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    plant1_->setPixmap(p);
}

void RogbeskVindue::opdater_knapper() {
    // Fan selection and results open only once their windows exist.
    const bool har_produktvalg = vindue(Vindue::produktvalg) || vinduesfabrik(Vindue::produktvalg);
    const bool har_resultater = bool(resultatvisning());
    produktvalg_->setEnabled(produktvalg_aktiv_ && har_produktvalg);
    udskrift_->setEnabled(udskrift_aktiv_ && har_resultater);
}

void RogbeskVindue::vis_dialog(Vindue v) {
    if (QDialog* d = vindue(v)) {
        d->exec();
        return;
    }
    if (const Vinduesfabrik& fabrik = vinduesfabrik(v)) {
        std::unique_ptr<QDialog> d(fabrik(program_, this));
        if (d) {
            d->exec();
        }
    }
}

void RogbeskVindue::efter_indtastning(bool udskrift) {
    program_.sag.beregning_gyldig = false;
    if (udskrift) {
        program_.sag.udskrift_mulig = false;
        produktvalg_aktiv_ = false;
        udskrift_aktiv_ = false;
    }
    opdater_knapper();
    tegn_anlaeg();
}

void RogbeskVindue::Braendsel1Click() {
    vis_dialog(Vindue::braendsel);
    efter_indtastning(true);
}

void RogbeskVindue::VarmegiverClick() {
    vis_dialog(program_.sag.varmegiverart == kedel ? Vindue::kedel : Vindue::pejs);
    efter_indtastning(true);
}

void RogbeskVindue::rogror1Click() {
    vis_dialog(Vindue::rogror);
    efter_indtastning(false);
}

void RogbeskVindue::SkorstenClick() {
    vis_dialog(Vindue::skorsten);
    efter_indtastning(true);
}

void RogbeskVindue::beregnknapClick(Afsender afsender) {
    const Ventemarkoer vent;
    if (!beregn_kommando(program_.sag, program_.tabeller, afsender)) {
        return;
    }
    udskrift_aktiv_ = true;
    // The chimney's draught falls short: a fan has to make up the rest.
    if (program_.tabeller.arbejdstabel(celle::Pz_Pze) < 0) {
        produktvalg_aktiv_ = true;
    }
    opdater_knapper();
    tegn_anlaeg();
}

void RogbeskVindue::produktvalgClick() {
    vis_dialog(Vindue::produktvalg);
}

void RogbeskVindue::UdskriftClick() {
    if (const Resultatvisning& vis = resultatvisning()) {
        vis(program_, this);
    }
}

void RogbeskVindue::KopierClick() {
    QGuiApplication::clipboard()->setImage(billede_);
}

void RogbeskVindue::HjaelpClick() {
    vis_hjaelp(10);
}

void RogbeskVindue::AfslutClick() {
    accept();
}

void saet_beskrivelsesvindue() {
    saet_vinduesfabrik(Vindue::beskrivelse, [](Program& program, QWidget* ejer) -> QDialog* {
        return new RogbeskVindue(program, ejer);
    });
}

} // namespace korvadis
