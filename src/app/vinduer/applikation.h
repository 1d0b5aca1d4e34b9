#pragma once

// The application object: every error that escapes an event handler reaches
// the general error handler here, and the program returns to its message loop.
// It puts the rules of every window in force (vinduesregler.h).

#include <QApplication>

namespace korvadis {

class Applikation : public QApplication {
    Q_OBJECT
public:
    Applikation(int& argc, char** argv);
    bool notify(QObject* modtager, QEvent* haendelse) override;
};

} // namespace korvadis
