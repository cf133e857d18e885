// The bus: where its folder lies and how it is guarded, texts to every other peer, and stale
// sockets.
#include "IpcTest.h"
#include "ipc/BusFolder.h"
#include "ipc/SimpleIpc.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vesk::test {
namespace {

// Uses lstat, so a link reports its own mode rather than its target's. Masking with 07777 keeps
// the permission, setuid, setgid and sticky bits and drops the file-type bits, so a folder made
// 0700 compares equal to 0700u. If lstat fails, the expectation records the path, and the zeroed
// struct makes the result 0.
mode_t ModeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

// With an absolute runtime folder set, the bus folder is runtime/ssSimpleIPC/ followed by 16 hex
// characters that depend only on the name: ssSimpleIPC_IPCName gives the same ending in both
// places. Without a runtime folder, or with an empty one, the base is the temporary folder with
// -1234, the number passed in, after ssSimpleIPC. A relative runtime folder or an empty name gives
// an empty path.
TEST_F(BusTest, TheBusFolderLiesInTheUsersRuntimeFolderElseInTheTemporaryFolder) {
    const QString runtime = runtimeDir();
    const QByteArray runtimeBytes = runtime.toUtf8();
    struct Case {
        const char* what;
        const char* runtimeDir; // nullptr: unset
        QString name;
        QString folder;
    } cases[] = {
        {"the runtime folder", runtimeBytes.constData(), "ssSimpleIPC_IPCName",
         runtime + "/ssSimpleIPC/7c18eac8a0f6dc60"},
        {"a player's bus", runtimeBytes.constData(), "ssSimpleIPC_IPCName-d7a40cdc93763953",
         runtime + "/ssSimpleIPC/40a60a79ea113e43"},
        {"no runtime folder", nullptr, "ssSimpleIPC_IPCName",
         QDir::tempPath() + "/ssSimpleIPC-1234/7c18eac8a0f6dc60"},
        {"an empty runtime folder counts as none", "", "x",
         QDir::tempPath() + "/ssSimpleIPC-1234/2d711642b726b044"},
        {"a relative runtime folder", "run/user", "x", ""},
        // Every name stands for a folder of its own, which no name can lead out of.
        {"a name with a slash", runtimeBytes.constData(), "a/b",
         runtime + "/ssSimpleIPC/c14cddc033f64b9d"},
        {"the name ..", runtimeBytes.constData(), "..", runtime + "/ssSimpleIPC/5ec1f7e700f37c3d"},
        {"no name", runtimeBytes.constData(), "", ""},
    };
    // The loop overwrites XDG_RUNTIME_DIR, so the test's own folder, set by SetUp, is kept here
    // and put back after the last case.
    const QByteArray kept = qgetenv("XDG_RUNTIME_DIR");
    for (const Case& c : cases) {
        if (c.runtimeDir)
            qputenv("XDG_RUNTIME_DIR", c.runtimeDir);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        // The 1234 passed here shows up only in the fallback folder, as the -1234 suffix.
        EXPECT_EQ(BusFolderPath(c.name, 1234), c.folder) << c.what;
    }
    qputenv("XDG_RUNTIME_DIR", kept);
}

// A local socket's path has at most 107 bytes. The bus folder's name and the socket's are short
// enough that a runtime folder of 56 bytes still carries the bus; in a longer one the peer stays
// off and says why, and vesk-ipc gives the same reason.
TEST_F(BusTest, ARuntimeFolderOfReasonableLengthCarriesTheBusAndALongerOneSaysWhy) {
    // A folder under the test's runtime folder whose path has exactly `bytes` bytes.
    const auto folderOf = [&](int bytes) {
        // Pads the path with 'r' up to the requested length. This assumes the runtime path plus
        // its slash is shorter than `bytes`.
        QString path = runtimeDir() + "/";
        path += QString(bytes - static_cast<int>(path.size()), 'r');
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    };
    // At 57 bytes the bus folder is 57 + 13 ("/ssSimpleIPC/") + 16 = 86 bytes. The message below
    // gives 108 for it, so the peer reserves 22 bytes for the slash and the socket's own name. At
    // 56 that sum is exactly 107.
    const QString fits = folderOf(56);
    const QString tooLong = folderOf(57);
    // QString::size counts UTF-16 units, not bytes, so the encoded length is checked before
    // anything relies on it.
    ASSERT_EQ(QFile::encodeName(fits).size(), 56);

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(fits));
    {
        // The peer lives in its own scope, so it has left the bus before the too-long case starts.
        SimpleIpc peer;
        ASSERT_TRUE(peer.open()) << peer.offReason().toStdString();
        EXPECT_LE(QFile::encodeName(peer.socketPath()).size(), 107);
        QSignalSpy received(&peer, &SimpleIpc::OnTextMsgRecieved);
        // The tool inherits XDG_RUNTIME_DIR from this process, so it finds the same bus under the
        // long folder.
        SendWithTool("through a long folder");
        ASSERT_TRUE(WaitUntil([&] { return received.size() == 1; }));
        EXPECT_EQ(received[0][0].toString(), "through a long folder");
    }

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tooLong));
    SimpleIpc peer;
    EXPECT_FALSE(peer.open());
    EXPECT_FALSE(peer.isOpen());
    const QString folder = tooLong + "/ssSimpleIPC/7c18eac8a0f6dc60";
    EXPECT_EQ(peer.offReason(),
              "the bus folder " + folder +
                  " is too long: a socket path in it may take 108 bytes, more than the 107 a "
                  "local socket's path can have");
    // The length is checked before any folder is made: only tooLong itself exists, created by
    // folderOf.
    EXPECT_FALSE(QDir(tooLong + "/ssSimpleIPC").exists())
        << "nothing is made for a bus that is off";

    // The tool computes the same folder from the inherited variable, so it must fail with exit
    // code 1 and repeat the peer's reason word for word.
    const ToolRun tool = RunTool({"send", "hello"});
    EXPECT_EQ(tool.ExitCode, 1);
    EXPECT_EQ(tool.Errors, "vesk-ipc: the bus is off: " + peer.offReason() + "\n");
}

