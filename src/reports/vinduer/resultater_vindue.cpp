/*
 * Shows the pages that a Produktvalgresultater builds and passes the user's actions back to it.
 * Showing the window or changing tab runs the logic first, and vis() then copies its tabs, texts,
 * picture and visibility into the widgets. Edits go the other way, from two of the text pages into
 * the logic, and viser_ keeps the widget signals raised by vis() from being taken for the user's.
 * While a page is built the logic calls vis_fremskridt() through a callback, which draws the gauge
 * in the middle of the work.
 */
#include "reports/vinduer/resultater_vindue.h"

#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "faelles/ventemarkoer.h"
#include "faelles/vinduer/feltvisning.h"
#include "reports/resultatkilde.h"
#include "reports/vinduer/udskrift_vindue.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace korvadis {

// The progress gauge: a red pie that fills from 0 to 100.
class Fremskridtskage : public QWidget {
public:
    explicit Fremskridtskage(QWidget* ejer) : QWidget(ejer) {
        setObjectName(QStringLiteral("genererstatus"));
        setFixedSize(28, 28);
    }
    void saet(int procent) {
        // Values outside the range are cut to its ends, 120 to 100, so the pie stops at a full
        // turn. update() merely queues a paint; vis_fremskridt() forces it with repaint().
        procent_ = std::clamp(procent, 0, 100);
        update();
    }
    int procent() const { return procent_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // One pixel off each side, 26 by 26 of the 28, keeps the outline from being cut at the
        // edge.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawEllipse(r);
        p.setBrush(QColor(255, 0, 0));
        // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock. 90 * 16
        // starts the pie at the top and the negative span turns it clockwise: 25 percent gives -25
        // * 360 * 16 / 100 = -1440, a quarter turn. Multiplying before dividing keeps the small
        // steps in whole numbers.
        p.drawPie(r, 90 * 16, -procent_ * 360 * 16 / 100);
    }

private:
    int procent_ = 0;
};

