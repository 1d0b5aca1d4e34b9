/*
 * Installs three callbacks that drive Qt's override cursor, each doing nothing or answering false
 * when no QGuiApplication runs.
 */
#include "faelles/skaermmarkoer.h"

#include "faelles/ventemarkoer.h"

#include <QCursor>
#include <QGuiApplication>

namespace korvadis {

namespace {

bool har_skaerm() {
    // The cast gives null both without an application object and with a plain QCoreApplication.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

void brug_skaermmarkoer() {
    Markoerstyring s;
    s.vis = [](Qt::CursorShape form) {
        if (!har_skaerm()) {
            return false;
        }
        QGuiApplication::setOverrideCursor(QCursor(form));
        return true;
    };
    s.fjern = [] {
        // Override cursors form a stack, so this removes just the topmost one.
        if (har_skaerm() && QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::restoreOverrideCursor();
        }
    };
    s.vises = [] { return har_skaerm() && QGuiApplication::overrideCursor() != nullptr; };
    saet_markoerstyring(s);
}

} // namespace korvadis
