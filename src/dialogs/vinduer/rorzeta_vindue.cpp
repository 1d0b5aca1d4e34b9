/*
 * Lets the user move single resistances between a list of possible ones and a list of chosen ones,
 * while a Rorzeta object holds the lists, the picture name and the sum. byg() creates and binds
 * the controls once; each showing activates the logic and calls vis(), which copies its state into
 * the controls. Every access goes through logik(), which hides which constructor was used. While
 * vis() writes, viser_ is true, and the bindings can ask for it to tell such writes from the
 * user's input.
 */
#include "dialogs/vinduer/rorzeta_vindue.h"

#include "dialogs/indtastning.h"
#include "dialogs/rorzeta.h"
#include "dialogs/vinduer/traekliste.h"
#include "faelles/hjaelp.h"
#include "faelles/vinduer/feltvisning.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace korvadis {

namespace {
// The group pictures are drawn at this size.
constexpr int billedbredde = 240;
constexpr int billedhojde = 200;
} // namespace

// Both arguments are kept as pointers, so the caller's objects must outlive the dialog. program_
// stays null with this constructor.
RorzetaVindue::RorzetaVindue(Rorzeta& zeta, QString& mappe, QWidget* parent)
    : QDialog(parent), zeta_(&zeta), mappe_(&mappe) {
    byg();
}

// Here zeta_ stays null and logik() goes through the program. The folder is the program's own
// sagsmappe, not a copy.
RorzetaVindue::RorzetaVindue(Indtastning& program, bool er_rogror, QWidget* parent)
    : QDialog(parent), program_(&program), er_rogror_(er_rogror), mappe_(&program.sagsmappe) {
    byg();
}

// Each constructor sets either zeta_ or program_, so when zeta_ is null program_ is valid. The
// program's object is looked up at every call, not remembered.
Rorzeta& RorzetaVindue::logik() const {
    if (zeta_) {
        return *zeta_;
    }
    return er_rogror_ ? *program_->rorzeta : *program_->skorzeta;
}

// Shared by both constructors, whose initialisers have set the pointers before this runs. It does
// not call logik() itself; the bindings get it as a member function.
void RorzetaVindue::byg() {
    setObjectName(QStringLiteral("zetaror"));
    setModal(true);

    billede_ = ny_etiket(this, "billede");
    billede_->setFixedSize(billedbredde, billedhojde);
    billede_->setAlignment(Qt::AlignCenter);
    billede_->setFrameShape(QFrame::Panel);
    billede_->setFrameShadow(QFrame::Sunken);
    billedskifter_ = new QScrollBar(Qt::Vertical, this);
    billedskifter_->setObjectName(QStringLiteral("billedskifter"));
    billedskifter_->setFixedHeight(billedhojde);
    billedskifter_->setPageStep(1);

    label1_ = ny_etiket(this, "Label1");
    label2_ = ny_etiket(this, "Label2");
    label3_ = ny_etiket(this, "Label3");
    label4_ = ny_etiket(this, "Label4");
    mulige_ = new Traekliste(this);
    mulige_->setObjectName(QStringLiteral("mulige"));
    valgte_ = new Traekliste(this);
    valgte_->setObjectName(QStringLiteral("valgte"));
    // Names such as a four-segment bend with its spacing must fit.
    const int listebredde = mulige_->fontMetrics().horizontalAdvance(QStringLiteral("X")) * 44;
    // The width is a minimum that grows with the font: if an X is 8 pixels wide, 44 of them make
    // 352. The height is at least 200 + 60 = 260 pixels.
    for (Traekliste* l : {mulige_, valgte_}) {
        l->setMinimumSize(listebredde, billedhojde + 60);
    }
    // The lists get the logic's drag-over functions here; the drop itself arrives through the
    // signal sluppet, bound below.
    mulige_->saet_modtager(&Rorzeta::muligeDragOver);
    valgte_->saet_modtager(&Rorzeta::valgteDragOver);

    zetafelt_ = new QLineEdit(this);
    zetafelt_->setObjectName(QStringLiteral("zeta"));
    zetafelt_->setEnabled(false);
    zetasum_ = new QLineEdit(this);
    zetasum_->setObjectName(QStringLiteral("zetasum"));
    zetasum_->setEnabled(false);
    for (QLineEdit* f : {zetafelt_, zetasum_}) {
        // Wide enough for eight characters such as 00000.00, plus 12 pixels for frame and margins.
        f->setFixedWidth(f->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 12);
        // Shown for reading: dark enough although disabled.
        QPalette p = f->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(72, 72, 72));
        f->setPalette(p);
    }

    vaelgknap_ = ny_knap(this, "vaelgknap");
    sletknap_ = ny_knap(this, "sletknap");
    for (QPushButton* k : {vaelgknap_, sletknap_}) {
        k->setFixedWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("XXX")) + 16);
    }
    hent_ = ny_knap(this, "Hent");
    gem_ = ny_knap(this, "Gem");
    ok_ = ny_standardknap(this, "OK");
    afbryd_ = ny_knap(this, "Afbryd");
    hjaelp_ = ny_knap(this, "Hjaelp");

    // Picture and selector | possible resistances | > < | chosen ones.
    auto* gitter = new QGridLayout;
    gitter->setHorizontalSpacing(10);
    auto* billedlag = new QHBoxLayout;
    billedlag->setSpacing(2);
    billedlag->addWidget(billede_);
    billedlag->addWidget(billedskifter_);
    gitter->addLayout(billedlag, 1, 0, Qt::AlignTop);
    gitter->addWidget(label3_, 0, 1);
    gitter->addWidget(mulige_, 1, 1);
    auto* flyt = new QVBoxLayout;
    flyt->addStretch(1);
    flyt->addWidget(vaelgknap_);
    flyt->addWidget(sletknap_);
    flyt->addStretch(1);
    gitter->addLayout(flyt, 1, 2);
    gitter->addWidget(label4_, 0, 3);
    gitter->addWidget(valgte_, 1, 3);
    // The stretch at the end keeps label and field together at the left. The new layout has no
    // parent until addLayout() hands it to the grid.
    auto felt = [](QLabel* etiket, QLineEdit* f) {
        auto* lag = new QHBoxLayout;
        lag->setSpacing(8);
        lag->addWidget(etiket);
        lag->addWidget(f);
        lag->addStretch(1);
        return lag;
    };
    gitter->addLayout(felt(label1_, zetafelt_), 2, 1);
    gitter->addLayout(felt(label2_, zetasum_), 2, 3);
    gitter->setColumnStretch(1, 1);
    gitter->setColumnStretch(3, 1);

    auto* knapper = ny_knaprad({hent_, gem_}, {ok_, afbryd_, hjaelp_});

    auto* hoved = new QVBoxLayout(this);
    hoved->addLayout(gitter);
    hoved->addSpacing(6);
    hoved->addLayout(knapper);

    // The fields are named as members of Rorzeta, not as references to one object, because the
    // object is found through logik().
    auto forbind = forbinder(this, &RorzetaVindue::logik);
    // A callback and not a value, since viser_ changes during every vis().
    forbind.viser = [this] { return viser_; };
    forbind(billedskifter_, &Rorzeta::billedskifter, &Rorzeta::billedskifterChange);
    forbind(mulige_, &Rorzeta::mulige, &Rorzeta::muligeClick);
    // A chosen resistance is only marked, for the delete button.
    forbind(valgte_, &Rorzeta::valgte, nullptr);
    forbind.handling(vaelgknap_, &QPushButton::clicked, &Rorzeta::vaelgknapClick);
    forbind.handling(sletknap_, &QPushButton::clicked, &Rorzeta::sletknapClick);
    forbind.handling(valgte_, &Traekliste::sluppet, &Rorzeta::valgteDragDrop);
    forbind.handling(mulige_, &Traekliste::sluppet, &Rorzeta::muligeDragDrop);
    // A double click chooses, as the button does.
    forbind.handling(mulige_, &QListWidget::itemDoubleClicked, &Rorzeta::vaelgknapClick);
    connect(hent_, &QPushButton::clicked, this, &RorzetaVindue::HentClick);
    connect(gem_, &QPushButton::clicked, this, &RorzetaVindue::GemClick);
    // OK and cancel call no handler of the logic. The caller learns the choice from the result of
    // exec() and decides what becomes of the chosen resistances.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(afbryd_, &QPushButton::clicked, this, &QDialog::reject);
    connect(hjaelp_, &QPushButton::clicked, this, &RorzetaVindue::HjaelpClick);
}

void RorzetaVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    logik().aktiver();
    vis();
}

// viser_ must be false again on every way out, so a return added in between would have to reset it
// too.
void RorzetaVindue::vis() {
    viser_ = true;
    const Rorzeta& z = logik();
    const Rorzeta::Tekster& t = z.tekster();
    setWindowTitle(t.titel);
    label1_->setText(t.label1);
    label2_->setText(t.label2);
    label3_->setText(t.label3);
    label4_->setText(t.label4);
    vaelgknap_->setText(t.vaelgknap);
    sletknap_->setText(t.sletknap);
    hent_->setText(t.hent);
    gem_->setText(t.gem);
    ok_->setText(t.ok);
    afbryd_->setText(t.afbryd);
    hjaelp_->setText(t.hjaelp);

    {
        const QSignalBlocker blok(billedskifter_);
        // With no pictures the maximum of 0 becomes 1, giving the range 1 to 1. The range comes
        // before the value because setValue() clamps: picture 5 under an old range of 1 to 3 would
        // end as 3. The blocker covers both calls, as a new range can move the value too.
        billedskifter_->setRange(1, std::max(1, z.billedskifter_maks));
        billedskifter_->setValue(z.billedskifter);
    }
    // Loaded anew at each call. If the file cannot be read the pixmap is null and the label stays
    // empty; no exception is thrown.
    const QPixmap billede(z.billede);
    billede_->setPixmap(billede);

    mulige_->saet_poster(z.mulige.poster, z.mulige.valgt);
    zetafelt_->setText(z.zeta.valgt_tekst());
    valgte_->saet_poster(z.valgte.poster, z.valgte.valgt);
    zetasum_->setText(z.zetasum);
    viser_ = false;
}

// Loading and saving need the folder as an argument, so both are connected directly and not
// through forbind, and refresh the controls themselves.
void RorzetaVindue::HentClick() {
    logik().HentClick(*mappe_);
    vis();
}

void RorzetaVindue::GemClick() {
    logik().GemClick(*mappe_);
    vis();
}

void RorzetaVindue::HjaelpClick() {
    vis_hjaelp(Rorzeta::hjaelp_emne);
}

} // namespace korvadis
