#pragma once

#include "ActionTest.h"
#include "conversation/ChoiceLinks.h"
#include "conversation/Conversation.h"

#include <string>
#include <vector>

namespace vesk {

// A test of the conversation engine on the cottage with the rows of procedures.sql and
// conversations.sql: the gardener's conversation 1 and conversations 2 to 6. The recording
// windows send clicked links to this engine.
class ConversationTest : public ActionTest {
protected:
    explicit ConversationTest(const std::vector<std::string>& furtherScripts = {})
        : ActionTest(withScripts({"conversations.sql"}, furtherScripts)) {}

    void SetUp() override {
        ActionTest::SetUp();
        windows.engine = &ctx;
        state.CurrentRoom = 3;
    }

    // Clicks a link of the choices pane as the window does while it shows.
    void click(const std::string& address) {
        state.Conversation.Showing = true;
        ClickChoiceLink(ctx, address);
        state.Conversation.Showing = false;
    }

    // VCFreq of a choice; -99 without the row.
    int frequency(int conversation, int layer, int choice) {
        const std::vector<int> found = numbers(
            "SELECT VCFreq FROM vc WHERE VNum = " + std::to_string(conversation) +
            " AND VLayer = " + std::to_string(layer) + " AND VChoice = " + std::to_string(choice));
        return found.empty() ? -99 : found.front();
    }

    // The recorded lines of the conversation pane.
    std::vector<std::string> conversationLines() const {
        return windows.callsTo("AddConversationLine");
    }

    // The recorded opening of the conversation started last: from its caption to the emptied
    // conversation pane.
    std::vector<std::string> openingLines() const {
        std::vector<std::string> opening;
        for (const std::string& line : windows.calls) {
            if (line.rfind("SetConversationCaption", 0) == 0)
                opening.clear();
            if (opening.empty() || opening.back() != "ClearConversation")
                opening.push_back(line);
        }
        return opening;
    }

    // The recorded lines that offering choices gives: the cursor, the pane hidden, the lines
    // (joined by " | ") and the cursor back.
    static std::vector<std::string> offered(const std::string& lines) {
        return {"SetScreenCursor Hourglass", "HideChoices", "ShowChoices: " + lines,
                "SetScreenCursor Default"};
    }

    // The choices pane that offers only the exit link.
    static constexpr const char* exitOnly = "<body> | <a href=\"0:-1\">[Exit]</a> | </body>";
};

} // namespace vesk
