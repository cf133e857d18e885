#pragma once

#include "ipc/IpcFrame.h"

#include <QObject>
#include <QString>
#include <memory>
#include <sys/types.h>

class QLocalServer;

namespace vesk {

// The IPC name the player and the constructor program share.
inline constexpr const char* DefaultIPCName = "ssSimpleIPC_IPCName";

// One peer of a bus of local processes of the same user that exchange short texts: it listens
// on a socket of its own in the bus folder of its IPC name (see BusFolder.h), and a text it
// sends goes to every other socket there. Receiving answers the sender on receipt, with one
// byte 0, and then reports the message; what is done with it is up to the owner.
//
// Incoming connections from another user are refused, frames are capped at IpcMaxData bytes
// and must arrive whole within two seconds; anything else is dropped with its connection.
class SimpleIpc : public QObject {
    Q_OBJECT

public:
    explicit SimpleIpc(QObject* parent = nullptr);
    ~SimpleIpc() override;

    const QString& IPCName() const { return ipcName_; }
    // Changes the IPC name; when it differs and the peer is open, the peer moves to the new
    // name's bus (and is closed when that fails).
    void setIPCName(const QString& name);

    // Joins the bus: prepares the bus folder and listens on a new socket in it. False when the
    // folder cannot be made or is not a folder of ours, or no socket can be made there (its
    // path too long for a local socket, among others); the peer then stays closed and
    // offReason() says why.
    bool open();
    // Leaves the bus: stops listening and removes this peer's socket.
    void close();
    bool isOpen() const;
    const QString& offReason() const { return offReason_; }
    // This peer's bus folder and socket (empty while closed).
    const QString& busFolder() const { return busFolder_; }
    const QString& socketPath() const { return socketPath_; }

    // Sends the text to every other peer of the bus, one after the other: connects (at most a
    // second), writes the frame (at most a second) and waits at most a second for the one-byte
    // answer. A socket nobody listens on is stale and is removed. Answers how many peers
    // answered; none is not an error. Does nothing while closed.
    int SendTextMsg(const QString& text);

    // The user whose peers are accepted: the effective user of this process unless a test
    // says otherwise.
    uid_t acceptedUid() const { return acceptedUid_; }
    void setAcceptedUid(uid_t uid) { acceptedUid_ = uid; }

signals:
    // Every message received whole, text or binary.
    void messageReceived(const vesk::IpcMessage& message);
    // A text message's text (see MessageText).
    void OnTextMsgRecieved(const QString& text);
    // A binary message's data.
    void OnBinMsgRecieved(const QByteArray& data);

private:
    void acceptConnections();
    void deliver(const IpcMessage& message);

    QString ipcName_ = DefaultIPCName;
    QString offReason_;
    QString busFolder_;
    QString socketPath_;
    uid_t acceptedUid_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace vesk
