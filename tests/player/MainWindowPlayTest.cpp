// The main window with the engine on the fixture game: typed commands, their echo and history,
// keys typed into the narrative, a command that ends the game, and one that is stopped at its
// bound.
#include "FixtureGame.h"
#include "PlayerTest.h"
#include "ProcedureListing.h"
#include "commands/BoundedCommand.h"
#include "mainwindow/MainWindow.h"
#include "modals/ConversationWindow.h"
#include "view/Refresh.h"
#include "widgets/HtmlPane.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace vesk::test {
namespace {

// The player on the cottage, its game database open, the player in the garden with the views
// drawn (as entering the game leaves them), and the main window shown and active.
class MainWindowPlayTest : public PlayerTest {
protected:
    void SetUp() override {
        makeProgram(game.folder());
        ASSERT_TRUE(startProgram());
        program->data().DatabaseFile = game.databaseFile();
        program->database().OpenGameDatabase();
        ASSERT_TRUE(program->state().DatabaseOK);
        SharedState& state = program->state();
        state.CurrentRoom = 3;
        state.RefreshFlags.fill(true);
        state.RoomLit = RoomLightUnknown;
        RefreshViews(program->engine());
        main().show();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    }

    MainWindow& main() { return *program->mainWindow(); }
    QComboBox* box() { return main().commandBox(); }
    HtmlPane* narrative() { return main().narrative(); }
    QString shownText() { return ShownText(narrative()); }

    void type(const QString& line) { TypeCommand(box(), line); }

    fixture::FixtureGame game{
        {"cottage.sql", "procedures.sql", "conversations.sql", "endless-loops.sql"}};
};

TEST_F(MainWindowPlayTest, ATypedCommandIsEchoedShownAtTheEndAndKeptOnceInTheHistory) {
    // Enough turns to fill the pane beyond its height.
    for (int turn = 0; turn < 8; ++turn) {
        type("look");
        EXPECT_EQ(box()->currentText(), "");
    }
    type("wait");

    // The echo, the reply to Wait, then what the cottage's active tasks say at the end of the
    // turn.
    const QString shown = shownText();
    EXPECT_TRUE(shown.endsWith("Wait Time passes. Zo\u00EB hums as she weeds. The lamp flickers. "
                               "The shed door creaks."))
        << shown.right(200).toStdString();
    EXPECT_EQ(box()->currentText(), "");
    QScrollBar* scroll = narrative()->verticalScrollBar();
    EXPECT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum());

    // Eight looks and a wait: each command once, the newest first.
    ASSERT_EQ(box()->count(), 2);
    EXPECT_EQ(box()->itemText(0), "Wait ");
    EXPECT_EQ(box()->itemText(1), "Look ");
}

