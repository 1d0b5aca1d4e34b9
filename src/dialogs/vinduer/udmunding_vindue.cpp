/*
 * Builds the outlet window, with the inputs in two columns beside a scrolling list of check
 * results, over a logic object of its own. Texts and ticks are stored in the case's outlet data,
 * while the three choice lists belong to the logic. The constructor creates and binds the
 * controls, activates the logic and then calls vis(), which copies everything back into the
 * controls and rebuilds the result text. viser_ is raised during that copy so that handlers can
 * ignore it.
 */
#include "dialogs/vinduer/udmunding_vindue.h"

#include "faelles/hjaelp.h"
#include "faelles/vinduer/felter.h"
#include "faelles/vinduer/feltvisning.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvadis {

namespace {

// The position in this table is the shared index of etiket_, felt_ and enhed_, of the bindings in
// the constructor and of the two arrays in vis(). A field added or moved here must be added or
// moved in all of them, and the test for index 7 below depends on the order too.
constexpr const char* talfelter[] = {"taghaeldning",   "over_kip",      "afstand_kip",
                                     "afstand_tagfod", "over_tagflade", "afstand_tagflade",
                                     "over_terraen",   "indfyret",      "ydelse"};

// The results are shown as rich text, so a line such as a < b must be escaped to appear as written
// and not be read as a tag.
QString html(const QString& t) {
    return t.toHtmlEscaped();
}

} // namespace

