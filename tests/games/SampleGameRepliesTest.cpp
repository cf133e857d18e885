// The sample game played through the engine from a fresh game, with the player set down in each
// room of the map in turn: every one of the ten directions moves the player or answers, and
// every verb of the main window's tool bar on every thing in view, typed or clicked, is echoed
// with its verb as a player types it ("Talk to ...") and answered with a reply the game wrote
// for it (never "Nothing happens.", the reply to a verb the game does not handle, nor "...
// what?" or an unknown word).
#include "EnteredGame.h"
#include "commands/CommandLine.h"
#include "commands/EchoText.h"
#include "gamedb/ItemKind.h"
#include "narrative/Narrative.h"
#include "view/Refresh.h"
#include "world/Location.h"
#include "world/Moving.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {
namespace {

// The rooms of the map: the quay to the gallery.
constexpr int firstRoom = 3;
constexpr int lastRoom = 11;
constexpr int carried = 1;
constexpr int player = 1;
constexpr int lantern = 1;

// The verbs of the tool bar, as the main window's buttons give them, with the words a player
// types for them before a thing: Examine, Take/Drop (Take in the environment list, Drop in the
// inventory), Talk, Throw, Hit, Push, Place, Turn, Give, Open, Close, Drink and Eat.
struct ToolBarVerb {
    int Verb;
    const char* Typed;
};
constexpr int takeVerb = 2;
constexpr ToolBarVerb drop{3, "drop"};
constexpr ToolBarVerb toolBarVerbs[] = {
    {1, "examine"}, {takeVerb, "take"}, {4, "talk to"}, {50, "throw"}, {58, "hit"},
    {54, "push"},   {68, "place"},      {56, "turn"},   {51, "give"},  {63, "open"},
    {64, "close"},  {67, "drink"},      {66, "eat"}};

// The ten directions as the player types them.
constexpr const char* directions[] = {"north",     "northeast", "east",      "southeast", "south",
                                      "southwest", "west",      "northwest", "up",        "down"};

// The sample game installed into a program folder of its own, set up and entered as the player
// enters a new game, with the recording windows in place of the player's.
class FreshSampleGame : public ::testing::Test {
protected:
    FreshSampleGame() { game_.windows().engine = &game_.engine(); }

    // Sets the player down in a room, as the testing views move them, with the views redrawn.
    void putPlayerIn(int room) {
        MoveItem(ctx_, player, KindPerson, room);
        RefreshViews(ctx_);
    }

    // The narrative lines a typed line adds.
    std::vector<std::string> type(const std::string& line) {
        beforeCommand();
        RunCommandLine(ctx_, line);
        return textLines();
    }

    // The narrative lines a click command on one item adds: the verb button, then the item's list
    // entry (for a verb of two items, twice: the item alone).
    std::vector<std::string> click(int verb, int number, int kind) {
        beforeCommand();
        EchoVerbAndObject(ctx_, verb, ItemRef(number, kind), "");
        RunClickedCommand(ctx_, verb, ItemRef(number, kind), NoItemRef);
        return textLines();
    }

    // What is in view: the entries of the environment and inventory lists.
    std::vector<ItemListEntry> thingsInView() const {
        std::vector<ItemListEntry> things = state_.EnvironmentItems;
        things.insert(things.end(), state_.InventoryItems.begin(), state_.InventoryItems.end());
        return things;
    }

    bool isCarried(const ItemListEntry& thing) {
        return IsItemDirectlyInRoom(ctx_.Data, thing.Thing.Number, thing.Thing.Kind, carried);
    }

    fixture::EnteredGame game_{VESK_SAMPLE_GAME};
    SharedState& state_ = game_.state();
    EngineContext& ctx_ = game_.engine();

private:
    // An empty narrative, and Morwenna's conversation, should the command open it, ended with
    // good night.
    void beforeCommand() {
        ClearNarrative(state_);
        game_.windows().conversationScripts.clear();
        game_.windows().queueConversationClicks({"3:1", "0:-1"});
    }

