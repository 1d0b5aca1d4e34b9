/*
 * Runs the plant description: a column of command buttons beside a picture of the plant and its EN
 * 13384-1 check. The buttons work on the program's own case and tables, while logik_ supplies
 * button texts and decides whether fan selection and printing are open. The constructor builds the
 * widgets, and showing the window fills them through FormActivate. Commands that may have changed
 * the case or its results end in tegn_anlaeg, which redraws the picture, renews the check and then
 * fits the window's height to it.
 */
#include "app/vinduer/rogbesk_vindue.h"

#include "app/program.h"
#include "app/vinduer/en13384_vindue.h"
#include "calc/anlaegsbillede.h"
#include "calc/en13384_visning.h"
#include "calc/tabeller.h"
#include "dialogs/vinduer/udmunding_vindue.h"
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "reports/vinduer/dimensionering_vindue.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace korvadis {

namespace {

// The window is laid out for 640 by 480 pixels at 96 pixels per inch, with a
// row of buttons more each for the outlet and the sizing.
constexpr double designtaethed = 96.0;
constexpr int knapbredde = 186;
constexpr int knaphojde = 34;
constexpr int panelbredde = 372;
constexpr int panelhojde = 377;
constexpr int vinduesbredde = 640;
// Gives 566, which the button column fills exactly: 13 buttons of 34 and 12 gaps of 9 make 550,
// and the margins above and below add 8 each. Another button needs a further knaphojde + 9 here.
constexpr int vindueshojde = 480 + 2 * (knaphojde + 9);

} // namespace

