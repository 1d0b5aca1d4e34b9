/*
 * Shows the fan selection dialog and its curve window and passes what the user does to the logic
 * objects behind them. A handler puts the new text or choice into the case record, directly or
 * through the logic, the logic runs its rules, and vis() then copies the resulting state back into
 * the controls. While vis() writes, viser_ is set, so that handlers checking it ignore the signals
 * this causes. On activation the calculation comes before the selection logic, and udenfor_ tells
 * a return from another part of the program from a return from a window the dialog opened itself.
 */
#include "fans/vinduer/produktvalg_vindue.h"

#include "calc/anlaegsbillede.h"
#include "faelles/felttjek.h"
#include "faelles/hjaelp.h"
#include "faelles/vinduer/felter.h"
#include "faelles/vinduer/feltvisning.h"
#include "fans/kurvevisning.h"
#include "fans/produktvalg.h"
#include "fans/rogsugervalg.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace korvadis {

namespace {

// One row of the criteria group, in the order of kriterieorden: label and
// unit names.
struct Kriterierad {
    const char* etiket;
    const char* enhed;
};
// Indexed by criterion position, so a row moved here without the enum puts its label beside the
// wrong control. The rows without a unit get a null label further on.
const std::array<Kriterierad, antal_kriterier> kriterierader{{
    {"Label1", nullptr},
    {"Label2", nullptr},
    {"Label16", nullptr},
    {"Label3", nullptr},
    {"Label4", nullptr},
    {"Label18", "Label19"},
    {"Label5", nullptr},
    {"Label6", nullptr},
    {"Label12", "Label17"},
    {"Label7", nullptr},
    {"Label15", nullptr},
}};

// The transferred values: field, its text, label and unit names, handlers.
struct Vaerdirad {
    const char* navn;
    QString Produktfelter::*tekst;
    const char* etiket;
    const char* enhed;
    bool (Produktvalg::*exit)();
    void (Produktvalg::*aendring)();
    const Feltstatus& (Produktvalg::*status)() const;
};
// The order is fixed: the constructor and vis() both take index 0 as temperature, 1 as flow and 2
// as pressure need when they pair a row with its member field.
const std::array<Vaerdirad, 3> vaerdirader{{
    {"temperatur", &Produktfelter::temperatur, "Label8", "Label11", &Produktvalg::temperaturExit,
     &Produktvalg::temperaturChange, &Produktvalg::temperatur},
    {"mstrom", &Produktfelter::mstrom, "Label9", "Label13", &Produktvalg::mstromExit,
     &Produktvalg::mstromChange, &Produktvalg::mstrom},
    {"trykbehov", &Produktfelter::trykbehov, "Label10", "Label14", &Produktvalg::trykbehovExit,
     &Produktvalg::trykbehovChange, &Produktvalg::trykbehov},
}};

// The lists that show their choice's picture on entering and leaving.
struct Billedliste {
    // The position must be that of a list, never the damper loss, because the constructor casts
    // the control found there to Valgfelt.
    int pos;
    void (Produktvalg::*ind)();
    void (Produktvalg::*ud)();
};
const std::array<Billedliste, 3> billedlister{{
    {rogsugertype_k, &Produktvalg::rogsugertypeEnter, &Produktvalg::rogsugertypeExit},
    {rogsugertilbehor_k, &Produktvalg::rogsugertilbehorEnter, &Produktvalg::rogsugertilbehorExit},
    {automatiktype_k, &Produktvalg::automatiktypeEnter, &Produktvalg::automatiktypeExit},
}};

// A picture of the working folder scaled down into the box, never up.
QPixmap billede_til(const QString& fil, QSize plads) {
    const QImage b(fil);
    // A missing or unreadable file, or an empty name, gives an empty pixmap, which clears the box.
    if (b.isNull()) {
        return {};
    }
    // One side too large is enough to scale, and the tighter side decides: 480 x 300 into 240 x
    // 200 becomes 240 x 150. A picture of 120 x 100 stays as it is.
    const QImage s = b.width() > plads.width() || b.height() > plads.height()
                         ? b.scaled(plads, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                         : b;
    return QPixmap::fromImage(s);
}

constexpr int listebredde = 360;

} // namespace

ProduktvalgVindue::ProduktvalgVindue(Sag& sag, Rogsugervalg& valg,
                                     Produktvalgshandlinger handlinger, QWidget* parent)
    : QDialog(parent), sag_(sag), valg_(valg), handlinger_(std::move(handlinger)) {
    setObjectName(QStringLiteral("produktvalgsprogram"));

    overskrift_ = ny_etiket(this, "Overskrift");
    QFont stor = overskrift_->font();
    stor.setPointSize(stor.pointSize() + 6);
    stor.setBold(true);
    overskrift_->setFont(stor);
    overskrift_->setAlignment(Qt::AlignCenter);
    overskrift_->setFrameShape(QFrame::Panel);
    overskrift_->setFrameShadow(QFrame::Raised);
    overskrift_->setMinimumHeight(44);
    udmundingsadvarsel_ = ny_etiket(this, "udmundingsadvarsel");
    udmundingsadvarsel_->setWordWrap(true);
    saet_farve(udmundingsadvarsel_, farve_ikke_opfyldt);
    QFont fed = udmundingsadvarsel_->font();
    fed.setBold(true);
    udmundingsadvarsel_->setFont(fed);

    muligheder_ = new QGroupBox(this);
    muligheder_->setObjectName(QStringLiteral("muligheder"));
    auto* gitter = new QGridLayout(muligheder_);
    gitter->setHorizontalSpacing(10);
    QList<QWidget*> tabulering;
    // Builds the rows in criterion order, which is also the tab order. Label, control and unit are
    // kept per position, so vis() can reach them by the same index.
    for (int pos = 0; pos < antal_kriterier; ++pos) {
        const Kriterierad& r = kriterierader[std::size_t(pos)];
        Kriterie& k = kriterie_[std::size_t(pos)];
        k.etiket = ny_etiket(muligheder_, r.etiket);
        k.enhed = r.enhed ? ny_etiket(muligheder_, r.enhed) : nullptr;
        if (pos == tryktabspjaeld_k) {
            tryktabspjaeld_ = nyt_talfelt(muligheder_, kriterieorden[std::size_t(pos)]);
            k.felt = tryktabspjaeld_;
        } else {
            auto* v = nyt_valgfelt(muligheder_, kriterieorden[std::size_t(pos)]);
            v->saet_tilpasning(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            // The flange list borrows the damper field's width. That field exists by now because
            // its position comes before the flange's; with the two swapped this would read a
            // control not yet made.
            v->setFixedWidth(pos == flangediameter_k ? tryktabspjaeld_->width() : listebredde);
            k.felt = v;
        }
        saet_raekke(gitter, pos, k.etiket, k.felt, k.enhed);
        tabulering << k.felt;
    }
    gitter->setColumnStretch(3, 1);
    // The cast holds because the loop above made a Valgfelt at this position. The list is editable
    // for typed diameters, and NoInsert keeps Enter from adding the typed number as a new entry.
    flangediameter_ = static_cast<Valgfelt*>(kriterie_[flangediameter_k].felt);
    flangediameter_->setEditable(true);
    flangediameter_->setInsertPolicy(QComboBox::NoInsert);

    overfort_ = new QGroupBox(this);
    overfort_->setObjectName(QStringLiteral("overfort"));
    auto* vg = new QGridLayout(overfort_);
    vg->setHorizontalSpacing(10);
    std::array<Talfelt*, 3> vaerdifelt{};
    for (std::size_t i = 0; i < vaerdirader.size(); ++i) {
        vaerdifelt[i] = nyt_talfelt(overfort_, vaerdirader[i].navn);
        // Labels and units share one array, label at 2i and unit at 2i + 1: the flow, i = 1, has
        // its label at 2 and its unit at 3. vis() uses the same arithmetic.
        vaerdietiket_[2 * i] = ny_etiket(overfort_, vaerdirader[i].etiket);
        vaerdietiket_[2 * i + 1] = ny_etiket(overfort_, vaerdirader[i].enhed);
        saet_raekke(vg, int(i), vaerdietiket_[2 * i], vaerdifelt[i], vaerdietiket_[2 * i + 1]);
        tabulering << vaerdifelt[i];
    }
    // Which standard the values come from, and on EN the load and requirement.
    grundlag_etiket_ = ny_etiket(overfort_, "grundlag_etiket");
    grundlag_ = nyt_valgfelt(overfort_, "grundlag");
    saet_raekke(vg, int(vaerdirader.size()), grundlag_etiket_, grundlag_, nullptr);
    en_kilde_ = ny_etiket(overfort_, "en_kilde");
    en_kilde_->setWordWrap(true);
    // With three value rows at 0 to 2, the basis list stands in row 3 and this text in row 4,
    // across all four columns.
    vg->addWidget(en_kilde_, int(vaerdirader.size()) + 1, 0, 1, 4);
    tabulering << grundlag_;
    vg->setColumnStretch(3, 1);
    temperatur_ = vaerdifelt[0];
    mstrom_ = vaerdifelt[1];
    trykbehov_ = vaerdifelt[2];

    billedbox_ = new QGroupBox(this);
    billedbox_->setObjectName(QStringLiteral("billedbox"));
    billede_ = ny_etiket(billedbox_, "billede");
    billede_->setAlignment(Qt::AlignCenter);
    billede_->setMinimumSize(240, 200);
    billede1_ = ny_etiket(billedbox_, "billede1");
    // Stays hidden and outside the layout; vis() still writes the name of the chosen control's
    // wiring picture into it.
    billede1_->hide();
    auto* bl = new QVBoxLayout(billedbox_);
    bl->addWidget(billede_, 1);

    ok_ = ny_knap(this, "OK");
    hjaelp_ = ny_knap(this, "Hjaelp");
    kapkurver_ = ny_knap(this, "Kapkurver");
    resultater_ = ny_knap(this, "Resultater");
    tabulering << kapkurver_ << resultater_ << ok_ << hjaelp_;

    auto* hoejre = new QVBoxLayout;
    hoejre->addWidget(overfort_);
    hoejre->addWidget(billedbox_, 1);
    auto* midte = new QHBoxLayout;
    midte->addWidget(muligheder_);
    midte->addLayout(hoejre, 1);
    auto* lag = new QVBoxLayout(this);
    lag->addWidget(overskrift_);
    lag->addWidget(udmundingsadvarsel_);
    lag->addLayout(midte, 1);
    lag->addLayout(ny_knaprad({kapkurver_, resultater_}, {ok_, hjaelp_}));
    // setTabOrder places its second widget right after its first, so the pairs must be linked from
    // front to back to give one chain.
    for (int i = 1; i < tabulering.size(); ++i) {
        QWidget::setTabOrder(tabulering[i - 1], tabulering[i]);
    }

    auto forbind = forbinder(this, &ProduktvalgVindue::logik);
    forbind.viser = [this] { return viser_; };
    // The fields are bound to the case record, not to the logic object, which opret_produktvalg()
    // replaces. The record therefore has to outlive this window.
    Produktfelter& pv = sag_.produktvalgsprogram;
    for (int pos = 0; pos < antal_kriterier; ++pos) {
        // Every choice the user makes goes to the logic, also of the entry
        // shown: whether it changes anything is the logic's to say.
        if (kriterieliste(pos)) {
            // The signal activated comes from a user's choice, even of the entry already shown,
            // and not from an index set by code. currentIndexChanged would miss the repeated
            // choice.
            connect(static_cast<Valgfelt*>(kriterie_[std::size_t(pos)].felt), &QComboBox::activated,
                    this, [this, pos](int nr) {
                        if (viser_) {
                            return;
                        }
                        logik().vaelg(pos, nr);
                        // The rule may have emptied, filled or disabled other criteria, so the
                        // whole dialog is shown again and not just this list.
                        vis();
                    });
        }
    }
    forbind(tryktabspjaeld_, pv.tryktabspjaeld, &Produktvalg::tryktabspjaeldExit);
    for (std::size_t i = 0; i < vaerdirader.size(); ++i) {
        forbind(vaerdifelt[i], pv.*vaerdirader[i].tekst, vaerdirader[i].exit,
                vaerdirader[i].aendring);
    }
    for (const Billedliste& b : billedlister) {
        auto* v = static_cast<Valgfelt*>(kriterie_[std::size_t(b.pos)].felt);
        forbind.handling(v, &Valgfelt::fokus_ind, b.ind);
        forbind.handling(v, &Valgfelt::fokus_ud, b.ud);
    }
    // The flange diameter also takes a typed number: "," gives "." and what
    // spoils the number is dropped as it is typed; leaving checks the bounds.
    connect(flangediameter_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        QString ny;
        for (QChar c : t) {
            ny += komma_til_punkt(c);
        }
        ny = fjern_ugyldigt_tegn(ny);
        logik().flangediameter_skrevet(ny);
        // The list's entry follows the typed number, as the logic's choice does.
        const int valgt = sag_.produktvalgsprogram.flangediameter.valgt;
        // The field is written back just when the filter changed the text or the choice moved;
        // otherwise the user's editing is left undisturbed.
        if (ny != t || flangediameter_->currentIndex() != valgt) {
            QSignalBlocker blok(flangediameter_);
            // The cursor is read first because both calls below move it. The index is set before
            // the text, since selecting an entry puts that entry's text into the edit line and
            // would overwrite the typed number.
            const int markoer = flangediameter_->lineEdit()->cursorPosition();
            flangediameter_->setCurrentIndex(valgt);
            flangediameter_->lineEdit()->setText(ny);
            // The filter can shorten the text: if three characters become two, a cursor at 3 has
            // to stop at 2.
            flangediameter_->lineEdit()->setCursorPosition(std::min(markoer, int(ny.size())));
        }
    });
    connect(flangediameter_, &Valgfelt::fokus_ud, this, [this] {
        if (logik().flangediameterExit()) {
            tag_fokus_igen(flangediameter_);
        }
        vis();
    });

    // This signal also comes when code fills or selects the list, hence the check of viser_; an
    // index of -1 means no entry and is not stored. The index goes into the record before the rule
    // runs, because the logic takes the basis from there.
    connect(grundlag_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (viser_ || i < 0) {
            return;
        }
        sag_.produktvalgsprogram.grundlag = i;
        logik().grundlagChange();
        vis();
    });
    connect(kapkurver_, &QPushButton::clicked, this, &ProduktvalgVindue::kapkurverClick);
    connect(resultater_, &QPushButton::clicked, this, &ProduktvalgVindue::resultaterClick);
    forbind.luk(ok_, &Produktvalg::OKClick, &QDialog::accept);
    connect(hjaelp_, &QPushButton::clicked, this, [] { vis_hjaelp(Produktvalg::hjaelp_emne); });
}

