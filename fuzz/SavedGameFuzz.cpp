// Restores Glent saved games from the input over a new game. The first byte chooses the kind of
// input:
// - even: the rest is a file, as a player could hand any file to "restore";
// - odd: the rest starts with a saved game (the new game's when the reader does not take the
//   first bytes), then changes values of it that stay inside what the reader accepts (exits,
//   locations, states, flags, the clock, the order of the records), then gives a few lines of
//   commands to play on the restored game. The reader must accept the changed file.
// Whenever a restore is accepted, the player's load must be the sum of the carried weights
// after it and after every command, and the game must save to a file that the reader accepts.
#include "Glent_Fuzz_Game.h"
#include "characters/Character_Manager.h"
#include "game/Game.h"
#include "parser/Parser.h"
#include "world/World.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace glent;

// Reads the input a byte at a time; 0 once it is used up.
class Fuzz_Bytes {
public:
    Fuzz_Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return next_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[next_++]; }
    // 0 to n - 1.
    std::size_t below(std::size_t n) { return n == 0 ? 0 : byte() % n; }
    // What is left, as text.
    std::string_view rest() const {
        return {reinterpret_cast<const char*>(data_) + next_, size_ - std::min(next_, size_)};
    }
    void skip(std::size_t count) { next_ += count; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

// The most commands played on one restored game.
constexpr int longest_play = 16;

void require(bool holds) {
    if (!holds)
        std::abort();
}

std::int32_t room_id(Fuzz_Bytes& input) {
    return static_cast<std::int32_t>(1 + input.below(World::instance().rooms().size()));
}

// Checks what must hold of any game once a restore has been accepted.
void check_game() {
    const Player& player = Character_Manager::instance().player();
    std::int32_t carried = 0;
    for (const Artefact* artefact : player.inventory.items())
        carried += artefact->weight;
    require(player.load == carried);
}

void check_it_saves() {
    const std::string saved = fuzzing::save_running_game();
    require(saved.size() == saved_game_size());
    require(parse_saved_game(saved).has_value());
}

// One change to a saved game: what to change, then its values, each from the next byte (the
// values are read into names first, so that they are read in the order written).
void change(Saved_Game& saved, Fuzz_Bytes& input) {
    const std::size_t room_count = World::instance().rooms().size();
    const std::uint8_t kind = input.byte();
    switch (kind % 10) {
    case 0: { // an exit: none, a way to a room, or a closed passage to one
        Saved_Game::Room_Record& room = saved.rooms[input.below(saved.rooms.size())];
        std::int32_t& exit = room.exits[input.below(room.exits.size())];
        const std::uint8_t how = input.byte();
        exit = how % 3 == 0 ? 0 : (how % 3 == 1 ? 1 : -1) * room_id(input);
        break;
    }
    case 1: {
        Saved_Game::Room_Record& room = saved.rooms[input.below(saved.rooms.size())];
        room.visited = input.byte() & 1;
        break;
    }
    case 2: { // where an artefact is: carried, out of play or in a room
        Saved_Game::Artefact_Record& artefact =
            saved.artefacts[input.below(saved.artefacts.size())];
        artefact.location = static_cast<std::int32_t>(input.below(room_count + 2)) - 1;
        break;
    }
    case 3: {
        Saved_Game::Artefact_Record& artefact =
            saved.artefacts[input.below(saved.artefacts.size())];
        artefact.state = input.byte();
        break;
    }
    case 4: {
        Saved_Game::Artefact_Record& artefact =
            saved.artefacts[input.below(saved.artefacts.size())];
        artefact.worn = input.byte() & 1;
        break;
    }
    case 5: { // the order of the artefact records
        const std::size_t first = input.below(saved.artefacts.size());
        const std::size_t second = input.below(saved.artefacts.size());
        std::swap(saved.artefacts[first], saved.artefacts[second]);
        break;
    }
    case 6:
        saved.player_location = room_id(input);
        saved.player_state = input.byte();
        break;
    case 7: { // another character: gone or in a room, and its state
        Saved_Game::Character_Record& character =
            saved.characters[input.below(saved.characters.size())];
        character.location = static_cast<std::int32_t>(input.below(room_count + 1));
        character.state = input.byte();
        break;
    }
    case 8:
        saved.minute = static_cast<std::int32_t>(input.below(60));
        saved.hour = static_cast<std::int32_t>(input.below(24));
        saved.day = input.byte();
        break;
    default: {
        bool& open = saved.open_flags[input.below(saved.open_flags.size())];
        open = input.byte() & 1;
        break;
    }
    }
}

// The words of one line of the input, as typed commands are split.
Word_List words_of(std::string_view line) {
    Word_List words;
    std::size_t at = line.find_first_not_of(" \t");
    while (at != std::string_view::npos) {
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        words.emplace_back(line.substr(at, end - at));
        at = line.find_first_not_of(" \t", end);
    }
    return words;
}

// Plays the lines of the text as commands on the restored game, as the turn loop does, and
// checks the game after each. Questions that commands ask find nothing typed, so no command
// here can name a file.
void play(std::string_view commands) {
    Player& player = Character_Manager::instance().player();
    for (int turn = 0; turn < longest_play && !commands.empty(); ++turn) {
        const std::size_t end = std::min(commands.find('\n'), commands.size());
        Word_List words = words_of(commands.substr(0, end));
        commands.remove_prefix(std::min(end + 1, commands.size()));
        if (words.empty())
            continue;
        if (Parser::instance().execute(player, words) >= 1)
            return;
        check_game();
        Character_Manager::instance().act_all();
        check_game();
        if (check_end() >= 1)
            return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz_Bytes input(data, size);
    const std::uint8_t kind = input.byte();
    fuzzing::start_new_game(input.byte());
    const std::string_view rest = input.rest();
    if (kind % 2 == 0) {
        if (read_saved_game(rest)) {
            check_game();
            check_it_saves();
        }
        return 0;
    }

    // A saved game to start from: the first bytes when the reader takes them, else the new game.
    const std::size_t file_size = saved_game_size();
    std::optional<Saved_Game> saved = parse_saved_game(rest.substr(0, file_size));
    if (saved)
        input.skip(file_size);
    else
        saved = parse_saved_game(fuzzing::save_running_game());
    require(saved.has_value());
    for (std::size_t changes = input.below(32); changes > 0; --changes)
        change(*saved, input);
    require(read_saved_game(fuzzing::saved_game_bytes(*saved)));
    check_game();
    play(input.rest());
    check_it_saves();
    return 0;
}
