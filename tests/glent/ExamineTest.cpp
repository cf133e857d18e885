/*
 * Tests of the examine command. They cover finding characters and artefacts by name, here or in
 * hand, asking which one is meant when several answer, and the extra lines that follow an
 * artefact's examine text depending on its state. The examined helper builds each expected reply
 * from the artefact's own examine text, so the tests check the layout and the added lines without
 * repeating the description text. Some examinations also change the world: the spade gets its
 * plain name, and searching the pictures opens a door.
 */
#include "Command_Fixture.h"

#include <functional>

namespace glent::testing {
namespace {

using ExamineTest = Command_Test;

// The reply to examining an artefact whose examine text is followed by a state line (or none).
std::string examined(const Artefact& artefact, const std::string& line = "") {
    // When the text ends in a blank, as it does with no line or with a line that ends in a blank,
    // the reply is expected to stop there with no line end. Otherwise a line end is added, giving
    // examine text, blank, line, "\n".
    const std::string text = artefact.get_examine_text() + " " + line;
    return text.back() == ' ' ? text : text + "\n";
}

// Examining a character returns -1 even when it succeeds and costs no time. From room 1 the ghost
// is not seen.
TEST_F(ExamineTest, CharactersAreExaminedByNameWhereTheyAreForNoTime) {
    Character& ghost = character("ghost");
    player().location = ghost.location;
    EXPECT_EQ(run("examine ghost"), -1);
    EXPECT_EQ(reply(), ghost.get_examine_text() + "\n");
    player().location = 1;
    EXPECT_EQ(run("examine ghost"), -1);
    EXPECT_EQ(reply(), "Can't see it here.\n");
    EXPECT_EQ(run("examine cat"), -1);
    EXPECT_EQ(reply(), "Can't see it here.\n");
    EXPECT_EQ(minutes(), 0);
}

TEST_F(ExamineTest, WhatLiesHereComesBeforeWhatIsCarried) {
    carry("prayer book");
    player().location = 40; // the curses guide lies here
    // With 2 queued this examination takes 3 minutes. The curses guide lying in the room answers
    // "book" before the prayer book that is carried.
    draw({2});
    EXPECT_EQ(run("examine book"), 0);
    EXPECT_EQ(reply(), examined(thing("curses guide")));
    EXPECT_EQ(minutes(), 3);
    player().location = 1;
    EXPECT_EQ(run("examine book"), 0);
    EXPECT_EQ(reply(), examined(thing("prayer book")));
    // The second examination and the refused lamp together add only one minute, taking the total
    // from 3 to 4.
    EXPECT_EQ(run("examine lamp"), -1);
    EXPECT_EQ(reply(), "Can't see it here.\n");
    EXPECT_EQ(minutes(), 4);
}

TEST_F(ExamineTest, SeveralAnsweringAsksWhichOne) {
    carry("hammer");
    carry("sledgehammer");
    EXPECT_EQ(run("examine hammer"), -1);
    EXPECT_EQ(reply(), "Which one do you mean, the claw hammer or the sledgehammer?\n");
    EXPECT_EQ(minutes(), 0);
}

TEST_F(ExamineTest, NothingToSayCostsNoTime) {
    // An empty examine text gives a stock reply and returns 0, but costs no time.
    thing("letter").set_examine_text("");
    EXPECT_EQ(run("examine letter"), 0);
    EXPECT_EQ(reply(), "You see nothing special.\n");
    EXPECT_EQ(minutes(), 0);
}

TEST_F(ExamineTest, TheSpadeIsRecognisedOnceExamined) {
    carry("spade");
    // The carried spade is not found by the word "spade" until it has been examined under its long
    // name. Doing so renames it, sets its state to 1 and takes 3 minutes with 2 queued.
    EXPECT_EQ(run("examine spade"), -1);
    EXPECT_EQ(reply(), "Can't see it here.\n");
    draw({2});
    EXPECT_EQ(run("examine bladed agricultural implement"), 0);
    EXPECT_EQ(reply(), "Actually, on second thoughts let's just call a spade a spade.\n\n" +
                           examined(thing("spade")));
    EXPECT_EQ(minutes(), 3);
    EXPECT_EQ(thing("spade").get_description(), "spade");
    EXPECT_EQ(thing("spade").state, 1);
    EXPECT_EQ(run("examine spade"), 0);
    EXPECT_EQ(reply(), examined(thing("spade")));
}

TEST_F(ExamineTest, TheConditionOfAnArtefactFollowsItsText) {
    struct Case {
        const char* name;
        std::function<void()> set_up;
        const char* line;
    };
    // Returns a set-up lambda rather than setting the state now, so that the write happens inside
    // the loop after the artefact is placed or carried.
    const auto state = [this](const char* name, int value) {
        return [=, this] { thing(name).state = static_cast<std::uint8_t>(value); };
    };
    const Case cases[] = {
        {"candle", state("candle", 1), "It is burning steadily and giving a warm yellow light."},
        {"candle", state("candle", 0), "It is currently extinguished."},
        {"candlestick", state("candlestick", 1), "There is a candle in it."},
        {"candlestick", state("candlestick", 0), "It is currently empty."},
        {"torch", state("torch", 1), "It is currently lit, shining brightly and strongly."},
        {"torch", state("torch", 0), "It is not currently lit."},
        {"hornbeaker", state("hornbeaker", 1),
         "It is presently filled to the brim, a frothy head coating the liquid beneath."},
        {"hornbeaker", state("hornbeaker", 0), ""},
        {"gloves", [this] { thing("gloves").worn = true; }, "(You are currently wearing them.) "},
        {"gloves", [this] { thing("gloves").worn = false; }, ""},
        {"bricked-up wall", state("bricked-up wall", 1),
         "Some random vandal appears to have smashed a hole in it. "},
        {"bricked-up wall", state("bricked-up wall", 0), ""},
        {"sconces", state("safe", 0), ""},
        {"sconces", state("safe", 1),
         "Strange... one of the sconces seems to be ever so slightly at an angle compared to the "
         "others. "},
        {"sconces",
         [this] {
             thing("safe").state = 1;
             thing("sconces").state = 1;
         },
         "One of the sconces has been turned completely upside-down."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.name) + ": " + test.line);
        Artefact& artefact = thing(test.name);
        // Fixed artefacts are examined by moving to their room, and all others by carrying them.
        if (artefact.fixed)
            player().location = artefact.location;
        else
            carry(test.name);
        test.set_up();
        // The word typed is the artefact's first synonym, so the case name need not be a name the
        // parser accepts.
        EXPECT_EQ(run(std::string("examine ") + artefact.get_synonyms().front()), 0);
        EXPECT_EQ(reply(), examined(artefact, test.line));
    }
}

TEST_F(ExamineTest, PierreShowsTheCloverInHisButtonholeAndTheCure) {
    player().location = 42;
    Artefact& pierre = thing("pierre");
    const std::string clover_line = "Someone has tucked a four-leaf clover into his buttonhole. ";
    const std::string cured_line = "He seems to have been drenched in what smells like lager. How "
                                   "odd. ";
    // Carrying the clover does not add the buttonhole line. Only the clover placed at location 0
    // adds it, and Pierre's state 1 then appends the cured line after it.
    EXPECT_EQ(run("examine pierre"), 0);
    EXPECT_EQ(reply(), examined(pierre));
    carry("clover");
    EXPECT_EQ(run("examine pierre"), 0);
    EXPECT_EQ(reply(), examined(pierre));
    place("clover", 0);
    // "pierre vardel" names the same artefact as "pierre".
    EXPECT_EQ(run("examine pierre vardel"), 0);
    EXPECT_EQ(reply(), examined(pierre, clover_line));
    pierre.state = 1;
    EXPECT_EQ(run("examine pierre"), 0);
    EXPECT_EQ(reply(), examined(pierre, clover_line + cured_line));
}

TEST_F(ExamineTest, SearchingThePicturesRevealsTheDoorOnce) {
    player().location = 38;
    Artefact& pictures = thing("pictures");
    // With 2 and 1 queued, the first search sets the pictures' state to 1, and exits 3 and 8 of
    // room 38 to room 47. It also puts the doorway in room 38 and takes 6 minutes.
    draw({2, 1});
    EXPECT_EQ(run("examine pictures"), 0);
    // Because examined() ends with a blank and no line end here, the extra text starts with its
    // own line end.
    EXPECT_EQ(reply(), examined(pictures) +
                           "\nAs you look through the canvasses, you are unable to prevent one of "
                           "the larger ones falling to the floor. As it falls, it reveals a narrow "
                           "door to the south-east.\n");
    EXPECT_EQ(pictures.state, 1);
    EXPECT_EQ(room(38).exits[3], 47);
    EXPECT_EQ(room(38).exits[8], 47);
    EXPECT_EQ(thing("doorway").location, 38);
    EXPECT_EQ(minutes(), 6);

    // A second search, under the name "art", shows only the examine text and takes one minute.
    EXPECT_EQ(run("examine art"), 0);
    EXPECT_EQ(reply(), examined(pictures));
    EXPECT_EQ(minutes(), 7);
}

TEST_F(ExamineTest, ThePianoShowsTheKeyInItsStrings) {
    player().location = 10;
    Artefact& piano = thing("piano");
    EXPECT_EQ(run("examine piano"), 0);
    EXPECT_EQ(reply(), examined(piano));
    // With state 1 the key line is added on a new line after the examine text.
    piano.state = 1;
    EXPECT_EQ(run("examine piano"), 0);
    EXPECT_EQ(reply(), examined(piano) + "\nTucked neatly under the strings in the middle of the "
                                         "harp is a small key.\n");
}

} // namespace
} // namespace glent::testing
