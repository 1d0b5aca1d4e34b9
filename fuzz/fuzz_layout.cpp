// A print layout (".lbl"): read, written back, and drawn onto a small sheet
// with every variable of a graphic page, as a print draws it.

#include "fuzzhjaelp.h"

#include "faelles/fejl.h"
#include "reports/layout.h"
#include "reports/udskrift.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

using namespace korvadis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
    static int argc = 1;
    static char navn[] = "fuzz_layout";
    static char* argv[] = {navn, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    fuzz::forbered();
    fuzz::skriv_input(QStringLiteral("fuzz.lbl"), data, n);
    try {
        const Layout layout = laes_layout(QStringLiteral("fuzz.lbl"));
        (void)layout_linjer(layout);
        Sidebilleder b;
        b.side = Sidebillede(QImage(8, 8, QImage::Format_RGB32));
        b.rogsuger = produktbillede_side(QStringLiteral("findes-ikke.bmp"));
        QImage ark(105, 148, QImage::Format_RGB32);
        QPainter maler(&ark);
        tegn_layout(maler, ark, layout, rapportvariabler(QStringLiteral("tegning.wmf"), b));
    } catch (const Fejl&) {
    }
    return 0;
}
