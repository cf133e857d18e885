// The link with the constructor program, with the player in this process and vesk-ipc as the
// constructor: "start" on the command line, games handed over by path, texts that name no
// game, texts that arrive while the player is busy, and two players of one user, each on the
// bus of its own folder.
#include "ipc/ConstructorLink.h"

#include "FixtureGame.h"
#include "IpcTest.h"
#include "PlayerTest.h"
#include "ProcedureListing.h"
#include "dataset/Database.h"
#include "folder/DataFolder.h"
#include "ipc/HandedOverDatabase.h"
#include "ipc/SimpleIpc.h"
#include "mainwindow/MainWindow.h"
#include "procedures/Runner.h"
#include "settings/Preferences.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"
#include "widgets/PanelStatusBar.h"

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <sys/stat.h>
#include <unistd.h>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

const QString PlayerStartedLine = "1 14 playerstarted";

QString PathText(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// What the start-up procedure of each game says (message 74).
constexpr const char* CottageStart = "Welcome to the cottage.";
constexpr const char* OtherStart = "Welcome to the other cottage.";

// The game's title as the database holds it (row 1, 99).
std::string GameTitle(Database& database) {
    Statement& title = database.statement("SELECT CText FROM c WHERE CNum = 1 AND CType = 99");
    const std::string text = title.step() ? title.column(0).asString() : "(no title)";
    title.reset();
    return text;
}

// The title of a game database file that no program holds open.
std::string GameTitle(const fs::path& file) {
    Database database;
    database.open(file);
    return GameTitle(database);
}

// Builds the cottage in a data folder of the program folder, with the tutorial offer off.
void LayOutCottage(const fs::path& appDir) {
    fs::create_directories(DataFolderPath(appDir));
    fixture::BuildFixtureDatabase(GameDatabasePath(appDir), {"cottage.sql"});
    WriteShowTutorial(PreferencesPath(appDir), false);
}

class ConstructorLinkTest : public PlayerTest {
protected:
    void SetUp() override {
        LayOutCottage(folder.path());
        // Another game: its own title and its own start.
        fixture::BuildFixtureDatabase(otherGame, {"cottage.sql", "world.sql"});
        Database other;
        other.open(otherGame);
        other.execScript(std::string("UPDATE c SET CText = 'The Other Cottage' WHERE CNum = 1 "
                                     "AND CType = 99; UPDATE m SET MsgText = '") +
                         OtherStart + "' WHERE MsgNum = 74;");
        other.close();
        runningGame = readFile(GameDatabasePath(folder.path()));
    }

    ConstructorLink& link() { return *program->constructorLink(); }
    MainWindow& main() { return *program->mainWindow(); }
    // The title of the game the player has open, which must be the data folder's database
    // (the player holds it locked, so only its own connection reads it).
    std::string runningTitle() {
        Database& database = program->data().SkeletonDB;
        EXPECT_EQ(database.file(), GameDatabasePath(folder.path()));
        return database.isOpen() ? GameTitle(database) : "(closed)";
    }
    // How often the narrative shows the text.
    int timesShown(const QString& text) {
        return static_cast<int>(main().narrative()->toPlainText().count(text));
    }

    // The player's folder as the constructor names it to find the player's bus.
    QString playerFolder() const { return PathText(folder.path()); }

    // Sends the text as the constructor does.
    void send(const QString& text) {
        sent << ListenedLine(text);
        SendWithTool(text, playerFolder());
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
    // The same while a game is open: the database may keep its own journal files beside it.
    std::vector<std::string> dataFolderWhilePlaying() const {
        std::vector<std::string> entries = dataFolder();
        std::erase_if(entries, [](const std::string& name) {
            return name == "vesk.xml-journal" || name == "vesk.xml-wal" || name == "vesk.xml-shm";
        });
        return entries;
    }

    ScratchFolder elsewhere;
    fs::path otherGame = elsewhere / "other.xml";
    std::string runningGame;
    QStringList sent; // the lines the listener hears of the texts the test sent
};

TEST_F(ConstructorLinkTest, StartOnTheCommandLineEntersTheGameAndSaysPlayerStarted) {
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
        // A game as the constructor hands it over: never set up.
        fs::remove(GameDatabasePath(folder.path()));
        fixture::BuildFixtureDatabase(GameDatabasePath(folder.path()), {"cottage.sql"});
        Listener listener(playerFolder());
        makeProgram(folder.path(), c.arguments);
        ASSERT_TRUE(startProgram()) << c.what;
        WaitUntil([] { return false; }, 100);
        EXPECT_EQ(heard(listener, c.started ? 1 : 0),
                  c.started ? QStringList{PlayerStartedLine} : QStringList{})
            << c.what;
        // Started, the game is set up and entered: its start-up procedure has spoken once.
        EXPECT_EQ(main().isVisible(), c.started) << c.what;
        EXPECT_EQ(program->startScreen()->isVisible(), !c.started) << c.what;
        EXPECT_EQ(timesShown(CottageStart), c.started ? 1 : 0) << c.what;
        endProgram();
    }
}

TEST_F(ConstructorLinkTest, StartOnADatabaseThatIsNoGameSaysPlayerStartedAndEntersNothing) {
    writeFile(GameDatabasePath(folder.path()), "no game at all");
    Listener listener(playerFolder());
    makeProgram(folder.path(), {"start"});
    ASSERT_TRUE(startProgram());
    EXPECT_EQ(heard(listener, 1), QStringList{PlayerStartedLine});
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(program->startScreen()->isVisible());
    EXPECT_EQ(link().waiting(), 0u);
}

TEST_F(ConstructorLinkTest, AGameHandedOverReplacesTheRunningOneAndIsAnswered) {
    runProgram();
    Listener listener(playerFolder());
    // A journal a crash left beside the running game belongs to that game alone.
    writeFile(DataFolderPath(folder.path()) / "vesk.xml-journal", "stale");

    handOver(PathText(otherGame) + "\n");
    EXPECT_EQ(heard(listener, 1), QStringList{PlayerStartedLine});
    // The game database is now the other game, reopened, set up and entered.
    EXPECT_EQ(runningTitle(), "The Other Cottage");
    EXPECT_TRUE(program->data().Connected());
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(program->startScreen()->isVisible());
    EXPECT_EQ(timesShown(OtherStart), 1);
    EXPECT_EQ(timesShown(CottageStart), 0);
    EXPECT_EQ(main().windowTitle(), "The Other Cottage - Untitled");
    EXPECT_EQ(dataFolderWhilePlaying(), std::vector<std::string>{"vesk.xml"});
    const fs::path journal = DataFolderPath(folder.path()) / "vesk.xml-journal";
    EXPECT_FALSE(fs::exists(journal) && readFile(journal) == "stale");
    EXPECT_EQ(GameTitle(otherGame), "The Other Cottage") << "the sender's file stays";

    // The game database itself, named again, is taken as it is: set up and entered again.
    handOver(PathText(GameDatabasePath(folder.path())));
    EXPECT_EQ(heard(listener, 2), (QStringList{PlayerStartedLine, PlayerStartedLine}));
    EXPECT_EQ(runningTitle(), "The Other Cottage");
    EXPECT_TRUE(program->data().Connected());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(dataFolderWhilePlaying(), std::vector<std::string>{"vesk.xml"});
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
    Listener listener(playerFolder());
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
    Listener listener(playerFolder());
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
    EXPECT_EQ(runningTitle(), "The Other Cottage");
    EXPECT_EQ(timesShown(OtherStart), 1);

    // Sent while a procedure runs: it waits until none does.
    program->state().ProcDepth = 0;
    send(PathText(GameDatabasePath(folder.path())));
    WaitUntil([] { return false; }, 3 * 100);
    EXPECT_EQ(link().waiting(), 1u);
    program->state().ProcDepth = -1;
    EXPECT_TRUE(WaitUntil([&] { return link().waiting() == 0; }));
    EXPECT_EQ(heard(listener, 2), (QStringList{PlayerStartedLine, PlayerStartedLine}));

    // A run that an action ended with every procedure leaves ProcDepth at -2 until the next
    // top-level run; no procedure runs, so a text sent now is taken at once.
    fixture::AddProcedure(program->data().SkeletonDB, 950, "action 22: 2\n");
    RunProcedure(program->engine(), true, 950);
    EXPECT_EQ(program->state().ProcDepth, -2);
    send(PathText(otherGame));
    EXPECT_TRUE(WaitUntil([&] { return link().waiting() == 0; }));
    EXPECT_EQ(heard(listener, 3),
              (QStringList{PlayerStartedLine, PlayerStartedLine, PlayerStartedLine}));
    EXPECT_EQ(runningTitle(), "The Other Cottage");
}

TEST_F(ConstructorLinkTest, AGameHandedOverDuringAConversationIsTakenOnceItCloses) {
    Listener listener(playerFolder());
    makeProgram(folder.path(), {"start"});
    ASSERT_TRUE(startProgram());
    ASSERT_EQ(heard(listener, 1), QStringList{PlayerStartedLine});
    ASSERT_EQ(timesShown(CottageStart), 1);

    PlayerWindows& windows = program->windows();
    QSignalSpy received(&link().ipc(), &SimpleIpc::OnTextMsgRecieved);
    windows.ClearConversation();
    windows.ShowChoices({"<a href=\"0:-1\">Leave</a>"});
    modals.answerNext([&](QWidget*) {
        send(PathText(otherGame) + "\n");
        EXPECT_TRUE(WaitUntil([&] { return received.size() == 1; }));
        WaitUntil([] { return false; }, 3 * 100);
        EXPECT_EQ(link().waiting(), 1u);
        EXPECT_EQ(runningTitle(), "The Cottage");
        windows.CloseConversation(); // as the exit link does
    });
    EXPECT_TRUE(windows.RunConversation());

    EXPECT_TRUE(WaitUntil([&] { return link().waiting() == 0; }));
    EXPECT_EQ(heard(listener, 2), (QStringList{PlayerStartedLine, PlayerStartedLine}));
    EXPECT_EQ(runningTitle(), "The Other Cottage");
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(timesShown(OtherStart), 1);
    EXPECT_EQ(timesShown(CottageStart), 0) << "the narrative begins anew";
}

// Without its bus the player plays all the same, and its status bar says the link is off and
// why: the whole reason, or, where the panel is too narrow for it, its beginning and its end,
// with the whole in the panel's tooltip.
TEST_F(ConstructorLinkTest, WithoutItsBusThePlayerRunsAllTheSameAndSaysWhy) {
    struct Case {
        const char* what;
        std::function<fs::path(const fs::path& runtime)> prepare; // gives the runtime folder
        const char* why;                                          // how the reason begins
        const char* ending;                                       // how it ends
    };
    const Case cases[] = {
        {"the user's bus folder is a link",
         [&](const fs::path& runtime) {
             fs::create_directory_symlink(elsewhere.path(), runtime / "ssSimpleIPC");
             return runtime;
         },
         " is not a folder", "is not a folder"},
        {"a runtime folder too long for a socket's path",
         [](const fs::path& runtime) {
             const fs::path longer = runtime / std::string(80, 'r');
             fs::create_directories(longer);
             return longer;
         },
         " is too long: a socket path in it may take ", "path can have"},
    };
    const QByteArray bus = qgetenv("XDG_RUNTIME_DIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder runtime;
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(c.prepare(runtime.path()).string()));
        makeProgram(folder.path(), {"start"});
        const bool started = startProgram();
        qputenv("XDG_RUNTIME_DIR", bus);
        ASSERT_TRUE(started);
        EXPECT_FALSE(link().ipc().isOpen());
        EXPECT_NE(program->startScreen(), nullptr);
        EXPECT_TRUE(main().isVisible()) << "the game is entered all the same";
        EXPECT_EQ(folderEntries(elsewhere.path()), std::vector<std::string>{"other.xml"});
        const QString reason = link().ipc().offReason();
        EXPECT_TRUE(reason.contains(c.why)) << reason.toStdString();
        const QString whole = LinkOffText + reason;
        EXPECT_EQ(main().status()->panelText(LinkStatusPanel), whole);

        // The panel shows the reason's beginning and its end, within its width.
        StatusPanel* panel = main().status()->panel(LinkStatusPanel);
        const QString shown = panel->text();
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(shown), panel->contentsRect().width());
        EXPECT_TRUE(shown.startsWith("Constructor link off")) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(c.ending)) << shown.toStdString();
        const qsizetype cut = shown.indexOf(QChar(0x2026)); // "…"
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(panel, &hover);
        if (cut >= 0) {
            EXPECT_TRUE(whole.startsWith(shown.left(cut)));
            EXPECT_TRUE(whole.endsWith(shown.mid(cut + 1)));
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), whole);
        } else {
            EXPECT_EQ(shown, whole);
            EXPECT_FALSE(QToolTip::isVisible());
        }
        QToolTip::hideText();
        endProgram();
    }
}

