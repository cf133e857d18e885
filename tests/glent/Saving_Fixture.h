#pragma once

#include "Glent_Fixture.h"
#include "world/Directions.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace glent {
class Artefact;
}

namespace glent::testing {

// Everything a saved game can change, and the order of both artefact lists.
struct Game_Snapshot {
    using Room_Values = std::pair<std::array<std::int32_t, direction_count>, bool>;
    // location, state, worn, description, weight, synonyms
    using Artefact_Values =
        std::tuple<std::int32_t, int, bool, std::string, std::int32_t, std::vector<std::string>>;

    std::vector<Room_Values> rooms;
    std::map<std::string, Artefact_Values> artefacts;
    std::vector<std::string> loose;
    std::vector<std::string> carried;
    std::tuple<std::int32_t, int, std::int32_t> player; // location, state, load
    std::map<std::string, std::pair<std::int32_t, int>> characters;
    std::array<std::int32_t, 5> clock{}; // units, then minute, hour, day
};

Game_Snapshot snapshot();
// The snapshot as a restore of it gives it back: a closed torch comes back "closed torch".
Game_Snapshot as_restored(Game_Snapshot saved);
// Compares field by field, so that a failure names what differs. The order of the loose
// artefacts is compared only when asked for.
void expect_same(const Game_Snapshot& actual, const Game_Snapshot& expected,
                 bool compare_loose_order);

// A new game at 19:00 with the entrance hall described, as at the first prompt, and a folder of
// its own for files.
class Saving_Test : public Glent_Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a command and answers its question for a file name with the given line.
    int command(const std::string& line, const std::string& answer);
    int save(const std::string& file) { return command("save", file); }
    int restore(const std::string& file) { return command("restore", file); }
    // A path in the test's folder.
    std::string path(const std::string& name) const { return (folder / name).string(); }
    // The names in the test's folder.
    std::vector<std::string> folder_entries() const;

    // An artefact by name, loose or carried.
    Artefact& artefact(const std::string& name);
    // The player picks the artefact up from wherever it lies, the load rising by its weight.
    void carry(const std::string& name);

    std::filesystem::path folder;
};

std::string read_bytes(const std::string& path);
void write_bytes(const std::string& path, const std::string& bytes);
std::int32_t int32_at(const std::string& bytes, std::size_t offset);
void put_int32_at(std::string& bytes, std::size_t offset, std::int32_t value);

} // namespace glent::testing
