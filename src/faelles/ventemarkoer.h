#pragma once

// The one busy-cursor guard: the hourglass (or another shape) for the life of a
// command, put back also when the command fails. Without a QGuiApplication
// (the command line, core tests) it does nothing. An error handler that has
// already cleared every cursor is not undone further.

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace korvadis {

class Ventemarkoer {
public:
    explicit Ventemarkoer(Qt::CursorShape form = Qt::WaitCursor) {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
            QGuiApplication::setOverrideCursor(QCursor(form));
            aktiv_ = true;
        }
    }
    ~Ventemarkoer() {
        if (aktiv_ && QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    Ventemarkoer(const Ventemarkoer&) = delete;
    Ventemarkoer& operator=(const Ventemarkoer&) = delete;

    // Whether a busy cursor is shown now.
    static bool vises() {
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
               QGuiApplication::overrideCursor() != nullptr;
    }

private:
    bool aktiv_ = false;
};

} // namespace korvadis
