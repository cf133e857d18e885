#include "game/Light.h"

#include "characters/Character_Manager.h"
#include "world/World.h"

namespace glent {

namespace {

// The artefact when the player carries it, else the loose one when it lies in the player's room.
const Artefact* at_hand(const Player& player, std::string_view name) {
    if (const Artefact* carried = player.inventory.find_by_name(name))
        return carried;
    const Artefact* loose = world_artefacts().find_by_name(name);
    return loose && loose->location == player.location ? loose : nullptr;
}

} // namespace

bool is_light_here() {
    const Player& player = Character_Manager::instance().player();
    const Artefact* torch = at_hand(player, "torch");
    const Artefact* candle = at_hand(player, "candle");
    return (torch && torch->state) || (candle && candle->state);
}

} // namespace glent
