/*
 * Builds the dialog for the fireplace or stove data, connects its controls to the Rogpejs logic
 * and the Pejsen part of the case, and redraws them from both. The constructor creates the
 * controls, lays them out and binds the inputs to fields in the case and to handlers of the logic.
 * Showing the dialog activates the logic and then runs vis(), which copies texts, states and
 * values the other way, into the controls. Apart from its widgets, the dialog keeps only the name
 * of the picture last loaded, so the program object must outlive it.
 */
#include "dialogs/vinduer/rogpejs_vindue.h"

#include "dialogs/indtastning.h"
#include "dialogs/vinduer/en13384_vinduer.h"
#include "dialogs/vinduer/pejsbillede_vindue.h"
#include "faelles/fejl.h"
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "faelles/vinduer/felter.h"
#include "faelles/vinduer/feltvisning.h"
#include "faelles/vinduer/vinduer.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace korvadis {

RogpejsVindue::RogpejsVindue(Indtastning& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("pejsen"));
    setModal(true);

    box_ = new QGroupBox(this);
    box_->setObjectName(QStringLiteral("box"));
    // Labels are numbered from 1 but stored from 0: Label1 is label_[0] and Label29 is label_[28].
    // The name pointer comes from a temporary byte array that is gone after the statement, so it
    // can be passed on here but not kept.
    for (int nr = 1; nr <= int(label_.size()); ++nr) {
        label_[nr - 1] = ny_etiket(box_, QStringLiteral("Label%1").arg(nr).toLatin1().constData());
    }
    // Takes the label's own number, 1 to 29; the array index is not checked.
    auto l = [this](int nr) { return label_[nr - 1]; };

    pejsbillede_ = new QLabel(box_);
    pejsbillede_->setObjectName(QStringLiteral("pejsbillede"));
    pejsbillede_->setFixedSize(240, 200);
    pejsbillede_->setAlignment(Qt::AlignCenter);
    pejsbillede_->setFrameShape(QFrame::Box);
    billedvaelger_ = new QScrollBar(Qt::Vertical, box_);
    billedvaelger_->setObjectName(QStringLiteral("billedvaelger"));
    // Setting the range moves the bar from its initial 0 to 1, which already emits a value change.
    // It happens before the bar is bound further down, so the logic does not hear of it. With both
    // steps at 1, a click on an arrow or in the track moves by one picture.
    billedvaelger_->setRange(1, 4);
    billedvaelger_->setPageStep(1);
    billedvaelger_->setSingleStep(1);
    billedvaelger_->setFixedHeight(200);

    h_maal_ = nyt_talfelt(box_, "h_maal");
    a_maal_ = nyt_talfelt(box_, "a_maal");
    b_maal_ = nyt_talfelt(box_, "b_maal");
    c_maal_ = nyt_talfelt(box_, "c_maal");
    // Display only: the area is neither bound to a handler nor part of the tab order below, and
    // vis() writes its text.
    areal_ = nyt_talfelt(box_, "areal");
    co2_indhold_ = nyt_talfelt(box_, "co2_indhold");
    massestrom_ = nyt_talfelt(box_, "massestrom");
    pw_ = nyt_talfelt(box_, "pw");
    trog_ = nyt_talfelt(box_, "trog");
    hastighed_ = nyt_talfelt(box_, "hastighed");
    volumenstrom_ = nyt_talfelt(box_, "volumenstrom");
    formen_ = nyt_valgfelt(box_, "formen");
    a_maal_stuts_ = nyt_talfelt(box_, "a_maal_stuts");
    b_maal_stuts_ = nyt_talfelt(box_, "b_maal_stuts");
    dp_forbraendingsluft_ = nyt_talfelt(box_, "dp_forbraendingsluft");
    din01_ = ny_din(box_, "din01");
    din02_ = ny_din(box_, "din02");
    din03_ = ny_din(box_, "din03");
    din04_ = ny_din(box_, "din04");
    din05_ = ny_din(box_, "din05");

    // The opening: its picture with the type selector, and its dimensions.
    auto* maal = new QGridLayout;
    maal->setHorizontalSpacing(10);
    saet_raekke(maal, 0, l(1), h_maal_, l(6));
    saet_raekke(maal, 1, l(2), a_maal_, l(7));
    saet_raekke(maal, 2, l(3), b_maal_, l(8));
    saet_raekke(maal, 3, l(4), c_maal_, l(9));
    saet_raekke(maal, 4, l(5), areal_, l(10));
    // The empty row 5 takes the spare height, so the five dimension rows stay together at the top
    // beside the taller picture.
    maal->setRowStretch(5, 1);
    auto* aabning = new QHBoxLayout;
    aabning->setSpacing(2);
    aabning->addWidget(pejsbillede_, 0, Qt::AlignTop);
    aabning->addWidget(billedvaelger_, 0, Qt::AlignTop);
    aabning->addSpacing(16);
    aabning->addLayout(maal, 1);

    // The flue gas and the collar.
    auto* gitter = new QGridLayout;
    gitter->setHorizontalSpacing(10);
    gitter->setColumnStretch(4, 1);
    saet_raekke(gitter, 0, l(27), co2_indhold_, l(28), din05_);
    saet_raekke(gitter, 1, l(11), massestrom_, l(12), din01_);
    saet_raekke(gitter, 2, l(13), pw_, l(14), din02_);
    saet_raekke(gitter, 3, l(15), trog_, l(16), din03_);
    saet_raekke(gitter, 4, l(17), hastighed_, l(18));
    // Row 4 carries two quantities: the velocity with its unit, and in column 3 the volume flow,
    // nested with its own unit label.
    auto* volumen = new QHBoxLayout;
    volumen->setSpacing(10);
    volumen->addWidget(volumenstrom_);
    volumen->addWidget(l(29));
    gitter->addLayout(volumen, 4, 3);
    // Row 5 is left empty; its 8 pixels separate the flue gas rows 0 to 4 from the rows 6 to 9.
    gitter->setRowMinimumHeight(5, 8);
    gitter->addWidget(l(19), 6, 0);
    // The list spans columns 1 to 3, which is why its unit label goes to column 4, the one that
    // stretches.
    gitter->addWidget(formen_, 6, 1, 1, 3, Qt::AlignLeft);
    gitter->addWidget(l(20), 6, 4);
    saet_raekke(gitter, 7, l(21), a_maal_stuts_, l(22));
    saet_raekke(gitter, 8, l(23), b_maal_stuts_, l(24));
    saet_raekke(gitter, 9, l(25), dp_forbraendingsluft_, l(26), din04_);

    auto* boxlag = new QVBoxLayout(box_);
    boxlag->addLayout(aabning);
    boxlag->addSpacing(8);
    boxlag->addLayout(gitter);

    afslut_ = ny_standardknap(this, "Afslut");
    afbryd_ = ny_knap(this, "Afbryd");
    hjaelp1_ = ny_knap(this, "Hjaelp1");
    forudsaetninger_ = ny_knap(this, "forudsaetninger");
    en13384_ = ny_knap(this, "en13384");
    auto* knapper = ny_knaprad({forudsaetninger_, en13384_}, {afslut_, afbryd_, hjaelp1_});

    auto* lag = new QVBoxLayout(this);
    lag->addWidget(box_);
    lag->addLayout(knapper);
    // The window follows the size its layout asks for, so it adapts when vis() hides or shows
    // controls, and the user cannot resize it.
    lag->setSizeConstraint(QLayout::SetFixedSize);

    // Each tick box follows its field, which the order of creation would not give: din05_ is
    // created last of the boxes but comes right after co2_indhold_.
    saet_tabulering({h_maal_,       a_maal_,
                     b_maal_,       c_maal_,
                     co2_indhold_,  din05_,
                     massestrom_,   din01_,
                     pw_,           din02_,
                     trog_,         din03_,
                     hastighed_,    volumenstrom_,
                     formen_,       a_maal_stuts_,
                     b_maal_stuts_, dp_forbraendingsluft_,
                     din04_,        forudsaetninger_,
                     en13384_,      afslut_,
                     afbryd_,       hjaelp1_});

    // Each binding joins a control, its field in the case and the logic's handlers. Where there
    // are two handlers, the one for leaving the field comes before the one for a change. p is a
    // reference, so the bindings are given the fields of the case itself and not of a copy.
    const auto forbind = forbinder(this, &RogpejsVindue::logik);
    Pejsen& p = program_.sag.pejsen;
    forbind(billedvaelger_, p.billedvaelger, &Rogpejs::billedvaelgerChange);
    forbind(formen_, p.formen, &Rogpejs::formenChange);
    forbind(h_maal_, p.h_maal, &Rogpejs::h_maalExit, &Rogpejs::h_maalChange);
    forbind(a_maal_, p.a_maal, &Rogpejs::a_maalExit, &Rogpejs::a_maalChange);
    forbind(b_maal_, p.b_maal, &Rogpejs::b_maalExit, &Rogpejs::b_maalChange);
    // c has no range of its own; its changes count as the other dimensions' do.
    forbind(c_maal_, p.c_maal, nullptr, &Rogpejs::c_maalChange);
    forbind(co2_indhold_, p.co2_indhold, &Rogpejs::co2_indholdExit, &Rogpejs::co2_indholdChange);
    forbind(massestrom_, p.massestrom, &Rogpejs::massestromExit);
    forbind(pw_, p.pw, &Rogpejs::pwExit);
    forbind(trog_, p.trog, &Rogpejs::trogExit);
    forbind(hastighed_, p.hastighed, &Rogpejs::hastighedExit);
    forbind(volumenstrom_, p.volumenstrom, &Rogpejs::volumenstromExit);
    forbind(a_maal_stuts_, p.a_maal_stuts, &Rogpejs::a_maal_stutsExit);
    forbind(b_maal_stuts_, p.b_maal_stuts, &Rogpejs::b_maal_stutsExit);
    forbind(dp_forbraendingsluft_, p.dp_forbraendingsluft, &Rogpejs::dp_forbraendingsluftExit);
    forbind(din01_, p.din01, &Rogpejs::din01Click);
    forbind(din02_, p.din02, &Rogpejs::din02Click);
    forbind(din03_, p.din03, &Rogpejs::din03Click);
    forbind(din04_, p.din04, &Rogpejs::din04Click);
    forbind(din05_, p.din05, &Rogpejs::din05Click);
    // The two closing buttons name a handler of the logic as well as the QDialog slot. The three
    // buttons after them are connected directly and call no handler of a Rogpejs object.
    forbind.luk(afslut_, &Rogpejs::AfslutClick, &QDialog::accept);
    forbind.luk(afbryd_, &Rogpejs::AfbrydClick, &QDialog::reject);
    connect(hjaelp1_, &QPushButton::clicked, this, [] { vis_hjaelp(Rogpejs::hjaelp_emne); });
    connect(en13384_, &QPushButton::clicked, this, [this] { vis_en13384last(program_.sag, this); });
    connect(forudsaetninger_, &QPushButton::clicked, this, &RogpejsVindue::forudsaetningerClick);
}

