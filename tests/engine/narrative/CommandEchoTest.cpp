// The echo of a command: history, narrative and transcript.
#include "narrative/CommandEcho.h"

#include "EngineTest.h"

#include <string>
#include <vector>

namespace vesk {
namespace {

using CommandEchoTest = EngineTest;
using Lines = std::vector<std::string>;

TEST_F(CommandEchoTest, TheNarrativeShowsTheCommandAsTyped) {
    state.InputColourHTML = "#800000";
    EchoCommand(ctx, "put <lamp> & \"key\"");
    EXPECT_EQ(state.NarrativeList,
              (Lines{"<BODY>",
                     "<BR><I><B><font color=\"#800000\">put &lt;lamp&gt; &amp; &quot;key&quot;"
                     "</font></B></I><BR>",
                     "<br><a name = '#END'/>", "</BODY>"}));
    // The history and the transcript keep the raw text.
    EXPECT_EQ(state.CommandHistory, (Lines{"put <lamp> & \"key\""}));
    EXPECT_EQ(windows.calls, (Lines{"SetCommandHistory: put <lamp> & \"key\"",
                                    "AddTranscriptLine: put <lamp> & \"key\""}));
}

TEST_F(CommandEchoTest, ACommandGivenTwiceIsListedOnceAtTheTop) {
    EchoCommand(ctx, "look");
    EchoCommand(ctx, "take lamp");
    EchoCommand(ctx, "look");
    EXPECT_EQ(state.CommandHistory, (Lines{"look", "take lamp"}));
    EXPECT_EQ(windows.callsTo("SetCommandHistory"),
              (Lines{"SetCommandHistory: look", "SetCommandHistory: take lamp | look",
                     "SetCommandHistory: look | take lamp"}));
    EXPECT_EQ(windows.callsTo("AddTranscriptLine").size(), 3u);
    EXPECT_EQ(state.NarrativeList.size(), 6u); // each echo is a line of its own
}

} // namespace
} // namespace vesk
