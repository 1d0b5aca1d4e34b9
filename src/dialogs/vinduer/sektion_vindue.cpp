/*
 * Builds a modal section dialog and keeps its controls in step with one of two section logics,
 * picked by er_rogror_. The constructor creates the controls, lays them out from a row table and
 * binds the inputs to members of the shown record and to the logic's handlers. vis() goes the
 * other way and copies record, lists and field states into the controls, with viser_ raised so
 * that the bindings can tell its changes from the user's. A showing activates the logic first and
 * then refreshes.
 */
#include "dialogs/vinduer/sektion_vindue.h"

#include "dialogs/indtastning.h"
#include "dialogs/sektionsbeskrivelse.h"
#include "dialogs/vinduer/rorzeta_vindue.h"
#include "faelles/hjaelp.h"
#include "faelles/vinduer/felter.h"
#include "faelles/vinduer/feltvisning.h"
#include "faelles/vinduer/vinduer.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvadis {

namespace {

// Changes just the Disabled colours in a copy of the widget's palette, so the enabled look stays
// as it was. Both roles are set because line edits draw with Text while button-like widgets may
// draw with ButtonText.
void laesbar_naar_deaktiveret(QWidget* felt) {
    QPalette p = felt->palette();
    const QColor moerk(72, 72, 72);
    p.setColor(QPalette::Disabled, QPalette::Text, moerk);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, moerk);
    felt->setPalette(p);
}

} // namespace

