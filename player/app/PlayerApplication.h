#pragma once

#include <QApplication>

namespace vesk {

// The application object of VESK_P. Every window event runs inside notify(): an error that an
// event's handler lets escape is shown in an error box, and the program goes on, as a window
// program of this kind always did.
class PlayerApplication : public QApplication {
    Q_OBJECT
public:
    PlayerApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace vesk