RogbeskVindue::RogbeskVindue(Program& program, QWidget* parent)
    : QDialog(parent), program_(program), logik_(program.sag, program.tabeller) {
    setObjectName(QStringLiteral("beskrivelse"));
    setModal(true);

    const double skala = logicalDpiX() / designtaethed;
    // Rounds to the nearest pixel. At 120 pixels per inch skala is 1.25, so a button height of 34
    // becomes 42.5 and then 43.
    auto px = [skala](int v) { return int(v * skala + 0.5); };

    auto knap = [&](const char* navn) {
        auto* k = new QPushButton(this);
        k->setObjectName(QString::fromLatin1(navn));
        // An auto-default button takes over the Enter key while it has the focus; otherwise Enter
        // presses Afslut, the default set below.
        k->setAutoDefault(true);
        k->setFixedSize(px(knapbredde), px(knaphojde));
        return k;
    };
    braendsel1_ = knap("Braendsel1");
    varmegiver_ = knap("Varmegiver");
    rogror1_ = knap("rogror1");
    skorsten_ = knap("Skorsten");
    beregnknap_ = knap("beregnknap");
    produktvalg_ = knap("produktvalg");
    en13384_ = knap("en13384");
    udmunding_ = knap("udmunding");
    dimensionering_ = knap("dimensionering");
    kopier_ = knap("Kopier");
    udskrift_ = knap("Udskrift");
    hjaelp_ = knap("Hjaelp");
    afslut_ = knap("Afslut");
    afslut_->setDefault(true);

    panel1_ = new QFrame(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setFixedSize(px(panelbredde), px(panelhojde));
    panel1_->setFrameShape(QFrame::Panel);
    panel1_->setFrameShadow(QFrame::Sunken);
    // A frame does not fill its background by itself, so without this the white of the palette
    // would not show.
    panel1_->setAutoFillBackground(true);
    QPalette hvid = panel1_->palette();
    hvid.setColor(QPalette::Window, Qt::white);
    panel1_->setPalette(hvid);
    plant1_ = new QLabel(panel1_);
    plant1_->setObjectName(QStringLiteral("plant1"));
    plant1_->setAlignment(Qt::AlignCenter);
    auto* panellag = new QVBoxLayout(panel1_);
    panellag->setContentsMargins(0, 0, 0, 0);
    panellag->addWidget(plant1_);

    // The EN 13384-1 check under the picture, beside its DIN 4705 lines.
    en13384blok_ = new QFrame(this);
    en13384blok_->setObjectName(QStringLiteral("en13384blok"));
    // A fixed width lets vis_en13384 work out how high the wrapped notes become.
    en13384blok_->setFixedWidth(px(panelbredde));
    auto* gitter = new QGridLayout(en13384blok_);
    gitter->setHorizontalSpacing(px(16));

    // Buttons 43 pixels apart from the top, the picture to their right.
    auto* knapper = new QVBoxLayout;
    knapper->setSpacing(px(9));
    for (QPushButton* k :
         {braendsel1_, varmegiver_, rogror1_, skorsten_, beregnknap_, en13384_, dimensionering_,
          udmunding_, produktvalg_, kopier_, udskrift_, hjaelp_, afslut_}) {
        knapper->addWidget(k);
    }
    knapper->addStretch(1);
    auto* hoved = new QHBoxLayout(this);
    hoved->setContentsMargins(px(32), px(8), px(8), px(8));
    hoved->setSpacing(px(6));
    hoved->addLayout(knapper);
    auto* hoejre = new QVBoxLayout;
    hoejre->setSpacing(px(6));
    hoejre->addWidget(panel1_);
    hoejre->addWidget(en13384blok_);
    hoejre->addStretch(1);
    hoved->addLayout(hoejre);
    hoved->addStretch(1);
    // The width stays as set here; the height is only the least one, and vis_en13384 raises it
    // when the check needs more.
    setFixedSize(px(vinduesbredde), px(vindueshojde));

    connect(braendsel1_, &QPushButton::clicked, this, &RogbeskVindue::Braendsel1Click);
    connect(varmegiver_, &QPushButton::clicked, this, &RogbeskVindue::VarmegiverClick);
    connect(rogror1_, &QPushButton::clicked, this, &RogbeskVindue::rogror1Click);
    connect(skorsten_, &QPushButton::clicked, this, &RogbeskVindue::SkorstenClick);
    connect(beregnknap_, &QPushButton::clicked, this,
            [this] { beregnknapClick(Afsender::beregnknap); });
    connect(produktvalg_, &QPushButton::clicked, this, &RogbeskVindue::produktvalgClick);
    connect(en13384_, &QPushButton::clicked, this, &RogbeskVindue::en13384Click);
    connect(udmunding_, &QPushButton::clicked, this, &RogbeskVindue::udmundingClick);
    connect(dimensionering_, &QPushButton::clicked, this, &RogbeskVindue::dimensioneringClick);
    connect(kopier_, &QPushButton::clicked, this, &RogbeskVindue::KopierClick);
    connect(udskrift_, &QPushButton::clicked, this, &RogbeskVindue::UdskriftClick);
    connect(hjaelp_, &QPushButton::clicked, this, &RogbeskVindue::HjaelpClick);
    connect(afslut_, &QPushButton::clicked, this, &RogbeskVindue::AfslutClick);
    // Must come after all buttons are made. Their texts are still empty here and are set when the
    // window is shown.
    opdater_knapper();
}

// Runs at each show event, so a window that is hidden and shown again takes up the texts and the
// case as they are then.
void RogbeskVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void RogbeskVindue::FormActivate() {
    // The logic is activated before its fields are read, so that the texts below are those of this
    // activation.
    logik_.FormActivate();
    const Anlaegsbeskrivelse::Felter& f = logik_.felter();
    setWindowTitle(f.titel);
    braendsel1_->setText(f.braendsel1);
    varmegiver_->setText(f.varmegiver);
    rogror1_->setText(f.rogror1);
    skorsten_->setText(f.skorsten);
    beregnknap_->setText(f.beregnknap);
    produktvalg_->setText(f.produktvalg);
    kopier_->setText(f.kopier);
    udskrift_->setText(f.udskrift);
    hjaelp_->setText(f.hjaelp);
    afslut_->setText(f.afslut);
    // These three captions are not among the logic's fields and come straight from the text table.
    en13384_->setText(hent_tekst(QStringLiteral("EN 13384-1"), 42000));
    udmunding_->setText(hent_tekst(QStringLiteral("Udmunding"), 47300));
    dimensionering_->setText(hent_tekst(QStringLiteral("&Dimensionering"), 43045));
    tegn_anlaeg();
    opdater_knapper();
}

void RogbeskVindue::tegn_anlaeg() {
    // The namespace is needed: inside the class the plain name finds this method, which takes no
    // arguments. billede_ keeps the image in its own size, and only the pixmap on screen is
    // scaled.
    billede_ = korvadis::tegn_anlaeg(program_.sag, program_.tabeller);
    QPixmap p = QPixmap::fromImage(billede_);
    const double skala = logicalDpiX() / designtaethed;
    if (skala != 1.0) {
        p = p.scaled(p.size() * skala, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    plant1_->setPixmap(p);
    // The check is renewed before vis_en13384 reads it from the logic.
    logik_.opdater_en13384();
    vis_en13384();
}

// Builds the block anew each time, since the number of columns, requirements and notes can differ
// from one check to the next.
void RogbeskVindue::vis_en13384() {
    auto* gitter = static_cast<QGridLayout*>(en13384blok_->layout());
    // A layout item does not own its widget, so both are deleted; otherwise the old labels would
    // stay in the block under the new ones.
    while (QLayoutItem* l = gitter->takeAt(0)) {
        delete l->widget();
        delete l;
    }
    const En13384beskrivelse& b = logik_.en13384();
    // Without requirements and without a reason there is nothing to show, and the block takes no
    // room under the picture.
    en13384blok_->setVisible(!b.krav.empty() || !b.grund.isEmpty());
    auto tekst = [this](const QString& t, const QColor& farve = Qt::black, bool fed = false) {
        auto* l = new QLabel(t, en13384blok_);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, farve);
        l->setPalette(p);
        if (fed) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    // The name column plus the value columns, of which at least one is counted. With two entries
    // in kolonner bredde is 3: columns 0 to 2 hold texts, and column 3 is the empty one that
    // stretches.
    const int bredde = 1 + int(std::max<qsizetype>(b.kolonner.size(), 1));
    gitter->addWidget(tekst(hent_tekst(QStringLiteral("EN 13384-1"), 42000), Qt::black, true), 0,
                      0);
    for (int k = 0; k < b.kolonner.size(); ++k) {
        gitter->addWidget(tekst(b.kolonner[k], Qt::black, true), 0, k + 1);
    }
    int raekke = 1;
    auto hel_linje = [&](const QString& t, bool fed) {
        QLabel* l = tekst(t, Qt::black, fed);
        l->setWordWrap(true);
        // Across the stretching column too: the whole width of the block.
        gitter->addWidget(l, raekke++, 0, 1, bredde + 1);
    };
    if (!b.grund.isEmpty()) {
        hel_linje(b.grund, false);
    }
    for (const En13384beskrivelse::Krav& k : b.krav) {
        gitter->addWidget(tekst(k.navn), raekke, 0);
        // A requirement with a single cell applies across all value columns: with bredde 3 it
        // spans 2. With several cells each keeps to its own column.
        const int spaend = k.celler.size() == 1 ? bredde - 1 : 1;
        for (std::size_t c = 0; c < k.celler.size(); ++c) {
            gitter->addWidget(tekst(k.celler[c].tekst, k.celler[c].farve), raekke, int(c) + 1, 1,
                              spaend);
        }
        ++raekke;
    }
    for (const QString& a : b.afvigelser) {
        hel_linje(a, true);
    }
    // The columns as wide as their texts, from the left.
    for (int k = 0; k < gitter->columnCount(); ++k) {
        // A grid keeps its columns and their stretch when its items are taken out, so the
        // stretching column of an earlier, narrower check has to be set back to 0.
        gitter->setColumnStretch(k, k == bredde ? 1 : 0);
    }
    // Set once more outside the loop, because the grid reaches this column by itself only when a
    // line across the whole width was added.
    gitter->setColumnStretch(bredde, 1);
    // Notes that wrap in a long language may need more than the window's
    // height; it grows for them, and never below its own.
    const double skala = logicalDpiX() / designtaethed;
    auto px = [skala](int v) { return int(v * skala + 0.5); };
    int hoejde = px(vindueshojde);
    // Asks whether the block would show along with the window, which also holds while the window
    // itself is still hidden.
    if (en13384blok_->isVisibleTo(this)) {
        // The new labels count only once shown, which the layout would do later.
        for (QLabel* l : en13384blok_->findChildren<QLabel*>()) {
            l->show();
        }
        // Drops the sizes the grid has stored, so that the height below is measured with the
        // labels just shown.
        gitter->invalidate();
        // The height of wrapped text depends on the width it gets, so it is asked for at the
        // block's own width; a grid without such text gives a plain size.
        const int blok = gitter->hasHeightForWidth()
                             ? gitter->totalHeightForWidth(en13384blok_->width())
                             : gitter->totalSizeHint().height();
        // Adds up the right-hand column: margin, picture, gap, block, margin. At 96 pixels per
        // inch that is 399 plus the block, so a block of 200 gives 599, while one of up to 167
        // leaves the window at 566.
        hoejde = std::max(hoejde, px(8) + px(panelhojde) + px(6) + blok + px(8));
    }
    setFixedHeight(hoejde);
}

void RogbeskVindue::opdater_knapper() {
    // Fan selection and results open only once their windows exist.
    const bool har_produktvalg = vindue(Vindue::produktvalg) || vinduesfabrik(Vindue::produktvalg);
    // A factory is enough, since vis_dialog can make the window when it is asked for.
    produktvalg_->setEnabled(logik_.produktvalg_aktiv(har_produktvalg));
    udskrift_->setEnabled(logik_.udskrift_aktiv(bool(resultatvisning())));
}

// Prefers the window the program already has. Otherwise the factory makes one for this call alone,
// deleted when it closes so that it does not stay behind as a child of this window. With neither,
// nothing opens.
void RogbeskVindue::vis_dialog(Vindue v) {
    if (QDialog* d = vindue(v)) {
        d->exec();
        return;
    }
    if (const Vinduesfabrik& fabrik = vinduesfabrik(v)) {
        std::unique_ptr<QDialog> d(fabrik(program_, this));
        if (d) {
            d->exec();
        }
    }
}

// Runs after an input dialog however it was closed, as the dialog's result is not passed on.
void RogbeskVindue::efter_indtastning() {
    opdater_knapper();
    tegn_anlaeg();
}

void RogbeskVindue::Braendsel1Click() {
    // The logic receives the opening of the dialog as a function, so that it can do its own work
    // around it; the other input commands work the same way.
    logik_.Braendsel1Click([this] { vis_dialog(Vindue::braendsel); });
    efter_indtastning();
}

void RogbeskVindue::VarmegiverClick() {
    logik_.VarmegiverClick(
        [this](bool er_kedel) { vis_dialog(er_kedel ? Vindue::kedel : Vindue::pejs); });
    efter_indtastning();
}

void RogbeskVindue::rogror1Click() {
    logik_.rogror1Click([this] { vis_dialog(Vindue::rogror); });
    efter_indtastning();
}

void RogbeskVindue::SkorstenClick() {
    logik_.SkorstenClick([this] { vis_dialog(Vindue::skorsten); });
    efter_indtastning();
}

void RogbeskVindue::beregnknapClick(Afsender afsender) {
    // When the logic returns false, the buttons and the picture stay as they are.
    if (!logik_.beregnknapClick(afsender)) {
        return;
    }
    opdater_knapper();
    tegn_anlaeg();
}

void RogbeskVindue::produktvalgClick() {
    vis_dialog(Vindue::produktvalg);
    // The selection may have renewed the calculation: the picture shows it.
    opdater_knapper();
    tegn_anlaeg();
}

// The same plant to EN 13384-1: calculated first when no valid DIN result is
// there, since the check rests on that calculation's reading of the plant.
void RogbeskVindue::en13384Click() {
    if (!beregning_gyldig(program_.sag, program_.tabeller)) {
        beregnknapClick(Afsender::andet);
        // beregnknapClick returns nothing, so the outcome is read from the tables: without a valid
        // result after the attempt, the command ends here.
        if (!beregning_gyldig(program_.sag, program_.tabeller)) {
            return;
        }
    }
    // Override cursors are stacked, so this one must be taken off exactly once on either way out.
    // It goes before the window opens, which would otherwise show the busy cursor too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<En13384visning> v;
    try {
        v = en13384_visning(program_.sag, program_.tabeller);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // Without a visning no window opens.
    if (v) {
        En13384Vindue vindue(*v, this);
        vindue.exec();
    }
}

// Which sizes and heights of the chimney work: the grid rests on a plant that
// calculates, so the case is calculated first when its result is not valid.
void RogbeskVindue::dimensioneringClick() {
    if (!beregning_gyldig(program_.sag, program_.tabeller)) {
        // The same steps as for the EN check: one attempt to calculate, then the sizing opens only
        // over a valid result.
        beregnknapClick(Afsender::andet);
        if (!beregning_gyldig(program_.sag, program_.tabeller)) {
            return;
        }
    }
    DimensioneringVindue vindue(program_.sag, this);
    vindue.exec();
}

// Where the chimney ends: the check needs no calculation, and its line on the
// picture follows the dialog.
void RogbeskVindue::udmundingClick() {
    vis_udmunding(program_.sag, this);
    tegn_anlaeg();
}

void RogbeskVindue::UdskriftClick() {
    // With no results handler connected only the refresh below runs.
    if (const Resultatvisning& vis = resultatvisning()) {
        vis(program_, this);
    }
    // Print may have renewed the calculation: the picture shows it.
    opdater_knapper();
    tegn_anlaeg();
}

void RogbeskVindue::KopierClick() {
    // Copies the image as last drawn, without the scaling for the screen and without the EN
    // 13384-1 block under it.
    QGuiApplication::clipboard()->setImage(billede_);
}

void RogbeskVindue::HjaelpClick() {
    vis_hjaelp(Anlaegsbeskrivelse::hjaelp_emne);
}

void RogbeskVindue::AfslutClick() {
    accept();
}

// Only registers the factory; each call of it makes a new window, owned by the given parent if
// there is one.
void saet_beskrivelsesvindue() {
    saet_vinduesfabrik(Vindue::beskrivelse, [](Program& program, QWidget* ejer) -> QDialog* {
        return new RogbeskVindue(program, ejer);
    });
}

} // namespace korvadis
