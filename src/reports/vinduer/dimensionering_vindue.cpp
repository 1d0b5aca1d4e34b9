/*
 * Runs the sizing calculation in short steps on the window's own event loop, so the window keeps
 * answering while the grid fills. Each showing fills in the texts and the variation list and
 * starts the steps; a changed variation starts them again if they have ended. All results stay in
 * logik_, and vis copies its state into the widgets after each step, choice or click, so a new way
 * of changing logik_ must also end in vis.
 */
#include "reports/vinduer/dimensionering_vindue.h"

#include "calc/anlaegsbillede.h"
#include "faelles/hjaelp.h"
#include "faelles/vinduer/feltvisning.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace korvadis {

namespace {
// Points calculated between two looks at the window's events: a few
// milliseconds' work.
constexpr int punkter_pr_trin = 16;
} // namespace

// The widgets get no texts here: FormActivate sets them at each showing.
DimensioneringVindue::DimensioneringVindue(const Sag& sag, QWidget* parent)
    : QDialog(parent), logik_(sag) {
    setObjectName(QStringLiteral("dimensionering"));
    setModal(true);

    variation_etiket_ = new QLabel(this);
    variation_etiket_->setObjectName(QStringLiteral("variation_etiket"));
    variation_ = new QComboBox(this);
    variation_->setObjectName(QStringLiteral("variation"));
    diagram_ = new QLabel(this);
    diagram_->setObjectName(QStringLiteral("diagram"));
    // The label has exactly the diagram's size and the picture sits at its top left, so a mouse
    // position in the label is also a position in the picture, as klik gets it.
    diagram_->setFixedSize(dimensioneringsstoerrelse);
    diagram_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    diagram_->installEventFilter(this);
    diagram_->setCursor(Qt::PointingHandCursor);
    punkt_ = new QPlainTextEdit(this);
    punkt_->setObjectName(QStringLiteral("punkt"));
    punkt_->setReadOnly(true);
    punkt_->setFont(anlaegsskrift());
    punkt_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    punkt_->setFixedWidth(400);
    fremskridt_ = new QProgressBar(this);
    fremskridt_->setObjectName(QStringLiteral("fremskridt"));
    kopier_ = ny_knap(this, "Kopier");
    hjaelp_ = ny_knap(this, "Hjaelp");
    ok_ = ny_standardknap(this, "OK");

    auto* hoved = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(variation_etiket_);
    top->addWidget(variation_);
    top->addStretch(1);
    hoved->addLayout(top);
    auto* midt = new QHBoxLayout;
    midt->addWidget(diagram_, 0, Qt::AlignTop);
    midt->addWidget(punkt_);
    hoved->addLayout(midt);
    hoved->addWidget(fremskridt_);
    hoved->addLayout(ny_knaprad({kopier_, hjaelp_}, {ok_}));

    connect(variation_, &QComboBox::currentIndexChanged, this,
            &DimensioneringVindue::variationChange);
    connect(kopier_, &QPushButton::clicked, this, &DimensioneringVindue::KopierClick);
    connect(hjaelp_, &QPushButton::clicked, this,
            [] { vis_hjaelp(Dimensioneringsvisning::hjaelp_emne); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void DimensioneringVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void DimensioneringVindue::FormActivate() {
    logik_.FormActivate();
    const Dimensioneringsvisning::Felter& f = logik_.felter();
    setWindowTitle(f.titel);
    variation_etiket_->setText(f.variation);
    {
        // Without the blocker, clear and addItems would report the indices -1 and 0 to
        // variationChange, and the choice held in logik_ could be lost before setCurrentIndex
        // reads it.
        const QSignalBlocker stille(variation_);
        variation_->clear();
        variation_->addItems(f.variationer);
        variation_->setCurrentIndex(logik_.variation());
    }
    kopier_->setText(f.kopier);
    hjaelp_->setText(f.hjaelp);
    ok_->setText(f.ok);
    vis();
    start_beregning();
}

void DimensioneringVindue::start_beregning() {
    // i_gang_ keeps a single chain of timer calls: a variation changed halfway is taken up by the
    // step already waiting, not by a second chain.
    if (!i_gang_ && !logik_.faerdig()) {
        i_gang_ = true;
        QTimer::singleShot(0, this, &DimensioneringVindue::beregn_trin);
    }
}

void DimensioneringVindue::beregn_trin() {
    if (!isVisible()) {
        i_gang_ = false; // closed meanwhile: the grid starts again at the next showing
        return;
    }
    // One round asks for 16 points, so a grid of 100 needs at least seven rounds.
    logik_.beregn_videre(punkter_pr_trin);
    vis();
    if (logik_.faerdig()) {
        i_gang_ = false;
        return;
    }
    // The rest after the events that came meanwhile: the window answers, and a
    // changed choice or a close takes effect between two steps.
    QTimer::singleShot(0, this, &DimensioneringVindue::beregn_trin);
}

void DimensioneringVindue::vis() {
    const bool faerdig = logik_.faerdig();
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty grid still gets a
    // maximum of 1.
    fremskridt_->setRange(0, std::max(1, logik_.antal()));
    fremskridt_->setValue(logik_.beregnede());
    fremskridt_->setFormat(logik_.fremskridt());
    fremskridt_->setVisible(!faerdig);
    kopier_->setEnabled(faerdig);
    if (faerdig) {
        // While a new grid is calculated the previous diagram stays; the white sheet below is only
        // for a label that has had no picture yet.
        diagram_->setPixmap(QPixmap::fromImage(logik_.billede().billede));
    } else if (diagram_->pixmap().isNull()) {
        QPixmap tom(dimensioneringsstoerrelse);
        tom.fill(Qt::white);
        diagram_->setPixmap(tom);
    }
    punkt_->setPlainText(logik_.punktlinjer().join(u'\n'));
}

void DimensioneringVindue::variationChange(int indeks) {
    logik_.variationChange(indeks);
    vis();
    start_beregning();
}

bool DimensioneringVindue::eventFilter(QObject* objekt, QEvent* e) {
    // A label has no click signal, so its presses are caught here and go no further; other events
    // take the usual way.
    if (objekt == diagram_ && e->type() == QEvent::MouseButtonPress) {
        logik_.klik(static_cast<QMouseEvent*>(e)->position().toPoint());
        vis();
        return true;
    }
    return QDialog::eventFilter(objekt, e);
}

void DimensioneringVindue::KopierClick() {
    if (logik_.faerdig()) {
        QApplication::clipboard()->setImage(logik_.billede().billede);
    }
}

} // namespace korvadis
