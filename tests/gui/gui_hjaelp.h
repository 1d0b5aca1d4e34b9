#pragma once

// Helpers of the window tests: acting on a modal dialog while it runs.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace korvadis::test {

// Runs handling on the next modal dialog as soon as it is shown (the caller
// then opens it with exec); the handling must close it.
inline void naar_modal(std::function<void(QWidget*)> handling) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handling = std::move(handling)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        handling(modal);
    });
    timer->start();
}

} // namespace korvadis::test
