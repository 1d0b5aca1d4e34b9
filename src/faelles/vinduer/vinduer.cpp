/*
 * Keeps one slot per Vindue value for the factory that makes a window and one for the dialog made,
 * plus a single results function. A slot reads as an empty function or null until it is set.
 */
#include "faelles/vinduer/vinduer.h"

#include <QPointer>

#include <array>

namespace korvadis {

namespace {

constexpr std::size_t antal = std::size_t(Vindue::antal);

std::array<Vinduesfabrik, antal>& fabrikker() {
    static std::array<Vinduesfabrik, antal> f;
    return f;
}

// QPointer becomes null by itself when its dialog is deleted, so a destroyed window reads as not
// created. It does not own the dialog.
std::array<QPointer<QDialog>, antal>& oprettede() {
    static std::array<QPointer<QDialog>, antal> v;
    return v;
}

Resultatvisning& visning() {
    static Resultatvisning v;
    return v;
}

} // namespace

void saet_vinduesfabrik(Vindue vindue, Vinduesfabrik fabrik) {
    fabrikker()[std::size_t(vindue)] = std::move(fabrik);
}

const Vinduesfabrik& vinduesfabrik(Vindue vindue) {
    return fabrikker()[std::size_t(vindue)];
}

QDialog* vindue(Vindue vindue) {
    return oprettede()[std::size_t(vindue)].data();
}

void saet_resultatvisning(Resultatvisning v) {
    visning() = std::move(v);
}
const Resultatvisning& resultatvisning() {
    return visning();
}

namespace detalje {
void saet_vindue(Vindue vindue, QDialog* dialog) {
    oprettede()[std::size_t(vindue)] = dialog;
}
} // namespace detalje

} // namespace korvadis
