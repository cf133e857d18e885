#pragma once

#include "ipc/IpcFrame.h"

#include <QObject>
#include <QTimer>

class QLocalSocket;

namespace vesk {

// One accepted connection of a bus peer, read until its one frame is whole: then the sender is
// answered with one byte 0, the connection closed and `received` emitted. A bad frame, a frame
// cut short by the sender, or one not whole within the time limit ends the connection without
// an answer. The object deletes itself (with the socket, which it takes over) once done.
class IncomingConnection : public QObject {
    Q_OBJECT

public:
    // The time a sender has to deliver its whole frame.
    static constexpr int timeLimitMs = 2000;

    IncomingConnection(QLocalSocket* socket, QObject* parent);
    // Starts the time limit and reads what has come.
    void start();

signals:
    void received(const vesk::IpcMessage& message);

private:
    void readAvailable();
    void finish();

    QLocalSocket* socket_;
    QTimer deadline_;
    FrameReader reader_;
    bool done_ = false;
};

} // namespace vesk
