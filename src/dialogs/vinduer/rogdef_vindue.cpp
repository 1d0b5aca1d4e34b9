/*
 * Builds the editor window for one class of wall build-up and keeps its controls in step with the
 * Rogdef logic that program_ owns. Control changes go through the connections made in the
 * constructor to Rogdef's handlers, and vis() copies the resulting values, lists and texts back
 * into the controls. While vis() writes, viser_ is true, so that signals raised by the program's
 * own changes are not taken for the user's. Showing the window runs aktiver() on the logic before
 * the first vis(). Materials dragged from the list onto a conductivity field are handled by
 * eventFilter(), which asks Rogdef whether the source is accepted.
 */
#include "dialogs/vinduer/rogdef_vindue.h"

#include "dialogs/indtastning.h"
#include "dialogs/referencetabeller.h"
#include "dialogs/rogdef.h"
#include "dialogs/vinduer/traekliste.h"
#include "faelles/hjaelp.h"
#include "faelles/vinduer/felter.h"
#include "faelles/vinduer/feltvisning.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace korvadis {

// Creates the controls, lays them out, then connects them. No text is set here: vis() fills in
// captions and values, so a change of language needs no new window.
RogdefVindue::RogdefVindue(Indtastning& program, QWidget* parent)
    : QDialog(parent), program_(program) {
    setObjectName(QStringLiteral("Rogdef"));
    setModal(true);

    box1_ = new QGroupBox(this);
    box1_->setObjectName(QStringLiteral("box1"));
    // The numbers run from 1 as in the object names, while the array runs from 0: Label1 is
    // label_[0] and Label20 is label_[19]. The temporary byte array behind constData() lives until
    // the call ends.
    for (int nr = 1; nr <= int(label_.size()); ++nr) {
        label_[nr - 1] = ny_etiket(box1_, QStringLiteral("Label%1").arg(nr).toLatin1().constData());
    }
    auto l = [this](int nr) { return label_[nr - 1]; };
    // The materials list stands outside the class's box.
    l(2)->setParent(this);

    klasse_ = nyt_valgfelt(box1_, "klasse");
    // The list's width follows the 24 characters set below and not the longest class name, so a
    // long name cannot stretch the window.
    klasse_->saet_tilpasning(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    klasse_->setMinimumContentsLength(24);
    d1n_ = nyt_talfelt(box1_, "d1n");
    d2n_ = nyt_talfelt(box1_, "d2n");
    d3n_ = nyt_talfelt(box1_, "d3n");
    d4n_ = nyt_talfelt(box1_, "d4n");
    l2n_ = nyt_talfelt(box1_, "l2n");
    l3n_ = nyt_talfelt(box1_, "l3n");
    l4n_ = nyt_talfelt(box1_, "l4n");
    luftspalte_etiket_ = ny_etiket(box1_, "Label21");
    luftspalte_ = nyt_valgfelt(box1_, "luftspalte");
    ventileret_ = new QCheckBox(box1_);
    ventileret_->setObjectName(QStringLiteral("ventileret"));
    en_isolans_ = ny_etiket(box1_, "en_isolans");
    isolans_ = new QLineEdit(box1_);
    isolans_->setObjectName(QStringLiteral("isolans"));
    risolans_ = new QLineEdit(box1_);
    risolans_->setObjectName(QStringLiteral("risolans"));
    for (QLineEdit* f : {isolans_, risolans_}) {
        // Computed: read-only, on the window's colour so it does not look editable.
        f->setReadOnly(true);
        // Tab and mouse clicks pass over the two results, and they take the width of d1n_ so that
        // the column lines up.
        f->setFocusPolicy(Qt::NoFocus);
        f->setFixedWidth(d1n_->width());
        QPalette p = f->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Window));
        f->setPalette(p);
    }

    billede_ = ny_etiket(this, "billede");
    billede_->setAlignment(Qt::AlignCenter);
    materialeliste_ = new Traekliste(this);
    materialeliste_->setObjectName(QStringLiteral("materialeliste"));
    // A source only: nothing is dropped on the materials.
    materialeliste_->setAcceptDrops(false);

    auto* gitter = new QGridLayout(box1_);
    gitter->setHorizontalSpacing(10);
    gitter->addWidget(l(1), 0, 0);
    gitter->addWidget(klasse_, 0, 1, 1, 5, Qt::AlignLeft);
    gitter->setRowMinimumHeight(1, 6);
    saet_raekke(gitter, 2, l(3), d1n_, l(12));
    saet_raekke(gitter, 3, l(4), d2n_, l(13));
    saet_raekke(gitter, 4, l(5), d3n_, l(14));
    saet_raekke(gitter, 5, l(6), d4n_, l(15));
    // Each conductivity beside the outer diameter of its layer.
    const struct {
        // The row numbers repeat those of the diameters above: l2n_ goes in row 3, beside d2n_,
        // with Label7 before it and Label16 after it. The diameter in row 2 has no conductivity
        // next to it. Moving a diameter means changing its row here too.
        int raekke, etiket, enhed;
        Talfelt* felt;
    } ledninger[] = {{3, 7, 16, l2n_}, {4, 8, 17, l3n_}, {5, 9, 18, l4n_}};
    for (const auto& r : ledninger) {
        gitter->addWidget(l(r.etiket), r.raekke, 3);
        gitter->addWidget(r.felt, r.raekke, 4);
        gitter->addWidget(l(r.enhed), r.raekke, 5);
    }
    gitter->setColumnMinimumWidth(2, 50);
    gitter->setRowMinimumHeight(6, 6);
    saet_raekke(gitter, 7, l(10), isolans_, l(19));
    saet_raekke(gitter, 8, l(11), risolans_, l(20));
    gitter->setRowMinimumHeight(9, 6);
    gitter->addWidget(luftspalte_etiket_, 10, 0);
    gitter->addWidget(luftspalte_, 10, 1);
    gitter->addWidget(ventileret_, 10, 3, 1, 3);
    gitter->addWidget(en_isolans_, 11, 0, 1, 6);
    gitter->setColumnStretch(6, 1);

    ok_ = ny_standardknap(this, "OK");
    ny_ = ny_knap(this, "Ny");
    gem_ = ny_knap(this, "Gem");
    slet_ = ny_knap(this, "Slet");
    hjaelp_ = ny_knap(this, "Hjaelp");
    status_ = ny_etiket(this, "status");
    auto* knapper = ny_knaprad({ny_, slet_, gem_, status_}, {ok_, hjaelp_});

    auto* venstre = new QVBoxLayout;
    venstre->addWidget(box1_);
    venstre->addWidget(billede_, 1, Qt::AlignCenter);
    auto* hoejre = new QVBoxLayout;
    hoejre->addWidget(l(2));
    hoejre->addWidget(materialeliste_, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(venstre);
    top->addLayout(hoejre);
    auto* hoved = new QVBoxLayout(this);
    hoved->addLayout(top);
    hoved->addLayout(knapper);
    // The window is held at the layout's size hint, so it resizes itself when vis() puts in longer
    // or shorter texts, and the user cannot resize it.
    hoved->setSizeConstraint(QLayout::SetFixedSize);

    auto forbind = forbinder(this, &RogdefVindue::logik);
    // Gives the connections a way to read viser_ at the moment a signal arrives, since the flag
    // changes with each vis().
    forbind.viser = [this] { return viser_; };
    forbind(klasse_, &Rogdef::klasse, &Rogdef::klasseChange);
    forbind(luftspalte_, &Rogdef::luftspalte, &Rogdef::luftspalteChange);
    forbind(ventileret_, &Rogdef::ventileret, &Rogdef::ventileretClick);
    connect(materialeliste_, &QListWidget::currentRowChanged, this,
            &RogdefVindue::materialelisteClick);
    // The editor's values live in its logic; a field has no range check.
    forbind(d1n_, &Rogdef::d1n, nullptr, &Rogdef::d1nChange);
    forbind(d2n_, &Rogdef::d2n, nullptr, &Rogdef::d2nChange);
    forbind(d3n_, &Rogdef::d3n, nullptr, &Rogdef::d3nChange);
    forbind(d4n_, &Rogdef::d4n, nullptr, &Rogdef::d4nChange);
    forbind(l2n_, &Rogdef::l2n, nullptr, &Rogdef::l2nChange);
    forbind(l3n_, &Rogdef::l3n, nullptr, &Rogdef::l3nChange);
    forbind(l4n_, &Rogdef::l4n, nullptr, &Rogdef::l4nChange);
    // Only the conductivities take a material; a diameter takes no drop at all.
    for (Talfelt* f : {d1n_, d2n_, d3n_, d4n_}) {
        f->setAcceptDrops(false);
    }
    for (Talfelt* f : {l2n_, l3n_, l4n_}) {
        f->setAcceptDrops(true);
        // The filter sees a field's key and drag events before the field does, which is what lets
        // eventFilter() replace the field's own drop handling.
        f->installEventFilter(this);
    }
    forbind.handling(ny_, &QPushButton::clicked, &Rogdef::NyClick);
    forbind.handling(slet_, &QPushButton::clicked, &Rogdef::SletClick);
    // A saved class appears in the pipe dialogs' class lists at once, as after
    // a change of language (positions kept).
    connect(gem_, &QPushButton::clicked, this, [this] {
        // The tables are read again only when GemClick() returns true. vis() runs in both cases,
        // so the status text is brought up to date after a refused save as well.
        if (logik().GemClick()) {
            indlaes_referencetabeller(program_);
        }
        vis();
    });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // The editor is described in the main window's topic, with the menu
    // entry that opens it.
    connect(hjaelp_, &QPushButton::clicked, this, [] { vis_hjaelp(50); });
}

