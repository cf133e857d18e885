/*
 * Tests the saved-game file format at byte level and through whole runs of the program. The writer
 * and reader are checked for little-endian integers, counted strings with 1 to 32 bytes, and flag
 * bytes. A save at the first prompt is then walked record by record: 52 rooms, the 51 artefacts in
 * list order, the player, the other characters, the clock and six open flags, using fixed offsets
 * that the walk confirms. Two program runs check saving, a failed and a successful restore, and
 * that a read-only save file is left untouched.
 */
#include "Program_Run.h"
#include "Saving_Fixture.h"
#include "characters/Character_Manager.h"
#include "save/Saved_Game_Bytes.h"
#include "world/World.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace glent::testing {
namespace {

// The artefacts of a new game in their list order, with where each starts; the letter is
// carried, so it is written last, parked at -1.
const std::pair<std::string, std::int32_t> artefacts_of_a_new_game[] = {
    {"grandfather clock", 1},
    {"front staircase", 1},
    {"torch", 3},
    {"prayer book", 4},
    {"small door", 7},
    {"box of matches", 8},
    {"magazines", 9},
    {"piano", 10},
    {"knife", 11},
    {"gloves", 12},
    {"battery", 13},
    {"statue", 17},
    {"gold coins", 0},
    {"crowbar", 21},
    {"amontillado", 27},
    {"bricked-up wall", 29},
    {"bricks", 0},
    {"large gap", 0},
    {"sarcophagus", 30},
    {"hornbeaker", 0},
    {"sphinx", 0},
    {"glent of vardel", 33},
    {"old portrait", 35},
    {"handbell", 36},
    {"candle", 37},
    {"sconces", 37},
    {"alcove", 0},
    {"pictures", 38},
    {"doorway", 0},
    {"sliding door", 39},
    {"fish tank", 39},
    {"curses guide", 40},
    {"pierre", 42},
    {"coathanger", 43},
    {"cellar key", 44},
    {"candlestick", 44},
    {"medicine cabinet", 45},
    {"slickum", 0},
    {"hammer", 46},
    {"binoculars", 46},
    {"boarding", 47},
    {"glass south", 47},
    {"planks", 0},
    {"nails", 0},
    {"glass north", 49},
    {"safe", 49},
    {"encyclopaedia", 0},
    {"spade", 51},
    {"clover", 51},
    {"sledgehammer", 52},
    {"letter", -1},
};

// Each room record is ten int32 exits (40 bytes) followed by one visited byte.
constexpr std::size_t room_size = 41;
// 52 rooms × 41 bytes = 2132, where the artefact count begins.
constexpr std::size_t artefact_count_at = 52 * room_size;
// 2132 + 4 for the count, then 51 records of 4 + name + 4 + 2 bytes: 51 × 10 + 460 name bytes =
// 970, giving 3106; the artefact walk below must end here.
constexpr std::size_t player_at = 3106;
// Player record (4 + 1 + 4) and character count (4) take 3106 to 3119; austin, dragon and sphinx
// take 15 bytes each and ghost 14, adding 59 to reach 3178.
constexpr std::size_t clock_at = 3178;
// Five int32 clock fields: 3178 + 20.
constexpr std::size_t open_flags_at = 3198;
// Six one-byte open flags: 3198 + 6.
constexpr std::size_t file_size = 3204;

// Rooms are numbered from 1; exit slot way sits 4 × way bytes into the record.
std::vector<std::int32_t> exits_at(const std::string& bytes, int room) {
    std::vector<std::int32_t> exits;
    for (std::size_t way = 0; way < 10; ++way)
        exits.push_back(int32_at(bytes, (room - 1) * room_size + 4 * way));
    return exits;
}

TEST(SavedGameBytesTest, IntegersAreLittleEndianAndTextsCounted) {
    Saved_Game_Writer file;
    file.put_int32(0x01020304);
    file.put_int32(-19);
    file.put_byte(1);
    file.put_counted_string("safe");
    // 0x01020304 is written low byte first, -19 as FF FF FF ED reversed, and the string as length
    // 4 plus its bytes; the explicit 17 is needed because the expected text contains zero bytes.
    EXPECT_EQ(file.bytes(), std::string("\x04\x03\x02\x01\xED\xFF\xFF\xFF\x01\x04\0\0\0safe", 17));

    Saved_Game_Reader reader(file.bytes());
    EXPECT_EQ(reader.int32(), 0x01020304);
    EXPECT_EQ(reader.int32(), -19);
    EXPECT_EQ(reader.flag(), true);
    EXPECT_EQ(read_counted_string(reader), "safe");
    // Once everything is consumed, further reads give nullopt rather than a value.
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(reader.int32(), std::nullopt);
    EXPECT_EQ(reader.byte(), std::nullopt);
}

TEST(SavedGameBytesTest, NamesMustBeOneToThirtyTwoBytesAndPresent) {
    // A length prefix followed by raw text, so lengths that disagree with the text can be fed in.
    const auto name_of = [](std::int32_t length, const std::string& text) {
        Saved_Game_Writer file;
        file.put_int32(length);
        const std::string bytes = file.bytes() + text;
        Saved_Game_Reader reader(bytes);
        return read_counted_string(reader);
    };
    EXPECT_EQ(name_of(1, "x"), "x");
    EXPECT_EQ(name_of(32, std::string(32, 'n')), std::string(32, 'n'));
    // Zero, 33, negative and huge lengths are rejected, as is 6 when only five bytes follow; a
    // flag byte of 2 is neither 0 nor 1 and is rejected too.
    EXPECT_EQ(name_of(0, ""), std::nullopt);
    EXPECT_EQ(name_of(33, std::string(33, 'n')), std::nullopt);
    EXPECT_EQ(name_of(-1, "x"), std::nullopt);
    EXPECT_EQ(name_of(0x7FFFFFFF, "torch"), std::nullopt);
    EXPECT_EQ(name_of(6, "torch"), std::nullopt);
    const std::string two = "\x02";
    Saved_Game_Reader flags(two);
    EXPECT_EQ(flags.flag(), std::nullopt);
}

using SavedGameFormatTest = Saving_Test;

TEST_F(SavedGameFormatTest, ASaveAtTheFirstPromptHasEveryFieldAtItsOffset) {
    ASSERT_EQ(save(path("first")), 0);
    EXPECT_EQ(output(), "\nPlease enter filename to save: \nGame saved OK.\n");
    const std::string bytes = read_bytes(path("first"));
    ASSERT_EQ(bytes.size(), file_size);

    // Rooms: ten exits from north to down, then the visited flag; only the hall is visited.
    EXPECT_EQ(exits_at(bytes, 1), (std::vector<std::int32_t>{0, 0, 4, 0, 5, 0, 2, 7, 34, 0}));
    EXPECT_EQ(exits_at(bytes, 7), (std::vector<std::int32_t>{10, 0, 9, 1, 0, -19, 8, 11, 0, 0}));
    EXPECT_EQ(exits_at(bytes, 18),
              (std::vector<std::int32_t>{18, 18, 18, 18, 16, 18, 18, 18, 0, 0}));
    EXPECT_EQ(exits_at(bytes, 37), (std::vector<std::int32_t>{0, -30, 0, 35, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(exits_at(bytes, 47), (std::vector<std::int32_t>{0, -49, 48, 38, 0, 0, 0, 50, 0, 38}));
    EXPECT_EQ(exits_at(bytes, 52), (std::vector<std::int32_t>{17, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Offset 40 in each record is the visited byte.
    for (int room = 1; room <= 52; ++room)
        EXPECT_EQ(bytes[(room - 1) * room_size + 40], room == 1 ? 1 : 0) << room;

    // Artefacts: the count, then name, location, state and worn flag of each.
    EXPECT_EQ(int32_at(bytes, artefact_count_at), 51);
    std::size_t at = artefact_count_at + 4;
    for (const auto& [name, location] : artefacts_of_a_new_game) {
        ASSERT_EQ(int32_at(bytes, at), static_cast<std::int32_t>(name.size())) << name;
        EXPECT_EQ(bytes.substr(at + 4, name.size()), name);
        at += 4 + name.size();
        EXPECT_EQ(int32_at(bytes, at), location) << name;
        // The two bytes after the location are state and worn, all zero in a new game.
        EXPECT_EQ(bytes.substr(at + 4, 2), std::string(2, '\0')) << name;
        at += 6;
    }
    EXPECT_EQ(at, player_at);

    // The player: in the hall, state 0, load 0 (the letter weighs nothing and is parked).
    EXPECT_EQ(int32_at(bytes, player_at), 1);
    EXPECT_EQ(bytes[player_at + 4], 0);
    EXPECT_EQ(int32_at(bytes, player_at + 5), 0);

    // The other characters in name order.
    EXPECT_EQ(int32_at(bytes, player_at + 9), 4);
    at = player_at + 13;
    for (const auto& [name, location] : std::vector<std::pair<std::string, std::int32_t>>{
             {"austin", 1}, {"dragon", 31}, {"ghost", 20}, {"sphinx", 32}}) {
        ASSERT_EQ(int32_at(bytes, at), static_cast<std::int32_t>(name.size())) << name;
        EXPECT_EQ(bytes.substr(at + 4, name.size()), name);
        at += 4 + name.size();
        EXPECT_EQ(int32_at(bytes, at), location) << name;
        EXPECT_EQ(bytes[at + 4], 0) << name;
        at += 5;
    }
    EXPECT_EQ(at, clock_at);

    // The clock: 60 minutes, 24 hours, 19:00 on day 0; then six closed artefacts.
    EXPECT_EQ(int32_at(bytes, clock_at), 60);
    EXPECT_EQ(int32_at(bytes, clock_at + 4), 24);
    EXPECT_EQ(int32_at(bytes, clock_at + 8), 0);
    EXPECT_EQ(int32_at(bytes, clock_at + 12), 19);
    EXPECT_EQ(int32_at(bytes, clock_at + 16), 0);
    // All six open flags are zero because nothing starts open.
    EXPECT_EQ(bytes.substr(open_flags_at), std::string(6, '\0'));

    // The letter is carried again, still with its parked location.
    EXPECT_EQ(player().inventory.items().size(), 1u);
    EXPECT_EQ(player().inventory.items().front()->get_name(), "letter");
    EXPECT_EQ(player().inventory.items().front()->location, -1);
    EXPECT_EQ(world_artefacts().size(), 50u);
    EXPECT_EQ(player().load, 0);
}

TEST_F(SavedGameFormatTest, OpenFlagsFollowTheDescriptionsInFileOrder) {
    // Open state is read from the descriptions; the flags have a fixed file order, so these three
    // set bytes 1, 4 and 5.
    artefact("medicine cabinet").set_description("open medicine cabinet");
    artefact("sarcophagus").set_description("open sarcophagus");
    artefact("torch").set_description("open torch");
    ASSERT_EQ(save(path("flags")), 0);
    const std::string bytes = read_bytes(path("flags"));
    ASSERT_EQ(bytes.size(), file_size);
    EXPECT_EQ(bytes.substr(open_flags_at), std::string("\0\1\0\0\1\1", 6));
}

TEST(SavedGameRunTest, TheProgramSavesAtItsFirstPromptAndRestoresLater) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("glent_saving_run_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The space in the name checks that the program takes the whole typed line as the file name.
    const std::string saved = (folder / "first prompt.sav").string();
    const std::string damaged = (folder / "damaged").string();
    // Ten bytes is far shorter than a saved game, so restoring it must fail and the game must go
    // on.
    write_bytes(damaged, "0123456789");

    // "load game" is another way of asking to restore; the two lines after quit answer the
    // questions the program asks then, so it exits with status 0.
    const Program_Run run = run_glent("save\n" + saved + "\nwait\nrestore\n" + damaged +
                                      "\nwait\nload game\n" + saved + "\nquit\ny\nn\n");
    // The saved file is read before the folder is removed.
    const std::string bytes = read_bytes(saved);
    std::filesystem::remove_all(folder);

    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(occurrences(run.output, "> \nPlease enter filename to save: \nGame saved OK.\n"), 1);
    EXPECT_EQ(occurrences(run.output, "> \nPlease enter filename to restore: \nCould not open "
                                      "saved game file. Game NOT restored.\n"),
              1);
    EXPECT_EQ(
        occurrences(run.output, "> \nPlease enter filename to restore: \nGame restored OK.\n"), 1);
    // Both waits ran: the program went on after the damaged file.
    EXPECT_EQ(occurrences(run.output, "Time passes.\n"), 2);
    ASSERT_EQ(bytes.size(), file_size);
    EXPECT_EQ(bytes[40], 1);
    EXPECT_EQ(int32_at(bytes, player_at), 1);
    // The saved clock is day 0 at 19:00, since the save came before either wait.
    EXPECT_EQ(int32_at(bytes, clock_at + 8), 0);
    EXPECT_EQ(int32_at(bytes, clock_at + 12), 19);
}

// Whether a user other than the owner may run the program: the file and every folder above
// it must let others through.
bool others_may_run(const std::filesystem::path& program) {
    // Walks up from the program to the root, requiring execute permission for others at each step;
    // stat failing anywhere also gives false.
    for (std::filesystem::path path = program;; path = path.parent_path()) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0)
            return false;
        if (path == path.root_path() || path.parent_path() == path)
            return true;
    }
}

TEST(SavedGameRunTest, AReadOnlySavedGameIsNotReplaced) {
    // The superuser may write any file, so the program then runs as another user.
    std::optional<Run_As> as;
    // As the superuser the program runs as another user and group, and the test is skipped if that
    // user could not reach the program.
    if (::geteuid() == 0) {
        if (!others_may_run(GLENT_BINARY))
            GTEST_SKIP() << "the program lies in a folder that other users cannot enter";
        as = Run_As{65534, 65534};
    }
    const auto folder = std::filesystem::temp_directory_path() /
                        ("glent_read_only_run_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string kept = (folder / "kept.sav").string();
    const std::string replaced = (folder / "replaced.sav").string();
    write_bytes(kept, "an older game");
    write_bytes(replaced, "an older game");
    ::chmod(kept.c_str(), 0444);
    ::chmod(replaced.c_str(), 0644);
    // The folder takes new files, so only the file's own permission stands in the way.
    ::chmod(folder.c_str(), 0755);
    if (as) {
        // Handing the folder and both files to the run's user makes the file mode the only
        // difference between the two saves.
        for (const std::string& path : {folder.string(), kept, replaced})
            ASSERT_EQ(::chown(path.c_str(), as->user, as->group), 0) << path;
    }

    const Program_Run run =
        run_glent("save\n" + kept + "\nsave\n" + replaced + "\nquit\ny\nn\n", "1", 60, as);
    const std::string kept_bytes = read_bytes(kept);
    const std::string replaced_bytes = read_bytes(replaced);
    struct stat status {};
    ASSERT_EQ(::stat(kept.c_str(), &status), 0);
    // Directory entries, sorted, are collected before the folder is removed.
    const std::vector<std::string> entries = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }();
    std::filesystem::remove_all(folder);

    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(occurrences(run.output, "> \nPlease enter filename to save: \nCould not create file "
                                      "to save game. Game NOT saved.\n"),
              1);
    EXPECT_EQ(occurrences(run.output, "> \nPlease enter filename to save: \nGame saved OK.\n"), 1);
    EXPECT_EQ(kept_bytes, "an older game");
    // The failed save left the file's permission at 0444.
    EXPECT_EQ(status.st_mode & 0777, 0444u);
    EXPECT_EQ(replaced_bytes.size(), file_size);
    // Only the two original files remain, so neither save left an extra file in the folder.
    EXPECT_EQ(entries, (std::vector<std::string>{"kept.sav", "replaced.sav"}));
}

} // namespace
} // namespace glent::testing
