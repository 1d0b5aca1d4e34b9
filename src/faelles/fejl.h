#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace korvadis {

// Base of the errors that commands do not handle themselves; they travel up to
// the general error handler, which logs and shows them.
class Fejl : public std::runtime_error {
public:
    explicit Fejl(const QString& besked)
        : std::runtime_error(besked.toStdString()), besked_(besked) {}
    const QString& besked() const { return besked_; }

private:
    QString besked_;
};

// A data, case or settings file that could not be opened, read or written.
class IoFejl : public Fejl {
public:
    IoFejl(const QString& filnavn, const QString& hvad)
        : Fejl(filnavn + ": " + hvad), filnavn_(filnavn), hvad_(hvad) {}
    const QString& filnavn() const { return filnavn_; }
    const QString& hvad() const { return hvad_; }

private:
    QString filnavn_;
    QString hvad_;
};

// A calculation produced a value that is not finite, or a function was asked
// for a value outside its domain (log of zero, ...).
class RegneFejl : public Fejl {
public:
    explicit RegneFejl(const QString& hvad) : Fejl(hvad) {}
};

// The detail of a file failure ("kan ikke åbnes", "kan ikke skrives", "mappen
// kan ikke oprettes", ...), given by its Danish wording, in the user's
// language from the text table (the Danish when the table cannot be read or
// the wording is not one of them). The system's reason, when given, follows
// in brackets as the system words it.
QString filfejltekst(const char* dansk, const QString& grund = {});

// The application's error handling for an error a command has handled by
// going on without what failed (a report page whose template is missing):
// the desktop program logs and shows it as its general error handler does,
// the command-line tool writes it and ends with status 2. Without a service
// installed the error is shown as a message under the caption "Fejl".
using Fejltjeneste = std::function<void(const Fejl&)>;
void saet_fejltjeneste(Fejltjeneste tjeneste);
void meld_fejl(const Fejl& fejl);

// A message text of the language table, or its Danish default when the table
// itself cannot be read: error messages must come out whatever failed.
QString fejltekst(const QString& standard, int nummer);

// Throws RegneFejl when v is NaN or infinite; returns v otherwise, so formulas
// can end in `return endelig(x, "name");`.
double endelig(double v, const char* hvad);

} // namespace korvadis
