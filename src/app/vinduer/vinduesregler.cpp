#include "app/vinduer/vinduesregler.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace korvadis {

namespace {

// Popups, tooltips and splash screens keep the position their opener gave them. Null counts as not
// ordinary, so callers may pass the result of a failed cast.
bool er_almindeligt_vindue(const QWidget* w) {
    if (w == nullptr || !w->isWindow()) {
        return false;
    }
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

// The frame the window manager draws around a window. Before a window is
// first mapped its own frame is not known yet; the window it belongs to has
// the same kind of frame.
QMargins ramme_om(const QWidget* w) {
    for (const QWidget* v = w; v != nullptr;
         v = v->parentWidget() ? v->parentWidget()->window() : nullptr) {
        if (const QWindow* h = v->windowHandle()) {
            const QMargins m = h->frameMargins();
            if (!m.isNull()) {
                return m;
            }
        }
    }
    // With no frame known anywhere up the chain the margins are zero, and the window is placed by
    // its contents alone.
    return {};
}

class Vinduesregler : public QObject {
public:
    using QObject::QObject;

protected:
    // A modal widget goes before the active window because it blocks the others. Returning true
    // consumes the key; when no help was found F1 travels on to its receiver, as does F1 with a
    // modifier.
    bool eventFilter(QObject* modtager, QEvent* haendelse) override {
        if (haendelse->type() == QEvent::KeyPress) {
            const auto* tast = static_cast<QKeyEvent*>(haendelse);
            if (tast->key() == Qt::Key_F1 && tast->modifiers() == Qt::NoModifier) {
                QWidget* foran = QApplication::activeModalWidget();
                if (foran == nullptr) {
                    foran = QApplication::activeWindow();
                }
                if (foran != nullptr && vis_vinduets_hjaelp(foran)) {
                    return true;
                }
            }
        }
        return QObject::eventFilter(modtager, haendelse);
    }
};

// Becomes null by itself when the application object deletes the filter, so it also tells whether
// one is installed.
QPointer<Vinduesregler> g_regler;

} // namespace

// The size is capped first, so pulling in the right or bottom edge cannot push the opposite one
// out. With an area of 1000 by 800 at the origin, an owner of 300 by 200 at 800, 100 and a window
// of 400 by 300, centring gives 750, 50; the right edge would be 1149, so the window moves left to
// 600, 50.
QRect placering(const QRect& ramme, const QRect& ejer, const QRect& omraade) {
    QRect r(ramme.topLeft(), QSize(std::min(ramme.width(), omraade.width()),
                                   std::min(ramme.height(), omraade.height())));
    r.moveCenter(ejer.isEmpty() ? omraade.center() : ejer.center());
    if (r.right() > omraade.right()) {
        r.moveRight(omraade.right());
    }
    if (r.left() < omraade.left()) {
        r.moveLeft(omraade.left());
    }
    if (r.bottom() > omraade.bottom()) {
        r.moveBottom(omraade.bottom());
    }
    if (r.top() < omraade.top()) {
        r.moveTop(omraade.top());
    }
    return r;
}

void placer_vindue(QWidget* vindue) {
    if (!er_almindeligt_vindue(vindue)) {
        return;
    }
    // The texts a window sets as it is shown change its size only at the next
    // layout pass: take that size now.
    if (QLayout* lag = vindue->layout()) {
        lag->activate();
    }
    const QWidget* ejer = vindue->parentWidget() ? vindue->parentWidget()->window() : nullptr;
    // A visible owner decides the screen, so a dialog opens on the same monitor as its owner.
    const QScreen* skaerm = ejer && ejer->isVisible() ? ejer->screen() : vindue->screen();
    if (skaerm == nullptr) {
        skaerm = QGuiApplication::primaryScreen();
    }
    if (skaerm == nullptr) {
        return;
    }
    const QRect omraade = skaerm->availableGeometry();
    const QMargins m = ramme_om(vindue);
    // A window larger than the area is made to fit it, as far as its
    // contents let it.
    const QSize plads = omraade.size().shrunkBy(m);
    const QSize stoerrelse = vindue->size();
    if (stoerrelse.width() > plads.width() || stoerrelse.height() > plads.height()) {
        // The minimum size is applied last and wins over the area. Such a window stays too large,
        // and placering then puts its top left corner at the area's.
        vindue->resize(stoerrelse.boundedTo(plads).expandedTo(vindue->minimumSize()));
    }
    // pos() is the frame's corner but size() leaves the frame out, hence the added margins.
    const QRect ramme(vindue->pos(), vindue->size().grownBy(m));
    // A hidden or minimised owner gives an empty rectangle, which centres the window on the area
    // instead.
    const QRect ejers =
        ejer && ejer->isVisible() && !ejer->isMinimized() ? ejer->frameGeometry() : QRect();
    vindue->move(placering(ramme, ejers, omraade).topLeft());
}

// Only moves, so handling a Resize here does not cause another one. Hidden windows are left for
// placer_vindue.
void hold_inden_for_skaermen(QWidget* vindue) {
    if (!er_almindeligt_vindue(vindue) || !vindue->isVisible()) {
        return;
    }
    const QScreen* skaerm = vindue->screen();
    if (skaerm == nullptr) {
        return;
    }
    const QRect omraade = skaerm->availableGeometry();
    const QRect ramme(vindue->pos(), vindue->size().grownBy(ramme_om(vindue)));
    if (!omraade.contains(ramme)) {
        // Centred on itself, the rule moves it only as far as it must.
        vindue->move(placering(ramme, ramme, omraade).topLeft());
    }
}

namespace {

void fokus_paa_foerste_felt(QWidget* vindue) {
    if (qobject_cast<QDialog*>(vindue) == nullptr) {
        return;
    }
    for (QWidget* w = vindue->nextInFocusChain(); w != nullptr && w != vindue;
         w = w->nextInFocusChain()) {
        if (w->window() == vindue && w->isEnabled() && w->isVisibleTo(vindue) &&
            (w->focusPolicy() & Qt::TabFocus) && qobject_cast<QAbstractButton*>(w) == nullptr) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void enter_trykker_standardknappen(QWidget* vindue) {
    if (qobject_cast<QDialog*>(vindue) == nullptr) {
        return;
    }
    const QList<QPushButton*> knapper = vindue->findChildren<QPushButton*>();
    const bool har_standard = std::any_of(knapper.begin(), knapper.end(), [vindue](auto* k) {
        return k->window() == vindue && k->isDefault();
    });
    if (!har_standard) {
        return;
    }
    for (QPushButton* k : knapper) {
        if (k->window() == vindue && !k->isDefault()) {
            k->setAutoDefault(false);
        }
    }
}

} // namespace

void vinduesregel_efter(QObject* modtager, QEvent* haendelse) {
    const QEvent::Type type = haendelse->type();
    if (type != QEvent::Show && type != QEvent::Resize) {
        return;
    }
    auto* w = qobject_cast<QWidget*>(modtager);
    if (!er_almindeligt_vindue(w)) {
        return;
    }
    if (type == QEvent::Show && !haendelse->spontaneous()) {
        placer_vindue(w);
        // Shown again, a dialog starts on its first field, not on the control
        // it was left on.
        fokus_paa_foerste_felt(w);
        // Enter is the dialog's OK wherever the focus is: a button that opened
        // another dialog and has the focus back would otherwise open it again.
        enter_trykker_standardknappen(w);
    } else if (type == QEvent::Resize) {
        hold_inden_for_skaermen(w);
    }
}

bool vis_vinduets_hjaelp(QWidget* vindue) {
    if (vindue == nullptr) {
        return false;
    }
    for (QAbstractButton* knap : vindue->findChildren<QAbstractButton*>()) {
        if (knap->window() == vindue &&
            knap->objectName().startsWith(u"hjaelp", Qt::CaseInsensitive) && knap->isVisible() &&
            knap->isEnabled()) {
            knap->click();
            return true;
        }
    }
    // The main window's help is its menu entry "Hjælpesystem".
    for (QAction* a : vindue->findChildren<QAction*>()) {
        if (a->objectName() == QStringLiteral("Hjlpesystem1") && a->isEnabled()) {
            a->trigger();
            return true;
        }
    }
    return false;
}

void installer_vinduesregler() {
    // Before the application object exists this does nothing, so a call that early has to be
    // repeated.
    if (g_regler || qApp == nullptr) {
        return;
    }
    g_regler = new Vinduesregler(qApp);
    qApp->installEventFilter(g_regler);
}

} // namespace korvadis
