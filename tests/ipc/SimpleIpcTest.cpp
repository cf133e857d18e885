// Receiving on the bus: whole frames are answered and reported; refused frames, peers of
// another user and senders too slow lose their connection and change nothing.
#include "ipc/SimpleIpc.h"

#include "IpcTest.h"
#include "ipc/IpcFrame.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QThread>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vesk::test {
namespace {

// A peer that listens, with spies on what it reports.
class ReceivingTest : public BusTest {
protected:
    void SetUp() override {
        BusTest::SetUp();
        ASSERT_TRUE(peer.open()) << peer.offReason().toStdString();
    }

    // Connects a raw client to the peer and writes the bytes to it.
    void connectAndWrite(QLocalSocket& client, const QByteArray& bytes) {
        client.connectToServer(peer.socketPath());
        ASSERT_TRUE(client.waitForConnected(1000));
        client.write(bytes);
        ASSERT_TRUE(client.waitForBytesWritten(1000));
    }

    // Whether the peer ended the client's connection within the time.
    static bool closedByPeer(QLocalSocket& client, int timeoutMs = 1000) {
        return WaitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; },
                         timeoutMs);
    }

    SimpleIpc peer;
    QSignalSpy messages{&peer, &SimpleIpc::messageReceived};
    QSignalSpy texts{&peer, &SimpleIpc::OnTextMsgRecieved};
    QSignalSpy binaries{&peer, &SimpleIpc::OnBinMsgRecieved};
};

TEST_F(ReceivingTest, AWholeFrameIsAnsweredWithAZeroByteThenReported) {
    QLocalSocket client;
    connectAndWrite(client, EncodeFrame(TextMessage(4321, "hello")));
    ASSERT_TRUE(WaitUntil([&] { return client.bytesAvailable() > 0; }));
    EXPECT_EQ(client.readAll(), QByteArray(1, '\0'));
    EXPECT_TRUE(closedByPeer(client));

    ASSERT_EQ(messages.size(), 1);
    const auto message = messages[0][0].value<IpcMessage>();
    EXPECT_EQ(message.wParam, 4321u);
    EXPECT_EQ(message.dwData, IpcDataText);
    EXPECT_EQ(message.cbData(), 6u);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0][0].toString(), "hello");
    EXPECT_EQ(binaries.size(), 0);
}

TEST_F(ReceivingTest, BinaryDataIsReportedAsSuchAndNeverAsText) {
    IpcMessage binary;
    binary.dwData = IpcDataBinary;
    binary.lpData = QByteArray("\x01\x00\x02", 3);
    QLocalSocket client;
    connectAndWrite(client, EncodeFrame(binary));
    ASSERT_TRUE(WaitUntil([&] { return binaries.size() == 1; }));
    EXPECT_EQ(binaries[0][0].toByteArray(), binary.lpData);
    EXPECT_EQ(texts.size(), 0);
}

TEST_F(ReceivingTest, RefusedFramesLoseTheirConnectionAndChangeNothing) {
    const QByteArray good = EncodeFrame(TextMessage(1, "hello"));
    struct Case {
        const char* what;
        QByteArray bytes;
        bool senderCloses; // the sender gives up before the frame is whole
    } cases[] = {
        {"a bad magic", "SIPX" + good.mid(4), false},
        {"a bad version", good.left(4) + '\x02' + good.mid(5), false},
        {"cbData over 64 KiB", good.left(13) + QByteArray("\x01\x00\x01\x00", 4), false},
        {"a frame cut short", good.left(good.size() - 2), true},
    };
    for (const Case& c : cases) {
        QLocalSocket client;
        connectAndWrite(client, c.bytes);
        if (c.senderCloses) {
            // The sender closes its end, and the receiver sees it.
            ::shutdown(static_cast<int>(client.socketDescriptor()), SHUT_WR);
        }
        EXPECT_TRUE(closedByPeer(client)) << c.what;
        EXPECT_EQ(client.readAll(), QByteArray()) << c.what << ": no answer";
    }
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(messages.size(), 0);

    // The peer goes on receiving.
    QLocalSocket client;
    connectAndWrite(client, good);
    EXPECT_TRUE(WaitUntil([&] { return texts.size() == 1; }));
}

TEST_F(ReceivingTest, ASenderTooSlowIsCutOffAfterTwoSeconds) {
    const QByteArray good = EncodeFrame(TextMessage(1, "hello"));
    QLocalSocket client;
    connectAndWrite(client, good.left(10));
    WaitUntil([] { return false; }, 1500);
    EXPECT_EQ(client.state(), QLocalSocket::ConnectedState) << "still within its time";
    EXPECT_TRUE(closedByPeer(client, 2000));
    EXPECT_EQ(client.readAll(), QByteArray());
    EXPECT_EQ(messages.size(), 0);
}

TEST_F(ReceivingTest, APeerOfAnotherUserIsRefused) {
    peer.setAcceptedUid(geteuid() + 1);
    QLocalSocket client;
    connectAndWrite(client, EncodeFrame(TextMessage(1, "hello")));
    EXPECT_TRUE(closedByPeer(client));
    EXPECT_EQ(client.readAll(), QByteArray());
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(messages.size(), 0);
}

// What the child of the test below saw.
enum ChildSaw { NoAnswer = 0, Answered = 1, NoConnection = 2 };

// In a child process that has become another user: connects to the socket, writes the frame
// and waits for an answer. Never returns.
[[noreturn]] void SendAsAnotherUser(const QByteArray& socketPath, const QByteArray& frame) {
    constexpr uid_t nobody = 65534;
    if (setgid(nobody) != 0 || setuid(nobody) != 0)
        _exit(NoConnection);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(),
                std::min<std::size_t>(static_cast<std::size_t>(socketPath.size()),
                                      sizeof address.sun_path - 1));
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        _exit(NoConnection);
    if (write(fd, frame.constData(), static_cast<std::size_t>(frame.size())) != frame.size())
        _exit(NoConnection);
    pollfd readable{fd, POLLIN, 0};
    char answer = 1;
    if (poll(&readable, 1, 3000) == 1 && read(fd, &answer, 1) == 1 && answer == 0)
        _exit(Answered);
    _exit(NoAnswer);
}

TEST_F(ReceivingTest, APeerOfAnotherRealUserIsRefused) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to become another user";
    // Let the other user reach the socket: the folders on its way and the socket itself.
    for (QString folder = peer.busFolder(); folder.startsWith(runtimeDir());
         folder = folder.section('/', 0, -2))
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0711), 0);
    ASSERT_EQ(chmod(QFile::encodeName(peer.socketPath()).constData(), 0666), 0);

    const QByteArray path = QFile::encodeName(peer.socketPath());
    const QByteArray frame = EncodeFrame(TextMessage(1, "hello"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        SendAsAnotherUser(path, frame);
    int status = -1;
    WaitUntil([&] { return waitpid(child, &status, WNOHANG) == child; }, 10000);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), NoAnswer);
    EXPECT_EQ(messages.size(), 0);
}

} // namespace
} // namespace vesk::test