// Fetched anew at each call and never kept: opret_produktvalg() replaces the object, and a stored
// pointer would then dangle.
Produktvalg& ProduktvalgVindue::logik() const {
    return *valg_.produktvalg;
}

void ProduktvalgVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Showing the dialog activates the logic by itself. With the flag cleared, the window
    // activation that follows a show does not run it a second time.
    udenfor_ = false;
    FormActivate();
}

bool ProduktvalgVindue::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate) {
        // A window this dialog opened is modal over it; any other window that
        // comes to the front is another part of the program.
        QWidget* modal = QApplication::activeModalWidget();
        // Another active modal widget means the focus went to a window over this dialog, which
        // must not restart the selection. No modal widget, or this dialog itself, means the user
        // left it.
        if (isVisible() && (!modal || modal == this)) {
            udenfor_ = true;
        }
    } else if (e->type() == QEvent::WindowActivate && udenfor_) {
        // Cleared before the call, so an activation that arrives while FormActivate() is still
        // running, for example after a message box closes, does not start it again.
        udenfor_ = false;
        FormActivate();
    }
    return QDialog::event(e);
}

void ProduktvalgVindue::FormActivate() {
    // The calculation runs first because the logic's activation decides from its outcome whether
    // the choice starts again or a remembered one is replayed. Both steps are one function, so
    // that a supplied handler can wrap them together.
    const auto aktiver = [this] {
        if (handlinger_.beregn) {
            handlinger_.beregn();
        }
        logik().FormActivate();
    };
    if (handlinger_.aktivering) {
        handlinger_.aktivering(aktiver);
    } else {
        aktiver();
    }
    vis();
}

