/*
 * A house cat that wanders at random and snubs whoever speaks to him. Each act() call either keeps
 * him still or tries one of his room's ten exits. He stays put when the room, the exit or the
 * place it leads to is unusable. The player hears of it only when sharing the room he leaves or
 * enters.
 */
#include "characters/Austin.h"

#include "characters/Character_Manager.h"
#include "characters/Speech.h"
#include "game/Random.h"
#include "screen/Wrapped_Output.h"
#include "world/Room_Ids.h"
#include "world/World.h"

namespace glent {

namespace {

// The front entrance, the drive, the terrace, the gardens, the grounds, the cellars, the crypt
// and the caverns are no places for a cat.
bool out_of_bounds(int room) {
    // Rooms from terrace to glent_hall are barred by the order of their ids, so any room id that
    // falls in that span is barred too.
    return room == rooms::front_entrance || room == rooms::drive ||
           (room >= rooms::terrace && room <= rooms::glent_hall);
}

} // namespace

Austin::Austin() : Character("austin") {
    add_synonym("austin");
    add_synonym("cat");
    set_description("austin");
    set_examine_text("Austin is a perfectly average tortoiseshell cat, Felis catus by species, "
                     "with four white paws and a total disdain for humanity.");
    location = rooms::entrance_hall;
}

Austin::~Austin() = default;

int Austin::act() {
    const Player& player = Character_Manager::instance().player();
    // Half of random_below(100)'s hundred values keep him resting this turn.
    if (random_below(100) < 50) {
        if (player.location == location)
            say_paragraph("Austin the house cat is here, peacefully curled up in a warm spot.");
        return 0;
    }
    const int direction = random_below(10);
    const Room* room = World::instance().room(location);
    // Directions 0 to 9 index the exits. When no room is found, target stays 0, which below means
    // he does not move.
    int target = room ? room->exits[static_cast<std::size_t>(direction)] : 0;
    if (out_of_bounds(target))
        target = 0;

    std::string text;
    if (player.location == location) {
        text = "Austin stands and stretches before sauntering ";
        // Up and down get no direction name, so he just circles the room.
        text += direction == way::up || direction == way::down
                    ? "around the room a bit"
                    : "vaguely " + direction_name(direction);
        text += ".";
        text += target < 1
                    ? " After a moment or two he sits down primly and gives you a haughty stare."
                    : " A moment later he shimmers out of the room.";
    }
    // Seen from the room he enters, this replaces any leaving text.
    if (player.location == target)
        text = "Silently and with utter disregard for anybody's problems but his own, Austin "
               "strolls in, sits down and starts to wash.";
    if (target >= 1)
        location = target;
    if (!text.empty())
        say_paragraph(text);
    return 0;
}

int Austin::respond(Character& actor, const Word_List&) {
    // Out of reach, he gives no reply at all.
    if (!within_reach(*this, actor))
        return 0;
    print_wrapped("Austin looks up at you with equal measures of pity, contempt and the total lack "
                  "of understanding practised to perfection by family pets since days of old, "
                  "and then totally ignores you.");
    return 0;
}

} // namespace glent