SektionsVindue::SektionsVindue(Indtastning& program, bool er_rogror, QWidget* parent)
    : QDialog(parent), program_(program), er_rogror_(er_rogror) {
    setObjectName(er_rogror ? QStringLiteral("rogror") : QStringLiteral("skorstenen"));
    setModal(true);

    // Index 0 stays null, so label_[n] is the control named Label followed by n, and the row table
    // below can use 0 for a row without a unit.
    for (int i = 1; i <= 27; ++i) {
        label_[i] = ny_etiket(this, QStringLiteral("Label%1").arg(i).toLatin1().constData());
    }
    // The lists fit the longest class or material name and share its width.
    auto valgfelt = [this](const char* navn) {
        Valgfelt* f = nyt_valgfelt(this, navn);
        f->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return f;
    };

    // Made without the helper above, so it does not get the expanding size policy; its width is
    // fixed further down.
    sektionnr_ = nyt_valgfelt(this, "sektionnr");
    laengde_ = nyt_talfelt(this, "laengde");
    hojde_ = nyt_talfelt(this, "hojde");
    andel_i_fri_ = valgfelt("andel_i_fri");
    zone_ = valgfelt("zone");
    zone_etiket_ = ny_etiket(this, "zone_etiket");
    formen_ = valgfelt("formen");
    a_maal_ = nyt_talfelt(this, "a_maal");
    b_maal_ = nyt_talfelt(this, "b_maal");
    klasse_ = valgfelt("klasse");
    tykkelse_ = valgfelt("tykkelse");
    isolans_ = valgfelt("isolans");
    ruhed_ = valgfelt("ruhed");
    ks_ = valgfelt("ks");
    omg_temp_ = nyt_talfelt(this, "omg_temp");
    zeta_ = new QLineEdit(this);
    zeta_->setObjectName(QStringLiteral("zeta"));
    zeta_->setReadOnly(true);
    // A plain line edit has no number-field width of its own, so it borrows that of omg_temp_,
    // which must therefore be created first.
    zeta_->setFixedWidth(omg_temp_->width());
    zetatryk_ = ny_knap(this, "zetatryk");
    afslut_ = ny_standardknap(this, "Afslut");
    afbryd_ = ny_knap(this, "Afbryd");
    hjaelp1_ = ny_knap(this, "Hjaelp1");
    // Values that follow another choice are shown dark enough to be read.
    for (QWidget* w : {static_cast<QWidget*>(tykkelse_), static_cast<QWidget*>(isolans_),
                       static_cast<QWidget*>(ks_), static_cast<QWidget*>(zeta_)}) {
        laesbar_naar_deaktiveret(w);
    }
    // The share in the open air has a unit label that is never shown.
    label_[6]->hide();

    box1_ = new QGroupBox(this);
    box1_->setObjectName(QStringLiteral("box1"));
    auto* gitter = new QGridLayout(box1_);
    gitter->setHorizontalSpacing(10);
    struct Raekke {
        int etiket;
        QWidget* felt;
        int enhed;
    };
    // The order here is the order of the rows, and both numbers are indexes into label_. For
    // example {3, hojde_, 4} is the third entry, so label_[3] goes in column 0 of row 2 and hojde_
    // followed by label_[4] in column 1.
    const Raekke raekker[] = {
        {27, sektionnr_, 0}, {1, laengde_, 2},   {3, hojde_, 4},    {5, andel_i_fri_, 6},
        {7, formen_, 8},     {9, a_maal_, 10},   {11, b_maal_, 12}, {13, klasse_, 14},
        {15, tykkelse_, 16}, {17, isolans_, 18}, {19, ruhed_, 20},  {25, ks_, 26},
        {21, omg_temp_, 22}, {23, zeta_, 24},
    };
    // The section list keeps one width whichever section it shows.
    sektionnr_->setFixedWidth(sektionnr_->sizeHint().width());
    int r = 0;
    for (const Raekke& raekke : raekker) {
        gitter->addWidget(label_[raekke.etiket], r, 0);
        // The unit stands right after its field, not after the widest list.
        auto* celle = new QHBoxLayout;
        celle->setSpacing(6);
        // Lists of names take the room; the section number and the values
        // that follow a choice are as narrow as a number field.
        const bool liste = raekke.felt == andel_i_fri_ || raekke.felt == formen_ ||
                           raekke.felt == klasse_ || raekke.felt == ruhed_;
        // tykkelse_, isolans_ and ks_ were made expanding by the helper and are turned back to a
        // fixed size here. The section number and the zeta field are left out because their widths
        // are already fixed.
        if (!liste && raekke.felt != sektionnr_ && raekke.felt != zeta_) {
            raekke.felt->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            raekke.felt->setMinimumWidth(laengde_->width());
        }
        celle->addWidget(raekke.felt, liste ? 1 : 0);
        if (raekke.enhed && !liste) {
            celle->addWidget(label_[raekke.enhed]);
        }
        // Takes up the spare width of the cell. It must come before the zeta button is added,
        // which is what pushes that button to the right end of its row.
        if (!liste) {
            celle->addStretch(1);
        }
        if (raekke.felt == zeta_) {
            celle->addWidget(zetatryk_);
        }
        gitter->addLayout(celle, r, 1);
        // The lists end together, their units in a column of their own.
        if (raekke.enhed && liste) {
            gitter->addWidget(label_[raekke.enhed], r, 2);
        }
        ++r;
    }
    // The table has 14 entries, so r is 14 here and the zone gets the row below them. Its label is
    // a member of its own, outside label_.
    gitter->addWidget(zone_etiket_, r, 0);
    gitter->addWidget(zone_, r, 1);
    gitter->setColumnStretch(1, 1);

    auto* knapper = ny_knaprad({}, {afslut_, afbryd_, hjaelp1_});

    auto* hoved = new QVBoxLayout(this);
    hoved->addWidget(box1_);
    hoved->addLayout(knapper);
    // The window keeps to the size its layout asks for: the user cannot resize it, and it adapts
    // when controls are shown, hidden or given longer texts.
    hoved->setSizeConstraint(QLayout::SetFixedSize);

    // Given the member function and not a logic object, because the object behind logik() can be
    // replaced during the life of this window.
    auto forbind = forbinder(this, &SektionsVindue::logik);
    forbind.viser = [this] { return viser_; };
    // A field left while the dialog closes is not checked: the dialog is gone.
    forbind.tjek_udgang = [this] { return isVisible(); };
    using Logik = Sektionsbeskrivelse;
    // The fields edit the record of the section shown when the event comes.
    const auto vist = [this]<class T>(T Sektion::*felt) {
        // T follows from the member pointer, so one helper serves members of different types. The
        // getter holds this and the member pointer by value and asks for the record when it is
        // called; a reference taken here would stay with the section shown at construction.
        return Adgang<T>{[this, felt]() -> T& { return logik().vist().*felt; }};
    };
    forbind(laengde_, vist(&Sektion::laengde), &Logik::laengdeExit, &Logik::laengdeChange);
    forbind(hojde_, vist(&Sektion::hojde), &Logik::hojdeExit, &Logik::hojdeChange);
    forbind(a_maal_, vist(&Sektion::a_maal), &Logik::a_maalExit, &Logik::a_maalChange);
    forbind(b_maal_, vist(&Sektion::b_maal), &Logik::b_maalExit, &Logik::b_maalChange);
    forbind(omg_temp_, vist(&Sektion::omg_temp), &Logik::omg_tempExit, &Logik::omg_tempChange);
    // The share in the open air moves a chimney section's zone with it.
    forbind.position(andel_i_fri_, vist(&Sektion::andel_i_fri), &Logik::andel_i_friChange);
    // A new zone has no handler in the logic to run, hence the null pointer.
    forbind.position(zone_, vist(&Sektion::zone), nullptr);
    forbind.position(formen_, vist(&Sektion::formen), &Logik::formenChange);
    forbind.position(klasse_, vist(&Sektion::klasse), &Logik::klasseChange);
    forbind.position(ruhed_, vist(&Sektion::ruhed), &Logik::ruhedChange);
    // Bound to the logic's own list and not to a member of Sektion, since this choice decides
    // which record the other fields edit. tykkelse_, isolans_ and ks_ get no binding: vis() fills
    // them.
    forbind(sektionnr_, &Logik::sektionnr, &Logik::sektionnrChange);
    connect(zetatryk_, &QPushButton::clicked, this, &SektionsVindue::zetatrykClick);
    forbind.luk(afslut_, &Logik::AfslutClick, &QDialog::accept);
    forbind.luk(afbryd_, &Logik::AfbrydClick, &QDialog::reject);
    connect(hjaelp1_, &QPushButton::clicked, this, &SektionsVindue::Hjaelp1Click);
    // QPushButton has no signal for losing the focus, so eventFilter() watches for it and calls
    // zetatrykExit().
    zetatryk_->installEventFilter(this);
}

