#include "ipc/IncomingConnection.h"

#include <QLocalSocket>

namespace vesk {

IncomingConnection::IncomingConnection(QLocalSocket* socket, QObject* parent)
    : QObject(parent), socket_(socket) {
    socket_->setParent(this);
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &IncomingConnection::finish);
    connect(socket_, &QLocalSocket::readyRead, this, &IncomingConnection::readAvailable);
    connect(socket_, &QLocalSocket::disconnected, this, &IncomingConnection::finish);
}

void IncomingConnection::start() {
    deadline_.start(timeLimitMs);
    // Bytes that came with the connection are read at once.
    readAvailable();
}

void IncomingConnection::readAvailable() {
    if (done_)
        return;
    if (reader_.feed(socket_->readAll()) == FrameReader::State::Incomplete) {
        if (socket_->state() != QLocalSocket::ConnectedState)
            finish();
        return;
    }
    finish();
}

void IncomingConnection::finish() {
    if (done_)
        return;
    done_ = true;
    deadline_.stop();
    // The last bytes may still wait in the socket when the sender has closed it already.
    if (reader_.state() == FrameReader::State::Incomplete)
        reader_.feed(socket_->readAll());
    const bool complete = reader_.state() == FrameReader::State::Complete;
    if (complete && socket_->state() == QLocalSocket::ConnectedState) {
        const char answer = 0;
        socket_->write(&answer, 1);
        socket_->flush();
        socket_->disconnectFromServer();
    } else {
        socket_->abort();
    }
    deleteLater();
    // A frame sent whole counts even when its sender did not wait for the answer.
    if (complete)
        emit received(reader_.message());
}

} // namespace vesk
