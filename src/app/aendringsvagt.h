#pragma once

// Whether the case changed since it was begun, loaded or saved, and the
// question a command asks before it would drop such changes ("Ny sag", "Hent
// sag", "Afslut"): Gem / Gem ikke / Annuller. The case counts as changed when
// the case file it would write differs from the one it would have written
// then, so every edit in every dialog counts without a hook of its own.

#include <QString>
#include <QStringList>

#include <functional>

namespace korvadis {

class Program;

class Aendringsvagt {
public:
    explicit Aendringsvagt(Program& program) : program_(program) {}

    // The case as it stands now counts as saved (after start-up, "Ny sag", a
    // load or a save); filnavn is the file it came from or went to, proposed
    // when the question's "Gem" saves.
    void husk(const QString& filnavn = {});
    bool aendret() const;
    // Runs a step the program takes by itself, as the fan selection applies
    // what the case implies when it opens: a case unchanged before it counts
    // as unchanged after it. Only what the user then does marks it changed.
    void uden_aendring(const std::function<void()>& trin);
    // The file the case came from or went to; empty for a new case.
    const QString& filnavn() const { return filnavn_; }

    // Before a command that drops the case: true when it may go on. Unchanged:
    // at once. Changed: asks; "Gem" runs "Gem sag" with the case's file name
    // proposed and goes on only when it saved, "Gem ikke" goes on, "Annuller"
    // (or closing the box) does not.
    bool maa_fortsaette();

private:
    Program& program_;
    QStringList gemt_;
    QString filnavn_;
};

} // namespace korvadis
