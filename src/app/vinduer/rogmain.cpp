/*
 * Builds and runs the main window: its panels, its menu and the program's dialogs. Texts, ticks
 * and states come from menu_; anvend_tekster and opdater_menu copy them to the widgets, and a menu
 * command ends with such a copy through Menuopdatering. Dialogs are made from one table and kept
 * in a shared window list, where a null entry means that the window is missing and its menu entry
 * is disabled. The constructor leaves the dialogs out: opstart creates them later, and callbacks
 * on program_ let them be deleted and made again. Focus changes decide when the window refreshes
 * itself.
 */
#include "app/vinduer/rogmain.h"

#include "app/fejlhaandtering.h"
#include "app/program.h"
#include "app/tilslutninger.h"
#include "app/vinduer/hjaelpevindue.h"
#include "app/vinduer/logo.h"
#include "app/vinduer/rogom.h"
#include "calc/tabeller.h"
#include "dialogs/referencetabeller.h"
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"
#include "faelles/ventemarkoer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace korvadis {

namespace {

// The progress each window's creation reaches at start-up; 0: none.
struct Opretning {
    Vindue vindue;
    int fremdrift;
};

// The order here is the order of creation and of deletion. The progress values must rise down the
// table, or the bar would jump back during start-up.
constexpr std::array<Opretning, std::size_t(Vindue::antal)> opretninger = {{
    {Vindue::om, 20},
    {Vindue::rorzeta, 25},
    {Vindue::skorzeta, 30},
    {Vindue::beskrivelse, 40},
    {Vindue::rogror, 50},
    {Vindue::braendsel, 60},
    {Vindue::kedel, 70},
    {Vindue::skorsten, 75},
    {Vindue::forudsaetninger, 80},
    {Vindue::produktvalg, 85},
    {Vindue::kurve, 90},
    {Vindue::resultater, 95},
    {Vindue::materialer, 0},
    {Vindue::pejs, 0},
    {Vindue::udskrift, 0},
    {Vindue::pejsbillede, 0},
    {Vindue::projektdata, 0},
}};

// The hourglass and the progress bar of start-up, put away also when a step
// fails.
class Opstartsvisning {
public:
    // The bar is painted at once with repaint, because creating the windows keeps the message loop
    // from running and an ordinary update would wait until it is over.
    explicit Opstartsvisning(QProgressBar* bar) : bar_(bar) {
        bar_->setValue(10);
        bar_->show();
        bar_->repaint();
    }
    ~Opstartsvisning() { bar_->hide(); }
    Opstartsvisning(const Opstartsvisning&) = delete;
    Opstartsvisning& operator=(const Opstartsvisning&) = delete;

private:
    // Lives as long as the object, so the hourglass covers the whole scope. The destructor's body
    // hides the bar before this member goes.
    Ventemarkoer timeglas_;
    QProgressBar* bar_;
};

// The Qt library's own texts (standard buttons, file dialog) in the language.
QString qt_sprog(const QString& kode) {
    // Codes other than "D" and "UK" fall through to Danish, so the result is a usable language
    // even for an empty code.
    if (kode == QStringLiteral("D")) {
        return QStringLiteral("de");
    }
    if (kode == QStringLiteral("UK")) {
        return QStringLiteral("en");
    }
    return QStringLiteral("da");
}

} // namespace

