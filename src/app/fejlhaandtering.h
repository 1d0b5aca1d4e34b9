#pragma once

// The general error handler: every error that a command does not handle
// itself ends here. It appends a line to "ERROR.LOG", shows it, and saves the
// case as an emergency copy "error001.sag", "error002.sag", ... so that no
// input is lost; then the program goes on.

#include <QString>

#include <exception>
#include <functional>

namespace korvadis {

class Program;

inline const QString fejllog = QStringLiteral("ERROR.LOG");

// The message of an error object: the text of a Fejl, what() of any other
// std::exception, a fixed text for anything else.
QString fejlbesked(std::exception_ptr fejl);

// A text for an error path: the table's text, or the default when the table
// itself is at fault (a lookup there must not raise a second error).
QString sikker_tekst(const QString& standard, int nummer) noexcept;

// The log line: text 99240 ("FEJL "), a blank, the message on one line.
QString fejllinje(const QString& besked);

// "error" + number (at least three digits) + ".sag": the first number from 1
// whose file does not exist in the current folder.
QString naeste_noedkopi();

// The case the emergency copy saves; nullptr: none yet.
void saet_fejlprogram(const Program* program);

// Logs, shows and copies. Never throws: a failure inside is written once to
// standard error and not handled again; an error arriving while the handler
// is showing its message goes to standard error only.
void haandter_fejl(const QString& besked) noexcept;
void haandter_fejl(std::exception_ptr fejl) noexcept;

// Runs a step outside the message loop (start-up) under the handler; true when
// it ended without an error.
bool koer_beskyttet(const std::function<void()>& trin) noexcept;

} // namespace korvadis
