/*
 * Builds the window for the design conditions and ties each control to a value in the case,
 * program_.sag.forudsat. The values live in the case, while the Rogforud logic supplies the
 * handlers, the texts and the state of each field. Showing the window activates the logic, and
 * vis() then copies all three into the controls. The number rows, their labels and their DIN ticks
 * are matched by position, so the constructor and vis() must keep the same order.
 */
#include "dialogs/vinduer/rogforud_vindue.h"

#include "dialogs/indtastning.h"
#include "dialogs/vinduer/en13384_vinduer.h"
#include "dialogs/vinduer/udmunding_vindue.h"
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

// Creates the controls, places them in rows, sets the Tab order and makes the connections. The
// captions come later, from vis().
RogforudVindue::RogforudVindue(Indtastning& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("forudsat"));
    setModal(true);

    box1_ = new QGroupBox(this);
    box1_->setObjectName(QStringLiteral("box1"));
    // The labels are used in pairs: an even index is a row's caption and the odd index after it is
    // the unit. The object names count from 1, so label_[0] is Label1.
    for (int i = 0; i < int(label_.size()); ++i) {
        label_[i] = ny_etiket(box1_, QStringLiteral("Label%1").arg(i + 1).toLatin1().constData());
    }
    label27_ = ny_etiket(box1_, "Label27");
    label28_ = ny_etiket(box1_, "Label28");
    placering_ = nyt_valgfelt(box1_, "placering");
    geohojde_ = nyt_talfelt(box1_, "geohojde");
    udetemp_ = nyt_talfelt(box1_, "udetemp");
    omgtemp_ = nyt_talfelt(box1_, "omgtemp");
    omgtemp_munding_ = nyt_talfelt(box1_, "omgtemp_munding");
    gaskonst_ = nyt_talfelt(box1_, "gaskonst");
    sh_ = nyt_talfelt(box1_, "sh");
    se_ = nyt_talfelt(box1_, "se");
    forhold_luft_roggas_ = nyt_talfelt(box1_, "forhold_luft_roggas");
    // The number is padded to two digits, so din_[0] is named din01 and matches the case's field
    // of that name.
    for (int i = 0; i < int(din_.size()); ++i) {
        din_[i] = ny_din(
            box1_,
            QStringLiteral("din%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1().constData());
    }

    auto* gitter = new QGridLayout(box1_);
    gitter->setHorizontalSpacing(10);
    gitter->setColumnStretch(4, 1);
    // The placement names are long: the list takes the field and unit columns.
    gitter->addWidget(label27_, 0, 0);
    gitter->addWidget(placering_, 0, 1, 1, 3);
    gitter->addWidget(label28_, 0, 4);
    // The order decides which labels and which tick a field gets, here and again in the table in
    // vis().
    Talfelt* felter[] = {geohojde_, udetemp_, omgtemp_, omgtemp_munding_,
                         gaskonst_, sh_,      se_,      forhold_luft_roggas_};
    // Grid row 0 holds the placement, so field r stands in row r + 1. The first field has no tick,
    // which shifts the ticks by one: r = 1 is udetemp_ in row 2 with label_[2], label_[3] and
    // din_[0], and r = 7 takes label_[14], label_[15] and din_[6].
    for (int r = 0; r < 8; ++r) {
        saet_raekke(gitter, r + 1, label_[2 * r], felter[r], label_[2 * r + 1],
                    r == 0 ? nullptr : din_[r - 1]);
    }

    afslut_ = ny_standardknap(this, "Afslut");
    afbryd_ = ny_knap(this, "Afbryd");
    hjaelp1_ = ny_knap(this, "Hjaelp1");
    en13384_ = ny_knap(this, "en13384");
    udmunding_ = ny_knap(this, "udmunding");
    auto* knapper = ny_knaprad({en13384_, udmunding_}, {afslut_, afbryd_, hjaelp1_});

    auto* lag = new QVBoxLayout(this);
    lag->addWidget(box1_);
    lag->addLayout(knapper);
    lag->setSizeConstraint(QLayout::SetFixedSize);

    // The two buttons that open further windows come last, although they stand in the other group
    // of the button row.
    saet_tabulering({placering_, geohojde_,        udetemp_, din_[0],   omgtemp_,
                     din_[1],    omgtemp_munding_, din_[2],  gaskonst_, din_[3],
                     sh_,        din_[4],          se_,      din_[5],   forhold_luft_roggas_,
                     din_[6],    afslut_,          afbryd_,  hjaelp1_,  en13384_,
                     udmunding_});

    const auto forbind = forbinder(this, &RogforudVindue::logik);
    // A reference into the case, not a copy, so the connections below work on the case's own
    // values.
    Forudsat& f = program_.sag.forudsat;
    forbind(placering_, f.placering, &Rogforud::placeringChange);
    forbind(geohojde_, f.geohojde, &Rogforud::geohojdeExit);
    forbind(udetemp_, f.udetemp, &Rogforud::udetempExit);
    forbind(omgtemp_, f.omgtemp, &Rogforud::omgtempExit);
    forbind(omgtemp_munding_, f.omgtemp_munding, &Rogforud::omgtemp_mundingExit);
    forbind(gaskonst_, f.gaskonst, &Rogforud::gaskonstExit);
    forbind(sh_, f.sh, &Rogforud::shExit);
    forbind(se_, f.se, &Rogforud::seExit);
    forbind(forhold_luft_roggas_, f.forhold_luft_roggas, &Rogforud::forhold_luft_roggasExit);
    // The array index is one less than the number in the name. vis() reads the ticks back in this
    // same order.
    forbind(din_[0], f.din01, &Rogforud::din01Click);
    forbind(din_[1], f.din02, &Rogforud::din02Click);
    forbind(din_[2], f.din03, &Rogforud::din03Click);
    forbind(din_[3], f.din04, &Rogforud::din04Click);
    forbind(din_[4], f.din05, &Rogforud::din05Click);
    forbind(din_[5], f.din06, &Rogforud::din06Click);
    forbind(din_[6], f.din07, &Rogforud::din07Click);
    // Both buttons name a Rogforud handler as well as the way the dialog ends: Afslut accepts and
    // Afbryd rejects.
    forbind.luk(afslut_, &Rogforud::AfslutClick, &QDialog::accept);
    forbind.luk(afbryd_, &Rogforud::AfbrydClick, &QDialog::reject);
    connect(hjaelp1_, &QPushButton::clicked, this, [] { vis_hjaelp(Rogforud::hjaelp_emne); });
    // The window opened here works on the same case as this one and has this window as its owner.
    connect(en13384_, &QPushButton::clicked, this,
            [this] { vis_en13384forud(program_.sag, this); });
    connect(udmunding_, &QPushButton::clicked, this, [this] { vis_udmunding(program_.sag, this); });
}

// program_.forudsat must be set before the window is shown, since it is dereferenced without a
// test.
Rogforud& RogforudVindue::logik() {
    return *program_.forudsat;
}

void RogforudVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// The logic is activated before vis() so that the controls show its fresh state, and the focus is
// moved last.
void RogforudVindue::FormActivate() {
    logik().aktiver();
    vis();
    // The placement list widens while it has the focus; opening on it would
    // cover the window's edge.
    geohojde_->setFocus(Qt::OtherFocusReason);
}

// Copies in one direction only, from the logic and the case to the controls. Texts and field
// states come from Rogforud, values and ticks from the case.
void RogforudVindue::vis() {
    const Rogforud& l = logik();
    const Rogforud::Tekster& t = l.tekster();
    const Rogforud::Felter& s = l.felt();
    const Forudsat& f = program_.sag.forudsat;

    setWindowTitle(t.titel);
    box1_->setTitle(t.titel);
    afslut_->setText(t.afslut);
    afbryd_->setText(t.afbryd);
    hjaelp1_->setText(t.hjaelp);
    en13384_->setText(hent_tekst(QStringLiteral("EN 13384-1..."), 42059));
    udmunding_->setText(hent_tekst(QStringLiteral("Udmunding..."), 47305));
    for (QCheckBox* din : din_) {
        din->setText(t.din);
    }

    vis_status(s.placering, label27_, placering_, label28_);
    placering_->saet_poster(f.placering.poster, f.placering.valgt);

    // Holds references, so the table below is cheap to build at each call and must not outlive it.
    struct Raekke {
        const Feltstatus& status;
        Talfelt* felt;
        const QString& tekst;
    };
    // Row r here must be the field that the constructor placed with label_[2 * r]. For r = 3,
    // omgtemp_munding_ gets its caption in label_[6] and its unit in label_[7]. A row out of order
    // would show a value under another field's caption.
    const Raekke raekker[] = {
        {s.geohojde, geohojde_, f.geohojde},
        {s.udetemp, udetemp_, f.udetemp},
        {s.omgtemp, omgtemp_, f.omgtemp},
        {s.omgtemp_munding, omgtemp_munding_, f.omgtemp_munding},
        {s.gaskonst, gaskonst_, f.gaskonst},
        {s.sh, sh_, f.sh},
        {s.se, se_, f.se},
        {s.forhold_luft_roggas, forhold_luft_roggas_, f.forhold_luft_roggas},
    };
    for (int r = 0; r < 8; ++r) {
        vis_status(raekker[r].status, label_[2 * r], raekker[r].felt, label_[2 * r + 1]);
        vis_tekst(raekker[r].felt, raekker[r].tekst);
    }

    // Entry i belongs to din_[i], so din01 comes first. A further tick needs an entry here, a
    // higher loop limit and a connection in the constructor.
    const bool kryds[] = {f.din01, f.din02, f.din03, f.din04, f.din05, f.din06, f.din07};
    for (int i = 0; i < 7; ++i) {
        vis_kryds(din_[i], kryds[i]);
    }
}

} // namespace korvadis