Rogmain::Rogmain(Program& program, const QStringList& argumenter, QWidget* ejer)
    : QMainWindow(ejer), program_(program), menu_(program, argumenter) {
    setObjectName(QStringLiteral("Rogmain"));
    // A new case, also the one a load starts from, makes the dialogs' logic anew.
    program_.fjern_vinduer = [this] {
        // The menu is refreshed after the deletion, so entries whose windows are gone become
        // disabled and cannot be chosen until the windows exist again.
        slet_vinduer();
        opdater_menu();
    };
    // Made anew without progress: the bar belongs to start-up and stays hidden here.
    program_.genskab_vinduer = [this] { opret_vinduer(false); };

    auto* midte = new QWidget(this);
    auto* ramme = new QVBoxLayout(midte);
    ramme->setContentsMargins(8, 8, 8, 8);
    ramme->setSpacing(6);

    auto* titelpanel = new QFrame(midte);
    titelpanel->setFrameShape(QFrame::Panel);
    titelpanel->setFrameShadow(QFrame::Raised);
    titel_ = new QLabel(titelpanel);
    titel_->setObjectName(QStringLiteral("titel"));
    titel_->setAlignment(Qt::AlignCenter);
    QFont f = titel_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.6);
    titel_->setFont(f);
    auto* tl = new QVBoxLayout(titelpanel);
    tl->setContentsMargins(12, 10, 12, 10);
    tl->addWidget(titel_);

    auto* billedpanel = new QFrame(midte);
    billedpanel->setFrameShape(QFrame::Box);
    billedpanel->setFrameShadow(QFrame::Plain);
    billedpanel->setAutoFillBackground(true);
    QPalette hvid = billedpanel->palette();
    hvid.setColor(QPalette::Window, Qt::white);
    billedpanel->setPalette(hvid);
    logo_ = new QLabel(billedpanel);
    logo_->setObjectName(QStringLiteral("logo"));
    logo_->setAlignment(Qt::AlignCenter);
    auto* bl = new QVBoxLayout(billedpanel);
    bl->setContentsMargins(12, 12, 12, 12);
    bl->addWidget(logo_);

    auto* versionpanel = new QFrame(midte);
    versionpanel->setFrameShape(QFrame::Panel);
    versionpanel->setFrameShadow(QFrame::Sunken);
    version_ = new QLabel(versionpanel);
    version_->setObjectName(QStringLiteral("version"));
    fremdrift_ = new QProgressBar(versionpanel);
    fremdrift_->setObjectName(QStringLiteral("fremdrift"));
    fremdrift_->setRange(0, 100);
    fremdrift_->setTextVisible(false);
    fremdrift_->hide();
    auto* vl = new QHBoxLayout(versionpanel);
    vl->setContentsMargins(8, 3, 8, 3);
    vl->addWidget(version_);
    vl->addStretch();
    vl->addWidget(fremdrift_, 1);

    ramme->addWidget(titelpanel);
    ramme->addWidget(billedpanel, 1);
    ramme->addWidget(versionpanel);
    setCentralWidget(midte);

    // The menu must be built before the texts are applied: anvend_tekster and opdater_menu use the
    // pointers in menuer_, handlinger_ and seneste_ without a null check. The labels above must
    // exist by then for the same reason.
    byg_menu();
    anvend_tekster();
    resize(440, 300);

    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* w) { fokusChange(w); });
    saet_hjaelpetjeneste([this](int emne) { aaben_hjaelp(this, program_.startmappe, emne); });
}

Rogmain::~Rogmain() {
    // The callbacks and the help service hold this window's pointer, so they are emptied before
    // anything is torn down. The dialogs are then deleted here and not left to Qt's removal of
    // child widgets, because slet_vinduer also clears their places in the window list.
    program_.fjern_vinduer = {};
    program_.genskab_vinduer = {};
    saet_hjaelpetjeneste({});
    slet_vinduer();
    if (qt_tekster_installeret_) {
        QCoreApplication::removeTranslator(&qt_tekster_);
    }
}