// Looked up at each call and not stored. program_.materialer must be set before the window is
// shown or a control is used.
Rogdef& RogdefVindue::logik() const {
    return *program_.materialer;
}

void RogdefVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// aktiver() must come first, because vis() only copies what the logic holds at that moment.
void RogdefVindue::FormActivate() {
    logik().aktiver();
    vis();
}

// The first part picks the pair of Rogdef handlers that belongs to the field, and the switch then
// treats the three fields alike. A further conductivity field needs a branch here and the filter
// installed in the constructor. Other objects go to QDialog's own filter.
bool RogdefVindue::eventFilter(QObject* objekt, QEvent* e) {
    void (Rogdef::*tast)() = nullptr;
    void (Rogdef::*slip)() = nullptr;
    if (objekt == l2n_) {
        tast = &Rogdef::l2nKeyDown;
        slip = &Rogdef::l2nDragDrop;
    } else if (objekt == l3n_) {
        tast = &Rogdef::l3nKeyDown;
        slip = &Rogdef::l3nDragDrop;
    } else if (objekt == l4n_) {
        tast = &Rogdef::l4nKeyDown;
        slip = &Rogdef::l4nDragDrop;
    } else {
        return QDialog::eventFilter(objekt, e);
    }
    switch (e->type()) {
    case QEvent::KeyPress:
        // Before the key takes effect: what is shown becomes the class's.
        (logik().*tast)();
        // False lets the key go on to the field, which then edits its text as usual.
        return false;
    case QEvent::DragEnter:
    // Both event types derive from QDropEvent, so one cast serves them. Returning true keeps the
    // line edit from answering the drag by its own rules for text.
    case QEvent::DragMove: {
        auto* d = static_cast<QDropEvent*>(e);
        Traekliste::svar(d, Rogdef::lambdaDragOver(Traekliste::kilde(d->mimeData())));
        return true;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        // The source is tested again at the drop, and the logic's drop handler runs only if the
        // answer is yes. vis() then shows what the drop changed. A refused drop is also consumed,
        // so its text never lands in the field.
        if (Traekliste::svar(d, Rogdef::lambdaDragOver(Traekliste::kilde(d->mimeData())))) {
            (logik().*slip)();
            vis();
        }
        return true;
    }
    default:
        return false;
    }
}

