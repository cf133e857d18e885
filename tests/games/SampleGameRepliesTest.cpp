// The sample game played through the engine from a fresh game, with the player set down in each
// room of the map in turn: every one of the ten directions moves the player or answers, and
// every verb of the main window's tool bar on every thing in view, typed or clicked, is echoed
// with its verb as a player types it ("Talk to ...") and answered with a reply the game wrote
// for it (never "Nothing happens.", the reply to a verb the game does not handle, nor "...
// what?" or an unknown word).
#include "SampleGamePlay.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {
namespace {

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

TEST_F(FreshSampleGame, EveryDirectionOfEveryRoomMovesThePlayerOrAnswers) {
    for (int room = SampleQuay; room <= SampleGallery; ++room)
        for (const char* direction : directions) {
            SCOPED_TRACE(std::string("room ") + std::to_string(room) + ", " + direction);
            putPlayerIn(room);
            const std::vector<std::string> lines = type(direction);
            if (state_.CurrentRoom != room)
                continue;
            ASSERT_FALSE(lines.empty());
            EXPECT_FALSE(EchoOf(lines.front()).empty());
            const bool answered =
                std::any_of(lines.begin() + 1, lines.end(),
                            [](const std::string& line) { return !line.empty(); });
            EXPECT_TRUE(answered) << "a silent wall";
        }
}

TEST_F(FreshSampleGame, EveryToolBarVerbOnEveryThingInViewGetsAReplyOfTheGame) {
    for (int room = SampleQuay; room <= SampleGallery; ++room) {
        // The lantern in hand: a light for the cellar, and a thing held.
        carry(SampleLantern);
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
                EXPECT_EQ(FaultOf(click(verb.Verb, thing.Item), words), "") << "clicked";
                putPlayerIn(room);
                EXPECT_EQ(FaultOf(type(std::string(verb.Typed) + " " + thing.Name), words), "")
                    << "typed";
                putPlayerIn(room);
            }
    }
}

} // namespace
} // namespace vesk