void Rogmain::byg_menu() {
    // Titles start empty, here and for the entries below; anvend_tekster fills them in the current
    // language, so a language change needs no new menu.
    auto ny_menu = [this](Menu m) {
        QMenu* menu = menuBar()->addMenu(QString());
        menuer_[std::size_t(m)] = menu;
        return menu;
    };
    // Files the entry under its Punkt. Every Punkt below antal needs an entry made in this
    // function, since opdater_menu walks the whole array and uses each pointer.
    auto ny = [this](QMenu* menu, Punkt p, const char* navn, bool markerbar = false) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(navn));
        a->setCheckable(markerbar);
        handlinger_[std::size_t(p)] = a;
        return a;
    };
    // Every entry shows the states its command left, also the ticks Qt would
    // toggle by itself, and also when the command failed on its way.
    auto med = [this](QAction* a, auto haandter) {
        // The handler is copied into the connected function, as the parameter is gone when
        // byg_menu returns. The guard is created first, so its destructor refreshes the window
        // after the handler has returned or thrown.
        connect(a, &QAction::triggered, this, [this, haandter] {
            const Menuopdatering opdatering(*this);
            haandter();
        });
    };

    // The usual keys of a desktop program's file menu, shown beside the entries.
    auto tast = [](QAction* a, QKeyCombination k) {
        // The application context lets the keys work also while another of the program's windows
        // that is not modal has the focus.
        a->setShortcut(QKeySequence(k));
        a->setShortcutContext(Qt::ApplicationShortcut);
        return a;
    };
    QMenu* sag = ny_menu(Menu::Sag);
    med(tast(ny(sag, Punkt::NySag1, "NySag1"), Qt::CTRL | Qt::Key_N), [this] { NySag1Click(); });
    med(tast(ny(sag, Punkt::Hentsag1, "Hentsag1"), Qt::CTRL | Qt::Key_O),
        [this] { Hentsag1Click(); });
    med(tast(ny(sag, Punkt::Gemsag1, "Gemsag1"), Qt::CTRL | Qt::Key_S), [this] { Gemsag1Click(); });
    sag->addSeparator();
    med(tast(ny(sag, Punkt::Udskriv1, "Udskriv1"), Qt::CTRL | Qt::Key_P),
        [this] { Udskriv1Click(); });
    sag->addSeparator();
    // This submenu is in neither array; opdater_menu sets its title and entries separately.
    seneste_ = sag->addMenu(QString());
    seneste_->setObjectName(QStringLiteral("seneste"));
    seneste_->menuAction()->setObjectName(QStringLiteral("seneste"));
    sag->addSeparator();
    // Closing the window runs the exit sequence.
    connect(tast(ny(sag, Punkt::afslut1, "afslut1"), Qt::CTRL | Qt::Key_Q), &QAction::triggered,
            this, &QWidget::close);

    QMenu* beregning = ny_menu(Menu::Skorstensberegning);
    med(ny(beregning, Punkt::Forudstninger1, "Forudstninger1"), [this] { Forudstninger1Click(); });
    med(ny(beregning, Punkt::Materialer1, "Materialer1"), [this] { Materialer1Click(); });
    beregning->addSeparator();
    med(ny(beregning, Punkt::Kedel1, "Kedel1", true), [this] { Kedel1Click(); });
    med(ny(beregning, Punkt::Pejs1, "Pejs1", true), [this] { Pejs1Click(); });
    med(ny(beregning, Punkt::Brndeovn1, "Brndeovn1", true), [this] { Brndeovn1Click(); });

    QMenu* produkt = ny_menu(Menu::Produktvalg);
    med(ny(produkt, Punkt::Rgsuger1, "Rgsuger1"), [this] { Rgsuger1Click(); });

    QMenu* sprogmenu = ny_menu(Menu::Sprogversion);
    med(ny(sprogmenu, Punkt::Dansk1, "Dansk1", true), [this] { menu_.Dansk1Click(); });
    med(ny(sprogmenu, Punkt::Tysk1, "Tysk1", true), [this] { menu_.Tysk1Click(); });
    med(ny(sprogmenu, Punkt::Engelsk1, "Engelsk1", true), [this] { menu_.Engelsk1Click(); });

    QMenu* hjaelp = ny_menu(Menu::Hjaelp);
    med(ny(hjaelp, Punkt::Hjlpesystem1, "Hjlpesystem1"), [this] { Hjlpesystem1Click(); });
    hjaelp->addSeparator();
    med(ny(hjaelp, Punkt::Om1, "Om1"), [this] { Om1Click(); });
}

void Rogmain::opdater_titel() {
    setWindowTitle(menu_.vinduestitel());
    // Qt shows the mark of unsaved changes at the placeholder [*] in the caption, so caption and
    // flag are set together.
    setWindowModified(menu_.sag_aendret());
}

