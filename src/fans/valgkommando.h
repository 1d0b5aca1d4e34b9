#pragma once

// Choices written as "NAME=VALUE NAME=VALUE ...", made one after another on the
// selection as a user would make them: a list is entered, entry VALUE (from 0)
// chosen so its change rule runs, and left; a number field gets the text VALUE
// and is left. Used by the command line's select, diagram and report.

#include <QString>

#include <optional>

namespace korvadis {

class Produktvalg;

// Nothing when every choice was made; otherwise why the first one that no user
// could make (an unknown name, a disabled control, an entry beyond the list, a
// malformed choice) was refused. The choices before it stay made.
std::optional<QString> anvend_valg(Produktvalg& valg, const QString& valgtekst);

} // namespace korvadis
