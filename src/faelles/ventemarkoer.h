#pragma once

// The one busy-cursor guard: the hourglass (or another shape) for the life of a
// command, put back also when the command fails. An error handler that has
// already cleared every cursor is not undone further.
//
// The cursor is the screen's: the drawing part puts its own in charge where a
// QGuiApplication runs (faelles/skaermmarkoer.h). Without it (the command line,
// which loads Qt Core only) the guard does nothing.

#include <QtCore/qnamespace.h>

namespace korvadis {

// How the screen shows a busy cursor; a null function does nothing.
struct Markoerstyring {
    bool (*vis)(Qt::CursorShape form) = nullptr; // shows one on top; whether it did
    void (*fjern)() = nullptr;                   // takes the top one away, if any
    bool (*vises)() = nullptr;                   // whether one is shown
};
void saet_markoerstyring(const Markoerstyring& styring);

class Ventemarkoer {
public:
    explicit Ventemarkoer(Qt::CursorShape form = Qt::WaitCursor);
    ~Ventemarkoer();
    Ventemarkoer(const Ventemarkoer&) = delete;
    Ventemarkoer& operator=(const Ventemarkoer&) = delete;

    // Whether a busy cursor is shown now.
    static bool vises();
    // Every busy cursor taken away (the error handler, before its message).
    static void fjern_alle();

private:
    bool aktiv_ = false;
};

} // namespace korvadis
