/*
 * Builds two modal windows for EN 13384-1 inputs and keeps their widgets in step with a logic
 * object each, En13384last and En13384forud. A constructor creates the widgets, ties them to the
 * case's texts and the logic's handlers, and then calls aktiver() before vis(), because vis()
 * shows what the logic holds. The widgets keep no state of their own that counts: vis() writes
 * labels, enabled states and values from the logic and the case. Widgets, names, statuses and
 * texts are paired by array position, so their orders must agree.
 */
#include "dialogs/vinduer/en13384_vinduer.h"

#include "faelles/hjaelp.h"
#include "faelles/vinduer/felter.h"
#include "faelles/vinduer/feltvisning.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvadis {

namespace {

// Object names of the number fields in the order of felt_, also the stem for the names of their
// labels and units. The constructor reads one entry for each element of felt_, so the list must
// not be shorter.
constexpr const char* lastfelter[] = {"qn_min", "massestrom_min", "roggastemp_min", "co2_min",
                                      "pw_min", "pb_min",         "pw_max"};

} // namespace

// The window and its logic refer to the same case, so the text a field edits is the one that the
// logic tests and vis() shows. The case must outlive the window.
En13384lastVindue::En13384lastVindue(Sag& sag, QWidget* parent)
    : QDialog(parent), sag_(sag), logik_(sag) {
    setObjectName(QStringLiteral("en13384last"));
    setModal(true);
    // Each widget gets a Qt parent, which deletes it; the pointers kept here own nothing.
    box_ = new QGroupBox(this);
    auto* gitter = new QGridLayout(box_);
    gitter->setHorizontalSpacing(10);
    for (std::size_t i = 0; i < felt_.size(); ++i) {
        const QString navn = QString::fromLatin1(lastfelter[i]);
        // The temporary byte array lives until the end of the full expression, so the pointer is
        // valid during the call but must not be kept by ny_etiket().
        etiket_[i] = ny_etiket(box_, (navn + QStringLiteral("_etiket")).toLatin1().constData());
        felt_[i] = nyt_talfelt(box_, lastfelter[i]);
        enhed_[i] = ny_etiket(box_, (navn + QStringLiteral("_enhed")).toLatin1().constData());
        saet_raekke(gitter, int(i), etiket_[i], felt_[i], enhed_[i]);
    }
    forklaring_ = ny_etiket(box_, "forklaring");
    // The seven fields fill rows 0 to 6, so the explanation lands in row 7, across label, field
    // and unit.
    gitter->addWidget(forklaring_, int(felt_.size()), 0, 1, 3);
    afslut_ = ny_standardknap(this, "Afslut");
    afbryd_ = ny_knap(this, "Afbryd");
    hjaelp_ = ny_knap(this, "Hjaelp");
    auto* lag = new QVBoxLayout(this);
    lag->addWidget(box_);
    lag->addLayout(ny_knaprad({hjaelp_}, {afslut_, afbryd_}));
    // Ties the window to the size its layout asks for: the user cannot resize it, and it follows
    // when vis() sets longer texts.
    lag->setSizeConstraint(QLayout::SetFixedSize);

    // Holds the window and the way to its logic, so the calls below name only widget, text and
    // handler.
    const auto forbind = forbinder(this, &En13384lastVindue::logik);
    En13384data& e = sag.en13384;
    using L = En13384last;
    // The index must name the same quantity as in lastfelter and in the arrays of vis(). Position
    // 1 is massestrom_min in all of them; a swap would test one field's text with another's
    // handler.
    forbind(felt_[0], e.qn_min, &L::qn_minExit);
    forbind(felt_[1], e.massestrom_min, &L::massestrom_minExit);
    forbind(felt_[2], e.roggastemp_min, &L::roggastemp_minExit);
    forbind(felt_[3], e.co2_min, &L::co2_minExit);
    forbind(felt_[4], e.pw_min, &L::pw_minExit);
    forbind(felt_[5], e.pb_min, &L::pb_minExit);
    forbind(felt_[6], e.pw_max, &L::pw_maxExit);
    forbind.luk(afslut_, &L::AfslutClick, &QDialog::accept);
    connect(afbryd_, &QPushButton::clicked, this, &En13384lastVindue::reject);
    connect(hjaelp_, &QPushButton::clicked, this, [] { vis_hjaelp(En13384last::hjaelp_emne); });
    logik_.aktiver();
    vis();
}

