// The echo of a command: history, narrative and transcript.
#include "narrative/CommandEcho.h"

#include "EngineTest.h"
#include "narrative/Narrative.h"

#include <string>
#include <vector>

namespace vesk {
namespace {

using CommandEchoTest = EngineTest;
using Lines = std::vector<std::string>;

TEST_F(CommandEchoTest, TheNarrativeShowsTheCommandAsTyped) {
    state.InputColourHTML = "#800000";
    EchoCommand(ctx, "put <lamp> & \"key\"");
    EXPECT_EQ(
        state.NarrativeList,
        (NarrativeLines{"<BODY>",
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

// The narrative marks its echoes: a later style's echo colour reaches each echo it keeps, also
// after trims, and no other line, not even a game's text written like an echo.
TEST_F(CommandEchoTest, KeptEchoesTakeTheEchoColourOfTheStyleChosenLater) {
    state.MaxNarrativeLines = 30; // 27 lines of text
    state.InputColourHTML = "#800000";
    const std::string lookalike = "<BR><I><B><font color=\"#800000\">a game's line</font></B></I>";
    for (int turn = 0; turn < 20; ++turn) {
        EchoCommand(ctx, "look " + std::to_string(turn));
        AppendNarrative(state, lookalike);
    }
    ASSERT_EQ(state.NarrativeList.size(), 30u); // the oldest lines went
    state.InputColourHTML = "#000080";
    RestyleEchoes(state);

    int echoes = 0;
    for (std::size_t i = 1; i + 2 < state.NarrativeList.size(); ++i) {
        const std::string& line = state.NarrativeList[i];
        if (line.find("look ") != std::string::npos) {
            ++echoes;
            EXPECT_EQ(line.substr(0, 33), "<BR><I><B><font color=\"#000080\">l") << line;
        } else {
            EXPECT_EQ(line, lookalike + "<BR>");
        }
    }
    EXPECT_EQ(echoes, 13); // of the 27 lines kept
    // The latest echo, as a later one is written.
    EXPECT_EQ(state.NarrativeList[state.NarrativeList.size() - 4],
              "<BR><I><B><font color=\"#000080\">look 19</font></B></I><BR>");
}

} // namespace
} // namespace vesk