// The name is the base, a hyphen and 16 characters. Paths that resolve to the same folder give the
// same name. The runtime folder is made canonical first, because the temporary folder may itself
// lie under a link.
TEST_F(BusTest, APlayersBusIsNamedAfterItsResolvedFolder) {
    const std::filesystem::path folder =
        std::filesystem::canonical(runtimeDir().toStdString()) / "player";
    // sub has to exist so that sub/.. resolves and so that "another folder" is a real, different
    // folder.
    std::filesystem::create_directories(folder / "sub");
    std::filesystem::create_directory_symlink(folder, folder.parent_path() / "link");
    const QString own = PlayerBusName("ssSimpleIPC_IPCName", folder);
    EXPECT_TRUE(own.startsWith("ssSimpleIPC_IPCName-")) << own.toStdString();
    EXPECT_EQ(own.size(), QString("ssSimpleIPC_IPCName-").size() + 16);
    struct Case {
        const char* what;
        std::filesystem::path named;
        bool same; // the bus of `folder`
    } cases[] = {
        {"a link to it", folder.parent_path() / "link", true},
        {"through a folder and back", folder / "sub" / "..", true},
        {"with a final slash", folder / "", true},
        {"another folder", folder / "sub", false},
    };
    // The expected name changes with each run's temporary folder, so each case is compared with
    // `own` rather than with a fixed string.
    for (const Case& c : cases)
        EXPECT_EQ(PlayerBusName("ssSimpleIPC_IPCName", c.named) == own, c.same) << c.what;
    // A folder not made yet is named as it will be once made.
    EXPECT_EQ(PlayerBusName("ssSimpleIPC_IPCName", "/vesk-no-such-folder/ann"),
              "ssSimpleIPC_IPCName-e6115bd29c592362");
}

// A user folder made beforehand with mode 0777 is tightened to 0700 by open. The bus folder is
// 0700 too, and the socket has no group or other bits.
TEST_F(BusTest, TheBusFoldersHaveMode0700) {
    // One of them made before, open to all: it is closed again.
    ASSERT_TRUE(QDir().mkpath(runtimeDir() + "/ssSimpleIPC"));
    // chmod is needed explicitly because mkpath applies the umask, which would hide whether open
    // tightens the mode.
    ASSERT_EQ(chmod(QFile::encodeName(runtimeDir() + "/ssSimpleIPC").constData(), 0777), 0);
    SimpleIpc peer;
    ASSERT_TRUE(peer.open()) << peer.offReason().toStdString();
    EXPECT_EQ(peer.busFolder(), runtimeDir() + "/ssSimpleIPC/7c18eac8a0f6dc60");
    EXPECT_EQ(ModeOf(runtimeDir() + "/ssSimpleIPC"), 0700u);
    EXPECT_EQ(ModeOf(peer.busFolder()), 0700u);
    // S_ISSOCK tests the file-type bits that ModeOf masks away.
    EXPECT_TRUE(S_ISSOCK([&] {
        struct stat info {};
        lstat(QFile::encodeName(peer.socketPath()).constData(), &info);
        return info.st_mode;
    }()));
    EXPECT_EQ(ModeOf(peer.socketPath()) & 077, 0u) << "only its user may connect";

    // Leaving the bus removes the socket.
    const QString socket = peer.socketPath();
    peer.close();
    EXPECT_FALSE(QFile::exists(socket));
}

