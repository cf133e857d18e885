/*
 * Creates every room of the house and its grounds, ids 1 to 52, through
 * World::instance().add_room, then sets each room's name, exits, darkness and description. Exits
 * are written as designated initializers over the Exits struct, so only the directions a room has
 * need naming and the rest stay 0. Exits and artefact locations use the same numbers as the ids,
 * so changing an id means changing every exit that leads to it. Several rooms share a name, such
 * as the ten called Cellars, and are told apart only by id.
 */
#include "world/Build_World.h"
#include "world/World.h"

#include <string>

namespace glent {

namespace {

struct Exits {
    int north = 0;
    int north_east = 0;
    int east = 0;
    int south_east = 0;
    int south = 0;
    int south_west = 0;
    int west = 0;
    int north_west = 0;
    int up = 0;
    int down = 0;
};

enum class Light { lit, dark };

// Builds one room; the Exits fields are copied in their declaration order, so the position of each
// direction in room->exits follows that order.
void add_room(int id, std::string_view name, Exits exits, Light light,
              std::string_view description) {
    Room* room = World::instance().add_room(id);
    // When World gives back no room for this id, nothing is set and the call returns without
    // reporting anything to build_rooms.
    if (!room)
        return;
    room->set_name(name);
    room->set_description(description);
    // The ten values are listed by position, so reordering Exits' fields without reordering this
    // list would store each exit under a different direction.
    room->exits = {exits.north, exits.north_east, exits.east, exits.south_east,
                   exits.south, exits.south_west, exits.west, exits.north_west,
                   exits.up,    exits.down};
    room->dark = light == Light::dark;
}

// The cellars share one text that names the two gaps between the wine racks.
std::string cellar(std::string_view first_gap, std::string_view second_gap) {
    // For example cellar("north", "east") yields a text ending "gaps to the north and to the
    // east.". Room 29 has a single way out and so a text of its own.
    return "You are somewhere in the cellars. Dusty wine racks block the way in almost every "
           "direction, but there are gaps to the " +
           std::string(first_gap) + " and to the " + std::string(second_gap) + ".";
}

} // namespace

// Rooms are added in id order from 1 to 52; an exit may name a room created later in this
// function, such as 34 from room 1, since only the number is stored.
void build_rooms() {
    // South leads to the Front Entrance, 5, whose north exit returns here; up leads to the
    // Landing, 34, whose down exit returns to 1.
    add_room(1, "Entrance Hall", {.east = 4, .south = 5, .west = 2, .north_west = 7, .up = 34},
             Light::lit,
             "You are standing in the centre of the entrance hall of Vardel Pragma, home of the "
             "Vardel family. Against one wall a large grandfather clock ticks away the seconds, "
             "and a vast staircase sweeps up to the floor above. There are doors to the east and "
             "to the west, the hall goes on to the north-west, and the main door lies to the "
             "south.");
    add_room(2, "Library", {.east = 1, .west = 3}, Light::lit,
             "Shelves of books line the library from floor to ceiling, but there are many gaps "
             "where volumes have been taken away, and what is left runs mostly to old sermons "
             "and a long row of a well-known publisher's paperbacks. Doors lead east and west.");
    add_room(3, "Study", {.east = 2}, Light::lit,
             "A small, snug study with a leather-topped writing desk beneath the window and a "
             "worn armchair beside the empty grate. The only door is to the east.");
    add_room(4, "Morning Room", {.west = 1}, Light::lit,
             "The morning room is bright with chintz even by lamplight: a round breakfast table, "
             "a sofa heaped with cushions and a cabinet of fine china. The door is to the west.");
    // Outdoor rooms such as this one, 6, 14 to 18 and 51 are dark, while the Maze Entrance, 52, is
    // lit.
    add_room(5, "Front Entrance", {.north = 1, .south = 6}, Light::dark,
             "You stand at the foot of the steps that lead up to the main door, to the north, of "
             "the house that has been the home of the Vardel family for many generations. The "
             "drive leads away to the south.");
    add_room(6, "Along the drive", {.north = 5}, Light::dark,
             "You are walking along the drive between two rows of lime trees. Wherever you "
             "stand, the house is always in sight, and the way back lies to the north.");
    // South-west is -19, a negative value stored unchanged like any other; its magnitude is the
    // Cellar steps room, whose up exit leads back to 7. The same pattern recurs: chapel north-east
    // -30, studio south-east -47, parlour north -46, corridor north-west -45 and attic north-east
    // -49.
    add_room(
        7, "Back of Hallway",
        {.north = 10, .east = 9, .south_east = 1, .south_west = -19, .west = 8, .north_west = 11},
        Light::lit,
        "You are beneath the arching staircase at the back of the hall, where the wooden "
        "panelling muffles your steps. There are doors to the west, north-west, north and "
        "east, and the main door is back to the south-east.");
    add_room(8, "Dining Room", {.east = 7}, Light::lit,
             "A long mahogany table set about with high-backed chairs fills the dining room, and "
             "a heavy sideboard stands against the far wall. The door is to the east.");
    add_room(9, "Day Room", {.north_east = 14, .west = 7}, Light::lit,
             "A comfortable day room, with armchairs drawn up to the fire and a low table near it "
             "covered with magazines. A French window opens to the north-east, and a door leads "
             "west.");
    add_room(10, "Drawing Room", {.south = 7}, Light::lit,
             "The drawing room is furnished for entertaining, with gilt chairs along the walls "
             "and a piano standing by the window. The only door leads south.");
    add_room(11, "Kitchen", {.north = 12, .east = 13, .south_east = 7}, Light::lit,
             "A large kitchen with a scrubbed deal table, an old range and rows of copper pans. "
             "Doors lead north, east and south-east.");
    // South-east leads out to the Kitchen Garden, 51, whose west exit returns here.
    add_room(12, "Scullery", {.south_east = 51, .south = 11}, Light::lit,
             "The scullery is all stone sinks and wooden draining boards. A door leads out to the "
             "south-east, and the kitchen is to the south.");
    add_room(13, "Pantry", {.west = 11}, Light::lit,
             "Shelves of jars, tins and preserves line this narrow pantry. The way out is west.");
    // South-west goes back through the French window to the Day Room, 9, whose north-east exit
    // leads here.
    add_room(14, "Terrace", {.north_east = 17, .south_west = 9, .north_west = 15}, Light::dark,
             "You are on the terrace behind the house. A stone balustrade runs along its edge, "
             "broken by stairs that lead down into the gardens to the north-east and the "
             "north-west. The French window is to the south-west.");
    add_room(15, "Parterre", {.east = 16, .south_east = 14}, Light::dark,
             "This was once a formal garden, but its box hedges and flower beds have long since "
             "faded. Paths lead east and south-east.");
    add_room(16, "Long Avenue", {.north = 18, .east = 17, .west = 15}, Light::dark,
             "A long avenue of grass runs between two lines of trees. You can go north, east or "
             "west.");
    add_room(17, "Corner of the path", {.south = 52, .south_west = 14, .west = 16}, Light::dark,
             "The gravel path turns a corner here. In the middle of a circle of gravel a statue "
             "stands on a large plinth. Paths lead south, south-west and west.");
    // Every direction but south leads back to 18 itself, so leaving any other way keeps the player
    // here; south returns to the Long Avenue, 16, and up and down stay 0.
    add_room(18, "Grounds of the house",
             {.north = 18,
              .north_east = 18,
              .east = 18,
              .south_east = 18,
              .south = 16,
              .south_west = 18,
              .west = 18,
              .north_west = 18},
             Light::dark,
             "You are somewhere in the grounds of the house, among the trees. Through them, to "
             "the south, glimmer the lights of the house.");
    add_room(19, "Cellar steps", {.up = 7, .down = 20}, Light::lit,
             "Stone stairs cut into the rock lead down from the hall. Light from above falls on "
             "the first treads, but below them there is only darkness. The steps go up and "
             "down.");
    // Not every cellar exit has a matching exit back: 28 east leads here, but this room has no
    // west exit. One way through to room 29 from here is south-east to 28, north to 26, north to
    // 25, west to 21, north to 22, south to 24, west to 23 and south to 29.
    add_room(20, "Cellars", {.north = 19, .south_east = 28}, Light::dark,
             cellar("north", "south-east"));
    add_room(21, "Cellars", {.north = 22, .east = 20}, Light::dark, cellar("north", "east"));
    add_room(22, "Cellars", {.north_east = 21, .south = 24}, Light::dark,
             cellar("north-east", "south"));
    add_room(23, "Cellars", {.south = 29, .north_west = 21}, Light::dark,
             cellar("south", "north-west"));
    add_room(24, "Cellars", {.north = 20, .west = 23}, Light::dark, cellar("north", "west"));
    add_room(25, "Cellars", {.south = 27, .west = 21}, Light::dark, cellar("south", "west"));
    add_room(26, "Cellars", {.north = 25, .south = 28}, Light::dark, cellar("north", "south"));
    add_room(27, "Cellars", {.north = 25, .east = 26}, Light::dark, cellar("north", "east"));
    add_room(28, "Cellars", {.north = 26, .east = 20}, Light::dark, cellar("north", "east"));
    // The only exit from 29 is west to 23; the Vast cavern, 31, has a west exit to 29, but 29 has
    // none leading to 31.
    add_room(29, "Cellars", {.west = 23}, Light::dark,
             "You are somewhere in the cellars. Dusty wine racks block the way in almost every "
             "direction; there is only something of a pathway leading west.");
    // North-east and up both lead to the Chapel, 37, whose own exit towards here is the negative
    // -30.
    add_room(30, "Crypt", {.north_east = 37, .up = 37}, Light::dark,
             "You are in a barrel-vaulted crypt, far older than the house above it, where the "
             "remains of generations of the Vardel family lie at rest. Steps lead up in the "
             "north-east corner.");
    add_room(31, "Vast cavern", {.east = 32, .west = 29}, Light::lit,
             "You are in a vast natural cavern hung with stalactites, far too large for you to "
             "judge its size. A cobbled path runs across it from east to west.");
    add_room(32, "Narthex", {.east = 33, .west = 31}, Light::lit,
             "You are in a low narthex. A dark tunnel leads away to the west, and to the east "
             "stone stairs rise towards a great portico. In the middle of the stairway a sphinx "
             "lies on a plinth.");
    // West back to the Narthex, 32, is the only exit, and the glent artefact sits at location 33.
    add_room(33, "The Hall of the Glent of Vardel", {.west = 32}, Light::lit,
             "You stand in a large hall cut from the rock and running from north to south, with "
             "a polished floor and pillars carved from the living stone. At the northern end, lit "
             "by the glow of the stone itself, is the mythical glent. The only way out is back to "
             "the west.");
    // Its down exit returns to the Entrance Hall, 1, whose up exit leads here; north-east reaches
    // the East Corridor, 41.
    add_room(34, "Landing", {.north = 39, .north_east = 41, .west = 35, .down = 1}, Light::lit,
             "You are on the landing at the top of the main staircase. Doors lead north, "
             "north-east and west, and the stairs go down to the hall.");
    add_room(35, "Long Gallery", {.north = 38, .east = 34, .west = 36, .north_west = 37},
             Light::lit,
             "A long gallery with windows to the north and the south. There are doors at both "
             "ends of its north wall, to the north and to the north-west; the gallery opens east "
             "onto the landing and west into another room.");
    add_room(36, "Music Room", {.east = 35}, Light::lit,
             "Instruments lie about the music room in their open cases, and a grand piano stands "
             "in the south-west corner. Shutters open to the east onto the gallery.");
    add_room(37, "Chapel", {.north_east = -30, .south_east = 35}, Light::lit,
             "The family chapel. Worn oak pews face a religious figure beneath the east window, "
             "where the arms of the family glower down, and the lights are set in sconces that "
             "once held torches. A door leads south-east.");
    add_room(38, "Small studio", {.south_east = -47, .south = 35}, Light::lit,
             "A small studio, full of paintings in every stage of completion, with large "
             "canvasses stacked against the walls. The door is back to the south.");
    add_room(39, "Parlour", {.north = -46, .south = 34}, Light::lit,
             "A tastefully furnished parlour that has clearly been cleaned far more often than it "
             "has been used. A door leads south.");
    add_room(40, "Master Bedroom", {.north = 41}, Light::lit,
             "The master bedroom, with a great four-poster bed and heavy velvet curtains. The "
             "door is to the north.");
    // North-west is -45, the Bathroom, whose south-east exit comes back here; every other exit is
    // a plain positive id.
    add_room(41, "East Corridor",
             {.north = 44,
              .north_east = 43,
              .east = 42,
              .south = 40,
              .south_west = 34,
              .north_west = -45},
             Light::lit,
             "The east corridor is dark and lined with doors: to the north, the north-east, the "
             "east and the south. The landing lies to the south-west.");
    add_room(42, "Bedroom", {.west = 41}, Light::lit,
             "A guest bedroom with a narrow bed and a marble washstand. The door is to the west.");
    add_room(43, "Bedroom", {.south_west = 41}, Light::lit,
             "A smaller bedroom with a chest of drawers and a single chair. The door is to the "
             "south-west.");
    add_room(44, "Box Room", {.south = 41}, Light::lit,
             "The box room is so crammed with trunks, boxes and old furniture that there is "
             "barely room to open the door to the south.");
    add_room(45, "Bathroom", {.south_east = 41}, Light::lit,
             "A bathroom with a claw-footed bath and a small medicine cabinet over the sink. The "
             "door is to the south-east.");
    add_room(46, "Balcony", {.south = 39}, Light::lit,
             "A small balcony looks out over the dark grounds. The parlour is back to the south.");
    // Down and south-east both lead to the Small studio, 38, whose exit up here is the negative
    // -47; north-east is -49, the compartment behind the flue, whose south-east exit returns here.
    add_room(47, "Attic",
             {.north_east = -49, .east = 48, .south_east = 38, .north_west = 50, .down = 38},
             Light::dark,
             "Dusty attic space under the roof. The whole of the south wall is a large "
             "stained-glass window. The attic goes on to the north-west and to the east, and "
             "steps lead down to the south-east.");
    add_room(48, "Attic", {.west = 47}, Light::dark,
             "Dusty attic space where the roof slopes down low. The only way out is west.");
    // Rooms 49 and 50 both return south-east to 47, but only 50 is reached from 47 by a positive
    // exit, north-west.
    add_room(49, "Attic", {.south_east = 47}, Light::dark,
             "A small, dusty compartment behind a chimney flue, whose north wall is all stained "
             "glass. The way out lies south-east, around the flue.");
    add_room(50, "Attic", {.south_east = 47}, Light::dark,
             "Dusty attic space under the eaves. The only exit is south-east.");
    add_room(51, "Kitchen Garden", {.west = 12}, Light::dark,
             "A small walled kitchen garden of raised beds, with a tumbledown shed in one corner. "
             "The kitchen door is to the west.");
    // Reached from the Corner of the path, 17, by its south exit; north is the only way back.
    add_room(52, "Maze Entrance", {.north = 17}, Light::lit,
             "You are at the entrance of the famous maze, but a wrought-iron gate set in the "
             "hedges bars the way in. The only way is back north.");
}

} // namespace glent
