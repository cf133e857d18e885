/*
 * Helpers for the saving tests: snapshot reads every value a saved game can change out of the
 * World, Character_Manager and Game_Clock singletons into a Game_Snapshot. as_restored and
 * expect_same turn two snapshots into a field-by-field comparison. Saving_Test starts a new game
 * with its own temporary folder and runs commands by queueing the answer to the file-name question
 * before the parser executes the words. The byte helpers read and write whole files and get or put
 * little-endian 32-bit values at an offset, which is how a saved file is damaged.
 */
#include "Saving_Fixture.h"

#include "characters/Character_Manager.h"
#include "game/Game_Clock.h"
#include "parser/Parser.h"
#include "world/World.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace glent::testing {

namespace {

// The names keep the list's order, which is what the loose and carried comparisons check.
std::vector<std::string> names_of(const std::vector<Artefact*>& artefacts) {
    std::vector<std::string> names;
    for (const Artefact* artefact : artefacts)
        names.push_back(artefact->get_name());
    return names;
}

} // namespace

// Rooms are recorded in the order rooms() hands them out, and each artefact, loose or carried,
// once under its name.
Game_Snapshot snapshot() {
    Game_Snapshot taken;
    for (const auto& [id, room] : World::instance().rooms())
        taken.rooms.emplace_back(room->exits, room->visited);
    Player& player = Character_Manager::instance().player();
    // Carried artefacts are appended so that the artefact map covers every artefact wherever it
    // lies.
    std::vector<Artefact*> all = world_artefacts().items();
    for (Artefact* carried : player.inventory.items())
        all.push_back(carried);
    for (const Artefact* artefact : all)
        taken.artefacts[artefact->get_name()] = {artefact->location, artefact->state,
                                                 artefact->worn,     artefact->get_description(),
                                                 artefact->weight,   artefact->get_synonyms()};
    taken.loose = names_of(world_artefacts().items());
    taken.carried = names_of(player.inventory.items());
    taken.player = {player.location, player.state, player.load};
    for (const auto& [name, character] : Character_Manager::instance().characters())
        taken.characters[name] = {character->location, character->state};
    const Game_Clock& clock = Game_Clock::instance();
    taken.clock = {clock.minutes_per_hour(), clock.hours_per_day(), clock.minute, clock.hour,
                   clock.day};
    return taken;
}

// Takes the snapshot by value and changes the copy: a torch described plainly as "torch" becomes
// "closed torch", and any other description is left as it is.
Game_Snapshot as_restored(Game_Snapshot saved) {
    std::string& torch = std::get<3>(saved.artefacts.at("torch"));
    if (torch == "torch")
        torch = "closed torch";
    return saved;
}

void expect_same(const Game_Snapshot& actual, const Game_Snapshot& expected,
                 bool compare_loose_order) {
    EXPECT_EQ(actual.rooms, expected.rooms);
    for (const auto& [name, values] : expected.artefacts) {
        const auto found = actual.artefacts.find(name);
        // ASSERT_NE returns from expect_same at the first missing name, skipping the comparisons
        // below it.
        ASSERT_NE(found, actual.artefacts.end()) << name;
        EXPECT_EQ(found->second, values) << name;
    }
    // Catches artefacts present in actual but absent from expected, which the loop above never
    // visits.
    EXPECT_EQ(actual.artefacts.size(), expected.artefacts.size());
    if (compare_loose_order) {
        EXPECT_EQ(actual.loose, expected.loose);
    }
    EXPECT_EQ(actual.carried, expected.carried);
    EXPECT_EQ(actual.player, expected.player);
    EXPECT_EQ(actual.characters, expected.characters);
    EXPECT_EQ(actual.clock, expected.clock);
}

void Saving_Test::SetUp() {
    Glent_Test::SetUp();
    start_game();
    // The entrance hall counts as visited, as it is at the first prompt once it has been
    // described.
    World::instance().room(1)->visited = true;
    // The process id together with a counter gives each test a folder of its own, even when test
    // processes run side by side.
    static std::atomic<int> made = 0;
    folder = std::filesystem::temp_directory_path() /
             ("glent_saving_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
    // Any folder left over under the same name is removed first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Discards the text of the game's opening so output() in a test holds only what the test
    // itself produced.
    output();
}

void Saving_Test::TearDown() {
    // Owner permissions are added back first, so that remove_all can also clear a folder a test
    // made read-only.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove_all(folder);
    Glent_Test::TearDown();
}

int Saving_Test::command(const std::string& line, const std::string& answer) {
    // The answer is queued before execution, so a save or restore question reads it; a command
    // with no question leaves it unread.
    type(answer + "\n");
    Word_List words;
    std::istringstream split(line);
    for (std::string word; split >> word;)
        words.push_back(word);
    return Parser::instance().execute(player(), words);
}

std::vector<std::string> Saving_Test::folder_entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

Artefact& Saving_Test::artefact(const std::string& name) {
    // Loose artefacts are searched first, then the inventory; a name in neither is recorded as a
    // test failure.
    if (Artefact* loose = world_artefacts().find_by_name(name))
        return *loose;
    Artefact* carried = player().inventory.find_by_name(name);
    EXPECT_NE(carried, nullptr) << name;
    return *carried;
}

void Saving_Test::carry(const std::string& name) {
    Artefact& picked = artefact(name);
    world_artefacts().transfer(picked, player().inventory);
    // The load rises by the weight at the moment of pickup; a later change to that artefact's
    // weight does not alter the load.
    player().load += picked.weight;
}

std::string read_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Little-endian: byte i is shifted left by 8 × i, so bytes 01 02 00 00 give 513; bytes.at throws
// when the four bytes run past the end.
std::int32_t int32_at(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes.at(offset + i))} << (8 * i);
    return static_cast<std::int32_t>(value);
}

// The reverse of int32_at: -1 is written as four 0xFF bytes, and an offset within four bytes of
// the end throws.
void put_int32_at(std::string& bytes, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<char>((bits >> (8 * i)) & 0xFFu);
}

} // namespace glent::testing
