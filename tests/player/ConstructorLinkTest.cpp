// The link with the constructor program, with the player in this process and vesk-ipc as the
// constructor: "start" on the command line, games handed over by path, texts that name no
// game, texts that arrive while the player is busy, and two players on one bus.
#include "ipc/ConstructorLink.h"

#include "FixtureGame.h"
#include "IpcTest.h"
#include "PlayerTest.h"
#include "folder/DataFolder.h"
#include "ipc/HandedOverDatabase.h"
#include "ipc/SimpleIpc.h"
#include "mainwindow/MainWindow.h"
#include "start/StartScreen.h"
#include "widgets/PanelStatusBar.h"

#include <QSignalSpy>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

const QString PlayerStartedLine = "1 14 playerstarted";

QString PathText(const fs::path& path) {
    return QString::fromStdString(path.string());
}

class ConstructorLinkTest : public PlayerTest {
protected:
    void SetUp() override {
        fs::create_directories(DataFolderPath(folder.path()));
        fixture::BuildFixtureDatabase(GameDatabasePath(folder.path()), {"cottage.sql"});
        fixture::BuildFixtureDatabase(otherGame, {"cottage.sql", "world.sql"});
        runningGame = readFile(GameDatabasePath(folder.path()));
    }

    ConstructorLink& link() { return *program->constructorLink(); }

    // Sends the text as the constructor does.
    void send(const QString& text) {
        sent << ListenedLine(text);
        SendWithTool(text);
    }

    // Sends the text and waits until the player has handled it.
    void handOver(const QString& text) {
        QSignalSpy received(&link().ipc(), &SimpleIpc::OnTextMsgRecieved);
        send(text);
        ASSERT_TRUE(WaitUntil([&] { return received.size() == 1 && link().waiting() == 0; }))
            << text.toStdString();
        // What it may have sent reaches the listener meanwhile.
        WaitUntil([] { return false; }, 50);
    }

    // What the listener heard from others than the test, after waiting for `count` lines.
    QStringList heard(Listener& listener, int count = 0) {
        QStringList lines = listener.lines(count + static_cast<int>(sent.size()));
        for (const QString& line : sent)
            lines.removeOne(line);
        return lines;
    }

    // The data folder's entries, lock file aside.
    std::vector<std::string> dataFolder() const {
        std::vector<std::string> entries = folderEntries(DataFolderPath(folder.path()));
        std::erase(entries, ".vesk.lock");
        return entries;
    }

    ScratchFolder elsewhere;
    fs::path otherGame = elsewhere / "other.xml";
    std::string runningGame;
    QStringList sent; // the lines the listener hears of the texts the test sent
};

TEST_F(ConstructorLinkTest, StartOnTheCommandLineSaysPlayerStarted) {
    struct Case {
        const char* what;
        QStringList arguments;
        bool started;
    } cases[] = {
        {"start", {"start"}, true},     {"blanks around it", {" start", "", " "}, true},
        {"Start", {"Start"}, false},    {"start and more", {"start", "now"}, false},
        {"no command line", {}, false},
    };
    for (const Case& c : cases) {
        Listener listener;
        makeProgram(folder.path(), c.arguments);
        ASSERT_TRUE(startProgram()) << c.what;
        WaitUntil([] { return false; }, 100);
        EXPECT_EQ(heard(listener, c.started ? 1 : 0),
                  c.started ? QStringList{PlayerStartedLine} : QStringList{})
            << c.what;
        program.reset();
    }
}

TEST_F(ConstructorLinkTest, AGameHandedOverReplacesTheRunningOneAndIsAnswered) {
    runProgram();
    Listener listener;
    // A journal a crash left beside the running game belongs to that game alone.
    writeFile(DataFolderPath(folder.path()) / "vesk.xml-journal", "stale");

    handOver(PathText(otherGame) + "\n");
    EXPECT_EQ(heard(listener, 1), QStringList{PlayerStartedLine});
    EXPECT_EQ(readFile(GameDatabasePath(folder.path())), readFile(otherGame));
    EXPECT_EQ(dataFolder(), std::vector<std::string>{"vesk.xml"});
    EXPECT_TRUE(fs::exists(otherGame)) << "the sender's file stays";

    // The game database itself, named again, is taken as it is.
    const std::string taken = readFile(GameDatabasePath(folder.path()));
    handOver(PathText(GameDatabasePath(folder.path())));
    EXPECT_EQ(heard(listener, 2), (QStringList{PlayerStartedLine, PlayerStartedLine}));
    EXPECT_EQ(readFile(GameDatabasePath(folder.path())), taken);
    EXPECT_EQ(dataFolder(), std::vector<std::string>{"vesk.xml"});
}

