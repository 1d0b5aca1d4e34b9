#include "dialogs/vinduer/sektion_vindue.h"

#include "app/hjaelp.h"
#include "app/vinduer/felter.h"
#include "app/vinduer/vinduer.h"
#include "dialogs/program.h"
#include "dialogs/sektionsbeskrivelse.h"
#include "dialogs/vinduer/feltvisning.h"
#include "dialogs/vinduer/rorzeta_vindue.h"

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

void laesbar_naar_deaktiveret(QWidget* felt) {
    QPalette p = felt->palette();
    const QColor moerk(72, 72, 72);
    p.setColor(QPalette::Disabled, QPalette::Text, moerk);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, moerk);
    felt->setPalette(p);
}

} // namespace

SektionsVindue::SektionsVindue(Program& program, bool er_rogror, QWidget* parent)
    : QDialog(parent), program_(program), er_rogror_(er_rogror) {
    setObjectName(er_rogror ? QStringLiteral("rogror") : QStringLiteral("skorstenen"));
    setModal(true);

    for (int i = 1; i <= 27; ++i) {
        label_[i] = ny_etiket(this, QStringLiteral("Label%1").arg(i).toLatin1().constData());
    }
    // The lists fit the longest class or material name and share its width.
    auto valgfelt = [this](const char* navn) {
        Valgfelt* f = nyt_valgfelt(this, navn);
        f->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return f;
    };

    sektionnr_ = nyt_valgfelt(this, "sektionnr");
    laengde_ = nyt_talfelt(this, "laengde");
    hojde_ = nyt_talfelt(this, "hojde");
    andel_i_fri_ = valgfelt("andel_i_fri");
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
    zeta_->setFixedWidth(omg_temp_->width());
    zetatryk_ = ny_knap(this, "zetatryk");
    afslut_ = ny_knap(this, "Afslut");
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
    const Raekke raekker[] = {
        {27, sektionnr_, 0}, {1, laengde_, 2},   {3, hojde_, 4},    {5, andel_i_fri_, 6},
        {7, formen_, 8},     {9, a_maal_, 10},   {11, b_maal_, 12}, {13, klasse_, 14},
        {15, tykkelse_, 16}, {17, isolans_, 18}, {19, ruhed_, 20},  {25, ks_, 26},
        {21, omg_temp_, 22}, {23, zeta_, 24},
    };
    int r = 0;
    for (const Raekke& raekke : raekker) {
        gitter->addWidget(label_[raekke.etiket], r, 0);
        const bool liste = qobject_cast<Valgfelt*>(raekke.felt) && raekke.felt != sektionnr_;
        gitter->addWidget(raekke.felt, r, 1, liste ? Qt::Alignment() : Qt::AlignLeft);
        if (raekke.enhed) {
            gitter->addWidget(label_[raekke.enhed], r, 2);
        }
        ++r;
    }
    gitter->addWidget(zetatryk_, r - 1, 3);
    gitter->setColumnStretch(1, 1);

    auto* knapper = new QHBoxLayout;
    knapper->addStretch(1);
    knapper->addWidget(afslut_);
    knapper->addWidget(afbryd_);
    knapper->addWidget(hjaelp1_);

    auto* hoved = new QVBoxLayout(this);
    hoved->addWidget(box1_);
    hoved->addLayout(knapper);
    hoved->setSizeConstraint(QLayout::SetFixedSize);

    connect(laengde_, &Talfelt::aendret, this, &SektionsVindue::laengdeChange);
    connect(hojde_, &Talfelt::aendret, this, &SektionsVindue::hojdeChange);
    connect(a_maal_, &Talfelt::aendret, this, &SektionsVindue::a_maalChange);
    connect(b_maal_, &Talfelt::aendret, this, &SektionsVindue::b_maalChange);
    connect(omg_temp_, &Talfelt::aendret, this, &SektionsVindue::omg_tempChange);
    connect(laengde_, &Talfelt::forladt, this, &SektionsVindue::laengdeExit);
    connect(hojde_, &Talfelt::forladt, this, &SektionsVindue::hojdeExit);
    connect(a_maal_, &Talfelt::forladt, this, &SektionsVindue::a_maalExit);
    connect(b_maal_, &Talfelt::forladt, this, &SektionsVindue::b_maalExit);
    connect(omg_temp_, &Talfelt::forladt, this, &SektionsVindue::omg_tempExit);
    connect(andel_i_fri_, &QComboBox::currentIndexChanged, this,
            &SektionsVindue::andel_i_friChange);
    connect(formen_, &QComboBox::currentIndexChanged, this, &SektionsVindue::formenChange);
    connect(klasse_, &QComboBox::currentIndexChanged, this, &SektionsVindue::klasseChange);
    connect(ruhed_, &QComboBox::currentIndexChanged, this, &SektionsVindue::ruhedChange);
    connect(sektionnr_, &Valgfelt::fokus_ind, this, &SektionsVindue::sektionnrEnter);
    connect(sektionnr_, &QComboBox::currentIndexChanged, this, &SektionsVindue::sektionnrChange);
    connect(zetatryk_, &QPushButton::clicked, this, &SektionsVindue::zetatrykClick);
    connect(afslut_, &QPushButton::clicked, this, &SektionsVindue::AfslutClick);
    connect(afbryd_, &QPushButton::clicked, this, &SektionsVindue::AfbrydClick);
    connect(hjaelp1_, &QPushButton::clicked, this, &SektionsVindue::Hjaelp1Click);
    zetatryk_->installEventFilter(this);
}