void ProduktvalgVindue::aabn_eget(const std::function<void(QWidget*)>& aabn) {
    if (aabn) {
        aabn(this);
    }
    // Coming back from a window opened here is no return from elsewhere, so the flag is dropped.
    // The refresh picks up what that window changed, such as another fan chosen among the curves.
    udenfor_ = false;
    vis();
}

void ProduktvalgVindue::kapkurverClick() {
    // The logic may just have chosen the first fan, so the list is refreshed before the curve
    // window covers it. Without a fan to show, nothing opens.
    if (logik().kapkurverClick()) {
        vis();
        aabn_eget(handlinger_.kapkurver);
    }
}

void ProduktvalgVindue::resultaterClick() {
    aabn_eget(handlinger_.resultater);
}

void ProduktvalgVindue::vis() {
    // Set before the first control is touched and cleared at the very end. A return in between
    // would leave it set, and the handlers that check it would then ignore the user.
    viser_ = true;
    const Produktvalg& lg = logik();
    const Produktvalg::Tekster& t = lg.tekster();
    const Produktfelter& pv = sag_.produktvalgsprogram;
    setWindowTitle(t.titel);
    overskrift_->setText(t.overskrift);
    udmundingsadvarsel_->setText(t.udmundingsadvarsel);
    udmundingsadvarsel_->setVisible(!t.udmundingsadvarsel.isEmpty());
    muligheder_->setTitle(t.muligheder);
    overfort_->setTitle(t.overfort);
    billedbox_->setTitle(t.billedbox);
    ok_->setText(t.ok);
    hjaelp_->setText(t.hjaelp);
    vis_knap(kapkurver_, lg.kapkurver());
    vis_knap(resultater_, lg.resultater());

    for (int pos = 0; pos < antal_kriterier; ++pos) {
        const Kriterie& k = kriterie_[std::size_t(pos)];
        vis_status(lg.kriterium(pos), k.etiket, k.felt, k.enhed);
        // The damper loss has no list, so its null member skips the fill; its text is written
        // after the loop.
        if (const auto liste = kriterieliste(pos)) {
            const Valgliste& l = pv.*liste;
            static_cast<Valgfelt*>(k.felt)->saet_poster(l.poster, l.valgt);
        }
    }
    vis_tekst(tryktabspjaeld_, pv.tryktabspjaeld);
    {
        QSignalBlocker blok(flangediameter_);
        // Has to follow the loop, where selecting an entry can rewrite the edit line. The record's
        // own text wins, be it a typed diameter equal to no entry or one kept after a reset
        // emptied the choice.
        flangediameter_->lineEdit()->setText(pv.flangediameter_tekst);
    }
    for (std::size_t i = 0; i < vaerdirader.size(); ++i) {
        const Vaerdirad& r = vaerdirader[i];
        Talfelt* felt = i == 0 ? temperatur_ : i == 1 ? mstrom_ : trykbehov_;
        vis_status((lg.*r.status)(), vaerdietiket_[2 * i], felt, vaerdietiket_[2 * i + 1]);
        vis_tekst(felt, pv.*r.tekst);
    }
    grundlag_etiket_->setText(lg.grundlag_etiket());
    grundlag_->saet_poster(lg.grundlag_poster(), pv.grundlag);
    // The source text belongs to EN 13384-1, entry 1 of the basis list; with DIN 4705, entry 0, it
    // is emptied and hidden.
    en_kilde_->setText(pv.grundlag == 1 ? pv.en_kilde : QString());
    en_kilde_->setVisible(pv.grundlag == 1 && !pv.en_kilde.isEmpty());
    // Compares file names, so the picture is read and scaled when the name changes and not at
    // every refresh.
    if (lg.billede() != vist_billede_) {
        vist_billede_ = lg.billede();
        billede_->setPixmap(billede_til(vist_billede_, billede_->size()));
    }
    billede1_->setText(lg.billede1());
    viser_ = false;
}

