/*
 * Prints the player's room. describe_room uses its mode and the room's visited flag to choose
 * between the name alone and the full text, and a dark room shows nothing without light. A full
 * text adds the chimney-niche sentence and the loose artefacts in green. On the first full
 * description of the box room it also runs the key drop, which moves the cellar key to the drawing
 * room and sets the piano's state.
 */
#include "game/Room_Description.h"

#include "characters/Character_Manager.h"
#include "game/Game_Clock.h"
#include "game/Light.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"
#include "text/Text.h"
#include "world/Room_Ids.h"
#include "world/World.h"

namespace glent {

namespace {

void list_loose_artefacts(int location) {
    const std::vector<Artefact*> here = world_artefacts().items_at(location);
    // No colour change or blank line happens when nothing lies here.
    if (here.empty())
        return;
    out() << fg_green;
    bool listed = false;
    for (const Artefact* artefact : here) {
        if (artefact->not_listed)
            continue;
        print_wrapped(capitalise_first(artefact->get_description()) + ". ", true);
        listed = true;
    }
    // The closing blank line follows only a real listing, so a room holding only not_listed
    // artefacts prints nothing.
    if (listed)
        print_wrapped("");
}

// The first time the box room is described, the cellar key falls into the piano below.
void drop_key_into_piano() {
    out() << "\n" << fg_cyan;
    print_wrapped("You step rather heavily as you squeeze into the room. A small key that was "
                  "balanced on the edge of a table drops off and falls through a crack in the "
                  "floorboards. From somewhere beneath your feet comes a faint 'zoing'.");
    if (Artefact* key = world_artefacts().find_by_name("cellar key"))
        key->location = rooms::drawing_room;
    // Piano state 1 means the key is caught in its strings; examining the piano reads this and
    // taking the key with the coathanger clears it.
    if (Artefact* piano = world_artefacts().find_by_name("piano"))
        piano->state = 1;
}

} // namespace

void describe_room(int mode) {
    const Player& player = Character_Manager::instance().player();
    Room* room = World::instance().room(player.location);
    out() << fg_light_blue;
    // The colour is set even when the location has no room, and then nothing else happens.
    if (!room)
        return;
    // Darkness is checked before the mode, so a dark room never shows its name, is not marked
    // visited and costs no time.
    if (room->dark && !is_light_here()) {
        out() << "TOO DARK TO SEE!\n";
        return;
    }
    // Mode 1 on a visited room gives only the name; mode 2 or any other value falls through to the
    // full description.
    if (mode == 0 || (mode == 1 && room->visited)) {
        out() << fg_blue << room->get_name() << "\n";
        return;
    }
    out() << fg_blue;
    print_wrapped(room->get_name());
    out() << fg_light_blue;
    print_wrapped(room->get_description());
    // The niche sentence follows the exit, so it appears only while north-east leads to the
    // chimney attic.
    if (room->exits[way::north_east] == rooms::chimney_attic)
        print_wrapped("At the side of the chimney, to the north-east, is a small niche through "
                      "which you could probably squeeze.");
    list_loose_artefacts(player.location);
    // This reads visited before it is set just below; swapping the two would stop the key from
    // ever dropping.
    if (player.location == rooms::box_room && !room->visited)
        drop_key_into_piano();
    room->visited = true;
    Game_Clock::instance().advance(1);
}

} // namespace glent