// Escape and the window's close button arrive here too, since QDialog calls this virtual method
// for them. AfbrydClick() therefore runs however the window is cancelled, and before it closes.
void En13384lastVindue::reject() {
    logik_.AfbrydClick();
    QDialog::reject();
}

// Can be called at any time after construction. It overwrites what the widgets show, so an edit
// has to be in the case first.
void En13384lastVindue::vis() {
    const En13384last::Felter& f = logik_.felter();
    setWindowTitle(f.titel);
    box_->setTitle(f.titel);
    forklaring_->setText(f.forklaring);
    afslut_->setText(f.afslut);
    afbryd_->setText(f.afbryd);
    hjaelp_->setText(f.hjaelp);
    const En13384data& e = sag_.en13384;
    // Pointers in the order of felt_, so one loop can show label, state and text of a field
    // together.
    const Feltstatus* status[] = {&f.qn_min, &f.massestrom_min, &f.roggastemp_min, &f.co2_min,
                                  &f.pw_min, &f.pb_min,         &f.pw_max};
    const QString* tekst[] = {&e.qn_min, &e.massestrom_min, &e.roggastemp_min, &e.co2_min,
                              &e.pw_min, &e.pb_min,         &e.pw_max};
    for (std::size_t i = 0; i < felt_.size(); ++i) {
        vis_status(*status[i], etiket_[i], felt_[i], enhed_[i]);
        vis_tekst(felt_[i], *tekst[i]);
    }
}