UdmundingVindue::UdmundingVindue(Sag& sag, QWidget* parent)
    : QDialog(parent), sag_(sag), logik_(sag) {
    setObjectName(QStringLiteral("udmunding"));
    setModal(true);

    regelsaet_etiket_ = ny_etiket(this, "regelsaet_etiket");
    regelsaet_ = nyt_valgfelt(this, "regelsaet");

    tag_ = new QGroupBox(this);
    tag_->setObjectName(QStringLiteral("tag"));
    auto* gitter = new QGridLayout(tag_);
    gitter->setHorizontalSpacing(10);
    int r = 0;
    for (std::size_t i = 0; i < felt_.size(); ++i) {
        const QString navn = QString::fromLatin1(talfelter[i]);
        // The label names are derived from the field name: taghaeldning gives taghaeldning_etiket
        // and taghaeldning_enhed.
        etiket_[i] = ny_etiket(tag_, (navn + QStringLiteral("_etiket")).toLatin1().constData());
        felt_[i] = nyt_talfelt(tag_, talfelter[i]);
        enhed_[i] = ny_etiket(tag_, (navn + QStringLiteral("_enhed")).toLatin1().constData());
        // Index 7 is indfyret. The condition and date rows go in ahead of it, so r runs apart from
        // i from here on: the first seven fields take rows 0 to 6, tilstand row 7, dato row 8 and
        // indfyret row 9.
        if (i == 7) {
            tilstand_etiket_ = ny_etiket(tag_, "tilstand_etiket");
            tilstand_ = nyt_valgfelt(tag_, "tilstand");
            gitter->addWidget(tilstand_etiket_, r, 0);
            gitter->addWidget(tilstand_, r++, 1, 1, 2);
            dato_etiket_ = ny_etiket(tag_, "dato_etiket");
            dato_ = new QLineEdit(tag_);
            dato_->setObjectName(QStringLiteral("dato"));
            gitter->addWidget(dato_etiket_, r, 0);
            gitter->addWidget(dato_, r++, 1, 1, 2);
        }
        saet_raekke(gitter, r++, etiket_[i], felt_[i], enhed_[i]);
    }
    effektkilde_ = ny_etiket(tag_, "effektkilde");
    gitter->addWidget(effektkilde_, r++, 0, 1, 3);

    tyskland_ = new QGroupBox(this);
    tyskland_->setObjectName(QStringLiteral("tyskland"));
    auto* de = new QGridLayout(tyskland_);
    tilladt_ = new QCheckBox(tyskland_);
    tilladt_->setObjectName(QStringLiteral("tilladt_foer_2022"));
    land_etiket_ = ny_etiket(tyskland_, "land_etiket");
    land_ = nyt_valgfelt(tyskland_, "land");
    bloedt_ = new QCheckBox(tyskland_);
    bloedt_->setObjectName(QStringLiteral("bloedt_tag"));
    vdi_ = new QCheckBox(tyskland_);
    vdi_->setObjectName(QStringLiteral("vdi_afvigelse"));
    de->addWidget(land_etiket_, 0, 0);
    de->addWidget(land_, 0, 1);
    de->addWidget(tilladt_, 1, 0, 1, 2);
    de->addWidget(bloedt_, 2, 0, 1, 2);
    de->addWidget(vdi_, 3, 0, 1, 2);

    aabninger_ = new QGroupBox(this);
    aabninger_->setObjectName(QStringLiteral("aabninger"));
    auto* ab = new QGridLayout(aabninger_);
    afstand_hoved_ = ny_etiket(aabninger_, "afstand_hoved");
    overkant_hoved_ = ny_etiket(aabninger_, "overkant_hoved");
    afstand_hoved_->setWordWrap(true);
    overkant_hoved_->setWordWrap(true);
    ab->addWidget(afstand_hoved_, 0, 1);
    ab->addWidget(overkant_hoved_, 0, 2);
    for (std::size_t i = 0; i < afstand_.size(); ++i) {
        // Row 0 holds the headings, so opening 0 stands in row 1 and is numbered 1. The number
        // never changes, so the label is left to its parent and kept in no member.
        ab->addWidget(new QLabel(QString::number(i + 1), aabninger_), int(i) + 1, 0);
        afstand_[i] =
            nyt_talfelt(aabninger_, QStringLiteral("afstand%1").arg(i + 1).toLatin1().constData());
        overkant_[i] =
            nyt_talfelt(aabninger_, QStringLiteral("overkant%1").arg(i + 1).toLatin1().constData());
        ab->addWidget(afstand_[i], int(i) + 1, 1);
        ab->addWidget(overkant_[i], int(i) + 1, 2);
    }

    kontrol_ = new QGroupBox(this);
    kontrol_->setObjectName(QStringLiteral("kontrol"));
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it.
    linjer_ = new QLabel;
    linjer_->setObjectName(QStringLiteral("linjer"));
    linjer_->setWordWrap(true);
    // Set outright because vis() writes HTML; the default would guess the format from the text.
    linjer_->setTextFormat(Qt::RichText);
    linjer_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    linjer_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* rulle = new QScrollArea(kontrol_);
    rulle->setWidget(linjer_);
    // Lets the label follow the width of the viewport, so that long lines wrap and the list grows
    // downwards.
    rulle->setWidgetResizable(true);
    rulle->setMinimumSize(440, 520);
    (new QVBoxLayout(kontrol_))->addWidget(rulle);

    afslut_ = ny_standardknap(this, "Afslut");
    hjaelp_ = ny_knap(this, "Hjaelp");

    auto* venstre = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    top->addWidget(regelsaet_etiket_);
    top->addWidget(regelsaet_, 1);
    venstre->addLayout(top);
    venstre->addWidget(tag_);
    venstre->addWidget(tyskland_);
    venstre->addStretch(1);
    auto* midt = new QVBoxLayout;
    midt->addWidget(aabninger_);
    midt->addStretch(1);
    auto* indhold = new QHBoxLayout;
    indhold->addLayout(venstre);
    indhold->addLayout(midt);
    indhold->addWidget(kontrol_, 1);
    auto* lag = new QVBoxLayout(this);
    lag->addLayout(indhold);
    lag->addLayout(ny_knaprad({}, {afslut_, hjaelp_}));

    auto forbind = forbinder(this, &UdmundingVindue::logik);
    forbind.viser = [this] { return viser_; };
    using L = Udmundingsdialog;
    // The bindings below are given members of the case itself, so the case must outlive the
    // window.
    Udmundingsdata& u = sag.udmunding;
    forbind(regelsaet_, &L::regelsaet, &L::regelsaetChange);
    forbind(tilstand_, &L::tilstand, &L::tilstandChange);
    forbind(land_, &L::land, &L::landChange);
    forbind(felt_[0], u.taghaeldning, &L::taghaeldningExit);
    forbind(felt_[1], u.over_kip, &L::over_kipExit);
    forbind(felt_[2], u.afstand_kip, &L::afstand_kipExit);
    forbind(felt_[3], u.afstand_tagfod, &L::afstand_tagfodExit);
    forbind(felt_[4], u.over_tagflade, &L::over_tagfladeExit);
    forbind(felt_[5], u.afstand_tagflade, &L::afstand_tagfladeExit);
    forbind(felt_[6], u.over_terraen, &L::over_terraenExit);
    forbind(felt_[7], u.indfyret, &L::indfyretExit);
    forbind(felt_[8], u.ydelse, &L::ydelseExit);
    // The openings share one exit handler, which is not told which of them was edited.
    for (std::size_t i = 0; i < afstand_.size(); ++i) {
        forbind(afstand_[i], u.aabninger[i].afstand, &L::aabningExit);
        forbind(overkant_[i], u.aabninger[i].overkant, &L::aabningExit);
    }
    forbind(tilladt_, u.tilladt_foer_2022, &L::kontroller);
    forbind(bloedt_, u.bloedt_tag, &L::kontroller);
    forbind(vdi_, u.vdi_afvigelse, &L::kontroller);
    // The date is a plain line edit and is wired by hand. The text is stored before datoExit(),
    // which takes no argument and so has to find the new date in the case.
    connect(dato_, &QLineEdit::editingFinished, this, [this] {
        if (viser_) {
            return;
        }
        sag_.udmunding.dato = dato_->text();
        logik_.datoExit();
        vis();
    });
    forbind.luk(afslut_, &L::AfslutClick, &QDialog::accept);
    connect(hjaelp_, &QPushButton::clicked, this,
            [] { vis_hjaelp(Udmundingsdialog::hjaelp_emne); });
    // The logic is activated before the first vis(), which merely copies its state. This happens
    // once per window, as there is no showEvent() to repeat it.
    logik_.aktiver();
    vis();
}

