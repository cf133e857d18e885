#include "save/Saved_Game.h"

#include "characters/Character_Manager.h"
#include "game/Game_Clock.h"
#include "world/Room_Ids.h"
#include "world/World.h"

#include <limits>
#include <set>

namespace glent {

namespace {

// Bytes of each record: a room's ten exits and visited flag; an artefact's name length,
// location, state and worn flag (besides the name); the player's location, state and load; a
// character's name length, location and state (besides the name); the clock's five fields.
constexpr std::size_t room_record_size = direction_count * 4 + 1;
constexpr std::size_t artefact_record_size = 4 + 4 + 1 + 1;
constexpr std::size_t player_record_size = 4 + 1 + 4;
constexpr std::size_t character_record_size = 4 + 4 + 1;
constexpr std::size_t count_size = 4;
constexpr std::size_t clock_size = 5 * 4;

// The clock a saved game must have: the game's fixed units.
constexpr std::int32_t saved_minutes_per_hour = 60;
constexpr std::int32_t saved_hours_per_day = 24;

// Every artefact of the running game, loose or carried.
std::vector<Artefact*> every_artefact() {
    std::vector<Artefact*> all = world_artefacts().items();
    for (Artefact* carried : Character_Manager::instance().player().inventory.items())
        all.push_back(carried);
    return all;
}

bool is_room(std::int32_t id) {
    return id >= 1 && World::instance().room(id) != nullptr;
}

// No way, a room, or a closed passage to a room.
bool is_exit(std::int32_t exit) {
    return exit == 0 || is_room(exit) ||
           (exit > std::numeric_limits<std::int32_t>::min() && is_room(-exit));
}

// Where an artefact can be: carried (-1), out of play (0) or in a room.
bool is_artefact_location(std::int32_t location) {
    return location == parked || location == out_of_play || is_room(location);
}

// Where another character can be: gone (0) or in a room.
bool is_character_location(std::int32_t location) {
    return location == out_of_play || is_room(location);
}

bool read_rooms(Saved_Game_Reader& file, Saved_Game& saved) {
    saved.rooms.resize(World::instance().rooms().size());
    for (Saved_Game::Room_Record& room : saved.rooms) {
        for (std::int32_t& exit : room.exits) {
            const std::optional<std::int32_t> value = file.int32();
            if (!value || !is_exit(*value))
                return false;
            exit = *value;
        }
        const std::optional<bool> visited = file.flag();
        if (!visited)
            return false;
        room.visited = *visited;
    }
    return true;
}

// Reads a name that must be one of the known names and not read before.
std::optional<std::string> read_known_name(Saved_Game_Reader& file,
                                           const std::set<std::string>& known,
                                           std::set<std::string>& seen) {
    std::optional<std::string> name = read_counted_string(file);
    if (!name || !known.contains(*name) || !seen.insert(*name).second)
        return std::nullopt;
    return name;
}

bool read_artefacts(Saved_Game_Reader& file, Saved_Game& saved) {
    std::set<std::string> known;
    for (const Artefact* artefact : every_artefact())
        known.insert(artefact->get_name());
    const std::optional<std::int32_t> count = file.int32();
    if (!count || *count < 0 || static_cast<std::size_t>(*count) != known.size())
        return false;
    std::set<std::string> seen;
    saved.artefacts.resize(known.size());
    for (Saved_Game::Artefact_Record& artefact : saved.artefacts) {
        std::optional<std::string> name = read_known_name(file, known, seen);
        const std::optional<std::int32_t> location = name ? file.int32() : std::nullopt;
        if (!location || !is_artefact_location(*location))
            return false;
        const std::optional<std::uint8_t> state = file.byte();
        const std::optional<bool> worn = state ? file.flag() : std::nullopt;
        if (!worn)
            return false;
        artefact = {std::move(*name), *location, *state, *worn};
    }
    return true;
}

// The player's load is not used: restoring works it out from what the player carries.
bool read_player(Saved_Game_Reader& file, Saved_Game& saved) {
    const std::optional<std::int32_t> location = file.int32();
    if (!location || !is_room(*location))
        return false;
    const std::optional<std::uint8_t> state = file.byte();
    if (!state || !file.int32())
        return false;
    saved.player_location = *location;
    saved.player_state = *state;
    return true;
}

bool read_characters(Saved_Game_Reader& file, Saved_Game& saved) {
    std::set<std::string> known;
    for (const auto& entry : Character_Manager::instance().characters())
        known.insert(entry.first);
    const std::optional<std::int32_t> count = file.int32();
    if (!count || *count < 0 || static_cast<std::size_t>(*count) != known.size())
        return false;
    std::set<std::string> seen;
    saved.characters.resize(known.size());
    for (Saved_Game::Character_Record& character : saved.characters) {
        std::optional<std::string> name = read_known_name(file, known, seen);
        const std::optional<std::int32_t> location = name ? file.int32() : std::nullopt;
        if (!location || !is_character_location(*location))
            return false;
        const std::optional<std::uint8_t> state = file.byte();
        if (!state)
            return false;
        character = {std::move(*name), *location, *state};
    }
    return true;
}

bool read_clock(Saved_Game_Reader& file, Saved_Game& saved) {
    for (std::int32_t* field :
         {&saved.minutes_per_hour, &saved.hours_per_day, &saved.minute, &saved.hour, &saved.day}) {
        const std::optional<std::int32_t> value = file.int32();
        if (!value)
            return false;
        *field = *value;
    }
    return saved.minutes_per_hour == saved_minutes_per_hour &&
           saved.hours_per_day == saved_hours_per_day && saved.minute >= 0 &&
           saved.minute < saved.minutes_per_hour && saved.hour >= 0 &&
           saved.hour < saved.hours_per_day && saved.day >= 0;
}

bool read_open_flags(Saved_Game_Reader& file, Saved_Game& saved) {
    for (bool& open : saved.open_flags) {
        const std::optional<bool> flag = file.flag();
        if (!flag)
            return false;
        open = *flag;
    }
    return true;
}

// The description that says whether an artefact is open: the part after its first blank (the
// whole description when it has none), after "open " or "closed ". So a closed torch, which
// play calls plain "torch", comes back as "closed torch"; every torch rule only asks whether the
// description begins with "open".
void rebuild_open_description(Artefact& artefact, bool open) {
    const std::string description = artefact.get_description();
    const std::size_t blank = description.find(' ');
    const std::string rest =
        blank == std::string::npos ? description : description.substr(blank + 1);
    artefact.set_description((open ? "open " : "closed ") + rest);
}

// The descriptions that follow from the restored values: the open condition of the six
// openable artefacts, the lit candle and the recognised spade.
void rebuild_descriptions(const Saved_Game& saved) {
    for (std::size_t i = 0; i < saved_open_artefacts.size(); ++i)
        if (Artefact* artefact = world_artefacts().find_by_name(saved_open_artefacts[i]))
            rebuild_open_description(*artefact, saved.open_flags[i]);
    if (Artefact* candle = world_artefacts().find_by_name("candle"))
        candle->set_description(candle->state != 0 ? "lit candle" : "candle");
    if (Artefact* spade = world_artefacts().find_by_name("spade"); spade && spade->state != 0) {
        spade->set_description("spade");
        if (!spade->answers_to("spade"))
            spade->add_synonym("spade");
    }
}

// A battery lying out of play in world_artefacts sits in the torch.
const Artefact* fitted_battery() {
    const Artefact* battery = world_artefacts().find_by_name("battery");
    return battery && battery->location == out_of_play ? battery : nullptr;
}

Artefact* find_anywhere(std::string_view name) {
    if (Artefact* loose = world_artefacts().find_by_name(name))
        return loose;
    return Character_Manager::instance().player().inventory.find_by_name(name);
}

} // namespace

void park_carried_items(Player& player) {
    for (Artefact* carried : player.inventory.items()) {
        player.drop(*carried);
        carried->location = parked;
    }
    player.load = 0;
}

void unpark_carried_items(Player& player) {
    for (Artefact* artefact : world_artefacts().items_at(parked))
        world_artefacts().transfer(*artefact, player.inventory);
    std::int32_t load = 0;
    for (const Artefact* carried : player.inventory.items())
        load += carried->weight;
    player.load = load;
}

void write_saved_game(Saved_Game_Writer& file) {
    Player& player = Character_Manager::instance().player();
    park_carried_items(player);
    World::instance().save(file);
    Character_Manager::instance().save(file);
    const Game_Clock& clock = Game_Clock::instance();
    for (const std::int32_t field :
         {clock.minutes_per_hour(), clock.hours_per_day(), clock.minute, clock.hour, clock.day})
        file.put_int32(field);
    for (const std::string_view name : saved_open_artefacts) {
        const Artefact* artefact = world_artefacts().find_by_name(name);
        file.put_flag(artefact && artefact->is_open());
    }
    unpark_carried_items(player);
}

std::size_t saved_game_size() {
    std::size_t size = World::instance().rooms().size() * room_record_size + count_size;
    for (const Artefact* artefact : every_artefact())
        size += artefact_record_size + artefact->get_name().size();
    size += player_record_size + count_size;
    for (const auto& entry : Character_Manager::instance().characters())
        size += character_record_size + entry.first.size();
    return size + clock_size + saved_open_artefacts.size();
}

std::optional<Saved_Game> parse_saved_game(std::string_view file) {
    if (file.size() != saved_game_size())
        return std::nullopt;
    Saved_Game_Reader reader(file);
    Saved_Game saved;
    if (!read_rooms(reader, saved) || !read_artefacts(reader, saved) ||
        !read_player(reader, saved) || !read_characters(reader, saved) ||
        !read_clock(reader, saved) || !read_open_flags(reader, saved) || reader.remaining() != 0)
        return std::nullopt;
    return saved;
}

bool read_saved_game(std::string_view file) {
    const std::optional<Saved_Game> saved = parse_saved_game(file);
    if (!saved)
        return false;
    Player& player = Character_Manager::instance().player();
    // The torch's weight includes the battery's only while the battery is fitted.
    Artefact* torch = find_anywhere("torch");
    const Artefact* battery = fitted_battery();
    const std::int32_t torch_own_weight =
        torch ? torch->weight - (battery ? battery->weight : 0) : 0;

    park_carried_items(player);
    World::instance().load(*saved);
    Character_Manager::instance().load(*saved);
    Game_Clock& clock = Game_Clock::instance();
    clock.set_units(saved->minutes_per_hour, saved->hours_per_day);
    clock.minute = saved->minute;
    clock.hour = saved->hour;
    clock.day = saved->day;
    rebuild_descriptions(*saved);
    if (torch) {
        battery = fitted_battery();
        torch->weight = torch_own_weight + (battery ? battery->weight : 0);
    }
    unpark_carried_items(player);
    return true;
}

} // namespace glent
