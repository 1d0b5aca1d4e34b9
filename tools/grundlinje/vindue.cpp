// korvadis-grundlinje-vindue: the smallest desktop program, one QMainWindow
// shown, ending the first time its message loop falls idle with the window on
// the screen -- the same point at which korvadis ends under
// KORVADIS_AFSLUT_NAAR_KLAR=1. tools/maal_opstart.sh times the two in pairs.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMainWindow>
#include <QWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow vindue;
    vindue.setWindowTitle(QStringLiteral("KORVADIS"));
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