// Two group boxes lie inside the outer one: the questions with their button, and the national
// values with the air duct. Unlike the other window this one reaches the case through logik_.sag()
// when it shows values.
En13384forudVindue::En13384forudVindue(Sag& sag, QWidget* parent) : QDialog(parent), logik_(sag) {
    setObjectName(QStringLiteral("en13384forud"));
    setModal(true);
    box_ = new QGroupBox(this);
    auto* gitter = new QGridLayout(box_);
    gitter->setHorizontalSpacing(10);
    drift_etiket_ = ny_etiket(box_, "drift_etiket");
    drift_ = nyt_valgfelt(box_, "drift");
    vind_etiket_ = ny_etiket(box_, "vind_etiket");
    vind_ = nyt_valgfelt(box_, "vind");
    gitter->addWidget(drift_etiket_, 0, 0);
    gitter->addWidget(drift_, 0, 1);
    gitter->addWidget(vind_etiket_, 1, 0);
    gitter->addWidget(vind_, 1, 1);

    spoergsmaal_ = new QGroupBox(box_);
    spoergsmaal_->setObjectName(QStringLiteral("spoergsmaal"));
    auto* sp = new QGridLayout(spoergsmaal_);
    for (std::size_t i = 0; i < svar_.size(); ++i) {
        svar_[i] = new QCheckBox(spoergsmaal_);
        // Names count from 1, positions from 0: svar_[0] is "svar1".
        svar_[i]->setObjectName(QStringLiteral("svar%1").arg(i + 1));
    }
    taghaeldning_etiket_ = ny_etiket(spoergsmaal_, "taghaeldning_etiket");
    taghaeldning_ = nyt_talfelt(spoergsmaal_, "taghaeldning");
    taghaeldning_enhed_ = ny_etiket(spoergsmaal_, "taghaeldning_enhed");
    bestem_ = ny_knap(spoergsmaal_, "bestem");
    // The running row puts the roof slope between the questions: boxes 0 and 1 in rows 0 and 1,
    // the slope in row 2, the remaining boxes from row 3, and the button below the last. Another
    // question moves the rows beneath it by itself.
    int r = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        sp->addWidget(svar_[i], r++, 0, 1, 3);
    }
    saet_raekke(sp, r++, taghaeldning_etiket_, taghaeldning_, taghaeldning_enhed_);
    for (std::size_t i = 2; i < svar_.size(); ++i) {
        sp->addWidget(svar_[i], r++, 0, 1, 3);
    }
    sp->addWidget(bestem_, r, 0, 1, 3, Qt::AlignLeft);
    gitter->addWidget(spoergsmaal_, 2, 0, 1, 2);

    nationalt_ = new QGroupBox(box_);
    nationalt_->setObjectName(QStringLiteral("nationalt"));
    auto* na = new QGridLayout(nationalt_);
    const char* nat_navne[] = {"tl_p", "tl_t", "tuo_t"};
    for (std::size_t i = 0; i < nat_felt_.size(); ++i) {
        const QByteArray navn(nat_navne[i]);
        nat_etiket_[i] = ny_etiket(nationalt_, (navn + "_etiket").constData());
        nat_felt_[i] = nyt_talfelt(nationalt_, nat_navne[i]);
        nat_enhed_[i] = ny_etiket(nationalt_, (navn + "_enhed").constData());
        saet_raekke(na, int(i), nat_etiket_[i], nat_felt_[i], nat_enhed_[i]);
    }
    nationalt_forklaring_ = ny_etiket(nationalt_, "nationalt_forklaring");
    // The rows of this grid are fixed numbers: fields 0 to 2, this text 3, the air duct's tick 4,
    // its fields 5 to 8. A fourth national value would need all the later rows moved.
    na->addWidget(nationalt_forklaring_, 3, 0, 1, 3);
    luftkanal_ = new QCheckBox(nationalt_);
    luftkanal_->setObjectName(QStringLiteral("luftkanal"));
    na->addWidget(luftkanal_, 4, 0, 1, 3);
    const char* kanal_navne[] = {"kanal_laengde", "kanal_diameter", "kanal_ruhed", "kanal_zeta"};
    for (std::size_t i = 0; i < kanal_felt_.size(); ++i) {
        const QByteArray navn(kanal_navne[i]);
        kanal_etiket_[i] = ny_etiket(nationalt_, (navn + "_etiket").constData());
        kanal_felt_[i] = nyt_talfelt(nationalt_, kanal_navne[i]);
        kanal_enhed_[i] = ny_etiket(nationalt_, (navn + "_enhed").constData());
        saet_raekke(na, 5 + int(i), kanal_etiket_[i], kanal_felt_[i], kanal_enhed_[i]);
    }
    gitter->addWidget(nationalt_, 3, 0, 1, 2);

    afslut_ = ny_standardknap(this, "Afslut");
    hjaelp_ = ny_knap(this, "Hjaelp");
    auto* lag = new QVBoxLayout(this);
    lag->addWidget(box_);
    lag->addLayout(ny_knaprad({hjaelp_}, {afslut_}));
    lag->setSizeConstraint(QLayout::SetFixedSize);

    const auto forbind = forbinder(this, &En13384forudVindue::logik);
    using L = En13384forud;
    // The lists are bound to the logic's own Valgliste members, not to texts of the case as the
    // number fields are.
    forbind(drift_, &L::drift, &L::driftChange);
    forbind(vind_, &L::vind, &L::vindChange);
    En13384data& e = sag.en13384;
    forbind(taghaeldning_, e.taghaeldning, &L::taghaeldningExit);
    for (std::size_t i = 0; i < svar_.size(); ++i) {
        // The signal clicked comes from the user only, not from setChecked(), so vis() can set the
        // ticks without calling back. The position is captured by value, because the loop variable
        // is gone when the lambda runs.
        connect(svar_[i], &QCheckBox::clicked, this,
                [this, i](bool markeret) { logik_.svar()[i] = markeret; });
    }
    forbind(nat_felt_[0], e.tl_p, &L::tl_pExit);
    forbind(nat_felt_[1], e.tl_t, &L::tl_tExit);
    forbind(nat_felt_[2], e.tuo_t, &L::tuo_tExit);
    // The captured e refers to the case's record, not to something local to the constructor, so it
    // stays valid as long as the case does. The tick is stored as 1 or 0 before the logic is told,
    // and vis() then shows the states that result.
    connect(luftkanal_, &QCheckBox::clicked, this, [this, &e](bool markeret) {
        e.luftkanal = markeret ? 1 : 0;
        logik_.luftkanalClick();
        vis();
    });
    forbind(kanal_felt_[0], e.kanal_laengde, &L::kanal_laengdeExit);
    forbind(kanal_felt_[1], e.kanal_diameter, &L::kanal_diameterExit);
    forbind(kanal_felt_[2], e.kanal_ruhed, &L::kanal_ruhedExit);
    forbind(kanal_felt_[3], e.kanal_zeta, &L::kanal_zetaExit);
    forbind.handling(bestem_, &QPushButton::clicked, &L::bestemClick);
    forbind.luk(afslut_, &L::AfslutClick, &QDialog::accept);
    connect(hjaelp_, &QPushButton::clicked, this, [] { vis_hjaelp(En13384forud::hjaelp_emne); });
    // Comes after all widgets exist, since vis() writes to every one of them.
    logik_.aktiver();
    vis();
}

