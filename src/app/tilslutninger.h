#pragma once

// Commands that other parts of the program provide to the main window and the
// error handler. Until a command is connected its menu entry stays disabled and
// the error handler logs that it could not save an emergency copy.

#include <QString>

#include <functional>

namespace korvadis {

class Program;

struct Sagskommandoer {
    // "Hent sag": the whole load command (file dialog, reading, refreshing the
    // dialogs, recalculating). The function passed runs once the file is read,
    // before the refresh: the main window ticks the heat-producer entries there.
    // True when a file was loaded.
    std::function<bool(Program&, const std::function<void()>&)> hent_sag;
    // "Gem sag": the save dialog, the overwrite question and the writing. True
    // when the case was saved; false when the user cancelled.
    std::function<bool(Program&)> gem_sag;
    // Writes the case record to a case file of that name, without any dialog;
    // the error handler's emergency copy uses it. Throws IoFejl.
    std::function<void(const Program&, const QString& filnavn)> skriv_sagsfil;
};

// The one set of connections of the running program.
Sagskommandoer& sagskommandoer();

} // namespace korvadis
