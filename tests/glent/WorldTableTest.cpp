/*
 * Pins the new game's world against two literal tables. The first covers every room's name, ten
 * exits and darkness. The second covers every artefact's name, synonyms, location, weight, flags
 * and description, compared in the order world_artefacts keeps them. Further tests check the
 * player's start, the twelve artefacts at location 0, the total takeable weight, the words that
 * several artefacts share, and that clearing and rebuilding gives the same counts. Any change to
 * the world's data must be matched here row by row.
 */
#include "Glent_Fixture.h"
#include "characters/Character_Manager.h"
#include "world/Build_World.h"
#include "world/World.h"

#include <array>

namespace glent::testing {
namespace {

// One expected room. Its exits hold room ids, with 0 where there is no way and a negative id for a
// way the new game starts negated. The Chapel's -30 north-east is one such way, and the sconce
// puzzle turns it into 30.
struct Room_Row {
    int id;
    const char* name;
    // The test compares these with Room::exits index by index, so the order here must match the
    // room's own exit order.
    std::array<int, 10> exits; // n, ne, e, se, s, sw, w, nw, u, d
    bool dark;
};

// Names for the dark column, so each row reads as yes or no instead of a bare true or false.
constexpr bool yes = true;
constexpr bool no = false;

// The rooms of a new game.
const Room_Row room_table[] = {
    {1, "Entrance Hall", {0, 0, 4, 0, 5, 0, 2, 7, 34, 0}, no},
    {2, "Library", {0, 0, 1, 0, 0, 0, 3, 0, 0, 0}, no},
    {3, "Study", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, no},
    {4, "Morning Room", {0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, no},
    {5, "Front Entrance", {1, 0, 0, 0, 6, 0, 0, 0, 0, 0}, yes},
    {6, "Along the drive", {5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, yes},
    {7, "Back of Hallway", {10, 0, 9, 1, 0, -19, 8, 11, 0, 0}, no},
    {8, "Dining Room", {0, 0, 7, 0, 0, 0, 0, 0, 0, 0}, no},
    {9, "Day Room", {0, 14, 0, 0, 0, 0, 7, 0, 0, 0}, no},
    {10, "Drawing Room", {0, 0, 0, 0, 7, 0, 0, 0, 0, 0}, no},
    {11, "Kitchen", {12, 0, 13, 7, 0, 0, 0, 0, 0, 0}, no},
    {12, "Scullery", {0, 0, 0, 51, 11, 0, 0, 0, 0, 0}, no},
    {13, "Pantry", {0, 0, 0, 0, 0, 0, 11, 0, 0, 0}, no},
    {14, "Terrace", {0, 17, 0, 0, 0, 9, 0, 15, 0, 0}, yes},
    {15, "Parterre", {0, 0, 16, 14, 0, 0, 0, 0, 0, 0}, yes},
    {16, "Long Avenue", {18, 0, 17, 0, 0, 0, 15, 0, 0, 0}, yes},
    {17, "Corner of the path", {0, 0, 0, 0, 52, 14, 16, 0, 0, 0}, yes},
    {18, "Grounds of the house", {18, 18, 18, 18, 16, 18, 18, 18, 0, 0}, yes},
    {19, "Cellar steps", {0, 0, 0, 0, 0, 0, 0, 0, 7, 20}, no},
    {20, "Cellars", {19, 0, 0, 28, 0, 0, 0, 0, 0, 0}, yes},
    {21, "Cellars", {22, 0, 20, 0, 0, 0, 0, 0, 0, 0}, yes},
    {22, "Cellars", {0, 21, 0, 0, 24, 0, 0, 0, 0, 0}, yes},
    {23, "Cellars", {0, 0, 0, 0, 29, 0, 0, 21, 0, 0}, yes},
    {24, "Cellars", {20, 0, 0, 0, 0, 0, 23, 0, 0, 0}, yes},
    {25, "Cellars", {0, 0, 0, 0, 27, 0, 21, 0, 0, 0}, yes},
    {26, "Cellars", {25, 0, 0, 0, 28, 0, 0, 0, 0, 0}, yes},
    {27, "Cellars", {25, 0, 26, 0, 0, 0, 0, 0, 0, 0}, yes},
    {28, "Cellars", {26, 0, 20, 0, 0, 0, 0, 0, 0, 0}, yes},
    {29, "Cellars", {0, 0, 0, 0, 0, 0, 23, 0, 0, 0}, yes},
    {30, "Crypt", {0, 37, 0, 0, 0, 0, 0, 0, 37, 0}, yes},
    {31, "Vast cavern", {0, 0, 32, 0, 0, 0, 29, 0, 0, 0}, no},
    {32, "Narthex", {0, 0, 33, 0, 0, 0, 31, 0, 0, 0}, no},
    {33, "The Hall of the Glent of Vardel", {0, 0, 0, 0, 0, 0, 32, 0, 0, 0}, no},
    {34, "Landing", {39, 41, 0, 0, 0, 0, 35, 0, 0, 1}, no},
    {35, "Long Gallery", {38, 0, 34, 0, 0, 0, 36, 37, 0, 0}, no},
    {36, "Music Room", {0, 0, 35, 0, 0, 0, 0, 0, 0, 0}, no},
    {37, "Chapel", {0, -30, 0, 35, 0, 0, 0, 0, 0, 0}, no},
    {38, "Small studio", {0, 0, 0, -47, 35, 0, 0, 0, 0, 0}, no},
    {39, "Parlour", {-46, 0, 0, 0, 34, 0, 0, 0, 0, 0}, no},
    {40, "Master Bedroom", {41, 0, 0, 0, 0, 0, 0, 0, 0, 0}, no},
    {41, "East Corridor", {44, 43, 42, 0, 40, 34, 0, -45, 0, 0}, no},
    {42, "Bedroom", {0, 0, 0, 0, 0, 0, 41, 0, 0, 0}, no},
    {43, "Bedroom", {0, 0, 0, 0, 0, 41, 0, 0, 0, 0}, no},
    {44, "Box Room", {0, 0, 0, 0, 41, 0, 0, 0, 0, 0}, no},
    {45, "Bathroom", {0, 0, 0, 41, 0, 0, 0, 0, 0, 0}, no},
    {46, "Balcony", {0, 0, 0, 0, 39, 0, 0, 0, 0, 0}, no},
    {47, "Attic", {0, -49, 48, 38, 0, 0, 0, 50, 0, 38}, yes},
    {48, "Attic", {0, 0, 0, 0, 0, 0, 47, 0, 0, 0}, yes},
    {49, "Attic", {0, 0, 0, 47, 0, 0, 0, 0, 0, 0}, yes},
    {50, "Attic", {0, 0, 0, 47, 0, 0, 0, 0, 0, 0}, yes},
    {51, "Kitchen Garden", {0, 0, 0, 0, 0, 0, 12, 0, 0, 0}, yes},
    {52, "Maze Entrance", {17, 0, 0, 0, 0, 0, 0, 0, 0, 0}, no},
};

// One flag per row, so a row can mark an artefact fixed or not listed but never both. The test
// checks each of the artefact's two booleans against it.
enum Flag { none, fixed, not_listed };

// One expected artefact. Location 0 means out of play, as with the alcove until a sconce turns.
// Rows are matched to world_artefacts by position, so their order matters.
struct Artefact_Row {
    const char* name;
    std::vector<std::string> synonyms;
    int location;
    int weight;
    Flag flag;
    const char* description;
};

// The artefacts of a new game, in the order of world_artefacts.
const Artefact_Row artefact_table[] = {
    {"grandfather clock", {"clock", "grandfather clock"}, 1, 0, fixed, "grandfather clock"},
    {"front staircase", {"staircase", "stairs", "stairway"}, 1, 0, not_listed, "staircase"},
    {"torch", {"torch"}, 3, 2, none, "torch"},
    {"prayer book",
     {"book", "prayer book", "prayer-book", "prayerbook", "missal"},
     4,
     2,
     none,
     "prayer-book"},
    {"small door", {"door", "small door"}, 7, 0, fixed, "closed small door"},
    {"box of matches", {"box", "matches", "box of matches"}, 8, 1, none, "box of matches"},
    {"magazines", {"magazines", "journals", "periodicals", "mags"}, 9, 1, none, "magazines"},
    {"piano", {"piano"}, 10, 0, fixed, "piano"},
    {"knife", {"knife", "narrow-bladed knife"}, 11, 0, none, "narrow-bladed knife"},
    {"gloves", {"gloves", "pair of gloves"}, 12, 2, none, "pair of gardener's gloves"},
    {"battery", {"battery"}, 13, 1, none, "battery"},
    {"statue", {"statue"}, 17, 0, fixed, "statue"},
    {"gold coins",
     {"bag", "gold coins", "gold", "bag of coins", "bag of gold coins", "sack", "coins"},
     0,
     20,
     none,
     "bag of gold coins"},
    {"crowbar", {"crowbar", "jemmy", "jimmy"}, 21, 5, none, "crowbar"},
    {"amontillado", {"cask", "cask of amontillado"}, 27, 0, fixed, "cask of Amontillado"},
    {"bricked-up wall", {"wall", "bricked-up wall"}, 29, 0, fixed, "bricked-up wall"},
    {"bricks", {"pile of bricks", "bricks"}, 0, 0, fixed, "pile of bricks"},
    {"large gap", {"gap", "hole", "hole in the wall"}, 0, 0, fixed, "hole in the wall"},
    {"sarcophagus", {"sarcophagus", "coffin"}, 30, 0, fixed, "closed sarcophagus"},
    {"hornbeaker", {"hornbeaker"}, 0, 6, none, "hornbeaker"},
    {"sphinx", {"sphinx", "statue"}, 0, 0, not_listed, "statue of a sphinx"},
    {"glent of vardel", {"glent", "fountain", "glent of vardel"}, 33, 0, not_listed, "???"},
    {"old portrait", {"picture", "portrait", "painting"}, 35, 0, fixed, "old portrait"},
    {"handbell", {"bell", "handbell"}, 36, 2, none, "handbell"},
    {"candle", {"candle"}, 37, 3, none, "candle"},
    {"sconces", {"sconces", "sconce", "brackets", "bracket"}, 37, 0, fixed, "sconces"},
    {"alcove", {"alcove", "small alcove", "dark alcove"}, 0, 0, fixed, "small dark alcove"},
    {"pictures",
     {"art", "artwork", "pictures", "canvasses", "paintings"},
     38,
     0,
     fixed,
     "pictures"},
    {"doorway", {"doorway", "door"}, 0, 0, fixed, "narrow doorway"},
    {"sliding door",
     {"door", "sliding door", "runners", "doorframe", "frame"},
     39,
     0,
     fixed,
     "closed sliding door"},
    {"fish tank", {"tank", "fish tank", "fishtank", "fish"}, 39, 0, fixed, "fishtank"},
    {"curses guide", {"book", "guide to curses", "curses guide", "guide"}, 40, 3, none, "book"},
    {"pierre", {"pierre", "pierre vardel"}, 42, 0, fixed, "pierre Vardel"},
    {"coathanger",
     {"coathanger", "coat-hanger", "coat hanger", "hanger"},
     43,
     1,
     none,
     "coathanger"},
    {"cellar key", {"key", "cellar key", "small key"}, 44, 0, none, "small key"},
    {"candlestick", {"candlestick"}, 44, 3, none, "candlestick"},
    {"medicine cabinet",
     {"cabinet", "bathroom cabinet", "medicine cabinet"},
     45,
     0,
     fixed,
     "closed medicine cabinet"},
    {"slickum",
     {"slickum", "jar of slickum", "jar", "pot of slickum", "pot"},
     0,
     0,
     none,
     "jar of Slickum"},
    {"hammer", {"hammer", "claw hammer"}, 46, 0, none, "claw hammer"},
    {"binoculars", {"binoculars", "pair of binoculars"}, 46, 4, none, "binoculars"},
    {"boarding",
     {"boarding", "boards", "planks", "panel", "boarded-up panel"},
     47,
     0,
     fixed,
     "boarded-up panel"},
    {"glass south",
     {"glass", "window", "stained-glass window"},
     47,
     0,
     fixed,
     "stained-glass window"},
    {"planks", {"planks", "wood"}, 0, 8, none, "planks"},
    {"nails", {"nails", "tacks"}, 0, 1, none, "nails"},
    {"glass north",
     {"glass", "window", "stained-glass window"},
     49,
     0,
     fixed,
     "stained-glass window"},
    {"safe", {"safe", "large safe"}, 49, 0, fixed, "closed large safe"},
    {"encyclopaedia",
     {"encyclopaedia", "encyclopedia", "book", "encyclopaedia pisciania", "fish book"},
     0,
     6,
     none,
     "encyclopaedia Pisciania"},
    {"spade", {"bladed agricultural implement"}, 51, 10, none, "bladed agricultural implement"},
    {"clover", {"clover", "four-leaf clover"}, 51, 0, none, "four-leaf clover"},
    {"sledgehammer", {"sledgehammer", "sledge", "hammer"}, 52, 15, none, "sledgehammer"},
    {"letter", {"letter", "note"}, 0, 0, none, "letter"},
};

class WorldTableTest : public Glent_Test {
protected:
    void SetUp() override {
        // The base fixture's setup runs before the world is built, and every test here then starts
        // from the world that build_world makes.
        Glent_Test::SetUp();
        build_world();
    }
};

// Looks each row up by id, so the size check before the loop is what catches rooms that are in the
// world but missing from the table.
TEST_F(WorldTableTest, EveryRoomHasItsNameExitsAndDarkness) {
    const World& world = World::instance();
    ASSERT_EQ(world.rooms().size(), std::size(room_table));
    for (const Room_Row& row : room_table) {
        SCOPED_TRACE("room " + std::to_string(row.id));
        const Room* room = world.room(row.id);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->get_name(), row.name);
        for (std::size_t way = 0; way < 10; ++way)
            EXPECT_EQ(room->exits[way], row.exits[way]) << "direction " << way;
        EXPECT_EQ(room->dark, row.dark);
        // A new room is unvisited and has some description text. The text itself is not pinned.
        EXPECT_FALSE(room->visited);
        EXPECT_FALSE(room->get_description().empty());
    }
}

// Compares artefact i with row i, so an artefact inserted or moved in world_artefacts fails every
// row after it, not just its own.
TEST_F(WorldTableTest, EveryArtefactStartsAsTheTableSays) {
    const std::vector<Artefact*> artefacts = world_artefacts().items();
    ASSERT_EQ(artefacts.size(), std::size(artefact_table));
    for (std::size_t i = 0; i < artefacts.size(); ++i) {
        const Artefact_Row& row = artefact_table[i];
        const Artefact& artefact = *artefacts[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(artefact.get_name(), row.name);
        EXPECT_EQ(artefact.get_synonyms(), row.synonyms);
        EXPECT_EQ(artefact.location, row.location);
        EXPECT_EQ(artefact.weight, row.weight);
        // The single flag column gives both booleans. A fixed row must not be not_listed, and a
        // row with none must be neither.
        EXPECT_EQ(artefact.fixed, row.flag == fixed);
        EXPECT_EQ(artefact.not_listed, row.flag == not_listed);
        EXPECT_EQ(artefact.get_description(), row.description);
        // Every artefact starts with state 0 and not worn, the values the puzzle tests later
        // change.
        EXPECT_EQ(artefact.state, 0);
        EXPECT_FALSE(artefact.worn);
        EXPECT_FALSE(artefact.get_examine_text().empty());
        EXPECT_NE(artefact.get_examine_text(), "???");
    }
}

TEST_F(WorldTableTest, ThePlayerStartsInTheHallCarryingNothing) {
    // The player begins in room 1, the Entrance Hall, with an empty inventory and a load of 0.
    EXPECT_EQ(player().location, 1);
    EXPECT_EQ(player().inventory.size(), 0u);
    EXPECT_EQ(player().load, 0);
}

// Collects the artefacts at location 0 in world order. The list must equal the table rows whose
// location is 0, twelve in all.
TEST_F(WorldTableTest, TwelveArtefactsWaitOutOfPlay) {
    std::vector<std::string> waiting;
    for (const Artefact* artefact : world_artefacts().items_at(0))
        waiting.push_back(artefact->get_name());
    EXPECT_EQ(waiting, (std::vector<std::string>{"gold coins", "bricks", "large gap", "hornbeaker",
                                                 "sphinx", "alcove", "doorway", "slickum", "planks",
                                                 "nails", "encyclopaedia", "letter"}));
}

// Sums the weights of the artefacts that are neither fixed nor not listed, wherever they are, so
// the ones out of play count too. With the table's weights this gives 96; the gold coins alone
// give 20 and the sledgehammer 15.
TEST_F(WorldTableTest, TakeableArtefactsWeighFarMoreThanCanBeCarried) {
    int total = 0;
    for (const Artefact* artefact : world_artefacts().items())
        if (!artefact->fixed && !artefact->not_listed)
            total += artefact->weight;
    EXPECT_EQ(total, 96);
}

// answering lists, in world order, every artefact that answers_to a word, so each expectation
// follows the synonym lists in the table. "statue" takes in the sphinx, "planks" takes in the
// boarding, and both "glass" and "window" name the two stained-glass windows.
TEST_F(WorldTableTest, SharedWordsNameSeveralArtefacts) {
    const auto answering = [](std::string_view word) {
        std::vector<std::string> names;
        for (const Artefact* artefact : world_artefacts().items())
            if (artefact->answers_to(word))
                names.push_back(artefact->get_name());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(answering("hammer"), (Names{"hammer", "sledgehammer"}));
    EXPECT_EQ(answering("door"), (Names{"small door", "doorway", "sliding door"}));
    EXPECT_EQ(answering("window"), (Names{"glass south", "glass north"}));
    EXPECT_EQ(answering("glass"), (Names{"glass south", "glass north"}));
    EXPECT_EQ(answering("planks"), (Names{"boarding", "planks"}));
    EXPECT_EQ(answering("statue"), (Names{"statue", "sphinx"}));
    EXPECT_EQ(answering("book"), (Names{"prayer book", "curses guide", "encyclopaedia"}));

    // resolve with -1 is checked apart from answers_to. "hammer" and "door" give as many artefacts
    // as answer to them, but "book" gives the curses guide alone, though three artefacts answer to
    // it.
    const Artefact_Manager& loose = world_artefacts();
    EXPECT_EQ(loose.resolve("hammer", -1).size(), 2u);
    EXPECT_EQ(loose.resolve("door", -1).size(), 3u);
    const std::vector<Artefact*> books = loose.resolve("book", -1);
    ASSERT_EQ(books.size(), 1u);
    EXPECT_EQ(books.front()->get_name(), "curses guide");
}

// Deleting every artefact and clearing the rooms, then building again, must give 52 rooms and 51
// artefacts, the sizes of the two tables. A rebuild therefore replaces the world rather than
// adding to it.
TEST_F(WorldTableTest, ANewWorldReplacesACleared) {
    world_artefacts().delete_all();
    World::instance().clear_rooms();
    build_world();
    EXPECT_EQ(World::instance().rooms().size(), 52u);
    EXPECT_EQ(world_artefacts().size(), 51u);
}

} // namespace
} // namespace glent::testing