namespace {

QPlainTextEdit* ny_tekstliste(QWidget* ejer, const char* navn, bool ombryd, bool skrivebeskyttet) {
    auto* t = new QPlainTextEdit(ejer);
    t->setObjectName(QString::fromLatin1(navn));
    QFont skrift(QStringLiteral("Courier New"));
    // Where Courier New is not installed, the hint and the fixed pitch ask for another typewriter
    // face, so that columns set with blanks still line up.
    skrift.setStyleHint(QFont::TypeWriter);
    skrift.setFixedPitch(true);
    skrift.setPixelSize(12);
    t->setFont(skrift);
    t->setLineWrapMode(ombryd ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setReadOnly(skrivebeskyttet);
    return t;
}

} // namespace

ResultaterVindue::ResultaterVindue(Sag& sag, const Regnetabeller& tabeller, QWidget* parent)
    : ResultaterVindue(sag, tabeller, lav_resultater(sag, tabeller), parent) {}

ResultaterVindue::ResultaterVindue(Sag& sag, const Regnetabeller& tabeller,
                                   std::unique_ptr<Produktvalgresultater> logik, QWidget* parent)
    : QDialog(parent), sag_(sag), tabeller_(tabeller), logik_(std::move(logik)) {
    setObjectName(QStringLiteral("Produktvalgresultater"));
    setModal(true);

    notesbog_ = new QStackedWidget(this);
    notesbog_->setObjectName(QStringLiteral("notesbog"));
    auto* projektpanel = new QWidget(notesbog_);
    projektpanel->setObjectName(QStringLiteral("projektpanel"));
    rapporter_[side_projektdata] = ny_tekstliste(projektpanel, "report00", true, false);
    auto* panellag = new QVBoxLayout(projektpanel);
    panellag->setContentsMargins(0, 0, 0, 0);
    panellag->addWidget(rapporter_[side_projektdata]);
    rapporter_[side_rogsuger] = ny_tekstliste(notesbog_, "report01", false, false);
    rapporter_[side_automatik] = ny_tekstliste(notesbog_, "report02", false, true);
    rapporter_[side_din] = ny_tekstliste(notesbog_, "report04", true, true);
    rapporter_[side_en] = ny_tekstliste(notesbog_, "report05", true, true);
    rapporter_[side_udmunding] = ny_tekstliste(notesbog_, "report06", true, true);
    ramme_ = new QFrame(notesbog_);
    ramme_->setObjectName(QStringLiteral("Ramme"));
    ramme_->setFrameShape(QFrame::Box);
    ramme_->setAutoFillBackground(true);
    QPalette hvid = ramme_->palette();
    hvid.setColor(QPalette::Window, Qt::white);
    ramme_->setPalette(hvid);
    print_pic1_ = new QLabel(ramme_);
    print_pic1_->setObjectName(QStringLiteral("print_pic1"));
    print_pic1_->setAlignment(Qt::AlignCenter);
    auto* rammelag = new QVBoxLayout(ramme_);
    rammelag->addWidget(print_pic1_);
    // The order of adding gives the page numbers that vis() passes on from vist_side(). ramme_,
    // the picture, must be page 3, the place left null in rapporter_.
    notesbog_->addWidget(projektpanel);
    notesbog_->addWidget(rapporter_[side_rogsuger]);
    notesbog_->addWidget(rapporter_[side_automatik]);
    notesbog_->addWidget(ramme_);
    notesbog_->addWidget(rapporter_[side_din]);
    notesbog_->addWidget(rapporter_[side_en]);
    notesbog_->addWidget(rapporter_[side_udmunding]);

    faneblad_ = new QTabBar(this);
    faneblad_->setObjectName(QStringLiteral("faneblad"));
    faneblad_->setShape(QTabBar::RoundedSouth);
    faneblad_->setExpanding(false);
    generertekst_ = new QLabel(this);
    generertekst_->setObjectName(QStringLiteral("generertekst"));
    genererstatus_ = new Fremskridtskage(this);

    afslut_ = ny_knap(this, "Afslut");
    udskriv_ = ny_knap(this, "Udskriv");
    kopier_ = ny_knap(this, "Kopier");
    hjaelp_ = ny_knap(this, "hjaelp");

    auto* fremskridt = new QHBoxLayout;
    fremskridt->addWidget(faneblad_, 1);
    fremskridt->addWidget(generertekst_);
    fremskridt->addWidget(genererstatus_);
    auto* lag = new QVBoxLayout(this);
    lag->addWidget(notesbog_, 1);
    lag->addLayout(fremskridt);
    lag->addLayout(ny_knaprad({udskriv_, kopier_, hjaelp_}, {afslut_}));
    resize(720, 560);

    // These two are the pages created writable. textChanged also fires on setPlainText(), hence
    // the test of viser_. The text goes back as a list of lines, the reverse of the join in vis():
    // "a", newline, "b" gives two entries.
    for (int s : {side_projektdata, side_rogsuger}) {
        connect(rapporter_[std::size_t(s)], &QPlainTextEdit::textChanged, this, [this, s] {
            if (!viser_) {
                logik_->rediger(s, rapporter_[std::size_t(s)]->toPlainText().split(u'\n'));
            }
        });
    }
    // Adding the first tab, removing the current one and setCurrentIndex() raise this signal too.
    // Without the test vis() would start fanebladChange(), which calls vis() again.
    connect(faneblad_, &QTabBar::currentChanged, this, [this](int n) {
        if (!viser_) {
            fanebladChange(n);
        }
    });
    connect(afslut_, &QPushButton::clicked, this, &QDialog::accept);
    connect(udskriv_, &QPushButton::clicked, this, &ResultaterVindue::UdskrivClick);
    connect(kopier_, &QPushButton::clicked, this, &ResultaterVindue::KopierClick);
    connect(hjaelp_, &QPushButton::clicked, this, [] { vis_hjaelp(resultater_hjaelp_emne); });
    // Must be in place before FormActivate() first runs the logic, or that work would show no
    // progress.
    logik_->fremskridt_vist = [this] { vis_fremskridt(); };
}

ResultaterVindue::~ResultaterVindue() = default;

void ResultaterVindue::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void ResultaterVindue::FormActivate() {
    const Ventemarkoer vent;
    logik_->FormActivate();
    setWindowTitle(logik_->titel());
    afslut_->setText(hent_tekst(QStringLiteral("&OK"), 99020));
    udskriv_->setText(hent_tekst(QStringLiteral("Udskriv til printer"), 7050));
    kopier_->setText(hent_tekst(QStringLiteral("Kopier"), 7070));
    hjaelp_->setText(hent_tekst(QStringLiteral("Hjælp"), 99060));
    vis();
}

void ResultaterVindue::fanebladChange(int n) {
    const Ventemarkoer vent;
    logik_->fanebladChange(n);
    vis();
}

void ResultaterVindue::vis() {
    viser_ = true;
    // Surplus tabs go from the end, so the indices of the rest stay put: from five tabs to three,
    // 4 and then 3 are removed, and 0 to 2 get their new texts below.
    while (faneblad_->count() > logik_->faner().size()) {
        faneblad_->removeTab(faneblad_->count() - 1);
    }
    for (int i = 0; i < logik_->faner().size(); ++i) {
        if (i < faneblad_->count()) {
            faneblad_->setTabText(i, logik_->faner()[i]);
        } else {
            faneblad_->addTab(logik_->faner()[i]);
        }
    }
    faneblad_->setCurrentIndex(logik_->aktuel_fane());
    faneblad_->setVisible(logik_->faneblad_synlig());
    for (int s = 0; s < antal_resultatsider; ++s) {
        QPlainTextEdit* t = rapporter_[std::size_t(s)];
        if (!t) {
            continue;
        }
        const QString tekst = logik_->rapport(s).join(u'\n');
        // setPlainText() resets the cursor and the undo history, so a page whose text is unchanged
        // is left alone and the user keeps his place in it.
        if (t->toPlainText() != tekst) {
            t->setPlainText(tekst);
        }
        t->setVisible(logik_->synlig(s));
    }
    notesbog_->setCurrentIndex(logik_->vist_side());
    print_pic1_->setPixmap(QPixmap::fromImage(logik_->grafik()));
    ramme_->setVisible(logik_->ramme_synlig());
    viser_ = false;
    vis_fremskridt();
}

void ResultaterVindue::vis_fremskridt() {
    generertekst_->setText(logik_->generertekst());
    generertekst_->setVisible(logik_->travl());
    genererstatus_->saet(logik_->genererstatus());
    genererstatus_->setVisible(logik_->travl());
    if (logik_->travl()) {
        // The gauge is drawn while the page is built, between its lines.
        generertekst_->repaint();
        genererstatus_->repaint();
        // Lets the window system's events through while keys and clicks wait in the queue. A click
        // on a tab handled here would start another page while this one is still being built.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void ResultaterVindue::UdskrivClick() {
    {
        const Ventemarkoer vent;
        // The logic decides whether and when to call back. The window is then brought up to date
        // before the print dialog opens over it, and the dialog reads its results from the same
        // logik_. How the dialog ended is not looked at.
        logik_->UdskrivClick([this] {
            vis();
            UdskriftVindue dialog(sag_, tabeller_, *logik_, this);
            // The print dialog is used with the normal arrow.
            const Ventemarkoer pil(Qt::ArrowCursor);
            dialog.exec();
        });
    }
    vis();
}

void ResultaterVindue::KopierClick() {
    const int side = logik_->aktuel_rapport();
    // The current report can be negative, or the picture page, which has no text list; then there
    // is no text to copy.
    if (side >= 0 && rapporter_[std::size_t(side)]) {
        QPlainTextEdit* t = rapporter_[std::size_t(side)];
        // A selection made by the user is copied as it is; without one the whole page is taken,
        // and it stays selected afterwards.
        if (!t->textCursor().hasSelection()) {
            t->selectAll();
        }
        t->copy();
    }
    if (logik_->kopier_billede()) {
        // Replaces what the clipboard held, including text copied just above.
        QGuiApplication::clipboard()->setImage(logik_->grafik());
    }
}

} // namespace korvadis
