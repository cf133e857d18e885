/*
 * Fills the world's artefact list with every artefact of the game, one add_artefact call each.
 * Each call appends, so the list order is the order of the calls below, and running
 * build_artefacts a second time would append a second copy of each. The location given is stored
 * as the artefact's starting location; several artefacts start at location 0, an id no room in
 * build_rooms uses. Openable artefacts get a description beginning "closed", which is what is_open
 * reads.
 */
#include "world/Build_World.h"
#include "world/World.h"
#include "world/World_Texts.h"

#include <initializer_list>

namespace glent {

namespace {

// One value per artefact, so an artefact can be fixed or not listed but never both; none leaves
// both flags false.
enum class Flag { none, fixed, not_listed };

// name goes only to the constructor and is not added as a synonym here; synonyms are added in the
// order given.
void add_artefact(std::string_view name, std::initializer_list<std::string_view> synonyms,
                  int location, int weight, Flag flag, std::string_view description,
                  std::string_view examine_text) {
    // add appends and returns a reference to the artefact the list now owns, so the fields below
    // are set after the artefact is already in the list.
    Artefact& artefact = world_artefacts().add(std::make_unique<Artefact>(name));
    artefact.location = location;
    for (const std::string_view synonym : synonyms)
        artefact.add_synonym(synonym);
    artefact.set_description(description);
    artefact.set_examine_text(examine_text);
    artefact.weight = weight;
    // Weight is stored whatever the flag, but every fixed or not-listed artefact below has weight
    // 0.
    artefact.fixed = flag == Flag::fixed;
    artefact.not_listed = flag == Flag::not_listed;
}

// Shared by the two stained-glass windows, which also carry the same synonyms and description and
// differ only in name and location, 47 and 49.
constexpr std::string_view stained_glass_text =
    "It is an impressive piece of stained glass, but it is dark outside and you cannot make out "
    "the picture.";

} // namespace

// Takeable artefacts, those with Flag::none, carry weights from 0 to 20; several, such as the
// knife, the cellar key and the clover, weigh 0 and so add nothing to a carried total.
void build_artefacts() {
    // Location 1 is the id build_rooms gives the Entrance Hall, whose description names this clock
    // and the staircase below.
    add_artefact("grandfather clock", {"clock", "grandfather clock"}, 1, 0, Flag::fixed,
                 "grandfather clock",
                 "A giant of a clock that seems to have grown out of the panelling behind it. Its "
                 "pendulum swings slowly to and fro, measuring out the night.");
    // Marked not_listed, so it is never listed in the room or taken; the room's own description
    // mentions the staircase instead.
    add_artefact("front staircase", {"staircase", "stairs", "stairway"}, 1, 0, Flag::not_listed,
                 "staircase", "A broad staircase of old oak, polished by generations of beeswax.");
    add_artefact("torch", {"torch"}, 3, 2, Flag::none, "torch",
                 "An old metal hand-torch with an on and off button on its side.");
    // Shares the synonym "book" with the curses guide and the encyclopaedia; the description's
    // hyphenated "prayer-book" is also one of its synonyms.
    add_artefact("prayer book", {"book", "prayer book", "prayer-book", "prayerbook", "missal"}, 4,
                 2, Flag::none, "prayer-book",
                 "A much-thumbed prayer book that smells of polish and candle smoke.");
    // Openable: the description begins "closed", so is_open gives false for as long as the
    // description starts this way.
    add_artefact("small door", {"door", "small door"}, 7, 0, Flag::fixed, "closed small door",
                 "It is only small beside the huge doors of the house. It is tucked away under "
                 "the stairs in a shadowy corner to the south-west, where it is easily missed.");
    add_artefact("box of matches", {"box", "matches", "box of matches"}, 8, 1, Flag::none,
                 "box of matches", "A box of matches, nearly full.");
    add_artefact("magazines", {"magazines", "journals", "periodicals", "mags"}, 9, 1, Flag::none,
                 "magazines",
                 "Mostly low-brow spiritualist reading. One of them promises an article on warding "
                 "off ghosts 'the traditional way', but somebody has torn that page out.");
    // Location 10 is the Drawing Room, whose text mentions this piano by the window; the grand
    // piano in the Music Room's text has no artefact of its own.
    add_artefact("piano", {"piano"}, 10, 0, Flag::fixed, "piano",
                 "A baby grand piano standing by the window, its lid open.");
    add_artefact("knife", {"knife", "narrow-bladed knife"}, 11, 0, Flag::none,
                 "narrow-bladed knife",
                 "A long, thin kitchen knife. Its blade is damaged near the tip.");
    add_artefact("gloves", {"gloves", "pair of gloves"}, 12, 2, Flag::none,
                 "pair of gardener's gloves", "A pair of gardening gloves with toughened palms.");
    add_artefact("battery", {"battery"}, 13, 1, Flag::none, "battery", "A brand-new battery.");
    add_artefact("statue", {"statue"}, 17, 0, Flag::fixed, "statue",
                 "A statue of the messenger of the gods, poised on one leg. It is not quite "
                 "straight, and the ground around its base has been disturbed recently.");
    // Starts at location 0 with the heaviest weight in the list, 20, and the most synonyms, seven.
    add_artefact(
        "gold coins",
        {"bag", "gold coins", "gold", "bag of coins", "bag of gold coins", "sack", "coins"}, 0, 20,
        Flag::none, "bag of gold coins",
        "A small hessian sack full of doubloons. It is incredibly heavy.");
    add_artefact("crowbar", {"crowbar", "jemmy", "jimmy"}, 21, 5, Flag::none, "crowbar",
                 "A crowbar of black iron, three feet long.");
    add_artefact("amontillado", {"cask", "cask of amontillado"}, 27, 0, Flag::fixed,
                 "cask of Amontillado",
                 "A cask of fine sherry. It is probably better left well alone.");
    add_artefact("bricked-up wall", {"wall", "bricked-up wall"}, 29, 0, Flag::fixed,
                 "bricked-up wall",
                 "The south-east corner of the room has been bricked up, and there is a visible "
                 "break in the coursing where the newer bricks begin.");
    // The bricks and the large gap both start at location 0 and are fixed, so neither can be taken
    // wherever it ends up.
    add_artefact("bricks", {"pile of bricks", "bricks"}, 0, 0, Flag::fixed, "pile of bricks",
                 "A pile of broken bricks and mortar.");
    add_artefact("large gap", {"gap", "hole", "hole in the wall"}, 0, 0, Flag::fixed,
                 "hole in the wall",
                 "Where the corner was bricked up there is now a gap big enough to squeeze "
                 "through.");
    // Another openable artefact whose description starts "closed"; the sliding door, the medicine
    // cabinet and the safe follow the same rule.
    add_artefact("sarcophagus", {"sarcophagus", "coffin"}, 30, 0, Flag::fixed, "closed sarcophagus",
                 "A massive stone tomb. The arms of the Vardel family are carved into its lid.");
    add_artefact("hornbeaker", {"hornbeaker"}, 0, 6, Flag::none, "hornbeaker",
                 "An ancient ram's horn with a crude handle; its curl forms a base on which it "
                 "stands. It glows and crackles with unearthly power.");
    // Shares "statue" with the statue at location 17; its examine text is the constant
    // sphinx_examine_text from World_Texts rather than a literal.
    add_artefact("sphinx", {"sphinx", "statue"}, 0, 0, Flag::not_listed, "statue of a sphinx",
                 sphinx_examine_text);
    // Not listed and at location 33, which build_rooms gives The Hall of the Glent of Vardel,
    // whose description names the glent.
    add_artefact("glent of vardel", {"glent", "fountain", "glent of vardel"}, 33, 0,
                 Flag::not_listed, "???",
                 "Clear water spills from an overhang of rock and darkens as it falls from basin "
                 "to basin, until it foams rich and brown in the pool below. The air is heavy "
                 "with the scent of hops.");
    add_artefact("old portrait", {"picture", "portrait", "painting"}, 35, 0, Flag::fixed,
                 "old portrait",
                 "A rather poor painting in the manner of an old master: a young lady holding a "
                 "horn drinking vessel covered with white foam, with a castle behind her. The "
                 "plate on the frame bears the names of two beers.");
    add_artefact("handbell", {"bell", "handbell"}, 36, 2, Flag::none, "handbell",
                 "A new handbell, still with its price ticket on. It rings a clear F-sharp.");
    add_artefact("candle", {"candle"}, 37, 3, Flag::none, "candle",
                 "A tall church candle of beeswax.");
    add_artefact("sconces", {"sconces", "sconce", "brackets", "bracket"}, 37, 0, Flag::fixed,
                 "sconces", "Brackets that once held torches and now hold electric lights.");
    add_artefact("alcove", {"alcove", "small alcove", "dark alcove"}, 0, 0, Flag::fixed,
                 "small dark alcove",
                 "The bricks in the north-west corner have folded back on themselves, revealing a "
                 "corridor that slopes steeply down.");
    add_artefact("pictures", {"art", "artwork", "pictures", "canvasses", "paintings"}, 38, 0,
                 Flag::fixed, "pictures",
                 "The work of an artist who has tried the styles of many famous painters in turn "
                 "and found none of their own.");
    add_artefact("doorway", {"doorway", "door"}, 0, 0, Flag::fixed, "narrow doorway",
                 "A narrow doorway, with steps leading up just beyond it.");
    // "door" is also a synonym of the small door and of the doorway, so that word appears in the
    // synonyms of three artefacts.
    add_artefact("sliding door", {"door", "sliding door", "runners", "doorframe", "frame"}, 39, 0,
                 Flag::fixed, "closed sliding door",
                 "A heavy door that slides along wooden runners set into its frame.");
    add_artefact("fish tank", {"tank", "fish tank", "fishtank", "fish"}, 39, 0, Flag::fixed,
                 "fishtank", "A wall-sized aquarium of beautiful fish with scarlet scales.");
    add_artefact("curses guide", {"book", "guide to curses", "curses guide", "guide"}, 40, 3,
                 Flag::none, "book",
                 "An elementary guide to curses and hexes. According to its chapter on breaking "
                 "them, a curse is lifted by first warding the victim against bad luck with a "
                 "charm, and then emptying a magic liquid over them from an ancient vessel.");
    // The description starts with a lower-case letter like the others; capitalise_first raises
    // only that first letter, so "Vardel" keeps its capital.
    add_artefact("pierre", {"pierre", "pierre vardel"}, 42, 0, Flag::fixed, "pierre Vardel",
                 "Pierre, the son of the family, is in his early thirties. He lies staring at the "
                 "ceiling, pale from the curse you have come to break.");
    add_artefact("coathanger", {"coathanger", "coat-hanger", "coat hanger", "hanger"}, 43, 1,
                 Flag::none, "coathanger", "An ordinary wire coathanger.");
    add_artefact("cellar key", {"key", "cellar key", "small key"}, 44, 0, Flag::none, "small key",
                 "A mortice key. The tag tied to it bears the word 'Cellar'.");
    add_artefact("candlestick", {"candlestick"}, 44, 3, Flag::none, "candlestick",
                 "A turned brass candlestick.");
    add_artefact("medicine cabinet", {"cabinet", "bathroom cabinet", "medicine cabinet"}, 45, 0,
                 Flag::fixed, "closed medicine cabinet",
                 "A bathroom cabinet with two mirrored doors.");
    // Starts at location 0 with weight 0; "jar" and "pot" are synonyms no other artefact here
    // uses.
    add_artefact("slickum", {"slickum", "jar of slickum", "jar", "pot of slickum", "pot"}, 0, 0,
                 Flag::none, "jar of Slickum", "A pot of Slickum, nearly full.");
    add_artefact("hammer", {"hammer", "claw hammer"}, 46, 0, Flag::none, "claw hammer",
                 "A claw hammer with a rubber handle.");
    add_artefact("binoculars", {"binoculars", "pair of binoculars"}, 46, 4, Flag::none,
                 "binoculars", "A battered pair of binoculars whose focus is stuck fast.");
    // Fixed at location 47, while the planks and nails below start at location 0 and are takeable.
    add_artefact("boarding", {"boarding", "boards", "planks", "panel", "boarded-up panel"}, 47, 0,
                 Flag::fixed, "boarded-up panel",
                 "A clumsy barrier of nails and planks barring the way to the north-east.");
    add_artefact("glass south", {"glass", "window", "stained-glass window"}, 47, 0, Flag::fixed,
                 "stained-glass window", stained_glass_text);
    add_artefact("planks", {"planks", "wood"}, 0, 8, Flag::none, "planks",
                 "Lengths of two-by-four.");
    add_artefact("nails", {"nails", "tacks"}, 0, 1, Flag::none, "nails",
                 "A handful of bent nails.");
    add_artefact("glass north", {"glass", "window", "stained-glass window"}, 49, 0, Flag::fixed,
                 "stained-glass window", stained_glass_text);
    add_artefact("safe", {"safe", "large safe"}, 49, 0, Flag::fixed, "closed large safe",
                 "An old-fashioned safe, squatting against the chimney flue.");
    add_artefact("encyclopaedia",
                 {"encyclopaedia", "encyclopedia", "book", "encyclopaedia pisciania", "fish book"},
                 0, 6, Flag::none, "encyclopaedia Pisciania",
                 "A lavish book, six inches thick, that claims to list every known species of "
                 "fish.");
    // Its only synonym is "bladed agricultural implement", the same text as its description;
    // "spade" appears only as the name.
    add_artefact("spade", {"bladed agricultural implement"}, 51, 10, Flag::none,
                 "bladed agricultural implement",
                 "A rusty blade, stained with soil, that has turned its share of sod.");
    add_artefact("clover", {"clover", "four-leaf clover"}, 51, 0, Flag::none, "four-leaf clover",
                 "A genuine four-leaf clover.");
    // "hammer" is also a synonym of the claw hammer at location 46.
    add_artefact("sledgehammer", {"sledgehammer", "sledge", "hammer"}, 52, 15, Flag::none,
                 "sledgehammer", "A stout wooden shaft with a shaped steel head.");
    add_artefact("letter", {"letter", "note"}, 0, 0, Flag::none, "letter",
                 "The letter is written on expensive paper that bears the arms of the Vardel "
                 "family. It thanks you for undertaking to lift the curse from their son, Pierre. "
                 "The house has been emptied of its valuables and nobody will be in. The curse "
                 "becomes final twelve hours after your arrival. The signature is an illegible "
                 "scrawl.");
}

} // namespace glent
