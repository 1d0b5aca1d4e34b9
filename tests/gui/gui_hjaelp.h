#pragma once

// Helpers of the window tests: a fixture with the shipped data and a program,
// acting on widgets as a user does, and on a modal dialog while it runs.

#include "app/program.h"
#include "dialogs/referencetabeller.h"
#include "faelles/tekster.h"
#include "faelles/vinduer/felter.h"
#include "testhjaelp.h"
#include "testprogram.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvadis::test {

// Shows a window as the program does, active, so focus moves count.
inline void vis(QWidget& v) {
    v.show();
    v.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
}

template <class T = Talfelt> T* find(QWidget& v, const char* navn) {
    T* w = v.findChild<T*>(QString::fromLatin1(navn));
    EXPECT_NE(w, nullptr) << navn;
    return w;
}

// Types into a field from the start, as a user does after selecting it.
inline void skriv(QLineEdit* felt, const QString& tekst) {
    felt->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    felt->selectAll();
    QTest::keyClick(felt, Qt::Key_Delete);
    QTest::keyClicks(felt, tekst);
}

// Leaves the field by Tab, which runs its exit.
inline void forlad(QWidget* felt) {
    QTest::keyClick(felt, Qt::Key_Tab);
    QApplication::processEvents();
}

inline void klik(QAbstractButton* knap) {
    QTest::mouseClick(knap, Qt::LeftButton, {}, QPoint(8, knap->height() / 2));
}

inline void klik_post(QListWidget* liste, int raekke) {
    const QRect r = liste->visualItemRect(liste->item(raekke));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
}

// Drops what a drag carries onto a widget; true when the widget took it.
inline bool slip(QWidget* maal, const QMimeData* data) {
    const QPoint p = maal->rect().center();
    QDragEnterEvent ind(p, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(maal, &ind);
    if (!ind.isAccepted()) {
        return false;
    }
    QDropEvent slip(p, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(maal, &slip);
    return slip.isAccepted();
}

// Runs handling on the next modal dialog as soon as it is shown (the caller
// then opens it with exec); the handling must close it. A modal window
// already open (undtagen) is passed over.
inline void naar_modal(std::function<void(QWidget*)> handling, QWidget* undtagen = nullptr) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, undtagen, handling = std::move(handling)] {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal == nullptr || !modal->isVisible() || modal == undtagen) {
                             return;
                         }
                         timer->stop();
                         timer->deleteLater();
                         handling(modal);
                     });
    timer->start();
}

} // namespace korvadis::test
