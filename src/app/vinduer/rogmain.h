#pragma once

#include <QMainWindow>

namespace korvadis {

// The main window: the menu that leads everywhere.
class Rogmain : public QMainWindow {
    Q_OBJECT
public:
    explicit Rogmain(QWidget* parent = nullptr);
};

} // namespace korvadis
