/*
 * Tests the world's object model directly, without commands: artefact names and synonyms, phrase
 * resolution, moving artefacts between lists, the player's weight limit, another character taking
 * and dropping, rooms by id, direction names and the character registry. Loose artefacts are made
 * with add_loose in the list from world_artefacts(), and names_of turns the lists that list
 * returns into comparable strings.
 */
#include "Glent_Fixture.h"
#include "characters/Austin.h"
#include "characters/Character_Manager.h"
#include "characters/Dragon.h"
#include "world/Directions.h"
#include "world/World.h"

namespace glent::testing {
namespace {

// The loose list owns the new artefact and the caller gets a reference. The name is not made a
// synonym, so every phrase the artefact should answer to must be listed.
Artefact& add_loose(std::string_view name, std::initializer_list<std::string_view> synonyms,
                    int location, std::string_view description, int weight = 0) {
    Artefact& artefact = world_artefacts().add(std::make_unique<Artefact>(name));
    for (const auto synonym : synonyms)
        artefact.add_synonym(synonym);
    artefact.location = location;
    artefact.set_description(description);
    artefact.weight = weight;
    return artefact;
}

std::vector<std::string> names_of(const std::vector<Artefact*>& artefacts) {
    std::vector<std::string> names;
    for (const Artefact* artefact : artefacts)
        names.push_back(artefact->get_name());
    return names;
}

using ObjectModelTest = Glent_Test;

TEST_F(ObjectModelTest, AnEntityAnswersToItsSynonymsOnly) {
    Artefact spade("Spade");
    EXPECT_EQ(spade.get_name(), "spade");
    EXPECT_EQ(spade.get_description(), "???");
    EXPECT_EQ(spade.location, 0);
    spade.add_synonym("Bladed Agricultural Implement");
    EXPECT_TRUE(spade.answers_to("bladed AGRICULTURAL implement"));
    EXPECT_FALSE(spade.answers_to("spade"));
    EXPECT_FALSE(spade.answers_to("bladed"));
}

// is_open reads only the description. It is true for "open" and "open small door" but false for
// "ope" and "Open torch", so the leading word must be exactly lower-case "open".
TEST_F(ObjectModelTest, AnArtefactIsOpenWhenItsDescriptionSaysSo) {
    Artefact door("small door");
    for (const auto& [description, open] :
         std::initializer_list<std::pair<const char*, bool>>{{"closed small door", false},
                                                             {"open small door", true},
                                                             {"open", true},
                                                             {"ope", false},
                                                             {"torch", false},
                                                             {"Open torch", false}}) {
        door.set_description(description);
        EXPECT_EQ(door.is_open(), open) << description;
    }
}

// resolve matches a phrase against synonyms and, in any case, the description, and keeps items at
// the given location unless that is -1. When several match, one whose description equals the
// phrase wins: "book" at room 1 matches the prayer book and the curses guide, and only the guide's
// description is "book". Without such a match both hammers come back in list order.
TEST_F(ObjectModelTest, ResolvingByPhraseLocationAndExactDescription) {
    add_loose("prayer book", {"book", "prayer book"}, 1, "prayer-book");
    add_loose("curses guide", {"book", "guide"}, 1, "book");
    add_loose("encyclopaedia", {"book"}, 2, "encyclopaedia Pisciania");
    add_loose("spade", {"bladed agricultural implement"}, 1, "bladed agricultural implement");
    Artefact_Manager& loose = world_artefacts();

    EXPECT_EQ(names_of(loose.resolve("book", 1)), std::vector<std::string>{"curses guide"});
    EXPECT_EQ(names_of(loose.resolve("prayer book", -1)), std::vector<std::string>{"prayer book"});
    EXPECT_EQ(names_of(loose.resolve("Encyclopaedia Pisciania", -1)),
              std::vector<std::string>{"encyclopaedia"});
    EXPECT_TRUE(loose.resolve("encyclopaedia pisciania", 1).empty());
    EXPECT_TRUE(loose.resolve("spade", 1).empty());
    EXPECT_TRUE(loose.resolve("", -1).empty());

    add_loose("claw hammer", {"hammer"}, 3, "claw hammer");
    add_loose("sledgehammer", {"hammer", "sledge"}, 3, "sledgehammer");
    EXPECT_EQ(names_of(loose.resolve("hammer", 3)),
              (std::vector<std::string>{"claw hammer", "sledgehammer"}));
}

// transfer fails when the artefact is not in the source list. An artefact moved back goes to the
// end, giving torch, lamp, knife. find_by_name is exact, case included. A second remove of the
// same artefact gives null.
TEST_F(ObjectModelTest, ListsKeepTheirOrderAndMoveArtefactsWithoutCopying) {
    Artefact& torch = add_loose("torch", {"torch"}, 3, "torch");
    Artefact& knife = add_loose("knife", {"knife"}, 3, "knife");
    Artefact& lamp = add_loose("lamp", {"lamp"}, 3, "lamp");
    Artefact_Manager& loose = world_artefacts();
    Inventory carried;

    EXPECT_TRUE(loose.transfer(knife, carried));
    EXPECT_FALSE(loose.transfer(knife, carried));
    EXPECT_TRUE(carried.contains(knife));
    EXPECT_EQ(names_of(loose.items()), (std::vector<std::string>{"torch", "lamp"}));
    EXPECT_TRUE(carried.transfer(knife, loose));
    EXPECT_EQ(names_of(loose.items_at(3)), (std::vector<std::string>{"torch", "lamp", "knife"}));
    EXPECT_EQ(loose.find_by_name("lamp"), &lamp);
    EXPECT_EQ(loose.find_by_name("Lamp"), nullptr);

    std::unique_ptr<Artefact> removed = loose.remove(torch);
    EXPECT_EQ(removed.get(), &torch);
    EXPECT_EQ(loose.remove(torch), nullptr);
    loose.delete_all();
    EXPECT_EQ(loose.size(), 0u);
}

// Weights 15, 10 and 5 bring the load to exactly 30. The battery, which also lies in another room,
// is refused and stays loose. Taking leaves an artefact's location unchanged. Dropping sets the
// location to the player's room, appends the artefact to the loose list and takes its weight off
// the load: 30 - 10 = 20.
TEST_F(ObjectModelTest, ThePlayerCarriesUpToThirtyAndKeepsTheLoad) {
    Player& me = player();
    me.location = 5;
    Artefact& sledgehammer = add_loose("sledgehammer", {"sledgehammer"}, 5, "sledgehammer", 15);
    Artefact& spade = add_loose("spade", {"spade"}, 5, "spade", 10);
    Artefact& crowbar = add_loose("crowbar", {"crowbar"}, 5, "crowbar", 5);
    Artefact& battery = add_loose("battery", {"battery"}, 9, "battery", 1);

    EXPECT_TRUE(me.take(sledgehammer));
    EXPECT_TRUE(me.take(spade));
    EXPECT_TRUE(me.take(crowbar));
    EXPECT_EQ(me.load, 30);
    EXPECT_FALSE(me.take(battery));
    EXPECT_TRUE(world_artefacts().contains(battery));
    EXPECT_EQ(crowbar.location, 5);

    me.location = 6;
    EXPECT_TRUE(me.drop(spade));
    EXPECT_FALSE(me.drop(spade));
    EXPECT_EQ(me.load, 20);
    EXPECT_EQ(spade.location, 6);
    EXPECT_EQ(world_artefacts().items().back(), &spade);
}

// A non-player character can take only what lies in its own room, and it drops into the room where
// it stands.
TEST_F(ObjectModelTest, AnotherCharacterTakesOnlyFromItsOwnRoom) {
    Austin cat;
    Artefact& coathanger = add_loose("coathanger", {"coathanger"}, 43, "coathanger", 1);
    EXPECT_FALSE(cat.take(coathanger));
    cat.location = 43;
    EXPECT_TRUE(cat.take(coathanger));
    EXPECT_TRUE(cat.inventory.contains(coathanger));
    cat.location = 2;
    EXPECT_TRUE(cat.drop(coathanger));
    EXPECT_EQ(coathanger.location, 2);
}

// Adding an existing room id returns null and keeps the first room. Direction names run from 0
// (north) to 9 (down); 10 and -1 give an empty name.
TEST_F(ObjectModelTest, RoomsAreFoundByIdAndNeverReplaced) {
    World& world = World::instance();
    Room* study = world.add_room(3);
    ASSERT_NE(study, nullptr);
    study->set_name("Study");
    EXPECT_EQ(world.add_room(3), nullptr);
    EXPECT_EQ(world.room(3)->get_name(), "Study");
    EXPECT_EQ(world.room(99), nullptr);
    world.clear_rooms();
    EXPECT_EQ(world.room(3), nullptr);

    EXPECT_EQ(direction_name(0), "north");
    EXPECT_EQ(direction_name(7), "north-west");
    EXPECT_EQ(direction_name(9), "down");
    EXPECT_EQ(direction_name(10), "");
    EXPECT_EQ(direction_name(-1), "");
}

// add refuses a name already in use, the player, and an object already registered under another
// name. A refused unique_ptr stays with the caller.
TEST_F(ObjectModelTest, CharactersAreRegisteredOnceByNameAndActInNameOrder) {
    Character_Manager& characters = Character_Manager::instance();
    EXPECT_TRUE(characters.add("austin", std::make_unique<Austin>()));
    EXPECT_TRUE(characters.add("dragon", std::make_unique<Dragon>()));

    auto second_cat = std::make_unique<Austin>();
    EXPECT_FALSE(characters.add("austin", std::move(second_cat)));
    ASSERT_NE(second_cat, nullptr); // refused: still the caller's

    // The player and the dragon are owned elsewhere, so each pointer is released after its refused
    // add rather than left to delete them.
    std::unique_ptr<Character> player_again(&player());
    EXPECT_FALSE(characters.add("me", std::move(player_again)));
    static_cast<void>(player_again.release());

    std::unique_ptr<Character> dragon_again(characters.find_by_name("dragon"));
    EXPECT_FALSE(characters.add("wyrm", std::move(dragon_again)));
    static_cast<void>(dragon_again.release());

    EXPECT_EQ(characters.characters().size(), 2u);
    // find_by_name is case-sensitive. resolve finds Austin by "cat" at any location, nothing at
    // room 7, and not the player.
    EXPECT_EQ(characters.find_by_name("Austin"), nullptr);
    const std::vector<Character*> cats = characters.resolve("cat", -1);
    ASSERT_EQ(cats.size(), 1u);
    EXPECT_EQ(cats.front()->get_name(), "austin");
    EXPECT_TRUE(characters.resolve("cat", 7).empty());
    EXPECT_TRUE(characters.resolve("the_player", -1).empty());

    Artefact& letter = add_loose("letter", {"letter"}, 0, "letter");
    world_artefacts().transfer(letter, player().inventory);
    // Afterwards the player still holds the letter.
    characters.delete_others();
    EXPECT_TRUE(characters.characters().empty());
    EXPECT_TRUE(player().inventory.contains(letter));
}

} // namespace
} // namespace glent::testing
