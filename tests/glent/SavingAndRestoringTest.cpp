/*
 * Checks that the save and restore commands carry the whole game across a file and back, rebuild
 * the values that depend on saved state (descriptions, synonyms, weights and load), and fail
 * without touching the game or any existing file. Each test builds a state through the fixture's
 * helpers, which write straight into the shared World, Character_Manager and Game_Clock
 * singletons, then saves into the test's own folder, changes the game and restores. Game_Snapshot
 * values taken before and after are compared with expect_same. The damaged-file test edits a good
 * save at fixed byte offsets with put_int32_at.
 */
#include "Saving_Fixture.h"
#include "characters/Character_Manager.h"
#include "game/Game_Clock.h"
#include "world/World.h"

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glent::testing {
namespace {

// The exact text each test expects output() to hold after a save or restore: the question first,
// then either the success line or one of these failure lines.
const std::string save_question = "\nPlease enter filename to save: ";
const std::string restore_question = "\nPlease enter filename to restore: ";
const std::string not_saved = "\nCould not create file to save game. Game NOT saved.\n";
const std::string not_restored = "\nCould not open saved game file. Game NOT restored.\n";

// Only minute, hour and day are written; the clock's minutes per hour and hours per day stay as
// they are, and all five are compared in snapshots.
void set_clock(std::int32_t hour, std::int32_t minute, std::int32_t day) {
    Game_Clock& clock = Game_Clock::instance();
    clock.hour = hour;
    clock.minute = minute;
    clock.day = day;
}

// The name must belong to a character: the pointer from find_by_name is dereferenced without a
// check.
Character& character(const std::string& name) {
    return *Character_Manager::instance().find_by_name(name);
}

// The snapshot with the carried artefacts in name order: a restore hands them back in the
// order in which they stand in world_artefacts.
Game_Snapshot carried_in_name_order(Game_Snapshot taken) {
    // Sorting compares the names as strings, so the result is the same whichever order the restore
    // produced.
    std::sort(taken.carried.begin(), taken.carried.end());
    return taken;
}

using SavingAndRestoringTest = Saving_Test;

// After the restore only the order of the loose artefacts may differ from the saved game, and the
// carried list is compared in name order.
TEST_F(SavingAndRestoringTest, RestoringGivesBackEverySavedField) {
    // A game well under way: passages opened, artefacts found, lit, worn and carried.
    World& world = World::instance();
    // These exits are the values the door test shows an opened small door to leave: there a
    // restore of a closed door puts back -19 and 0.
    world.room(7)->exits[way::south_west] = 19;
    world.room(7)->exits[way::down] = 19;
    world.room(39)->exits[way::north] = 46;
    for (const int id : {7, 19, 34, 39, 44})
        world.room(id)->visited = true;
    for (const auto& [name, description] : std::vector<std::pair<std::string, std::string>>{
             {"small door", "open small door"},
             {"sliding door", "open sliding door"},
             {"medicine cabinet", "open medicine cabinet"},
             {"safe", "open large safe"},
             {"sarcophagus", "open sarcophagus"}}) {
        // Description and state change together, so the save records all five openables as open.
        artefact(name).set_description(description);
        artefact(name).state = 1;
    }
    artefact("slickum").location = 45;
    artefact("hornbeaker").location = 30;
    // The torch is closed and lit with the battery fitted.
    artefact("battery").location = 0;
    // Weight 3 is what a restore gives the torch while the battery's location is 0, as
    // WeightsAreWorkedOutAfresh checks.
    artefact("torch").weight = 3;
    artefact("torch").state = 1;
    carry("torch");
    artefact("candle").state = 1;
    artefact("candle").set_description("lit candle");
    carry("candle");
    // State 1 with the description "spade" and the synonym "spade" is what a restore rebuilds for
    // a spade of state 1.
    artefact("spade").state = 1;
    artefact("spade").set_description("spade");
    artefact("spade").add_synonym("spade");
    carry("spade");
    artefact("gloves").worn = true;
    carry("gloves");
    player().location = 39;
    character("dragon").location = 0;
    character("sphinx").state = 1;
    character("ghost").location = 25;
    character("austin").location = 9;
    set_clock(23, 47, 0);

    // ASSERT stops the test here, so a failed save does not go on to produce a misleading restore
    // failure.
    ASSERT_EQ(save(path("my saved game")), 0);
    EXPECT_EQ(output(), save_question + "\nGame saved OK.\n");
    const Game_Snapshot saved = snapshot();
    // The letter comes first because a new game starts with it in the inventory; the rest follow
    // in the order carry added them.
    EXPECT_EQ(saved.carried,
              (std::vector<std::string>{"letter", "torch", "candle", "spade", "gloves"}));
    // Element 2 of the player tuple is the load, raised by each carry by that artefact's weight:
    // 18 in all, the torch's 3 among it.
    EXPECT_EQ(std::get<2>(saved.player), 18);

    // Play on: everything changes.
    world.room(7)->exits[way::south_west] = -19;
    world.room(7)->exits[way::down] = 0;
    world.room(39)->exits[way::north] = -46;
    world.room(7)->visited = false;
    world.room(33)->visited = true;
    artefact("small door").set_description("closed small door");
    artefact("medicine cabinet").set_description("closed medicine cabinet");
    artefact("medicine cabinet").state = 0;
    artefact("torch").set_description("open torch");
    artefact("torch").state = 0;
    artefact("torch").weight = 2;
    artefact("battery").location = 39;
    artefact("candle").state = 0;
    artefact("candle").set_description("candle");
    player().drop(artefact("candle"));
    artefact("gloves").worn = false;
    player().drop(artefact("gloves"));
    // The knife is in the inventory only after the save; the restore has to take it out of the
    // player's hands.
    carry("knife");
    player().location = 1;
    character("dragon").location = 31;
    character("sphinx").state = 0;
    character("ghost").location = 21;
    character("austin").location = 1;
    set_clock(3, 10, 1);

    ASSERT_EQ(restore(path("my saved game")), 0);
    EXPECT_EQ(output(), restore_question + "\nGame restored OK.\n");
    // False leaves the loose order unchecked; as_restored turns the torch's saved description
    // "torch" into the "closed torch" a restore gives.
    expect_same(carried_in_name_order(snapshot()), carried_in_name_order(as_restored(saved)),
                false);
    // The descriptions rebuilt from the file.
    EXPECT_EQ(artefact("small door").get_description(), "open small door");
    EXPECT_EQ(artefact("sliding door").get_description(), "open sliding door");
    EXPECT_EQ(artefact("medicine cabinet").get_description(), "open medicine cabinet");
    EXPECT_EQ(artefact("safe").get_description(), "open large safe");
    EXPECT_EQ(artefact("sarcophagus").get_description(), "open sarcophagus");
    // The torch's saved description was not "closed torch", yet the restore writes that, as the
    // weights and flags are rebuilt rather than read back as text.
    EXPECT_EQ(artefact("torch").get_description(), "closed torch");
    EXPECT_EQ(artefact("candle").get_description(), "lit candle");
    EXPECT_EQ(artefact("spade").get_description(), "spade");
    EXPECT_TRUE(artefact("spade").answers_to("spade"));
    // The knife carried before the restore is back where it lay in the saved game.
    EXPECT_EQ(artefact("knife").location, 11);
    EXPECT_TRUE(world_artefacts().contains(artefact("knife")));
    // The load is worked out again from the restored carried list and matches the 18 saved, not
    // the weight of what was carried just before.
    EXPECT_EQ(player().load, 18);
    EXPECT_EQ(artefact("torch").weight, 3);
    // No loose artefact is left at location -1 after the inventory has been replaced.
    EXPECT_TRUE(world_artefacts().items_at(-1).empty());
}

// True: with nothing done between save and restore even the order of the loose artefacts must come
// back unchanged.
TEST_F(SavingAndRestoringTest, SavingAndRestoringAtOnceChangesNothingAndCostsNoTime) {
    carry("binoculars");
    carry("prayer book");
    set_clock(21, 14, 0);
    ASSERT_EQ(save(path("now")), 0);
    const Game_Snapshot saved = snapshot();
    ASSERT_EQ(restore(path("now")), 0);
    expect_same(snapshot(), as_restored(saved), true);
    // Still 14: neither command moved the clock on.
    EXPECT_EQ(Game_Clock::instance().minute, 14);
}

// Opening is imitated here by state, description and both exits of room 7; the restore must undo
// all four from a file saved with the door closed.
TEST_F(SavingAndRestoringTest, RestoringBeforeTheSmallDoorWasOpenedClosesItAgain) {
    ASSERT_EQ(save(path("before the door")), 0);
    Artefact& door = artefact("small door");
    door.state = 1;
    door.set_description("open small door");
    World::instance().room(7)->exits[way::south_west] = 19;
    World::instance().room(7)->exits[way::down] = 19;

    ASSERT_EQ(restore(path("before the door")), 0);
    EXPECT_EQ(door.get_description(), "closed small door");
    EXPECT_EQ(door.state, 0);
    EXPECT_FALSE(door.is_open());
    EXPECT_EQ(World::instance().room(7)->exits[way::south_west], -19);
    EXPECT_EQ(World::instance().room(7)->exits[way::down], 0);
}

// The six saved open flags are the file's last six bytes (3198 to 3203 in a 3204-byte file), one
// for each artefact in this list.
TEST_F(SavingAndRestoringTest, OpenFlagsRebuildTheSixDescriptionsBothWays) {
    const std::vector<std::tuple<std::string, std::string, std::string>> openable{
        {"sliding door", "closed sliding door", "open sliding door"},
        {"medicine cabinet", "closed medicine cabinet", "open medicine cabinet"},
        {"small door", "closed small door", "open small door"},
        {"safe", "closed large safe", "open large safe"},
        {"sarcophagus", "closed sarcophagus", "open sarcophagus"},
        {"torch", "closed torch", "open torch"},
    };
    // Saved with every openable as a new game has it, which the restore below must give back as
    // the closed descriptions.
    ASSERT_EQ(save(path("closed")), 0);
    // Only descriptions change between the two saves, never the states, so the open flags written
    // must follow the descriptions.
    for (const auto& [name, closed, open] : openable)
        artefact(name).set_description(open);
    ASSERT_EQ(save(path("open")), 0);

    ASSERT_EQ(restore(path("closed")), 0);
    for (const auto& [name, closed, open] : openable)
        EXPECT_EQ(artefact(name).get_description(), closed);
    ASSERT_EQ(restore(path("open")), 0);
    for (const auto& [name, closed, open] : openable)
        EXPECT_EQ(artefact(name).get_description(), open);
}

// The candle is saved once lit and once unlit; each restore must set both state and description
// from the file.
TEST_F(SavingAndRestoringTest, TheCandleIsDescribedByItsSavedState) {
    Artefact& candle = artefact("candle");
    candle.state = 1;
    candle.set_description("lit candle");
    ASSERT_EQ(save(path("lit")), 0);
    candle.state = 0;
    candle.set_description("candle");
    ASSERT_EQ(save(path("unlit")), 0);

    ASSERT_EQ(restore(path("lit")), 0);
    EXPECT_EQ(candle.state, 1);
    EXPECT_EQ(candle.get_description(), "lit candle");
    ASSERT_EQ(restore(path("unlit")), 0);
    EXPECT_EQ(candle.state, 0);
    EXPECT_EQ(candle.get_description(), "candle");
}

// The synonym is never added before the save, so only the restore can make the spade answer to
// "spade".
TEST_F(SavingAndRestoringTest, ARecognisedSpadeIsCalledASpadeAgain) {
    Artefact& spade = artefact("spade");
    spade.state = 1;
    ASSERT_EQ(save(path("recognised")), 0);
    spade.state = 0;
    // Setting the state to 0 does not give the synonym by itself; this checks it is absent before
    // the restore.
    EXPECT_FALSE(spade.answers_to("spade"));

    ASSERT_EQ(restore(path("recognised")), 0);
    EXPECT_EQ(spade.state, 1);
    EXPECT_EQ(spade.get_description(), "spade");
    EXPECT_TRUE(spade.answers_to("spade"));
    EXPECT_TRUE(spade.answers_to("bladed agricultural implement"));
    // A second restore of the same file must not add "spade" again: the synonym list keeps it
    // once, after the original name.
    ASSERT_EQ(restore(path("recognised")), 0);
    EXPECT_EQ(spade.get_synonyms(),
              (std::vector<std::string>{"bladed agricultural implement", "spade"}));
}

// The torch weighs the battery's weight more only while the battery is fitted, and what the
// saved game carried comes back even when it fills the player's hands exactly.
TEST_F(SavingAndRestoringTest, WeightsAreWorkedOutAfresh) {
    // These five weigh 30 together, and the load starts at 0 in a new game.
    for (const char* name : {"sledgehammer", "spade", "torch", "battery", "gloves"})
        carry(name);
    ASSERT_EQ(player().load, 30);
    ASSERT_EQ(save(path("full hands")), 0);
    // Later the battery is in the torch and the hands are emptied.
    for (const char* name : {"sledgehammer", "spade", "torch", "gloves"})
        player().drop(artefact(name));
    // The battery goes back to the loose list and then to location 0, the state in which it counts
    // as fitted.
    player().inventory.transfer(artefact("battery"), world_artefacts());
    artefact("battery").location = 0;
    // With the battery in the torch its weight is 3; restored without the battery in it, it weighs
    // 2, so the battery adds 1.
    artefact("torch").weight = 3;
    carry("torch");
    ASSERT_EQ(save(path("battery fitted")), 0);

    // The first file holds the battery carried loose, so the torch must come back at 2 and the
    // load at exactly 30.
    ASSERT_EQ(restore(path("full hands")), 0);
    EXPECT_EQ(carried_in_name_order(snapshot()).carried,
              (std::vector<std::string>{"battery", "gloves", "letter", "sledgehammer", "spade",
                                        "torch"}));
    EXPECT_EQ(artefact("torch").weight, 2);
    EXPECT_EQ(player().load, 30);
    EXPECT_TRUE(world_artefacts().items_at(-1).empty());

    ASSERT_EQ(restore(path("battery fitted")), 0);
    EXPECT_EQ(snapshot().carried, (std::vector<std::string>{"letter", "torch"}));
    EXPECT_EQ(artefact("torch").weight, 3);
    // Only the torch adds to the load; the letter adds nothing, just as a new game holds it at
    // load 0.
    EXPECT_EQ(player().load, 3);
    EXPECT_EQ(artefact("battery").location, 0);
}

// Each name is one that cannot be opened as a saved game: empty, a missing file, a file in a
// missing folder, a folder, a named pipe and an empty file.
TEST_F(SavingAndRestoringTest, UnopenableNamesAreNotRestored) {
    ::mkfifo(path("pipe").c_str(), 0600);
    write_bytes(path("empty"), "");
    player().location = 39;
    const Game_Snapshot before = snapshot();
    for (const std::string& name : {std::string(), path("missing"), path("missing/game"),
                                    folder.string(), path("pipe"), path("empty")}) {
        // SCOPED_TRACE puts the name into any failure message, showing which case broke.
        SCOPED_TRACE(name);
        EXPECT_EQ(restore(name), -1);
        EXPECT_EQ(output(), restore_question + not_restored);
        // True: even the order of the loose artefacts must be untouched after a failed restore.
        expect_same(snapshot(), before, true);
    }
}

// Each name is one where no file can be created or where an existing entry is in the way; none of
// them may leave a new entry in the folder.
TEST_F(SavingAndRestoringTest, UncreatableFilesAreNotSaved) {
    write_bytes(path("plain"), "plain");
    ::mkfifo(path("pipe").c_str(), 0600);
    std::filesystem::create_directory(folder / "read only");
    std::filesystem::permissions(folder / "read only", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
    // "plain/game" puts a file under a plain file, and "game/" names a folder that does not exist.
    std::vector<std::string> names{std::string(),   path("missing/game"), path("plain/game"),
                                   folder.string(), path("pipe"),         path("game/")};
    // Permissions do not hold back the superuser.
    if (::geteuid() != 0)
        names.push_back(path("read only/game"));
    // Every failed save must print the question and the failure line only.
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(save(name), -1);
        EXPECT_EQ(output(), save_question + not_saved);
    }
    // Only the three entries made above remain, so a failed save leaves behind neither the target
    // nor any other file.
    EXPECT_EQ(folder_entries(), (std::vector<std::string>{"pipe", "plain", "read only"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "read only"));
    EXPECT_EQ(read_bytes(path("plain")), "plain");
    // The inventory still holds just the letter: a failed save does not change the game.
    EXPECT_EQ(player().inventory.size(), 1u);
}

// An older file is replaced and keeps its mode 0640, and nothing else is left in the folder.
TEST_F(SavingAndRestoringTest, ASaveReplacesAnOlderFileKeepingItsPermissions) {
    write_bytes(path("game"), "an older game");
    ::chmod(path("game").c_str(), 0640);
    ASSERT_EQ(save(path("game")), 0);
    // 3204 bytes is the size of a save of a new game, so none of the older content stays behind.
    EXPECT_EQ(read_bytes(path("game")).size(), 3204u);
    struct stat status {};
    ASSERT_EQ(::stat(path("game").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"game"});
}

// The save is made to fail part way through writing, and the file it would replace must still hold
// its old bytes.
TEST_F(SavingAndRestoringTest, AFailedSaveKeepsTheOldFile) {
    write_bytes(path("game"), "an older game");
    // The file system refuses files longer than 100 bytes while the game is written.
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{100, limit.rlim_max};
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; ignored,
    // the write fails instead and the save can report it.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit and the signal are put back before any check, so a failing expectation cannot
    // leave them in place for later tests.
    const int result = save(path("game"));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(result, -1);
    EXPECT_EQ(output(), save_question + not_saved);
    EXPECT_EQ(read_bytes(path("game")), "an older game");
    // The folder holds only "game", so no partly written file is left.
    EXPECT_EQ(folder_entries(), std::vector<std::string>{"game"});
    EXPECT_EQ(player().inventory.size(), 1u);
    EXPECT_EQ(player().load, 0);
}

// Each damage must make the restore fail and leave the game exactly as it was, and afterwards the
// good file must still restore.
TEST_F(SavingAndRestoringTest, DamagedFilesLeaveTheGameAsItWas) {
    ASSERT_EQ(save(path("good")), 0);
    const std::string good = read_bytes(path("good"));
    ASSERT_EQ(good.size(), 3204u);
    // Offsets in a file of a new game: the first artefact record (the grandfather clock) at
    // 2136, the player at 3106, the other characters from 3115 (Austin's name at 3123), the
    // clock at 3178 and the open flags at 3198.
    const auto replace = [](std::string& bytes, const std::string& from, const std::string& to) {
        // Every replacement has the same length as the text it replaces, so the offsets below
        // still hold in the edited bytes.
        bytes.replace(bytes.find(from), from.size(), to);
    };
    // Location 2157 follows a 4-byte length and the 17 bytes of "grandfather clock" from 2136;
    // 3129 follows "austin" at 3123; the five clock values sit 4 bytes apart from 3178.
    const std::vector<std::pair<std::string, std::function<void(std::string&)>>> damages{
        {"10 bytes", [](std::string& bytes) { bytes.resize(10); }},
        {"one byte short", [](std::string& bytes) { bytes.pop_back(); }},
        {"one byte more", [](std::string& bytes) { bytes.push_back('\0'); }},
        {"name length 0x7FFFFFFF",
         [](std::string& bytes) { put_int32_at(bytes, 2136, 0x7FFFFFFF); }},
        {"name length 0", [](std::string& bytes) { put_int32_at(bytes, 2136, 0); }},
        {"minutes per hour 0", [](std::string& bytes) { put_int32_at(bytes, 3178, 0); }},
        {"hours per day 25", [](std::string& bytes) { put_int32_at(bytes, 3182, 25); }},
        {"minute 60", [](std::string& bytes) { put_int32_at(bytes, 3186, 60); }},
        {"hour 24", [](std::string& bytes) { put_int32_at(bytes, 3190, 24); }},
        {"day -1", [](std::string& bytes) { put_int32_at(bytes, 3194, -1); }},
        {"an exit of 999", [](std::string& bytes) { put_int32_at(bytes, 0, 999); }},
        {"an exit of -53", [](std::string& bytes) { put_int32_at(bytes, 8, -53); }},
        {"visited 2", [](std::string& bytes) { bytes[40] = 2; }},
        {"artefact count 50", [](std::string& bytes) { put_int32_at(bytes, 2132, 50); }},
        {"an unknown name", [&](std::string& bytes) { replace(bytes, "torch", "tarch"); }},
        {"a name twice", [&](std::string& bytes) { replace(bytes, "piano", "torch"); }},
        {"artefact location 53", [](std::string& bytes) { put_int32_at(bytes, 2157, 53); }},
        {"artefact location -2", [](std::string& bytes) { put_int32_at(bytes, 2157, -2); }},
        {"worn 2", [](std::string& bytes) { bytes[2162] = 2; }},
        {"player location 0", [](std::string& bytes) { put_int32_at(bytes, 3106, 0); }},
        {"player location 53", [](std::string& bytes) { put_int32_at(bytes, 3106, 53); }},
        {"character count 5", [](std::string& bytes) { put_int32_at(bytes, 3115, 5); }},
        {"an unknown character", [&](std::string& bytes) { replace(bytes, "austin", "bustin"); }},
        {"character location 99", [](std::string& bytes) { put_int32_at(bytes, 3129, 99); }},
        {"open flag 2", [](std::string& bytes) { bytes.back() = 2; }},
    };

    // The game has moved on since the good file was saved.
    player().location = 39;
    carry("torch");
    artefact("small door").set_description("open small door");
    World::instance().room(7)->exits[way::down] = 19;
    set_clock(22, 5, 0);
    // Clears the text gathered so far, so each output() in the loop holds only that restore's
    // text.
    output();
    const Game_Snapshot before = snapshot();
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        std::string bytes = good;
        damage(bytes);
        // A damage that left the bytes unchanged would test nothing, so it stops the test.
        ASSERT_NE(bytes, good);
        write_bytes(path("damaged"), bytes);
        EXPECT_EQ(restore(path("damaged")), -1);
        EXPECT_EQ(output(), restore_question + not_restored);
        expect_same(snapshot(), before, true);
    }
    // The game goes on, and the good file still restores.
    ASSERT_EQ(restore(path("good")), 0);
    EXPECT_EQ(player().location, 1);
    EXPECT_EQ(artefact("small door").get_description(), "closed small door");
}

// Both spellings must print the notice, and neither may move the clock from the 19:00 a new game
// starts at.
TEST_F(SavingAndRestoringTest, TheWalkthroughNoticeThanksThePlayer) {
    for (const char* verb : {"walkthrough", "walkthru"}) {
        EXPECT_EQ(command(verb, ""), 0);
        const std::string text = unwrapped(output());
        EXPECT_NE(text.find("walkthrough"), std::string::npos);
        EXPECT_NE(text.find("where would the fun be?\n\nThank you for playing my game, and I hope "
                            "you enjoy it.\n"),
                  std::string::npos);
    }
    EXPECT_EQ(Game_Clock::instance().hour, 19);
    EXPECT_EQ(Game_Clock::instance().minute, 0);
}

} // namespace
} // namespace glent::testing