void Rogmain::anvend_tekster() {
    opdater_titel();
    titel_->setText(menu_.titel());
    version_->setText(menu_.version());
    for (std::size_t m = 0; m < menuer_.size(); ++m) {
        menuer_[m]->setTitle(menu_.menutekst(Menu(m)));
    }
    saet_x_bredde(fontMetrics().horizontalAdvance(u'X'));
    skift_qt_sprog();
    opdater_menu();
    // The panels take the new texts' sizes now, not at the next turn of the
    // message loop, so a repaint right after shows no cut text.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void Rogmain::skift_qt_sprog() {
    const QString kode = qt_sprog(sprog());
    // Texts are applied after every menu command, so an unchanged language returns early. After a
    // failed load the flag is false, and the next call tries again.
    if (qt_tekster_installeret_ && kode == qt_tekster_sprog_) {
        return;
    }
    qt_tekster_sprog_ = kode;
    // The old translator is taken out before load replaces its contents. Code "D" gives "de" and
    // so the file qtbase_de; if it cannot be loaded, Qt's own texts stay untranslated.
    if (qt_tekster_installeret_) {
        QCoreApplication::removeTranslator(&qt_tekster_);
        qt_tekster_installeret_ = false;
    }
    if (qt_tekster_.load(QStringLiteral("qtbase_") + kode,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qt_tekster_installeret_ = QCoreApplication::installTranslator(&qt_tekster_);
    }
}

// Tells whether the function or window behind an entry is present. opdater_menu combines this with
// the entry's own active state, and both must hold.
bool Rogmain::tilgaengelig(Punkt p) const {
    switch (p) {
    case Punkt::Hentsag1:
        return bool(sagskommandoer().hent_sag);
    case Punkt::Gemsag1:
        return bool(sagskommandoer().gem_sag);
    case Punkt::Udskriv1:
        return bool(resultatvisning());
    case Punkt::Forudstninger1:
        return vindue(Vindue::forudsaetninger) != nullptr;
    case Punkt::Materialer1:
        return vindue(Vindue::materialer) != nullptr;
    case Punkt::Kedel1:
    case Punkt::Pejs1:
    case Punkt::Brndeovn1:
        return vindue(Vindue::beskrivelse) != nullptr;
    case Punkt::Rgsuger1:
        return vindue(Vindue::produktvalg) != nullptr;
    case Punkt::Om1:
        return vindue(Vindue::om) != nullptr;
    default:
        return true;
    }
}

void Rogmain::opdater_menu() {
    for (std::size_t i = 0; i < handlinger_.size(); ++i) {
        const Menupunkt& p = menu_.punkt(Punkt(i));
        QAction* a = handlinger_[i];
        a->setText(p.tekst);
        a->setChecked(p.markeret);
        a->setEnabled(p.aktiv && tilgaengelig(Punkt(i)));
    }
    seneste_->setTitle(menu_.seneste_tekst());
    const QStringList& filer = menu_.seneste();
    seneste_->setEnabled(!filer.isEmpty());
    // The entries are rebuilt when the list of files differs from the one last shown. Title and
    // enabled state are set before this test, since the language can change while the files stay
    // the same.
    if (filer == vist_seneste_) {
        return;
    }
    vist_seneste_ = filer;
    // An entry may be the one whose command is running now: it goes once the
    // command is done.
    for (QAction* a : seneste_->actions()) {
        seneste_->removeAction(a);
        a->deleteLater();
    }
    for (int i = 0; i < filer.size(); ++i) {
        QString navn = QFileInfo(filer[i]).fileName();
        // Qt reads a single & as the mark of a shortcut letter, so those in the name are doubled.
        // A first file named A&B becomes "&1 A&&B" and is shown as "1 A&B" with 1 as its key. The
        // name is inserted last, so a % in it is not taken for a placeholder.
        navn.replace(u'&', QStringLiteral("&&"));
        QAction* a = seneste_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(navn));
        a->setObjectName(QStringLiteral("seneste%1").arg(i + 1));
        a->setToolTip(QDir::toNativeSeparators(filer[i]));
        a->setStatusTip(a->toolTip());
        a->setEnabled(bool(sagskommandoer().hent_sag));
        // The entry keeps its zero-based position, not the file name: the one shown as 1 passes 0.
        // This holds because a changed list replaces all the entries.
        connect(a, &QAction::triggered, this, [this, i] {
            const Menuopdatering opdatering(*this);
            menu_.aaben_seneste(i);
        });
    }
}

void Rogmain::FormActivate() {
    // menu_ goes first, because anvend_tekster copies what it holds.
    menu_.FormActivate();
    anvend_tekster();
    logo_->setPixmap(indlaes_logo());
    repaint();
}

void Rogmain::showEvent(QShowEvent* haendelse) {
    QMainWindow::showEvent(haendelse);
    // Qt sends a show event each time a hidden window is shown again; centring and the first
    // activation belong to the first one alone.
    if (vist_) {
        return;
    }
    vist_ = true;
    if (const QScreen* skaerm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // The frame's rectangle is centred, title bar and borders included, in the part of the
        // screen that taskbars leave free.
        QRect r = frameGeometry();
        r.moveCenter(skaerm->availableGeometry().center());
        move(r.topLeft());
    }
    FormActivate();
}

void Rogmain::fokusChange(QWindow* vindue) {
    if (vindue == nullptr) {
        return; // another program took the focus; what we had before still counts
    }
    if (vindue->type() == Qt::Popup || vindue->type() == Qt::ToolTip) {
        return; // menus and tips are part of the window that opened them
    }
    if (vindue != windowHandle()) {
        // The last other window to take the focus decides what the return does. Switching to
        // another program leaves the flag as it was.
        fra_modal_ = vindue->modality() != Qt::NonModal;
        return;
    }
    // Back from any window, modal or not: a dialog may have changed the case.
    opdater_titel();
    // The first focus is skipped because showEvent has already run FormActivate. After a modal
    // dialog fra_modal_ is true, so only the caption is refreshed; after a window that is not
    // modal, or a visit to another program, the whole activation runs.
    const bool koer = !foerste_fokus_ && !fra_modal_;
    foerste_fokus_ = false;
    fra_modal_ = false;
    if (koer) {
        FormActivate();
    }
}

