/*
 * Forwards busy-cursor requests to one shared set of function pointers; a guard made before
 * saet_markoerstyring shows nothing and later removes nothing.
 */
#include "faelles/ventemarkoer.h"

namespace korvadis {

namespace {

Markoerstyring g_styring;

} // namespace

void saet_markoerstyring(const Markoerstyring& styring) {
    g_styring = styring;
}

Ventemarkoer::Ventemarkoer(Qt::CursorShape form) {
    aktiv_ = g_styring.vis != nullptr && g_styring.vis(form);
}

Ventemarkoer::~Ventemarkoer() {
    if (aktiv_ && vises() && g_styring.fjern != nullptr) {
        g_styring.fjern();
    }
}

bool Ventemarkoer::vises() {
    return g_styring.vises != nullptr && g_styring.vises();
}

void Ventemarkoer::fjern_alle() {
    // Ends only when vises turns false, so fjern must really remove one.
    while (vises() && g_styring.fjern != nullptr) {
        g_styring.fjern();
    }
}

} // namespace korvadis
