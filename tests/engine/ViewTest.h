#pragma once

#include "EngineTest.h"
#include "narrative/Narrative.h"

#include <string>
#include <vector>

namespace vesk {

// A test of the views on the cottage with the rows of views.sql (a cupboard without a
// description, a workshop of tools), the player in the garden and the state as entering a game
// leaves it: refresh flags 0 to 4 set, the light unknown, definite articles, second person.
class ViewTest : public EngineTest {
protected:
    ViewTest() : EngineTest({"cottage.sql", "views.sql"}) {}

    void SetUp() override {
        EngineTest::SetUp();
        state.CurrentRoom = 3;
        enterGame();
        state.DefiniteArticles = true;
        state.FirstPerson = false;
        state.MaxNarrativeLines = 100;
    }

    // The flags and light as entering a game (or a room) leaves them.
    void enterGame() {
        state.RefreshFlags = {true, true, true, true, true, false};
        state.RoomLit = RoomLightUnknown;
    }

    // The text lines of the narrative (without its frame).
    std::vector<std::string> narrativeText() const {
        const NarrativeLines& lines = state.NarrativeList;
        if (lines.size() < 3)
            return {};
        return {lines.begin() + 1, lines.end() - 2};
    }
};

} // namespace vesk