TEST_F(ConstructorLinkTest, EachPlayerTakesOnlyWhatIsSentForItsOwnFolder) {
    runProgram();
    Listener firstsConstructor(playerFolder());
    QSignalSpy firstHeard(&link().ipc(), &SimpleIpc::OnTextMsgRecieved);

    ScratchFolder secondFolder;
    LayOutCottage(secondFolder.path());
    PlayerProgram second(secondFolder.path(), {},
                         PlayerServices{files, pause, exit, desktop, sounds});
    ASSERT_TRUE(second.start());
    QCoreApplication::processEvents(); // its first idle moment
    QSignalSpy secondHeard(&second.constructorLink()->ipc(), &SimpleIpc::OnTextMsgRecieved);
    Listener secondsConstructor(PathText(secondFolder.path()));

    // The other game, handed to the second player: the second takes it and says so to its own
    // constructor alone.
    SendWithTool(PathText(otherGame), PathText(secondFolder.path()));
    ASSERT_TRUE(WaitUntil(
        [&] { return secondHeard.size() == 1 && second.constructorLink()->waiting() == 0; }));
    EXPECT_EQ(GameTitle(second.data().SkeletonDB), "The Other Cottage");
    EXPECT_EQ(second.mainWindow()->windowTitle(), "The Other Cottage - Untitled");
    // The tool's own text and the answer, in either order.
    QStringList secondsLines = secondsConstructor.lines(2);
    QStringList wanted{ListenedLine(PathText(otherGame)), PlayerStartedLine};
    secondsLines.sort();
    wanted.sort();
    EXPECT_EQ(secondsLines, wanted);

    // The first heard none of it and plays its own game on.
    WaitUntil([] { return false; }, 300);
    EXPECT_EQ(firstHeard.size(), 0);
    EXPECT_EQ(heard(firstsConstructor), QStringList{});
    EXPECT_TRUE(readFile(GameDatabasePath(folder.path())) == runningGame);
    EXPECT_EQ(GameTitle(GameDatabasePath(folder.path())), "The Cottage");
    EXPECT_FALSE(main().isVisible());
    second.data().Disconnect();
}

} // namespace
} // namespace vesk::test
