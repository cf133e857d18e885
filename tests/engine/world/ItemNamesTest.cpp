// Item names: built from the list message with the item's appearance, with stand-in names for
// items without one, and the item-name table kw built with them when the game is opened.
#include "world/ItemNames.h"

#include "WorldTest.h"

namespace vesk {
namespace {

using ItemNameTest = WorldTest; // ItemNamesTest names the store's tests of kw

// Each case calls ItemName and then checks state.MessageText as well, so the name is also left as
// the current message. The table shows how a name is got: a missing or empty list message gives
// the kind in brackets with the number ("[Object 5]", "[Scenery 4]"). The player and a missing
// person both give "<Yourself>". A map level (kind 5) or kind 0 gives an empty string.
TEST_F(ItemNameTest, NamesComeFromTheListMessageBuiltWithTheAppearance) {
    const struct {
        const char* what;
        int item, kind;
        const char* name;
    } cases[] = {
        {"an object bitten by appearance 1", 4, 1, "apple (bitten)"},
        {"scenery: its first row's message", 2, 2, "window"},
        {"a person, not trimmed", 2, 3, "  Zoë "},
        {"a room: its lit description", 3, 4,
         "You stand in a small walled garden.  Roses climb the old walls."},
        {"an object without a list message", 5, 1, "[Object 5]"},
        {"a message that builds to nothing", 4, 2, "[Scenery 4]"},
        {"the player has no list message", 1, 3, "<Yourself>"},
        {"a missing person", 99, 3, "<Yourself>"},
        {"a missing object", 99, 1, "[Object 99]"},
        {"a room without a description", 20, 4, "[Room 20]"},
        {"a map level is not named", 1, 5, ""},
        {"no kind", 1, 0, ""},
    };
    for (const auto& c : cases) {
        // Preset to another text so the second check proves ItemName overwrote it, even where the
        // name is empty.
        state.MessageText = "left over";
        EXPECT_EQ(ItemName(ctx, {c.item, c.kind}), c.name) << c.what;
        EXPECT_EQ(state.MessageText, c.name) << c.what;
    }
}

// kwName reads the table the fixture's game opening filled; unlike ItemName, the stored person
// name is trimmed ("  Zoë " becomes "Zoë").
TEST_F(ItemNameTest, OpeningTheGameFillsTheNameTableWithTheEngineNames) {
    const struct {
        const char* what;
        int item, kind;
        std::optional<std::string> name;
    } cases[] = {
        {"the appearance's switch is followed", 4, 1, "apple (bitten)"},
        {"blanks are trimmed", 2, 3, "Zoë"},
        {"no list message", 5, 1, "[Object 5]"},
        {"the player", 1, 3, "<Yourself>"},
        {"scenery in two rooms", 2, 2, "window"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kwName(c.item, c.kind), c.name) << c.what;
    // The key is type then number, so {3, 2} is person 2: "Zoë" is 3 characters although its ë
    // takes two bytes in UTF-8, so the length counts characters.
    dm.tblItemNames.locate("ItemType;ItemNumber", {3, 2});
    EXPECT_EQ(dm.tblItemNames.field("ItemNameLength").asInt(), 3) << "in characters";
}

TEST_F(ItemNameTest, TheInstalledNamerRenamesAnItem) {
    // Clearing the ProgNum of the apple's verb-12 row changes what its name builds to;
    // UpdateItemName then rewrites its table row, so "apple (bitten)" becomes "apple".
    dm.SkeletonDB.run("UPDATE v SET ProgNum = 0 WHERE INum = 4 AND IType = 1 AND VerbNum = 12");
    dm.UpdateItemName({4, 1});
    EXPECT_EQ(kwName(4, 1), "apple");
}

} // namespace
} // namespace vesk
