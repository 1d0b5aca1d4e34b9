#include "faelles/skaermmarkoer.h"

#include <QGuiApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    // A Danish default locale must not change how numbers are read or written.
    std::setlocale(LC_ALL, "da_DK.UTF-8");
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    korvadis::brug_skaermmarkoer();
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
