// The recording fake of the windows that engine tests script.
#include "RecordingGameWindows.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace vesk {
namespace {

using fixture::RecordingGameWindows;
using Lines = std::vector<std::string>;

// Each RunConversation runs the next queued script and returns true only if that script called
// CloseConversation, so the second, empty script returns false. Calls made inside a script are
// logged after the RunConversation that ran them, with a highlighted line marked as such.
TEST(RecordingGameWindowsTest, AConversationClosesWithOkOnlyThroughTheExitLink) {
    RecordingGameWindows windows;
    windows.conversationScripts.push_back([&] {
        windows.AddConversationLine("Hello, Zoë.", true);
        windows.CloseConversation();
    });
    windows.conversationScripts.push_back([] {});
    EXPECT_TRUE(windows.RunConversation());
    EXPECT_FALSE(windows.RunConversation());
    EXPECT_EQ(windows.calls,
              (Lines{"RunConversation", "AddConversationLine highlighted: Hello, Zoë.",
                     "CloseConversation", "RunConversation"}));
}

// With nothing queued, every modal window throws std::logic_error, so a test that forgets to
// script one fails.
TEST(RecordingGameWindowsTest, UnscriptedModalWindowsFail) {
    RecordingGameWindows windows;
    EXPECT_THROW(windows.RunConversation(), std::logic_error);
    EXPECT_THROW(windows.RunGameOver(), std::logic_error);
    EXPECT_THROW(windows.RunStepDebugger(), std::logic_error);
}

// Game-over choices are handed out in queue order, one per call.
TEST(RecordingGameWindowsTest, ModalWindowsActInTurn) {
    RecordingGameWindows windows;
    windows.gameOverChoices = {GameOverChoice::Restart, GameOverChoice::Exit};
    int steps = 0;
    windows.debuggerScripts.push_back([&] { ++steps; });
    EXPECT_EQ(windows.RunGameOver(), GameOverChoice::Restart);
    EXPECT_EQ(windows.RunGameOver(), GameOverChoice::Exit);
    windows.RunStepDebugger();
    EXPECT_EQ(steps, 1);
}

// callsTo matches whole call names, so "SetStatus" finds nothing even though SetStatusText was
// called. An item list entry is logged as its name followed by its pair in reverse, so {6, 1}
// becomes [1:6]. An empty choice list logs "ShowChoices: ".
TEST(RecordingGameWindowsTest, CallsToSelectsOneCallByName) {
    RecordingGameWindows windows;
    windows.SetStatusText(0, "Ready");
    windows.SetItemList(ItemListBox::Inventory, {{"brass lamp", {1, 1}}, {"rope", {6, 1}}});
    windows.ShowChoices({"<body>", "</body>"});
    windows.ShowChoices({});
    EXPECT_EQ(windows.callsTo("SetItemList"),
              (Lines{"SetItemList Inventory: brass lamp [1:1] | rope [1:6]"}));
    EXPECT_EQ(windows.callsTo("ShowChoices"),
              (Lines{"ShowChoices: <body> | </body>", "ShowChoices: "}));
    EXPECT_EQ(windows.callsTo("SetStatus"), Lines{});
}

} // namespace
} // namespace vesk
