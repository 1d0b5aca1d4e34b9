/*
 * Shows the boiler's values from program_.sag.rogvarmegiver and sends what the user enters back to
 * the case, with the logic behind logik() answering the changes. The constructor lays out the rows
 * and binds the controls; showing the window then activates the logic and runs vis, which joins
 * the case's values with the logic's texts and field states. Captions and units are found by label
 * number: a caption's unit has the next number. Two values, indfyret_effekt and
 * forelobig_diameter, only go from the case to their fields and are not bound for input.
 */
#include "dialogs/vinduer/rogkedel_vindue.h"

#include "dialogs/indtastning.h"
#include "dialogs/vinduer/en13384_vinduer.h"
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "faelles/vinduer/felter.h"
#include "faelles/vinduer/feltvisning.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvadis {

namespace {

// Turns a label number from 1 to 26 into an index from 0 to 25. Numbers 21 and 22 give a null
// pointer, since no such labels are made, so a caller must not use them.
QLabel* etiket(std::array<QLabel*, 26>& label, int nr) {
    return label[nr - 1];
}

} // namespace

RogkedelVindue::RogkedelVindue(Indtastning& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("rogvarmegiver"));
    setModal(true);

    box1_ = new QGroupBox(this);
    box1_->setObjectName(QStringLiteral("box1"));
    for (int nr = 1; nr <= int(label_.size()); ++nr) {
        // The skipped places stay null from the array's initialisation. The rows below go from
        // labels 19 and 20 straight to 23 and 24.
        if (nr == 21 || nr == 22) {
            continue;
        }
        label_[nr - 1] = ny_etiket(box1_, QStringLiteral("Label%1").arg(nr).toLatin1().constData());
    }
    varmeeffekt_ = nyt_talfelt(box1_, "varmeeffekt");
    vgrad_ = nyt_talfelt(box1_, "vgrad");
    indfyret_effekt_ = nyt_talfelt(box1_, "indfyret_effekt");
    co2_indhold_ = nyt_talfelt(box1_, "co2_indhold");
    massestrom_ = nyt_talfelt(box1_, "massestrom");
    undertryk_ = nyt_talfelt(box1_, "undertryk");
    roggastemp_ = nyt_talfelt(box1_, "roggastemp");
    formen_ = nyt_valgfelt(box1_, "formen");
    a_maal_ = nyt_talfelt(box1_, "a_maal");
    b_maal_ = nyt_talfelt(box1_, "b_maal");
    dp_forbraendingsluft_ = nyt_talfelt(box1_, "dp_forbraendingsluft");
    forelobig_diameter_ = nyt_talfelt(box1_, "forelobig_diameter");
    din01_ = ny_din(box1_, "din01");
    din02_ = ny_din(box1_, "din02");
    din03_ = ny_din(box1_, "din03");
    din04_ = ny_din(box1_, "din04");
    // The numbering has no din05; din06 is the tick box beside dp_forbraendingsluft_.
    din06_ = ny_din(box1_, "din06");

    auto* gitter = new QGridLayout(box1_);
    gitter->setHorizontalSpacing(10);
    gitter->setColumnStretch(4, 1);
    auto l = [this](int nr) { return etiket(label_, nr); };
    saet_raekke(gitter, 0, l(1), varmeeffekt_, l(2));
    saet_raekke(gitter, 1, l(3), vgrad_, l(4), din01_);
    saet_raekke(gitter, 2, l(5), indfyret_effekt_, l(6));
    saet_raekke(gitter, 3, l(7), co2_indhold_, l(8), din02_);
    saet_raekke(gitter, 4, l(9), massestrom_, l(10), din03_);
    saet_raekke(gitter, 5, l(11), undertryk_, l(12), din04_);
    saet_raekke(gitter, 6, l(13), roggastemp_, l(14));
    // The outlet apart from the flue gas, as on the boiler's data plate.
    gitter->setRowMinimumHeight(7, 8);
    gitter->addWidget(l(15), 8, 0);
    // The shape list spans columns 1 to 3, and its second label goes in column 4, so the shape
    // names have more room than a number.
    gitter->addWidget(formen_, 8, 1, 1, 3, Qt::AlignLeft);
    gitter->addWidget(l(16), 8, 4);
    saet_raekke(gitter, 9, l(17), a_maal_, l(18));
    saet_raekke(gitter, 10, l(19), b_maal_, l(20));
    saet_raekke(gitter, 11, l(23), dp_forbraendingsluft_, l(24), din06_);
    // Computed and saved with the case, never shown.
    saet_raekke(gitter, 12, l(25), forelobig_diameter_, l(26));
    // The three widgets are made although hidden, because vis sends the state and text of
    // forelobig_diameter to them like those of the other rows. The casts give the list one common
    // type, which the loop needs.
    for (QWidget* w : {static_cast<QWidget*>(l(25)), static_cast<QWidget*>(forelobig_diameter_),
                       static_cast<QWidget*>(l(26))}) {
        w->hide();
    }

    afslut_ = ny_standardknap(this, "Afslut");
    afbryd_ = ny_knap(this, "Afbryd");
    hjaelp1_ = ny_knap(this, "Hjaelp1");
    en13384_ = ny_knap(this, "en13384");
    auto* knapper = ny_knaprad({en13384_}, {afslut_, afbryd_, hjaelp1_});

    auto* lag = new QVBoxLayout(this);
    lag->addWidget(box1_);
    lag->addLayout(knapper);
    lag->setSizeConstraint(QLayout::SetFixedSize);

    // Each tick box follows the value it belongs to. indfyret_effekt_ and the hidden
    // forelobig_diameter_ are left out, as neither is bound for input below.
    saet_tabulering({varmeeffekt_, vgrad_, din01_, co2_indhold_, din02_, massestrom_, din03_,
                     undertryk_, din04_, roggastemp_, formen_, a_maal_, b_maal_,
                     dp_forbraendingsluft_, din06_, afslut_, afbryd_, hjaelp1_, en13384_});

    const auto forbind = forbinder(this, &RogkedelVindue::logik);
    // The bindings use the case's own members, the same ones that vis reads. A field bound to one
    // member but shown from another would seem to lose what was typed.
    Rogvarmegiver& k = program_.sag.rogvarmegiver;
    forbind(formen_, k.formen, &Rogkedel::formenChange);
    forbind(varmeeffekt_, k.varmeeffekt, &Rogkedel::varmeeffektExit);
    forbind(vgrad_, k.vgrad, &Rogkedel::vgradExit);
    forbind(co2_indhold_, k.co2_indhold, &Rogkedel::co2_indholdExit);
    forbind(massestrom_, k.massestrom, &Rogkedel::massestromExit);
    forbind(undertryk_, k.undertryk, &Rogkedel::undertrykExit);
    forbind(roggastemp_, k.roggastemp, &Rogkedel::roggastempExit);
    forbind(a_maal_, k.a_maal, &Rogkedel::a_maalExit);
    forbind(b_maal_, k.b_maal, &Rogkedel::b_maalExit);
    forbind(dp_forbraendingsluft_, k.dp_forbraendingsluft, &Rogkedel::dp_forbraendingsluftExit);
    forbind(din01_, k.din01, &Rogkedel::din01Click);
    forbind(din02_, k.din02, &Rogkedel::din02Click);
    forbind(din03_, k.din03, &Rogkedel::din03Click);
    forbind(din04_, k.din04, &Rogkedel::din04Click);
    forbind(din06_, k.din06, &Rogkedel::din06Click);
    // Each closing button is given its logic method and the dialog result that goes with it.
    forbind.luk(afslut_, &Rogkedel::AfslutClick, &QDialog::accept);
    forbind.luk(afbryd_, &Rogkedel::AfbrydClick, &QDialog::reject);
    connect(hjaelp1_, &QPushButton::clicked, this, [] { vis_hjaelp(Rogkedel::hjaelp_emne); });
    connect(en13384_, &QPushButton::clicked, this, [this] { vis_en13384last(program_.sag, this); });
}

