#pragma once

// korvadis-cli loads Qt Core alone, so that calculating starts fast. A command
// that draws (Kommando::tegner) is run by korvadis-tegning: the same command
// line with the drawing part, beside korvadis-cli in the build tree and in
// libexec/korvadis when installed.

#include <QCoreApplication>

#include <memory>

namespace korvadis::cli {

// First thing in main for a command that draws. In korvadis-tegning: a
// QGuiApplication (offscreen unless a platform is set), the command is run
// here. In korvadis-cli the process becomes korvadis-tegning with the same
// arguments; null only when that could not be started (said on stderr).
std::unique_ptr<QCoreApplication> tegneapplikation(int& argc, char** argv);

} // namespace korvadis::cli
