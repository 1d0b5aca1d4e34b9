#include "app/vinduer/applikation.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

namespace {

QtMessageHandler g_standard = nullptr;

// The offscreen platform says what it cannot do for every window; that is not
// what the tests are about.
void meddelelse(QtMsgType type, const QMessageLogContext& kontekst, const QString& tekst) {
    if (tekst.startsWith(QStringLiteral("This plugin does not support"))) {
        return;
    }
    if (g_standard != nullptr) {
        g_standard(type, kontekst, tekst);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(tekst));
    }
}

} // namespace

// Under AddressSanitizer: Qt keeps a few small allocations of widgets' guarded
// pointers to the end of the process, so leaks are checked in the core tests
// only.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "da_DK.UTF-8");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program's own application object, so errors escaping an event
    // handler reach the error handler as they do in the program.
    g_standard = qInstallMessageHandler(meddelelse);
    korvadis::Applikation app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
