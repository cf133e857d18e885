// The words a player moves by, played through the engine from a fresh game: go, walk, run, climb,
// enter, exit, leave, out and in, said with a direction, towards a place of the game or alone,
// move the player the way the game can tell, as the direction itself does, and otherwise say how
// to move.
#include "SampleGamePlay.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {
namespace {

// The opening of the reply that says how to move.
constexpr const char* howToMove = "Which way? Type a direction: north, south, east or west";

// Each case plays one command on a fresh game. It checks the echo, the room the player ends in,
// and that a piece appears in the reply. The cases show that a lone word echoes with a trailing
// space ("Exit "), and that a named place or thing echoes with its full name ("Enter the old
// tarred boathouse"). "Go to" takes one step towards a place two rooms off. A refused way, a
// locked door or a sleeping cat leaves the player where they were. Going up out of the dark cellar
// works without a light.
TEST(SampleGameMoving, TheMovingWordsGoTheWayTheGameCanTellOrSayHowToMove) {
    const struct {
        const char* what;
        int room;                 // where the player stands
        std::vector<int> carried; // a light for the cellar
        // Typed as a player would, lower case and abbreviated ("go n").
        const char* typed;
        // The first line as the game read the command.
        const char* echo;
        // Equal to room when the move is refused.
        int roomAfter;
        const char* reply; // a piece of the reply
    } cases[] = {
        {"a direction after go",
         SampleQuay,
         {},
         "go north",
         "Go north",
         SampleCliffPath,
         "You go north."},
        {"after walk", SampleQuay, {}, "walk east", "Walk east", SampleBoathouse, "You go east."},
        {"after run", SampleCliffPath, {}, "run south", "Run south", SampleQuay, "You go south."},
        {"its first letter, which no thing's name takes",
         SampleQuay,
         {},
         "go n",
         "Go n",
         SampleCliffPath,
         "You go north."},
        {"up, which no upturned thing takes",
         SampleTowerFoot,
         {},
         "go up",
         "Go up",
         SampleLampRoom,
         "You go up."},
        {"two words of a way between",
         SampleQuay,
         {},
         "go north east",
         "Go north east",
         SampleQuay,
         "You cannot go that way."},
        {"a way that the room's own words answer",
         SampleQuay,
         {},
         "walk south",
         "Walk south",
         SampleQuay,
         "The sea is that way."},
        {"enter a place from outside",
         SampleQuay,
         {},
         "enter boathouse",
         "Enter the old tarred boathouse",
         SampleBoathouse,
         "You go east."},
        {"enter the place the player is in",
         SampleBoathouse,
         {},
         "enter boathouse",
         "Enter the old tarred boathouse",
         SampleBoathouse,
         "You are there already."},
        {"go to a place two rooms off: the first step",
         SampleQuay,
         {},
         "go to lighthouse",
         "Go to lighthouse",
         SampleCliffPath,
         "You go north."},
        {"go to a place through a locked door",
         SampleYard,
         {},
         "go to lighthouse",
         "Go to lighthouse",
         SampleYard,
         "The tower door is locked"},
        {"enter the cottage from the yard",
         SampleYard,
         {},
         "enter cottage",
         "Enter the keeper's cottage",
         SampleCottage,
         "You go west."},
        {"climb the stairs up",
         SampleTowerFoot,
         {},
         "climb stairs",
         "Climb the iron stairs",
         SampleLampRoom,
         "You go up."},
        {"climb the stairs down",
         SampleLampRoom,
         {},
         "climb stairs",
         "Climb the iron stairs",
         SampleTowerFoot,
         "You go down."},
        {"go down the steps past the sleeping cat",
         SampleCottage,
         {},
         "go down the steps",
         "Go down the stone steps",
         SampleCottage,
         "Tom's grey cat is asleep on the trapdoor."},
        {"exit", SampleBoathouse, {}, "exit", "Exit ", SampleQuay, "You go west."},
        {"leave", SampleCottage, {}, "leave", "Leave ", SampleYard, "You go east."},
        {"leave the yard", SampleYard, {}, "leave", "Leave ", SampleCliffPath, "You go south."},
        {"out", SampleTowerFoot, {}, "out", "Out ", SampleYard, "You go south."},
        {"out onto the gallery",
         SampleLampRoom,
         {},
         "go out",
         "Go out",
         SampleGallery,
         "You go east."},
        {"in from the quay", SampleQuay, {}, "in", "In ", SampleBoathouse, "You go east."},
        {"in from the gallery",
         SampleGallery,
         {},
         "go in",
         "Go in",
         SampleLampRoom,
         "You go west."},
        {"climb from the quay: the cliff path",
         SampleQuay,
         {},
         "climb",
         "Climb ",
         SampleCliffPath,
         "You go north."},
        {"out in the open: how to move", SampleQuay, {}, "exit", "Exit ", SampleQuay, howToMove},
        {"go alone: how to move", SampleQuay, {}, "go", "Go ", SampleQuay, howToMove},
        {"in, from the yard with two ways in",
         SampleYard,
         {},
         "in",
         "In ",
         SampleYard,
         "Which way in? The tower door is to the north, and the keeper's cottage to the west."},
        {"go towards a thing at hand",
         SampleQuay,
         {},
         "go to Morwenna",
         "Go to Morwenna",
         SampleQuay,
         "It is here, within your reach"},
        {"go into the sea",
         SampleQuay,
         {},
         "go into the sea",
         "Go into the sea",
         SampleQuay,
         "The sea is that way."},
        {"up out of the dark cellar",
         SampleCellar,
         {},
         "go up",
         "Go up",
         SampleCottage,
         "You go up."},
        {"climb the steps out of the dark cellar",
         SampleCellar,
         {},
         "climb steps",
         "Climb steps",
         SampleCottage,
         "You go up."},
        {"leave the cellar with a light",
         SampleCellar,
         {SampleLantern},
         "leave",
         "Leave ",
         SampleCottage,
         "You go up."},
    };
    for (const auto& test : cases) {
        // Labels every failure in this iteration, the ASSERT included, with the case and what was
        // typed.
        SCOPED_TRACE(std::string(test.what) + ": " + test.typed);
        // A new game per case, so no carried object, room or state passes to the next.
        SampleGamePlay game;
        for (int object : test.carried)
            game.carry(object);
        game.putPlayerIn(test.room);
        const std::vector<std::string> lines = game.type(test.typed);
        // Stops the case here, since front() on an empty vector is undefined.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(EchoOf(lines.front()), test.echo);
        EXPECT_EQ(game.room(), test.roomAfter);
        // A substring search, so only a piece of the reply is needed; the whole reply is printed
        // on failure.
        EXPECT_NE(ReplyOf(lines).find(test.reply), std::string::npos) << ReplyOf(lines);
    }
}

} // namespace
} // namespace vesk