// Each case lays out a bad user or bus folder, then expects open to fail with a reason and
// SendTextMsg to reach 0 peers. The cases that chown are skipped unless the test runs as root,
// since giving a file to another owner needs that privilege.
TEST_F(BusTest, AFolderThatIsALinkOrAnotherUsersLeavesTheIpcOff) {
    const QString elsewhere = runtimeDir() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // Set to 0755 explicitly, so a chmod to 0700 carried out through a link would show in the
    // check below.
    ASSERT_EQ(chmod(QFile::encodeName(elsewhere).constData(), 0755), 0);
    const QString user = runtimeDir() + "/ssSimpleIPC";
    const QString bus = user + "/" + BusFolderName("ssSimpleIPC_IPCName");
    struct Case {
        const char* what;
        bool needsRoot;
        std::function<void()> prepare;
    } cases[] = {
        {"the user's folder is a link", false, [&] { ASSERT_TRUE(QFile::link(elsewhere, user)); }},
        {"the bus folder is a link", false,
         [&] {
             ASSERT_TRUE(QDir().mkpath(user));
             ASSERT_TRUE(QFile::link(elsewhere, bus));
         }},
        {"the bus folder is a file", false,
         [&] {
             ASSERT_TRUE(QDir().mkpath(user));
             QFile file(bus);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }},
        {"the user's folder belongs to another user", true,
         [&] {
             ASSERT_TRUE(QDir().mkpath(user));
             // Gives the folder to uid and gid 65534, an owner other than the root this case
             // requires.
             ASSERT_EQ(chown(QFile::encodeName(user).constData(), 65534, 65534), 0);
         }},
        {"the bus folder belongs to another user", true,
         [&] {
             ASSERT_TRUE(QDir().mkpath(bus));
             ASSERT_EQ(chown(QFile::encodeName(bus).constData(), 65534, 65534), 0);
         }},
    };
    for (const Case& c : cases) {
        if (c.needsRoot && geteuid() != 0)
            continue;
        c.prepare();
        SimpleIpc peer;
        EXPECT_FALSE(peer.open()) << c.what;
        EXPECT_FALSE(peer.isOpen()) << c.what;
        EXPECT_FALSE(peer.offReason().isEmpty()) << c.what;
        EXPECT_EQ(peer.SendTextMsg("hello"), 0) << c.what;
        // elsewhere is the target of both link cases; if its mode is unchanged, open did not chmod
        // through the link.
        EXPECT_EQ(ModeOf(elsewhere), 0755u) << c.what << ": a link is never followed";
        // Clears the layout for the next case: QFile::remove deletes a file or a link itself, and
        // removeRecursively deletes a real folder, whichever the case left.
        QFile::remove(bus);
        QFile::remove(user);
        QDir(user).removeRecursively();
    }
}

// SendTextMsg answers how many peers it reached: only the listener, never the sender. The listener
// prints "1", the byte count and the text; "from the peer" has 13 bytes, plus 1 for the NUL,
// giving 14.
TEST_F(BusTest, ATextGoesToEveryOtherPeerButNeverToItsSender) {
    SimpleIpc peer;
    ASSERT_TRUE(peer.open());
    QSignalSpy received(&peer, &SimpleIpc::OnTextMsgRecieved);
    Listener listener;

    EXPECT_EQ(peer.SendTextMsg("from the peer"), 1);
    EXPECT_EQ(listener.lines(1), QStringList{"1 14 from the peer"});

    SendWithTool("from the tool");
    EXPECT_EQ(listener.lines(2), (QStringList{"1 14 from the peer", "1 14 from the tool"}));
    ASSERT_TRUE(WaitUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(received[0][0].toString(), "from the tool");
    // Runs the event loop for 100 ms with nothing to wait for, so that a text wrongly sent back to
    // the peer would have time to arrive.
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(received.size(), 1) << "the peer never hears itself";
}

// Alone on the bus, the peer reaches 0 peers. A socket that was bound but never listened on
// refuses connections; sending finds it and deletes it. A plain file and the peer's own socket are
// left in place.
TEST_F(BusTest, AStaleSocketIsRemovedAndNoPeerIsNoError) {
    SimpleIpc peer;
    ASSERT_TRUE(peer.open());
    EXPECT_EQ(peer.SendTextMsg("nobody hears"), 0);

    // A socket its peer left behind: bound, never listened on, closed.
    const QString stale = peer.busFolder() + "/1-dead.sock";
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        // The zeroed address supplies the terminating NUL after the copied path, which is short
        // enough to fit sun_path.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(stale);
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    // A file that is no socket is no peer, and stays.
    const QString notASocket = peer.busFolder() + "/2-file.sock";
    {
        QFile file(notASocket);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::exists(stale));
    EXPECT_EQ(peer.SendTextMsg("hello"), 0);
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(notASocket));
    EXPECT_TRUE(QFile::exists(peer.socketPath()));
}

} // namespace
} // namespace vesk::test