    // The narrative's text lines, without the page's frame and the "<BR>" each line ends with.
    std::vector<std::string> textLines() const {
        const std::vector<std::string>& page = state_.NarrativeList;
        std::vector<std::string> lines;
        for (std::size_t index = 1; index + 2 < page.size(); ++index) {
            std::string line = page[index];
            if (line.ends_with("<BR>"))
                line.resize(line.size() - 4);
            lines.push_back(line);
        }
        return lines;
    }
};

// The text of the echo line ("<BR><I><B><font ...>ECHO</font></B></I>"); empty for another line.
std::string echoOf(const std::string& line) {
    const std::size_t open = line.find("<font");
    const std::size_t start = open == std::string::npos ? open : line.find('>', open);
    const std::size_t end = line.find("</font>");
    if (!line.starts_with("<BR><I><B>") || start == std::string::npos || end == std::string::npos)
        return {};
    return line.substr(start + 1, end - start - 1);
}

// What is wrong with the lines a command on a thing added, echoed with the verb's words first;
// empty when they are the echo and a reply the game wrote.
std::string faultOf(const std::vector<std::string>& lines, const std::string& verbWords) {
    if (lines.empty() || !echoOf(lines.front()).starts_with(verbWords + " "))
        return "no echo that begins with \"" + verbWords +
               "\": " + (lines.empty() ? std::string() : echoOf(lines.front()));
    if (lines.size() < 2)
        return "no reply";
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        if (line.find("Nothing happens.") != std::string::npos || line.ends_with(" what?") ||
            line.find("is not one this game knows") != std::string::npos)
            return "the reply \"" + line + "\"";
    }
    return {};
}

TEST_F(FreshSampleGame, EveryDirectionOfEveryRoomMovesThePlayerOrAnswers) {
    for (int room = firstRoom; room <= lastRoom; ++room)
        for (const char* direction : directions) {
            SCOPED_TRACE(std::string("room ") + std::to_string(room) + ", " + direction);
            putPlayerIn(room);
            const std::vector<std::string> lines = type(direction);
            if (state_.CurrentRoom != room)
                continue;
            ASSERT_FALSE(lines.empty());
            EXPECT_FALSE(echoOf(lines.front()).empty());
            const bool answered =
                std::any_of(lines.begin() + 1, lines.end(),
                            [](const std::string& line) { return !line.empty(); });
            EXPECT_TRUE(answered) << "a silent wall";
        }
}

TEST_F(FreshSampleGame, EveryToolBarVerbOnEveryThingInViewGetsAReplyOfTheGame) {
    for (int room = firstRoom; room <= lastRoom; ++room) {
        // The lantern in hand: a light for the cellar, and a thing held.
        MoveItem(ctx_, lantern, KindObject, carried);
        putPlayerIn(room);
        const std::vector<ItemListEntry> things = thingsInView();
        EXPECT_FALSE(things.empty()) << "room " << room;
        for (const ItemListEntry& thing : things)
            for (ToolBarVerb verb : toolBarVerbs) {
                if (verb.Verb == takeVerb && isCarried(thing))
                    verb = drop;
                // The echo begins with the words as typed, the first upper-case.
                std::string words = verb.Typed;
                words.front() = static_cast<char>(std::toupper(words.front()));
                SCOPED_TRACE("room " + std::to_string(room) + ": " + words + " " + thing.Name);
                EXPECT_EQ(faultOf(click(verb.Verb, thing.Thing.Number, thing.Thing.Kind), words),
                          "")
                    << "clicked";
                putPlayerIn(room);
                EXPECT_EQ(faultOf(type(std::string(verb.Typed) + " " + thing.Name), words), "")
                    << "typed";
                putPlayerIn(room);
            }
    }
}

} // namespace
} // namespace vesk