void En13384forudVindue::vis() {
    const En13384forud::Felter& f = logik_.felter();
    setWindowTitle(f.titel);
    box_->setTitle(f.titel);
    // The two lists have no unit label, hence the null pointer.
    vis_status(f.drift, drift_etiket_, drift_, nullptr);
    // Entries and selection are handed over together, so the shown position belongs to the entries
    // just set.
    drift_->saet_poster(logik_.drift.poster, logik_.drift.valgt);
    vis_status(f.vind, vind_etiket_, vind_, nullptr);
    vind_->saet_poster(logik_.vind.poster, logik_.vind.valgt);
    spoergsmaal_->setTitle(f.spoergsmaal);
    for (std::size_t i = 0; i < svar_.size(); ++i) {
        svar_[i]->setText(f.svar[i]);
        // Shows the logic's answers again, so answers changed by a handler appear at the next
        // call.
        svar_[i]->setChecked(logik_.svar()[i]);
    }
    const En13384data& e = logik_.sag().en13384;
    vis_status(f.taghaeldning, taghaeldning_etiket_, taghaeldning_, taghaeldning_enhed_);
    vis_tekst(taghaeldning_, e.taghaeldning);
    nationalt_->setTitle(f.nationalt);
    nationalt_forklaring_->setText(f.nationalt_forklaring);
    const Feltstatus* nat[] = {&f.tl_p, &f.tl_t, &f.tuo_t};
    const QString* nat_tekst[] = {&e.tl_p, &e.tl_t, &e.tuo_t};
    for (std::size_t i = 0; i < nat_felt_.size(); ++i) {
        vis_status(*nat[i], nat_etiket_[i], nat_felt_[i], nat_enhed_[i]);
        vis_tekst(nat_felt_[i], *nat_tekst[i]);
    }
    luftkanal_->setText(f.luftkanal);
    // Ticked for exactly 1, the value that the click handler stores; another number shows as not
    // ticked.
    luftkanal_->setChecked(e.luftkanal == 1);
    const Feltstatus* kanal[] = {&f.kanal_laengde, &f.kanal_diameter, &f.kanal_ruhed,
                                 &f.kanal_zeta};
    const QString* kanal_tekst[] = {&e.kanal_laengde, &e.kanal_diameter, &e.kanal_ruhed,
                                    &e.kanal_zeta};
    // The states come from the logic, so these four fields follow the air duct's tick once
    // luftkanalClick() has run.
    for (std::size_t i = 0; i < kanal_felt_.size(); ++i) {
        vis_status(*kanal[i], kanal_etiket_[i], kanal_felt_[i], kanal_enhed_[i]);
        vis_tekst(kanal_felt_[i], *kanal_tekst[i]);
    }
    bestem_->setText(f.bestem);
    afslut_->setText(f.afslut);
    hjaelp_->setText(f.hjaelp);
}

// exec() returns when the window is closed, and the window is destroyed with the function. Its
// result code is not passed on: callers find the outcome in the case.
void vis_en13384last(Sag& sag, QWidget* ejer) {
    En13384lastVindue v(sag, ejer);
    v.exec();
}

// Blocks like the function above. The object on the stack is gone before its parent ejer can
// delete it, so it is not deleted twice.
void vis_en13384forud(Sag& sag, QWidget* ejer) {
    En13384forudVindue v(sag, ejer);
    v.exec();
}

} // namespace korvadis