// Reached through program_ at each call, so the logic object must exist before the window is
// shown.
Rogkedel& RogkedelVindue::logik() {
    return *program_.kedel;
}

void RogkedelVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// aktiver must come before vis, which reads the texts and field states that the logic holds.
void RogkedelVindue::FormActivate() {
    logik().aktiver();
    vis();
}

void RogkedelVindue::vis() {
    const Rogkedel& lg = logik();
    const Rogkedel::Tekster& t = lg.tekster();
    const Rogkedel::Felter& s = lg.felt();
    const Rogvarmegiver& k = program_.sag.rogvarmegiver;
    auto l = [this](int nr) { return etiket(label_, nr); };

    setWindowTitle(t.titel);
    box1_->setTitle(t.titel);
    afslut_->setText(t.afslut);
    // This caption is fetched here and not taken from the logic's texts like the other button
    // captions.
    en13384_->setText(hent_tekst(QStringLiteral("EN 13384-1..."), 42059));
    afbryd_->setText(t.afbryd);
    hjaelp1_->setText(t.hjaelp);
    for (QCheckBox* din : {din01_, din02_, din03_, din04_, din06_}) {
        din->setText(t.din);
    }

    // The state and the text are references to the logic and the case, so a row shows their
    // present values and must not outlive this call. The label number is stored because the
    // captions do not follow at a fixed step: 13 is followed by 17, as 15 and 16 belong to the
    // shape, and 19 by 23.
    struct Raekke {
        const Feltstatus& status;
        int label;
        Talfelt* felt;
        const QString& tekst;
    };
    const Raekke raekker[] = {
        {s.varmeeffekt, 1, varmeeffekt_, k.varmeeffekt},
        {s.vgrad, 3, vgrad_, k.vgrad},
        {s.indfyret_effekt, 5, indfyret_effekt_, k.indfyret_effekt},
        {s.co2_indhold, 7, co2_indhold_, k.co2_indhold},
        {s.massestrom, 9, massestrom_, k.massestrom},
        {s.undertryk, 11, undertryk_, k.undertryk},
        {s.roggastemp, 13, roggastemp_, k.roggastemp},
        {s.a_maal, 17, a_maal_, k.a_maal},
        {s.b_maal, 19, b_maal_, k.b_maal},
        {s.dp_forbraendingsluft, 23, dp_forbraendingsluft_, k.dp_forbraendingsluft},
        {s.forelobig_diameter, 25, forelobig_diameter_, k.forelobig_diameter},
    };
    // The unit is the label after the caption: for dp_forbraendingsluft, number 23 gives
    // label_[22] as caption and label_[23] as unit.
    for (const Raekke& r : raekker) {
        vis_status(r.status, l(r.label), r.felt, l(r.label + 1));
        vis_tekst(r.felt, r.tekst);
    }
    // The shape has its own call because the table's rows hold number fields, while formen_ is a
    // choice list. Its entries and chosen position both come from the case.
    vis_status(s.formen, l(15), formen_, l(16));
    formen_->saet_poster(k.formen.poster, k.formen.valgt);

    // The ticks are shown from the case, each from the member that its box is bound to in the
    // constructor.
    vis_kryds(din01_, k.din01);
    vis_kryds(din02_, k.din02);
    vis_kryds(din03_, k.din03);
    vis_kryds(din04_, k.din04);
    vis_kryds(din06_, k.din06);
}

} // namespace korvadis