TEST_F(ConstructorLinkTest, TextsThatNameNoGameChangeNothingAndSendNothing) {
    const fs::path fifo = elsewhere / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path big = elsewhere / "big.xml";
    writeFile(big, "");
    fs::resize_file(big, MaxHandedOverDatabase + 1);
    const fs::path text = elsewhere / "notes.txt";
    writeFile(text, "no game at all");
    const fs::path broken = elsewhere / "broken.xml";
    writeFile(broken, readFile(otherGame).substr(0, 4096));

    struct Case {
        const char* what;
        QString text;
        bool invalid; // the player says the database it received is invalid
    } cases[] = {
        {"a word", "hello", false},
        {"playerstarted", "playerstarted", false},
        {"a relative name", "other.xml", false},
        {"a file that does not exist", PathText(elsewhere / "missing.xml"), false},
        {"a FIFO", PathText(fifo), false},
        {"a folder", PathText(elsewhere.path()), false},
        {"a device", "/dev/zero", false},
        {"a file over 1 GiB", PathText(big), false},
        {"a file that is no database", PathText(text), true},
        {"a database cut short", PathText(broken), true},
    };
    runProgram();
    Listener listener;
    PanelStatusBar* startStatus = program->startScreen()->status();
    PanelStatusBar* mainStatus = program->mainWindow()->status();
    for (const Case& c : cases) {
        startStatus->setPanelText(0, "");
        mainStatus->setPanelText(0, "");
        handOver(c.text);
        EXPECT_EQ(readFile(GameDatabasePath(folder.path())), runningGame) << c.what;
        EXPECT_EQ(dataFolder(), std::vector<std::string>{"vesk.xml"}) << c.what;
        const QString said = c.invalid ? InvalidHandedOverText : "";
        EXPECT_EQ(mainStatus->panelText(0), said) << c.what;
        EXPECT_EQ(startStatus->panelText(0), said) << c.what;
    }
    EXPECT_EQ(heard(listener), QStringList{});
}

TEST_F(ConstructorLinkTest, ATextWaitsWhileAModalWindowIsOpenOrAProcedureRuns) {
    runProgram();
    Listener listener;
    QSignalSpy received(&link().ipc(), &SimpleIpc::OnTextMsgRecieved);
    // Sent while a message box waits for its answer: it waits too.
    modals.answerNext([&](QWidget* box) {
        send(PathText(otherGame));
        EXPECT_TRUE(WaitUntil([&] { return received.size() == 1; }));
        WaitUntil([] { return false; }, 3 * 100);
        EXPECT_EQ(link().waiting(), 1u);
        EXPECT_EQ(readFile(GameDatabasePath(folder.path())), runningGame);
        ModalAnswerer::clickButton(box, "OK");
    });
    program->windows().ShowMessage("Wait");
    EXPECT_TRUE(WaitUntil([&] { return link().waiting() == 0; }));
    EXPECT_EQ(heard(listener, 1), QStringList{PlayerStartedLine});
    EXPECT_EQ(readFile(GameDatabasePath(folder.path())), readFile(otherGame));

    // Sent while a procedure runs: it waits until none does.
    program->state().ProcDepth = 0;
    send(PathText(GameDatabasePath(folder.path())));
    WaitUntil([] { return false; }, 3 * 100);
    EXPECT_EQ(link().waiting(), 1u);
    program->state().ProcDepth = -1;
    EXPECT_TRUE(WaitUntil([&] { return link().waiting() == 0; }));
    EXPECT_EQ(heard(listener, 2), (QStringList{PlayerStartedLine, PlayerStartedLine}));
}

TEST_F(ConstructorLinkTest, WithoutItsBusThePlayerRunsAllTheSame) {
    // The user's bus folder is a link: the bus stays off.
    const QByteArray bus = qgetenv("XDG_RUNTIME_DIR");
    ScratchFolder runtime;
    fs::create_directory_symlink(elsewhere.path(), runtime / "ssSimpleIPC");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.path().string()));
    makeProgram(folder.path(), {"start"});
    const bool started = startProgram();
    qputenv("XDG_RUNTIME_DIR", bus);
    ASSERT_TRUE(started);
    EXPECT_FALSE(link().ipc().isOpen());
    EXPECT_NE(program->startScreen(), nullptr);
    EXPECT_EQ(folderEntries(elsewhere.path()), std::vector<std::string>{"other.xml"});
}

TEST_F(ConstructorLinkTest, TwoPlayersHearEachOthersPlayerStartedAndIgnoreIt) {
    Listener listener;
    runProgram();
    QSignalSpy firstHeard(&link().ipc(), &SimpleIpc::OnTextMsgRecieved);

    ScratchFolder secondFolder;
    fs::create_directories(DataFolderPath(secondFolder.path()));
    fixture::BuildFixtureDatabase(GameDatabasePath(secondFolder.path()), {"cottage.sql"});
    const std::string secondGame = readFile(GameDatabasePath(secondFolder.path()));
    PlayerProgram second(secondFolder.path(), {"start"},
                         PlayerServices{files, pause, exit, desktop, sounds});
    ASSERT_TRUE(second.start());
    QSignalSpy secondHeard(&second.constructorLink()->ipc(), &SimpleIpc::OnTextMsgRecieved);
    ASSERT_TRUE(WaitUntil([&] { return firstHeard.size() == 1; }));
    EXPECT_EQ(firstHeard[0][0].toString(), "playerstarted");

    // The first one says it too, as it would after a game handed over.
    link().ipc().SendTextMsg(PlayerStartedText);
    ASSERT_TRUE(WaitUntil([&] { return secondHeard.size() == 1; }));
    EXPECT_EQ(secondHeard[0][0].toString(), "playerstarted");

    EXPECT_TRUE(WaitUntil(
        [&] { return link().waiting() == 0 && second.constructorLink()->waiting() == 0; }));
    EXPECT_EQ(heard(listener, 2), (QStringList{PlayerStartedLine, PlayerStartedLine}));
    EXPECT_EQ(readFile(GameDatabasePath(folder.path())), runningGame);
    EXPECT_EQ(readFile(GameDatabasePath(secondFolder.path())), secondGame);
}

} // namespace
} // namespace vesk::test