// Follows the program's pointer at each call, so the chosen logic must exist whenever the window
// is used. Do not store the returned reference beyond the current handler.
Sektionsbeskrivelse& SektionsVindue::logik() const {
    return er_rogror_ ? *program_.rogror : *program_.skorstenen;
}

// aktiver() comes before vis(), which merely copies what the logic holds, and both come before the
// base class so that the window appears with current values.
void SektionsVindue::showEvent(QShowEvent* e) {
    logik().aktiver();
    vis();
    QDialog::showEvent(e);
}

// The event type is tested before the cast to QFocusEvent, which is valid for focus events alone.
// The event is then passed on to the base class, so the button still handles its own loss of
// focus.
bool SektionsVindue::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == zetatryk_ && e->type() == QEvent::FocusOut) {
        // Only a move to another control of this dialog leaves the button; the
        // single-resistance dialog taking the focus does not.
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && isVisible()) {
            zetatrykExit();
        }
    }
    return QDialog::eventFilter(objekt, e);
}

// Field states and titles come from felter(), the entries of the lists from ror() and the chosen
// positions and texts from the shown record. There must be no return between raising and lowering
// viser_, or the bindings would go on treating user input as a refresh.
void SektionsVindue::vis() {
    viser_ = true;
    const Sektionsbeskrivelse& l = logik();
    const Sektionsdialog& r = l.ror();
    const Sektion& s = l.vist();
    const auto& f = l.felter();
    setWindowTitle(f.titel);
    box1_->setTitle(f.box1);

    // Unlike the other lists, this one takes its selection from the logic, because the section
    // number is not part of the record.
    sektionnr_->saet_poster(l.sektionnr.poster, l.sektionnr.valgt);
    label_[27]->setText(f.sektionnr.etiket);
    sektionnr_->setEnabled(f.sektionnr.aktiv);

    vis_status(f.laengde, label_[1], laengde_, label_[2]);
    vis_tekst(laengde_, s.laengde);
    vis_status(f.hojde, label_[3], hojde_, label_[4]);
    vis_tekst(hojde_, s.hojde);
    vis_status(f.andel_i_fri, label_[5], andel_i_fri_, label_[6]);
    andel_i_fri_->saet_poster(r.andel_i_fri.poster, s.andel_i_fri);
    vis_status(f.zone, zone_etiket_, zone_, nullptr);
    zone_->saet_poster(r.zone.poster, s.zone);
    vis_status(f.formen, label_[7], formen_, label_[8]);
    formen_->saet_poster(r.formen.poster, s.formen);
    vis_status(f.a_maal, label_[9], a_maal_, label_[10]);
    vis_tekst(a_maal_, s.a_maal);
    vis_status(f.b_maal, label_[11], b_maal_, label_[12]);
    vis_tekst(b_maal_, s.b_maal);
    vis_status(f.klasse, label_[13], klasse_, label_[14]);
    klasse_->saet_poster(r.klasse.poster, s.klasse);
    vis_status(f.tykkelse, label_[15], tykkelse_, label_[16]);
    tykkelse_->saet_poster(r.tykkelse.poster, s.tykkelse);
    vis_status(f.isolans, label_[17], isolans_, label_[18]);
    isolans_->saet_poster(r.isolans.poster, s.isolans);
    vis_status(f.ruhed, label_[19], ruhed_, label_[20]);
    ruhed_->saet_poster(r.ruhed.poster, s.ruhed);
    vis_status(f.ks, label_[25], ks_, label_[26]);
    ks_->saet_poster(r.ks.poster, s.ks);
    vis_status(f.omg_temp, label_[21], omg_temp_, label_[22]);
    vis_tekst(omg_temp_, s.omg_temp);
    vis_status(f.zeta, label_[23], zeta_, label_[24]);
    zeta_->setText(s.zeta);

    vis_knap(zetatryk_, f.zetatryk);
    vis_knap(afslut_, f.afslut);
    vis_knap(afbryd_, f.afbryd);
    vis_knap(hjaelp1_, f.hjaelp1);
    viser_ = false;
}

// The logic receives a function that shows the resistance dialog and reports whether it was
// accepted, so the logic itself needs no window class. The refresh follows after acceptance and
// cancelling alike.
void SektionsVindue::zetatrykClick() {
    logik().zetatrykClick([this](Rorzeta& zeta) {
        // The dialog made at start-up when there is one, else one for this showing.
        auto* faelles =
            qobject_cast<RorzetaVindue*>(vindue(er_rogror_ ? Vindue::rorzeta : Vindue::skorzeta));
        if (faelles) {
            return faelles->exec() == QDialog::Accepted;
        }
        // exec() returns when the dialog is closed, so a local object is enough, and the
        // references to zeta and the case folder stay valid while it is open.
        RorzetaVindue egen(zeta, program_.sagsmappe, this);
        return egen.exec() == QDialog::Accepted;
    });
    vis();
}

void SektionsVindue::zetatrykExit() {
    logik().zetatrykExit();
    vis();
}

void SektionsVindue::Hjaelp1Click() {
    vis_hjaelp(logik().hjaelp_emne());
}

} // namespace korvadis