// Rewrites every control from the logic and can be called at any time after a change there. The
// flag is raised before the first setter and lowered after the last, because setters such as those
// of the lists can emit change signals.
void RogdefVindue::vis() {
    viser_ = true;
    const Rogdef& r = logik();
    const Rogdef::Tekster& t = r.tekster();
    auto l = [this](int nr) { return label_[nr - 1]; };
    setWindowTitle(t.titel);
    box1_->setTitle(t.definition);
    // Entry nr - 1 is the text of Label nr, so the order must follow the label numbers and the
    // count must match label_. Label16, the unit beside l2n_, reads entry 15, the first
    // varmeledning. Units shared by several rows are repeated.
    const QString* tekster[] = {
        &t.klasse,       &t.materialer,   &t.d1,           &t.d2,           &t.d3,
        &t.d4,           &t.l2,           &t.l3,           &t.l4,           &t.isolans,
        &t.risolans,     &t.meter,        &t.meter,        &t.meter,        &t.meter,
        &t.varmeledning, &t.varmeledning, &t.varmeledning, &t.isolansenhed, &t.risolansenhed};
    for (int nr = 1; nr <= int(label_.size()); ++nr) {
        l(nr)->setText(*tekster[nr - 1]);
    }
    ok_->setText(t.ok);
    ny_->setText(t.ny);
    gem_->setText(t.gem);
    slet_->setText(t.slet);
    hjaelp_->setText(t.hjaelp);
    billede_->setPixmap(QPixmap(Rogdef::billede));

    klasse_->saet_poster(r.klasse.poster, r.klasse.valgt);
    // The entries must be in place before the width below is worked out, since sizeHintForColumn()
    // measures the items the list holds.
    materialeliste_->saet_poster(r.materialeliste.poster, r.materialeliste.valgt);
    // The longest material name of the current language fits.
    materialeliste_->setMinimumWidth(
        std::max(materialeliste_->fontMetrics().horizontalAdvance(QStringLiteral("X")) * 30,
                 materialeliste_->sizeHintForColumn(0) + 2 * materialeliste_->frameWidth() +
                     materialeliste_->verticalScrollBar()->sizeHint().width()));
    // Without a class there is nothing to edit.
    const bool har_klasse = r.klasse.har_valg();
    // The entries refer to the logic's own strings without copying them, so the logic must not
    // change while the loop runs.
    const struct {
        Talfelt* felt;
        const QString& tekst;
    } felter[] = {{d1n_, r.d1n}, {d2n_, r.d2n}, {d3n_, r.d3n}, {d4n_, r.d4n},
                  {l2n_, r.l2n}, {l3n_, r.l3n}, {l4n_, r.l4n}};
    for (const auto& f : felter) {
        vis_tekst(f.felt, f.tekst);
        f.felt->setEnabled(har_klasse);
    }
    luftspalte_etiket_->setText(t.luftspalte);
    ventileret_->setText(t.ventileret);
    luftspalte_->saet_poster(r.luftspalte.poster, r.luftspalte.valgt);
    luftspalte_->setEnabled(har_klasse);
    ventileret_->setChecked(r.ventileret);
    // The tick needs both a class and an air gap choice beyond the first entry: with valgt 0, or a
    // negative value for no choice, it is greyed, and with valgt 1 it can be changed. Its state is
    // shown either way.
    ventileret_->setEnabled(har_klasse && r.luftspalte.valgt > 0);
    en_isolans_->setText(r.en_isolans);
    isolans_->setText(r.isolans);
    risolans_->setText(r.risolans);
    slet_->setEnabled(har_klasse);
    status_->setText(r.status());
    viser_ = false;
}

// Runs when the current row changes, by mouse or by keyboard, and Qt gives -1 when no row is
// current. Rows set by vis() are ignored. The logic's list is told the row before its click
// handler runs, so the handler does not work on the earlier choice.
void RogdefVindue::materialelisteClick(int raekke) {
    if (viser_) {
        return;
    }
    logik().materialeliste.vaelg(raekke);
    logik().materialelisteClick();
}

} // namespace korvadis