// --- the curve window --------------------------------------------------------

KurveVindue::KurveVindue(Rogsugervalg& valg, Kurvehandlinger handlinger, QWidget* parent)
    : QDialog(parent), valg_(valg), handlinger_(std::move(handlinger)) {
    setObjectName(QStringLiteral("kurvevisning"));
    setModal(true);
    kurvenavne_ = new QListWidget(this);
    kurvenavne_->setObjectName(QStringLiteral("kurvenavne"));
    kurvenavne_->setMaximumHeight(110);
    kurve_ = ny_etiket(this, "kurve");
    kurve_->setFixedSize(diagramstoerrelse);
    kurve_->setFrameShape(QFrame::Box);
    afslut_ = ny_knap(this, "Afslut");
    hjaelp_ = ny_knap(this, "Hjaelp");
    udskriv_ = ny_knap(this, "udskriv");
    printeropsaetning_ = ny_knap(this, "Printeropsaetning");
    kopier_ = ny_knap(this, "Kopier");
    // Without a handler the button stays disabled; the click handlers below test again before
    // calling.
    udskriv_->setEnabled(bool(handlinger_.udskriv));
    printeropsaetning_->setEnabled(bool(handlinger_.printeropsaetning));

    auto* lag = new QVBoxLayout(this);
    lag->addWidget(kurvenavne_);
    lag->addWidget(kurve_, 0, Qt::AlignCenter);
    lag->addLayout(ny_knaprad({udskriv_, printeropsaetning_, kopier_}, {afslut_, hjaelp_}));
    // The window takes exactly the size of its contents and cannot be resized, which suits a
    // diagram label of fixed size.
    lag->setSizeConstraint(QLayout::SetFixedSize);

    auto forbind = forbinder(this, &KurveVindue::logik);
    forbind.viser = [this] { return viser_; };
    forbind(kurvenavne_, &Kurvevisning::kurvenavne, &Kurvevisning::kurvenavneChange);
    forbind.luk(afslut_, &Kurvevisning::AfslutClick, &QDialog::accept);
    connect(kopier_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setImage(diagram()); });
    connect(hjaelp_, &QPushButton::clicked, this, [] { vis_hjaelp(Kurvevisning::hjaelp_emne); });
    connect(udskriv_, &QPushButton::clicked, this, [this] {
        if (handlinger_.udskriv) {
            handlinger_.udskriv(this, logik());
        }
    });
    connect(printeropsaetning_, &QPushButton::clicked, this, [this] {
        if (handlinger_.printeropsaetning) {
            handlinger_.printeropsaetning(this);
        }
    });
}

