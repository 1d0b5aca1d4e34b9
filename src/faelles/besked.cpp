/*
 * Passes messages, file choices and text input on to functions that the program installs, with a
 * fixed answer when none is set. A message goes to the current collector if there is one,
 * otherwise to the installed function, and failing both to stderr.
 */
#include "faelles/besked.h"

#include <cstdio>

namespace korvadis {

namespace {
BeskedTjeneste g_besked;
FilTjeneste g_fil;
InputTjeneste g_input;
int g_antal_beskeder = 0;
Beskedopsamler* g_opsamler = nullptr;

// The answer given when nobody can be asked.
Knap standardsvar(BeskedStil stil) {
    switch (stil) {
    case BeskedStil::JaNejSpoergsmaal:
        return Knap::Ja;
    case BeskedStil::GemGemIkkeAnnuller:
        return Knap::Annuller; // nothing is dropped without an answer
    default:
        return Knap::Ok;
    }
}
} // namespace

// Collectors nest: each remembers the one before it and puts it back when destroyed, so they must
// be destroyed in reverse order of creation.
Beskedopsamler::Beskedopsamler() : forrige_(g_opsamler) {
    g_opsamler = this;
}

Beskedopsamler::~Beskedopsamler() {
    g_opsamler = forrige_;
}

void saet_beskedtjeneste(BeskedTjeneste tjeneste) {
    g_besked = std::move(tjeneste);
}

Knap vis_besked(const QString& tekst, const QString& titel, BeskedStil stil) {
    if (g_opsamler != nullptr) {
        g_opsamler->tilfoej(tekst);
        return standardsvar(stil);
    }
    // Collected messages have returned above and are not counted; those written to stderr are.
    ++g_antal_beskeder;
    if (g_besked) {
        return g_besked(tekst, titel, stil);
    }
    std::fprintf(stderr, "%s: %s\n", titel.toUtf8().constData(), tekst.toUtf8().constData());
    return standardsvar(stil);
}

int antal_viste_beskeder() {
    return g_antal_beskeder;
}

void saet_filtjeneste(FilTjeneste tjeneste) {
    g_fil = std::move(tjeneste);
}

std::optional<QString> vaelg_fil(const FilDialog& dialog) {
    if (g_fil) {
        return g_fil(dialog);
    }
    return std::nullopt;
}

void saet_inputtjeneste(InputTjeneste tjeneste) {
    g_input = std::move(tjeneste);
}

std::optional<QString> vis_inputboks(const QString& titel, const QString& prompt,
                                     const QString& forslag) {
    if (g_input) {
        return g_input(titel, prompt, forslag);
    }
    // Without an installed function the suggestion counts as the answer.
    return forslag;
}

} // namespace korvadis
