#include "app/tekster.h"
#include "app/vinduer/rogmain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList argumenter = app.arguments();
    argumenter.removeFirst();
    korvadis::saet_argumenter(argumenter);
    korvadis::saet_sprog(QStringLiteral("DK"));
    korvadis::Rogmain vindue;
    vindue.show();
    return app.exec();
}
