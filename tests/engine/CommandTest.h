#pragma once

#include "ProcedureTest.h"
#include "commands/CommandLine.h"
#include "narrative/Narrative.h"
#include "view/Refresh.h"

#include <string>
#include <vector>

namespace vesk {

// The hall's narrative line when the player enters it from the garden.
inline const std::string HallDescription =
    "You are in the hall of the cottage. A ladder leads up.<BR><BR>A pale ghost drifts near "
    "the ladder. You can see the <a href=\"2:1:3\">oak chest</a>, the <a "
    "href=\"2:2:2\">window</a> and the <a href=\"2:3:3\">ghost</a>. <BR>";

// A test of commands, movement and the end of turn on the cottage with the trace letters of
// procedures.sql, the rows of commands.sql (no active tasks; more ways out of the garden) and
// those of any further scripts. The game is under way as entering it leaves it: the player in
// the garden at turn 5, the views drawn (the lists built, the light known), definite articles,
// second person; then the narrative is emptied and the window calls forgotten.
class CommandTest : public ProcedureTest {
protected:
    explicit CommandTest(const std::vector<std::string>& furtherScripts = {})
        : ProcedureTest(withScripts({"commands.sql"}, furtherScripts)) {}

    void SetUp() override {
        ProcedureTest::SetUp();
        state.CurrentRoom = 3;
        state.GameTurn = 5;
        setGv(-1, 5);
        state.Strength = 50;
        state.DefiniteArticles = true;
        state.FirstPerson = false;
        state.MaxNarrativeLines = 100;
        state.RefreshFlags = {true, true, true, true, true, false};
        state.RoomLit = RoomLightUnknown;
        RefreshViews(ctx);
        state.NarrativeList.clear();
        windows.calls.clear();
    }

    // Runs a typed line as the main window does.
    void type(const std::string& line) { RunCommandLine(ctx, line); }

    // The narrative line of a command's echo (the test's input colour is empty).
    static std::string echo(const std::string& command) {
        return "<BR><I><B><font color=\"\">" + command + "</font></B></I><BR>";
    }

    // The text lines of the narrative (without its frame).
    std::vector<std::string> narrativeText() const {
        const NarrativeLines& lines = state.NarrativeList;
        if (lines.size() < 3)
            return {};
        return {lines.begin() + 1, lines.end() - 2};
    }

    int exitStatus(int room, int direction) {
        return column(dm.tblExits, {room, direction}, "XStatus");
    }
};

} // namespace vesk
