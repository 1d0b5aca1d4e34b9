// korvadis-grundlinje: the smallest program that links Qt Core and makes a
// QCoreApplication, and does nothing else. tools/maal_hastighed.sh measures
// korvadis-cli against it, paired run by run on the same machine.

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return 0;
}
