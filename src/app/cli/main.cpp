// korvadis-cli: the calculation without any window.

#include "app/tekster.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

namespace {

void hjaelp() {
    std::puts("korvadis-cli " KORVADIS_VERSION "\n"
              "Usage: korvadis-cli --version | --help");
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("korvadis-cli " KORVADIS_VERSION);
        return 0;
    }
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        hjaelp();
        return 0;
    }
    hjaelp();
    return 2;
}