// Looked up at each call instead of being stored. program_.pejs must hold an object before the
// dialog is shown, since it is dereferenced without a test.
Rogpejs& RogpejsVindue::logik() {
    return *program_.pejs;
}

// Qt can also send a show event when a minimised window is restored, so the activation may run
// more than once while the dialog is open.
void RogpejsVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// The logic is activated first because vis() reads the title, states and picture from it.
void RogpejsVindue::FormActivate() {
    logik().aktiver();
    vis();
}

void RogpejsVindue::forudsaetningerClick() {
    // The program's own picture dialog when the main window made one.
    if (QDialog* d = vindue(Vindue::pejsbillede)) {
        d->exec();
        return;
    }
    // Without a registered dialog, one is made for this showing and destroyed on return. In both
    // cases exec() blocks until the picture dialog closes, and its result is not used.
    PejsbilledeVindue billede(this);
    billede.exec();
}

void RogpejsVindue::vis() {
    const Rogpejs& lg = logik();
    const Rogpejs::Felter& s = lg.felt();
    const Rogpejs::Knapper& k = lg.knap();
    const Pejsen& p = program_.sag.pejsen;
    auto l = [this](int nr) { return label_[nr - 1]; };

    setWindowTitle(lg.titel());
    box_->setTitle(lg.titel());
    vis_knap(afslut_, k.afslut);
    vis_knap(afbryd_, k.afbryd);
    vis_knap(hjaelp1_, k.hjaelp);
    en13384_->setText(hent_tekst(QStringLiteral("EN 13384-1..."), 42059));
    vis_knap(forudsaetninger_, k.forudsaetninger);
    // The table pairs each box with its state in the logic and its tick in the case. All five
    // states are applied before the first tick is set.
    const struct {
        QCheckBox* din;
        const Knapstatus& knap;
        bool kryds;
    } bokse[] = {{din01_, k.din01, p.din01},
                 {din02_, k.din02, p.din02},
                 {din03_, k.din03, p.din03},
                 {din04_, k.din04, p.din04},
                 {din05_, k.din05, p.din05}};
    for (const auto& b : bokse) {
        vis_knap(b.din, b.knap);
    }
    for (const auto& b : bokse) {
        vis_kryds(b.din, b.kryds);
    }

    // Pictures are loaded when they change, not at every keystroke.
    if (lg.billede() != vist_billede_) {
        QPixmap billede;
        // A picture that cannot be read ends vis() with an exception; the title, buttons and ticks
        // are then already updated, the selector and the fields below are not.
        if (!billede.load(lg.billede())) {
            throw IoFejl(lg.billede(), fejltekst(QStringLiteral("billedet kan ikke læses"), 46062));
        }
        pejsbillede_->setPixmap(billede);
        // Stored only after a successful load, so a picture that failed is tried again at the next
        // vis().
        vist_billede_ = lg.billede();
    }
    {
        // setValue() would otherwise emit a value change and reach billedvaelgerChange as if the
        // user had moved the bar.
        const QSignalBlocker blok(billedvaelger_);
        billedvaelger_->setValue(p.billedvaelger);
    }
    billedvaelger_->setVisible(lg.billedvaelger_synlig());

    // One row of the form, with label and unit given by number: the row for h_maal_ has 1 and 6,
    // which l() turns into label_[0] and label_[5]. The references point into the logic and the
    // case, so the table is for use within this call only.
    struct Raekke {
        const Feltstatus& status;
        int label;
        int enhed;
        Talfelt* felt;
        const QString& tekst;
    };
    const Raekke raekker[] = {
        {s.h_maal, 1, 6, h_maal_, p.h_maal},
        {s.a_maal, 2, 7, a_maal_, p.a_maal},
        {s.b_maal, 3, 8, b_maal_, p.b_maal},
        {s.c_maal, 4, 9, c_maal_, p.c_maal},
        {s.areal, 5, 10, areal_, p.areal},
        {s.co2_indhold, 27, 28, co2_indhold_, p.co2_indhold},
        {s.massestrom, 11, 12, massestrom_, p.massestrom},
        {s.pw, 13, 14, pw_, p.pw},
        {s.trog, 15, 16, trog_, p.trog},
        {s.hastighed, 17, 18, hastighed_, p.hastighed},
        {s.a_maal_stuts, 21, 22, a_maal_stuts_, p.a_maal_stuts},
        {s.b_maal_stuts, 23, 24, b_maal_stuts_, p.b_maal_stuts},
        {s.dp_forbraendingsluft, 25, 26, dp_forbraendingsluft_, p.dp_forbraendingsluft},
    };
    for (const Raekke& r : raekker) {
        vis_status(r.status, l(r.label), r.felt, l(r.enhed));
        vis_tekst(r.felt, r.tekst);
    }
    // The volume flow sits beside the velocity: it has a unit but no label.
    vis_status(s.volumenstrom, nullptr, volumenstrom_, l(29));
    vis_tekst(volumenstrom_, p.volumenstrom);
    vis_status(s.formen, l(19), formen_, l(20));
    formen_->saet_poster(p.formen.poster, p.formen.valgt);
}

} // namespace korvadis