Kurvevisning& KurveVindue::logik() const {
    return *valg_.kurvevisning;
}

QImage KurveVindue::diagram() const {
    return logik().kurve();
}

void KurveVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The label's size is handed over before the activation, and vis() fetches the picture last,
    // when both have taken effect.
    logik().saet_stoerrelse(kurve_->size());
    logik().FormActivate();
    vis();
}

void KurveVindue::vis() {
    viser_ = true;
    const Kurvevisning& lg = logik();
    const Kurvevisning::Tekster& t = lg.tekster();
    setWindowTitle(t.titel);
    afslut_->setText(t.afslut);
    hjaelp_->setText(t.hjaelp);
    udskriv_->setText(t.udskriv);
    printeropsaetning_->setText(t.printeropsaetning);
    kopier_->setText(t.kopier);
    // Refills the list just when its texts differ from the logic's. Clearing it each time would
    // drop the current row and the scroll position, also after a mere change of choice.
    if (QStringList(lg.kurvenavne.poster) != [this] {
            QStringList l;
            for (int i = 0; i < kurvenavne_->count(); ++i) {
                l << kurvenavne_->item(i)->text();
            }
            return l;
        }()) {
        kurvenavne_->clear();
        kurvenavne_->addItems(lg.kurvenavne.poster);
    }
    // A choice of -1 leaves no row current. Setting the row can emit a change signal, which is why
    // viser_ is still set here.
    kurvenavne_->setCurrentRow(lg.kurvenavne.valgt);
    kurve_->setPixmap(QPixmap::fromImage(lg.kurve()));
    viser_ = false;
}

} // namespace korvadis