Sektionsbeskrivelse& SektionsVindue::logik() const {
    return er_rogror_ ? *program_.rogror : *program_.skorstenen;
}

Sektionsdialog& SektionsVindue::d() const {
    return er_rogror_ ? program_.sag.rogror : program_.sag.skorstenen;
}

void SektionsVindue::showEvent(QShowEvent* e) {
    logik().aktiver();
    vis();
    QDialog::showEvent(e);
}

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

void SektionsVindue::vis() {
    viser_ = true;
    Sektionsbeskrivelse& l = logik();
    const Sektionsdialog& s = d();
    const auto& f = l.felter();
    setWindowTitle(f.titel);
    box1_->setTitle(f.box1);

    sektionnr_->saet_poster(s.sektionnr.poster, s.sektionnr.valgt);
    label_[27]->setText(f.sektionnr.etiket);
    sektionnr_->setEnabled(f.sektionnr.aktiv);

    vis_status(f.laengde, label_[1], laengde_, label_[2]);
    vis_tekst(laengde_, s.laengde);
    vis_status(f.hojde, label_[3], hojde_, label_[4]);
    vis_tekst(hojde_, s.hojde);
    vis_status(f.andel_i_fri, label_[5], andel_i_fri_, label_[6]);
    andel_i_fri_->saet_poster(s.andel_i_fri.poster, s.andel_i_fri.valgt);
    vis_status(f.formen, label_[7], formen_, label_[8]);
    formen_->saet_poster(s.formen.poster, s.formen.valgt);
    vis_status(f.a_maal, label_[9], a_maal_, label_[10]);
    vis_tekst(a_maal_, s.a_maal);
    vis_status(f.b_maal, label_[11], b_maal_, label_[12]);
    vis_tekst(b_maal_, s.b_maal);
    vis_status(f.klasse, label_[13], klasse_, label_[14]);
    klasse_->saet_poster(s.klasse.poster, s.klasse.valgt);
    vis_status(f.tykkelse, label_[15], tykkelse_, label_[16]);
    tykkelse_->saet_poster(s.tykkelse.poster, s.tykkelse.valgt);
    vis_status(f.isolans, label_[17], isolans_, label_[18]);
    isolans_->saet_poster(s.isolans.poster, s.isolans.valgt);
    vis_status(f.ruhed, label_[19], ruhed_, label_[20]);
    ruhed_->saet_poster(s.ruhed.poster, s.ruhed.valgt);
    vis_status(f.ks, label_[25], ks_, label_[26]);
    ks_->saet_poster(s.ks.poster, s.ks.valgt);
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

void SektionsVindue::fokus_igen(QWidget* felt, bool besked) {
    if (besked) {
        tag_fokus_igen(felt);
    }
}

void SektionsVindue::laengdeChange(const QString& tekst) {
    if (viser_) {
        return;
    }
    d().laengde = tekst;
    logik().laengdeChange();
    vis();
}

void SektionsVindue::hojdeChange(const QString& tekst) {
    if (viser_) {
        return;
    }
    d().hojde = tekst;
    logik().hojdeChange();
    vis();
}

void SektionsVindue::a_maalChange(const QString& tekst) {
    if (viser_) {
        return;
    }
    d().a_maal = tekst;
    logik().a_maalChange();
    vis();
}

void SektionsVindue::b_maalChange(const QString& tekst) {
    if (viser_) {
        return;
    }
    d().b_maal = tekst;
    logik().b_maalChange();
    vis();
}

void SektionsVindue::omg_tempChange(const QString& tekst) {
    if (viser_) {
        return;
    }
    d().omg_temp = tekst;
    logik().omg_tempChange();
    vis();
}

// A field left while the dialog closes is not checked: the dialog is gone.
void SektionsVindue::laengdeExit() {
    if (!isVisible()) {
        return;
    }
    d().laengde = laengde_->text();
    const bool besked = logik().laengdeExit();
    vis();
    fokus_igen(laengde_, besked);
}

void SektionsVindue::hojdeExit() {
    if (!isVisible()) {
        return;
    }
    d().hojde = hojde_->text();
    const bool besked = logik().hojdeExit();
    vis();
    fokus_igen(hojde_, besked);
}

void SektionsVindue::a_maalExit() {
    if (!isVisible()) {
        return;
    }
    d().a_maal = a_maal_->text();
    const bool besked = logik().a_maalExit();
    vis();
    fokus_igen(a_maal_, besked);
}

void SektionsVindue::b_maalExit() {
    if (!isVisible()) {
        return;
    }
    d().b_maal = b_maal_->text();
    const bool besked = logik().b_maalExit();
    vis();
    fokus_igen(b_maal_, besked);
}

void SektionsVindue::omg_tempExit() {
    if (!isVisible()) {
        return;
    }
    d().omg_temp = omg_temp_->text();
    const bool besked = logik().omg_tempExit();
    vis();
    fokus_igen(omg_temp_, besked);
}

void SektionsVindue::andel_i_friChange(int i) {
    if (viser_) {
        return;
    }
    d().andel_i_fri.vaelg(i);
}

void SektionsVindue::formenChange(int i) {
    if (viser_) {
        return;
    }
    d().formen.vaelg(i);
    logik().formenChange();
    vis();
}

void SektionsVindue::klasseChange(int i) {
    if (viser_) {
        return;
    }
    d().klasse.vaelg(i);
    logik().klasseChange();
    vis();
}

void SektionsVindue::ruhedChange(int i) {
    if (viser_) {
        return;
    }
    d().ruhed.vaelg(i);
    logik().ruhedChange();
    vis();
}

void SektionsVindue::sektionnrEnter() {
    logik().sektionnrEnter();
}

void SektionsVindue::sektionnrChange(int i) {
    if (viser_) {
        return;
    }
    d().sektionnr.vaelg(i);
    logik().sektionnrChange();
    vis();
}

void SektionsVindue::zetatrykClick() {
    logik().zetatrykClick([this](Rorzeta& zeta) {
        // The dialog made at start-up when there is one, else one for this showing.
        auto* faelles =
            qobject_cast<RorzetaVindue*>(vindue(er_rogror_ ? Vindue::rorzeta : Vindue::skorzeta));
        if (faelles) {
            return faelles->exec() == QDialog::Accepted;
        }
        RorzetaVindue egen(zeta, program_.sagsmappe, this);
        return egen.exec() == QDialog::Accepted;
    });
    vis();
}

void SektionsVindue::zetatrykExit() {
    logik().zetatrykExit();
    vis();
}

void SektionsVindue::AfslutClick() {
    logik().AfslutClick();
    accept();
}

void SektionsVindue::AfbrydClick() {
    logik().AfbrydClick();
    reject();
}

void SektionsVindue::Hjaelp1Click() {
    vis_hjaelp(logik().hjaelp_emne());
}

} // namespace korvadis