// Called at construction and after a date edit, and it rewrites the whole window each time. There
// must be no early return, since viser_ has to be lowered again at the end.
void UdmundingVindue::vis() {
    viser_ = true;
    const Udmundingsdialog::Felter& f = logik_.felter();
    const Udmundingsdata& u = sag_.udmunding;
    setWindowTitle(f.titel);
    vis_status(f.regelsaet, regelsaet_etiket_, regelsaet_, nullptr);
    regelsaet_->saet_poster(logik_.regelsaet.poster, logik_.regelsaet.valgt);
    tag_->setTitle(f.tag);
    // Both arrays follow the order of talfelter, so that one index picks the state, the text and
    // the controls of the same field.
    const Feltstatus* status[] = {&f.taghaeldning,   &f.over_kip,      &f.afstand_kip,
                                  &f.afstand_tagfod, &f.over_tagflade, &f.afstand_tagflade,
                                  &f.over_terraen,   &f.indfyret,      &f.ydelse};
    const QString* tekst[] = {&u.taghaeldning,   &u.over_kip,      &u.afstand_kip,
                              &u.afstand_tagfod, &u.over_tagflade, &u.afstand_tagflade,
                              &u.over_terraen,   &u.indfyret,      &u.ydelse};
    for (std::size_t i = 0; i < felt_.size(); ++i) {
        vis_status(*status[i], etiket_[i], felt_[i], enhed_[i]);
        vis_tekst(felt_[i], *tekst[i]);
    }
    effektkilde_->setText(f.effektkilde);
    vis_status(f.tilstand, tilstand_etiket_, tilstand_, nullptr);
    tilstand_->saet_poster(logik_.tilstand.poster, logik_.tilstand.valgt);
    vis_status(f.dato, dato_etiket_, dato_, nullptr);
    // The text is left alone while the field has the focus, so a refresh does not replace a date
    // that is being typed.
    if (!dato_->hasFocus()) {
        dato_->setText(u.dato);
    }
    tyskland_->setTitle(f.tyskland);
    // Disabling the group box disables the controls inside it as well, whatever their own states
    // say.
    tyskland_->setEnabled(f.tyske_felter);
    vis_status(f.land, land_etiket_, land_, nullptr);
    land_->saet_poster(logik_.land.poster, logik_.land.valgt);
    tilladt_->setText(f.tilladt_foer_2022);
    // setChecked() emits toggled when the tick changes, which is one reason why viser_ is held up
    // meanwhile.
    tilladt_->setChecked(u.tilladt_foer_2022);
    bloedt_->setText(f.bloedt_tag);
    bloedt_->setChecked(u.bloedt_tag);
    vdi_->setText(f.vdi_afvigelse);
    vdi_->setChecked(u.vdi_afvigelse);
    aabninger_->setTitle(f.aabninger);
    afstand_hoved_->setText(f.aabning_afstand);
    overkant_hoved_->setText(f.aabning_overkant);
    for (std::size_t i = 0; i < afstand_.size(); ++i) {
        vis_tekst(afstand_[i], u.aabninger[i].afstand);
        vis_tekst(overkant_[i], u.aabninger[i].overkant);
    }
    kontrol_->setTitle(f.kontrol);
    QString h;
    for (const udmunding::Linje& l : logik_.linjer()) {
        // Escaped before the bold tags are put round it, or the tags themselves would show as
        // text.
        QString linje = html(l.tekst);
        if (l.overskrift) {
            linje = QStringLiteral("<b>%1</b>").arg(linje);
        }
        // A heading gets 6 pixels of space above it and other lines none; each step of indent is
        // 14 pixels, so indryk 2 gives a left margin of 28. Colour and text go into one arg()
        // call, which replaces in a single pass, so a percent sign followed by a digit in the text
        // is left as it is.
        h += QStringLiteral("<p style=\"margin:%1px 0 0 %2px; color:%3\">%4</p>")
                 .arg(l.overskrift ? 6 : 0)
                 .arg(l.indryk * 14)
                 .arg(l.farve.name(), linje);
    }
    linjer_->setText(h);
    afslut_->setText(f.afslut);
    hjaelp_->setText(f.hjaelp);
    viser_ = false;
}

void vis_udmunding(Sag& sag, QWidget* ejer) {
    // A new window for each call, and exec() holds the caller until it is closed. The result is
    // dropped because the bindings have already put the edits into the case; closing by Escape
    // does not undo them.
    UdmundingVindue v(sag, ejer);
    v.exec();
}

} // namespace korvadis
