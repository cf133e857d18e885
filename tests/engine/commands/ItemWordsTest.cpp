// Naming items by words of their names, and what the player can reach.
#include "commands/ItemWords.h"

#include "YardTest.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vesk {
namespace {

using Words = std::vector<std::string>;
using Item = std::pair<int, int>; // number, kind

class ItemWordsTest : public YardTest {
protected:
    // Reduces the match to number and kind, so cases compare with a plain optional pair and ignore
    // the matched name.
    std::optional<Item> match(const Words& words) {
        std::optional<ItemMatch> found = MatchItemWords(ctx, words);
        if (!found)
            return std::nullopt;
        return Item{found->Item.number, found->Item.kind};
    }
};

TEST_F(ItemWordsTest, WordsNameTheSeenItemWithinReachWhoseNameHoldsThemEarliest) {
    struct Case {
        const char* what;
        Words words;
        std::optional<Item> expected;
    };
    const std::optional<Item> none;
    // Each word is found without case anywhere in a name, and each later word must come after the
    // earlier one. The earliest position of the first word wins, with ties going to index order. %
    // and quotes match only themselves, and a noise word alone names nothing only in its own case,
    // so AT is matched as letters.
    const Case cases[] = {
        {"a whole name", {"lamp"}, Item{Lamp, KindObject}},
        {"without case", {"LaMp"}, Item{Lamp, KindObject}},
        {"part of a word", {"la"}, Item{Lamp, KindObject}},
        {"the earlier word beats the shorter name", {"r"}, Item{Troll, KindPerson}},
        {"two words in order", {"brass", "lamp"}, Item{BrassLamp, KindObject}},
        {"two words out of order", {"lamp", "brass"}, none},
        {"a later word must follow the earlier one", {"mug", "big"}, none},
        {"equal positions: the first in index order (the shorter name)",
         {"mug"},
         Item{TinMug, KindScenery}},
        {"inside a container in the room", {"pearl"}, Item{Pearl, KindObject}},
        {"out of reach but seen", {"cup"}, Item{Cup, KindObject}},
        {"not seen", {"sword"}, none},
        {"a lone noise word", {"the"}, none},
        {"noise words have case: AT names the hat", {"AT"}, Item{Hat, KindObject}},
        {"a noise word among others is a word", {"big", "a"}, Item{MugStand, KindObject}},
        {"Latin-1 case, lengths in characters", {"ÉLODIE"}, Item{Elodie, KindPerson}},
        {"longer than every name", {std::string(500, 'm')}, none},
        {"pattern characters are letters", {"%"}, none},
        {"quotes are letters", {"\"lamp'"}, none},
        {"no words", {}, none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(match(c.words), c.expected) << c.what;
}

TEST_F(ItemWordsTest, TheMatchGivesTheNameAsKwHoldsIt) {
    // The name comes back as kw holds it, with its cases unchanged, not as typed.
    EXPECT_EQ(MatchItemWords(ctx, {"brass"}), (ItemMatch{{BrassLamp, KindObject}, "brass lamp"}));
    EXPECT_EQ(MatchItemWords(ctx, {"élodie"}), (ItemMatch{{Elodie, KindPerson}, "éLODIE"}));
}

// A procedure that rewrites the message an item's name is built from renames the item (the
// parser's names follow kw at once), and a turn rolled back takes the new name back.
TEST_F(ItemWordsTest, WordsFollowTheNamesAsPlayChangesThem) {
    // Rewrites message 21, the text the lamp's name is built from, then refreshes the parser's
    // name for the lamp.
    auto renameLamp = [&](const char* name) {
        dm.SkeletonDB.run("UPDATE m SET MsgText = ?1 WHERE MsgNum = 21", {Value(name)});
        dm.UpdateItemName({Lamp, KindObject});
    };
    EXPECT_EQ(match({"lamp"}), (Item{Lamp, KindObject}));
    renameLamp("silver lantern");
    EXPECT_EQ(match({"silver"}), (Item{Lamp, KindObject}));
    // The lamp's name no longer holds lamp, so the word now names the brass lamp.
    EXPECT_EQ(match({"lamp"}), (Item{BrassLamp, KindObject}));
    dm.SkeletonDB.begin();
    renameLamp("oil lamp");
    EXPECT_EQ(match({"oil"}), (Item{Lamp, KindObject}));
    // The rollback undoes the rename made inside the transaction, and the parser's names follow it
    // back to silver lantern.
    dm.SkeletonDB.rollback();
    EXPECT_EQ(match({"oil"}), std::nullopt);
    EXPECT_EQ(match({"lantern"}), (Item{Lamp, KindObject}));
}

TEST_F(ItemWordsTest, AnItemWithinReachBeatsOneBeginningWithTheWord) {
    // In the cellar the lamp is out of reach, so the carried brass lamp wins even though lamp
    // comes later in its name.
    dm.RunSQL("UPDATE o SET ORm = 4 WHERE ONum = 2"); // the lamp goes to the cellar
    EXPECT_EQ(match({"lamp"}), (Item{BrassLamp, KindObject}));
}

TEST_F(ItemWordsTest, InTheDarkOnlyWhatIsCarriedIsWithinReach) {
    state.RoomLit = RoomIsDark;
    // In the dark the lamp in the room is out of reach, so the carried brass lamp wins.
    EXPECT_EQ(match({"lamp"}), (Item{BrassLamp, KindObject}));
    // Nothing within reach: the earliest position among the items out of reach.
    EXPECT_EQ(match({"o"}), (Item{Box, KindObject})) << "box, o at 2, before coin, o at 2";
    EXPECT_EQ(match({"ug"}), (Item{TinMug, KindScenery}));
}

TEST_F(ItemWordsTest, Reachability) {
    struct Case {
        const char* what;
        int number;
        int kind;
        int roomLit;
        bool expected;
    };
    // Carried items are reachable in light and dark. Items in the room, or in a container there,
    // need RoomLit 1, and an unknown light (-1) counts as dark. The cup in another room is out of
    // reach even when lit.
    const Case cases[] = {
        {"carried, lit", BrassLamp, KindObject, 1, true},
        {"carried, dark", BrassLamp, KindObject, 0, true},
        {"in the room, lit", Lamp, KindObject, 1, true},
        {"in the room, dark", Lamp, KindObject, 0, false},
        {"in the room, light unknown", Lamp, KindObject, -1, false},
        {"in a container in the room, lit", Pearl, KindObject, 1, true},
        {"in a container in the room, dark", Pearl, KindObject, 0, false},
        {"a person in the room", Troll, KindPerson, 1, true},
        {"scenery in the room", TinMug, KindScenery, 1, true},
        {"in another room", Cup, KindObject, 1, false},
    };
    for (const Case& c : cases) {
        // Cast so that the case table can list the light as 1, 0 or -1.
        state.RoomLit = static_cast<TRoomLit>(c.roomLit);
        EXPECT_EQ(IsItemReachable(ctx, ItemRef(c.number, c.kind)), c.expected) << c.what;
    }
}

} // namespace
} // namespace vesk