TEST_F(MainWindowPlayTest, TheBoxHoldsEachHistoryGivenAndKeepsWhatIsTyped) {
    struct Step {
        const char* what;
        std::vector<std::string> history;
    };
    const std::vector<Step> steps = {
        {"the first command", {"look"}},
        {"a new command", {"north", "look"}},
        {"another", {"take lamp", "north", "look"}},
        {"the same again", {"take lamp", "north", "look"}},
        {"an older command given again", {"look", "take lamp", "north"}},
        {"the last one given again", {"north", "look", "take lamp"}},
        {"two changed at once", {"wait", "drop lamp", "north", "look", "take lamp"}},
        {"in another order", {"take lamp", "look", "north", "drop lamp", "wait"}},
        {"fewer", {"look"}},
        {"none", {}},
        {"after none", {"inventory"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        box()->setEditText("ta");
        program->windows().SetCommandHistory(step.history);
        std::vector<std::string> held;
        for (int entry = 0; entry < box()->count(); ++entry)
            held.push_back(box()->itemText(entry).toStdString());
        EXPECT_EQ(held, step.history);
        EXPECT_EQ(box()->currentText(), "ta");
    }
}

// The box walks the history as a command line does: after every command, typed or clicked, the
// box is empty; the first Up recalls the newest command and each further Up one older, Down walks
// back to newer ones and, past the newest, to the empty box. (A typed command without an item is
// echoed as its verb word and a blank, a clicked one as its verb word alone.)
TEST_F(MainWindowPlayTest, UpRecallsTheNewestCommandFirstAfterEveryCommand) {
    const auto pressed = [&](Qt::Key key) {
        QTest::keyClick(box()->lineEdit(), key);
        return box()->currentText().toStdString();
    };
    struct Case {
        const char* what;
        std::function<void()> command;
        std::vector<std::string> upThenUp; // the box after one Up, then after a second
    };
    const Case cases[] = {
        {"typed commands",
         [&] {
             for (const char* line : {"wait", "inventory", "look"})
                 type(line);
         },
         {"Look ", "Inventory "}},
        {"a clicked command", [&] { main().toolAction(42)->trigger(); }, {"Wait", "Look "}},
        {"a typed command already in the history",
         [&] { type("inventory"); },
         {"Inventory ", "Wait"}},
        {"a clicked command already in the history",
         [&] { main().toolAction(42)->trigger(); },
         {"Wait", "Inventory "}},
        {"a recalled command run again",
         [&] {
             box()->setFocus();
             pressed(Qt::Key_Up);
             pressed(Qt::Key_Up); // "Inventory ", the second newest
             QTest::keyClick(box()->lineEdit(), Qt::Key_Return);
         },
         {"Inventory ", "Wait"}},
        {"the newest command given again", [&] { type("inventory"); }, {"Inventory ", "Wait"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.command();
        EXPECT_EQ(box()->currentText(), "");
        box()->setFocus();
        EXPECT_EQ(pressed(Qt::Key_Up), c.upThenUp[0]);
        EXPECT_EQ(pressed(Qt::Key_Up), c.upThenUp[1]);
        EXPECT_EQ(pressed(Qt::Key_Down), c.upThenUp[0]);
        EXPECT_EQ(pressed(Qt::Key_Down), "");
        EXPECT_EQ(pressed(Qt::Key_Down), "");
    }
    // Up stays at the oldest command; Down walks back from it.
    ASSERT_EQ(box()->count(), 4);
    std::vector<std::string> walked;
    for (int press = 0; press < 5; ++press)
        walked.push_back(pressed(Qt::Key_Up));
    walked.push_back(pressed(Qt::Key_Down));
    EXPECT_EQ(walked,
              (std::vector<std::string>{"Inventory ", "Wait", "Look ", "Wait ", "Wait ", "Look "}));
}

TEST_F(MainWindowPlayTest, KeysTypedIntoTheNarrativeGoToTheEndOfTheBox) {
    box()->setEditText("wai");
    narrative()->setFocus();
    ASSERT_TRUE(narrative()->hasFocus());
    QTest::keyClick(narrative(), Qt::Key_T);
    EXPECT_EQ(box()->currentText(), "wait");
    EXPECT_TRUE(box()->lineEdit()->hasFocus());
    EXPECT_EQ(box()->lineEdit()->cursorPosition(), 4);

    narrative()->setFocus();
    QTest::keyClick(narrative(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(box()->currentText(), "wait");

    narrative()->setFocus();
    QTest::keyClick(narrative(), Qt::Key_Return);
    EXPECT_EQ(box()->currentText(), "");
    EXPECT_TRUE(shownText().contains("Time passes."));
}

TEST_F(MainWindowPlayTest, AfterTheGameEndsTheTypedLineAndTheNarrativeStay) {
    // Talking to the gardener opens a conversation; the user closes its window and answers
    // Yes to the abort question, which ends the game at the end of the turn.
    TSKELDM& data = program->data();
    fixture::ReplaceProcedure(data.SkeletonDB, 4, "action 23: 1 0 1\n");
    std::function<void(QWidget*)> abort = [&](QWidget* window) {
        if (!qobject_cast<QMessageBox*>(window)) {
            modals.answerNext(abort); // the conversation window: the question follows
            window->close();
            return;
        }
        EXPECT_EQ(modals.seen().back().Text,
                  "Cancelling the Conversation will abort the game.\nDo you wish to abort?");
        ModalAnswerer::clickButton(window, "Yes");
    };
    modals.answerNext(abort);

    type("talk zo\u00EB");
    EXPECT_TRUE(modals.allAnswered());
    EXPECT_NE(program->state().GameState, GameRunning);
    EXPECT_FALSE(data.Connected());
    // The line stays. The modal windows took the focus from the box, and a combo box whose
    // focus leaves shows the entry of its history that its text matches, case aside: the
    // echo of the same command.
    EXPECT_EQ(box()->currentText().compare("talk zo\u00EB", Qt::CaseInsensitive), 0)
        << box()->currentText().toStdString();
    EXPECT_TRUE(shownText().contains("Talk Zo\u00EB")) << shownText().toStdString();
}

TEST_F(MainWindowPlayTest, ADatabaseErrorEndsOnlyTheCommandWithAnErrorMessage) {
    // The table of verb handlers is gone: a command is parsed and echoed, then fails where it
    // looks for the game's procedure.
    program->data().SkeletonDB.run("DROP TABLE v");
    const struct {
        const char* what;
        std::function<void()> command;
        const char* echo;
    } cases[] = {
        {"a typed command", [&] { type("wait"); }, "Wait"},
        {"the Look button", [&] { main().toolAction(8)->trigger(); }, "Look"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = modals.seen().size();
        modals.clickNext("OK");
        c.command();
        EXPECT_TRUE(modals.allAnswered());
        ASSERT_EQ(modals.seen().size(), before + 1);
        EXPECT_EQ(modals.seen().back().Title, "Error");
        EXPECT_FALSE(modals.seen().back().Text.isEmpty());
        // The echo written before the error is shown, and the program goes on.
        EXPECT_TRUE(shownText().contains(c.echo)) << shownText().toStdString();
        EXPECT_TRUE(main().isVisible());
        EXPECT_TRUE(program->data().Connected());
        EXPECT_FALSE(program->data().SkeletonDB.inTransaction());
    }
}

TEST_F(MainWindowPlayTest, ADatabaseErrorFromAClickedChoiceIsShownAndTheConversationStays) {
    // Talking to the gardener opens her conversation. Its table of responses is gone, so a
    // clicked choice fails where it looks for its response.
    TSKELDM& data = program->data();
    fixture::ReplaceProcedure(data.SkeletonDB, 4, "action 23: 1 0 1\n");
    ConversationWindow* window = program->conversationWindow();
    bool openAfterError = false;
    modals.answerNext([&](QWidget* shown) {
        ASSERT_EQ(shown, window);
        data.SkeletonDB.run("DROP TABLE t");
        modals.clickNext("OK");
        window->choiceClicked("2:1"); // "Hello, Zo\u00EB."
        openAfterError = window->isVisible();
        // The user gives up the conversation.
        modals.clickNext("Yes");
        window->close();
    });
    type("talk zo\u00EB");
    EXPECT_TRUE(modals.allAnswered());
    EXPECT_TRUE(openAfterError);
    ASSERT_EQ(modals.seen().size(), 3u);
    EXPECT_EQ(modals.seen()[1].Title, "Error");
    EXPECT_FALSE(modals.seen()[1].Text.isEmpty());
    EXPECT_EQ(modals.seen()[2].Text,
              "Cancelling the Conversation will abort the game.\nDo you wish to abort?");
    EXPECT_EQ(program->state().GameState, GameAborted);
}

// A pasted line may hold control characters and characters that embed, override or isolate a
// direction of writing: the game takes the line without them, its tabs as blanks, so that the
// echo in the narrative and in the box's history, and the reply that quotes the typed word, read
// as typed and show no boxes.
TEST_F(MainWindowPlayTest, TypedControlAndDirectionCharactersAreDropped) {
    const struct {
        const char* what;
        QString typed;
        QString echo;
        QString reply;
    } cases[] = {
        {"an unknown word with a right-to-left override, an isolate and controls",
         QString::fromUtf8("zz\xE2\x80\xAE"
                           "ab\xC2\x84\xE2\x81\xA6"
                           "c\xE2\x81\xA9\x07"),
         "zzabc", "You do not know how to zzabc."},
        {"a tab between a verb and the word after it", "wait\tnow", "Wait now", "Time passes."},
        {"a line separator between a verb and the word after it",
         QString::fromUtf8("wait\xE2\x80\xA8now"), "Wait now", "Time passes."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        type(c.typed);
        EXPECT_TRUE(shownText().contains(c.echo + " " + c.reply)) << shownText().toStdString();
        EXPECT_EQ(box()->itemText(0), c.echo);
    }
    for (const std::string& line : program->state().NarrativeList)
        EXPECT_EQ(QString::fromStdString(line).indexOf(QRegularExpression(
                      "[\\x00-\\x08\\x0B-\\x1F\\x7F-\\x9F\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]")),
                  -1)
            << line;
}

// Spin runs loops inside loops inside loops (endless-loops.sql); so does the gardener's answer to
// "Hello" when talking to her opens her conversation. Either command is stopped, undone and
// reported once with an error message; the window goes on with the game as it stood.
TEST_F(MainWindowPlayTest, ACommandPastItsBoundIsUndoneWithOneErrorMessage) {
    TSKELDM& data = program->data();
    fixture::ReplaceProcedure(data.SkeletonDB, 4, "action 23: 1 0 1\n");
    data.SkeletonDB.run("UPDATE t SET TPgm = 45 WHERE TNum = 1");
    ConversationWindow* window = program->conversationWindow();
    const struct {
        const char* what;
        const char* typed;
        std::function<void()> answer; // queues the answers of the windows the command opens
        std::size_t windows;          // the modal windows it shows, the error message included
    } cases[] = {
        {"a typed command", "spin", [] {}, 1},
        {"a choice clicked in the conversation it opened", "talk zo\u00EB",
         [&] {
             modals.answerNext([&](QWidget* shown) {
                 ASSERT_EQ(shown, window);
                 window->choiceClicked("2:1"); // "Hello, Zo\u00EB."
             });
         },
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SharedState& state = program->state();
        const std::size_t before = modals.seen().size();
        c.answer();
        modals.clickNext("OK");
        type(c.typed);

        EXPECT_TRUE(modals.allAnswered());
        ASSERT_EQ(modals.seen().size(), before + c.windows);
        EXPECT_EQ(modals.seen().back().Title, "Error");
        EXPECT_EQ(modals.seen().back().Text, QString(CommandUndoneText).replace('\r', '\n'));
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(state.CurrentRoom, 3);
        EXPECT_EQ(state.Score, 0);
        EXPECT_FALSE(data.SkeletonDB.inTransaction());
        EXPECT_TRUE(shownText().endsWith("The roses need water.")) << shownText().toStdString();

        type("wait");
        EXPECT_TRUE(shownText().endsWith("The shed door creaks.")) << shownText().toStdString();
    }
}

} // namespace
} // namespace vesk::test
