/*
 * Makes this process one peer of the bus. open prepares the bus folder and listens on a fresh
 * socket name. SendTextMsg delivers one frame to each other socket in that folder. Incoming
 * connections are checked for the peer's uid and handed to IncomingConnection, whose received
 * signal returns to deliver. server_, busFolder_ and socketPath_ are set together when open
 * succeeds and cleared together in close.
 */
#include "ipc/SimpleIpc.h"

#include "ipc/BusFolder.h"
#include "ipc/IncomingConnection.h"
#include "ipc/PeerCredentials.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace vesk {

namespace {

// How long a sender waits for each step with one peer.
constexpr int sendStepMs = 1000;
// New names tried when a socket name is taken.
constexpr int socketNameTries = 4;

// Whether a failed connection means that nobody listens on the socket any more.
bool isStale(QLocalSocket::LocalSocketError error) {
    // A refused or not-found connection means the socket file remains without a listener; any
    // other error, such as a timeout, keeps the file.
    return error == QLocalSocket::ConnectionRefusedError ||
           error == QLocalSocket::ServerNotFoundError;
}

// Delivers one frame to one peer; true when the peer answered it.
bool deliverTo(const QString& socketPath, const QByteArray& frame) {
    QLocalSocket peer;
    peer.connectToServer(socketPath);
    if (!peer.waitForConnected(sendStepMs)) {
        if (isStale(peer.error()))
            QFile::remove(socketPath);
        return false;
    }
    peer.write(frame);
    bool answered = false;
    // A frame with nothing left to write counts as written even when the wait reports false.
    if (peer.waitForBytesWritten(sendStepMs) || peer.bytesToWrite() == 0) {
        if (peer.bytesAvailable() > 0 || peer.waitForReadyRead(sendStepMs)) {
            // The answer starts at 1, so a read that fills nothing is not mistaken for the 0
            // answer.
            char answer = 1;
            answered = peer.read(&answer, 1) == 1 && answer == 0;
        }
    }
    // The connection is dropped at once, whether or not the peer answered.
    peer.abort();
    return answered;
}

} // namespace

SimpleIpc::SimpleIpc(QObject* parent) : QObject(parent), acceptedUid_(geteuid()) {}

SimpleIpc::~SimpleIpc() {
    close();
}

void SimpleIpc::setIPCName(const QString& name) {
    if (name == ipcName_)
        return;
    ipcName_ = name;
    // A failed reopen leaves the peer closed, with offReason() set.
    if (isOpen()) {
        close();
        open();
    }
}

bool SimpleIpc::open() {
    // Closing first means a repeated open leaves no earlier socket listening.
    close();
    const QString folder = BusFolderPath(ipcName_, geteuid());
    // Qt's own word for a socket path too long says no more than "Name error".
    if (offReason_ = BusFolderTooLong(folder); !offReason_.isEmpty())
        return false;
    // On failure PrepareBusFolder fills offReason_.
    if (!PrepareBusFolder(folder, geteuid(), offReason_))
        return false;
    auto server = std::make_unique<QLocalServer>();
    // Restricts the socket file to its owner, on top of the uid check of each connection.
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only a name already in use leads to another try, so at most four names are tried; any other
    // error stops at once.
    for (int attempt = 0; attempt < socketNameTries; ++attempt) {
        const QString path = folder + '/' + NewSocketName();
        if (server->listen(path)) {
            server_ = std::move(server);
            connect(server_.get(), &QLocalServer::newConnection, this,
                    &SimpleIpc::acceptConnections);
            busFolder_ = folder;
            socketPath_ = path;
            offReason_.clear();
            return true;
        }
        if (server->serverError() != QAbstractSocket::AddressInUseError)
            break;
    }
    // server still holds the error of the last attempt, since it is moved into server_ only on
    // success.
    offReason_ = QString("cannot listen in %1: %2").arg(folder, server->errorString());
    return false;
}

void SimpleIpc::close() {
    if (!server_)
        return;
    // Closing removes the socket file.
    server_->close();
    server_.reset();
    busFolder_.clear();
    socketPath_.clear();
}

bool SimpleIpc::isOpen() const {
    return server_ && server_->isListening();
}

int SimpleIpc::SendTextMsg(const QString& text) {
    if (!isOpen())
        return 0;
    // The frame is encoded once and the same bytes go to every peer.
    const QByteArray frame = EncodeFrame(TextMessage(static_cast<std::uint32_t>(getpid()), text));
    int answered = 0;
    for (const QString& peer : BusSockets(busFolder_)) {
        // Skips this peer's own socket, which shares the folder.
        if (peer != socketPath_ && deliverTo(peer, frame))
            ++answered;
    }
    return answered;
}

void SimpleIpc::acceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // The uid is checked before a single byte is read. A connection whose uid cannot be found
        // is refused just like one of another user.
        const std::optional<uid_t> uid = PeerUid(static_cast<int>(socket->socketDescriptor()));
        if (!uid || *uid != acceptedUid_) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The connection is parented to this object and deletes itself once it is done.
        auto* connection = new IncomingConnection(socket, this);
        connect(connection, &IncomingConnection::received, this, &SimpleIpc::deliver);
        connection->start();
    }
}

void SimpleIpc::deliver(const IpcMessage& message) {
    emit messageReceived(message);
    // Only dwData 0 counts as binary; any other value, 7 for example, is decoded as text.
    if (message.dwData == IpcDataBinary)
        emit OnBinMsgRecieved(message.lpData);
    else
        emit OnTextMsgRecieved(MessageText(message.lpData));
}

} // namespace vesk