void Rogmain::saet_fremdrift(int vaerdi) {
    fremdrift_->setValue(vaerdi);
    fremdrift_->repaint();
}

void Rogmain::opstart() {
    {
        // The inner block ends the display before the tables are read: hourglass and bar are gone
        // by then, also when creating a window throws.
        Opstartsvisning visning(fremdrift_);
        opret_vinduer(true);
    }
    indlaes_referencetabeller(program_);
    program_.tabeller.nulstil();
    menu_.husk_sag();
}

void Rogmain::opret_vinduer(bool med_fremdrift) {
    for (const Opretning& o : opretninger) {
        const Vinduesfabrik& fabrik = vinduesfabrik(o.vindue);
        QDialog* dialog = nullptr;
        // A window without a factory is stored as null, which keeps its menu entry disabled; om is
        // the exception and is made directly.
        if (fabrik) {
            dialog = fabrik(program_, this);
        } else if (o.vindue == Vindue::om) {
            dialog = new Rogom(this);
        }
        detalje::saet_vindue(o.vindue, dialog);
        // Zero leaves the bar where it is. It starts at 10, follows the table to 95, goes on to 99
        // after resultater and stays there for the remaining windows.
        if (med_fremdrift && o.fremdrift > 0) {
            saet_fremdrift(o.fremdrift);
        }
        if (med_fremdrift && o.vindue == Vindue::resultater) {
            saet_fremdrift(98);
            saet_fremdrift(99);
        }
    }
    opdater_menu();
}

void Rogmain::slet_vinduer() {
    for (const Opretning& o : opretninger) {
        // Deleting a null pointer does nothing, so missing windows need no test. The place is
        // cleared right after, since vis_modalt and tilgaengelig take a pointer that is not null
        // for a living window.
        delete vindue(o.vindue);
        detalje::saet_vindue(o.vindue, nullptr);
    }
}

void Rogmain::vis_modalt(Vindue v) {
    if (QDialog* d = vindue(v)) {
        // Returns when the dialog is closed, so the refresh at the end of a menu command sees what
        // the dialog changed.
        d->exec();
    }
}

void Rogmain::vis_beskrivelse() {
    vis_modalt(Vindue::beskrivelse);
}

void Rogmain::NySag1Click() {
    // A refusal leaves the current case and its windows untouched.
    if (!menu_.sag_kan_forlades()) {
        return;
    }
    menu_.NySag1Click();
    opdater_menu();
}

void Rogmain::Hentsag1Click() {
    menu_.Hentsag1Click();
    opdater_menu();
}

void Rogmain::aaben_sag(const QString& filnavn) {
    menu_.aaben_sag(filnavn);
    // Callers outside the menu have no Menuopdatering, so the entries and the list of last cases
    // are refreshed here.
    opdater_menu();
}
void Rogmain::Gemsag1Click() {
    menu_.Gemsag1Click();
}

void Rogmain::Udskriv1Click() {
    if (const Resultatvisning& vis = resultatvisning()) {
        vis(program_, this);
    }
}

void Rogmain::Forudstninger1Click() {
    vis_modalt(Vindue::forudsaetninger);
}
void Rogmain::Materialer1Click() {
    vis_modalt(Vindue::materialer);
}
void Rogmain::Kedel1Click() {
    // The showing is handed over as a callback, so menu_ can do its own work around it. Pejs1Click
    // and Brndeovn1Click work the same way.
    menu_.Kedel1Click([this] { vis_beskrivelse(); });
}
void Rogmain::Pejs1Click() {
    menu_.Pejs1Click([this] { vis_beskrivelse(); });
}
void Rogmain::Brndeovn1Click() {
    menu_.Brndeovn1Click([this] { vis_beskrivelse(); });
}

void Rogmain::Rgsuger1Click() {
    if (QDialog* d = vindue(Vindue::produktvalg)) {
        // Unlike exec, show returns at once and the main window stays usable. The window may
        // already be open behind others, hence the raise and the activation.
        d->show();
        d->raise();
        d->activateWindow();
    }
}

void Rogmain::Hjlpesystem1Click() {
    vis_hjaelp(50);
}
void Rogmain::Om1Click() {
    vis_modalt(Vindue::om);
}

void Rogmain::closeEvent(QCloseEvent* haendelse) {
    // Once the exit sequence has been accepted, a further close event passes straight through and
    // the question is not asked twice.
    if (!afsluttet_) {
        // Annuller to the question about unsaved changes: back to the program.
        if (!menu_.afslut()) {
            haendelse->ignore();
            return;
        }
        afsluttet_ = true;
    }
    // The other windows are the main window's own, so the program ends here.
    haendelse->accept();
}

} // namespace korvadis
