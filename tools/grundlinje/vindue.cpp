// korvadis-grundlinje-vindue: the smallest desktop program, one QMainWindow
// shown, ending the first time its message loop falls idle with the window on
// the screen -- the same point at which korvadis ends under
// KORVADIS_AFSLUT_NAAR_KLAR=1. tools/maal_opstart.sh times the two in pairs.
//
// With --tekst the window also has a menu bar and a title line: what any main
// window with text pays for the font set-up, beside the empty window.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow vindue;
    vindue.setWindowTitle(QStringLiteral("KORVADIS"));
    if (app.arguments().contains(QStringLiteral("--tekst"))) {
        vindue.menuBar()->addMenu(QStringLiteral("Sag"))->addAction(QStringLiteral("Afslut"));
        vindue.setCentralWidget(new QLabel(QStringLiteral("KORVADIS"), &vindue));
    }
    vindue.resize(440, 300);
    vindue.show();
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &vindue, [&vindue] {
                         if (vindue.windowHandle() != nullptr &&
                             vindue.windowHandle()->isExposed()) {
                             QCoreApplication::exit(0);
                         }
                     });
    return app.exec();
}
