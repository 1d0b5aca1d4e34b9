#pragma once

// What every fuzz harness shares: a working folder with the shipped tables,
// messages that go nowhere, and the input written to a file, since the
// readers take file names as the program does.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace korvadis {
class Program;
}

namespace korvadis::fuzz {

// Once per process: a fresh temporary folder with the shipped data files made
// current, messages and dialogs answered silently, language DK.
void forbered();

// One program state for the whole run, in the working folder.
Program& program();

// The input as the file `navn` in the working folder.
void skriv_input(const QString& navn, const std::uint8_t* data, std::size_t n);

// Restores a shipped data file that a harness replaced.
void gendan(const QString& navn);

// Stops the run (so the fuzzer keeps the input) when v is not finite.
void kraev_endelig(double v, const char* hvad);

} // namespace korvadis::fuzz
