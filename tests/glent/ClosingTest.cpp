/*
 * Tests of the close command, run through the shared command fixture. Each test puts the player in
 * a room, sets an artefact's description or whether it is carried, types one command, and checks
 * the handler's result, the reply and the minutes that passed. Whether a thing counts as open is
 * read only from its description, which starts with "open" or "closed". In these cases a refusal
 * returns -1 and costs no time, while an attempt that is carried out returns 0 and moves the
 * clock.
 */
#include "Command_Fixture.h"

namespace glent::testing {
namespace {

using ClosingTest = Command_Test;

// Until it is carried, the torch is not treated as closable at all. Once carried, a torch that is
// already closed is refused, and neither refusal costs time.
TEST_F(ClosingTest, OnlyTheCarriedTorchClosesInTheHand) {
    player().location = 3;
    EXPECT_EQ(run("close torch"), -1);
    EXPECT_EQ(reply(), "That's not something you can close.\n");
    carry("torch");
    EXPECT_EQ(run("close torch"), -1);
    EXPECT_EQ(reply(), "The torch is already closed.\n");
    EXPECT_EQ(minutes(), 0);

    // Setting the description to "open torch" is all that marks it open, and a successful close
    // puts it back to plain "torch".
    thing("torch").set_description("open torch");
    // Queues the random value that the close consumes. With 2 queued, this close takes 3 minutes,
    // as the check below expects.
    draw({2});
    EXPECT_EQ(run("close torch"), 0);
    EXPECT_EQ(reply(), "With a bit of wiggling and some pressure, you get the torch closed "
                       "again.\n");
    EXPECT_EQ(thing("torch").get_description(), "torch");
    EXPECT_EQ(minutes(), 3);
}

// Things that are already closed, a thing that can never be closed, and names with no match in the
// room are each refused with -1. Across all of these the clock stays at 0.
TEST_F(ClosingTest, ClosedThingsAndOtherThingsAreRefusedForNoTime) {
    const struct {
        int room;
        const char* command;
        const char* reply;
    } cases[] = {
        {39, "close sliding door", "You can't close something that isn't open.\n"},
        {7, "close door", "You can't close something that isn't open.\n"},
        {45, "close cabinet", "You can't close something that isn't open.\n"},
        {49, "close safe", "You can't close something that isn't open.\n"},
        {30, "close sarcophagus", "Not a chance.\n"},
        {1, "close clock", "That's not something you can close.\n"},
        {1, "close letter", "Can't see it here.\n"},
        {1, "close", "Can't see it here.\n"},
    };
    for (const auto& test : cases) {
        // Labels any failure with the command, so the failing case in the table can be told apart.
        SCOPED_TRACE(test.command);
        player().location = test.room;
        EXPECT_EQ(run(test.command), -1);
        EXPECT_EQ(reply(), test.reply);
    }
    // The sarcophagus is refused even when its description says it is open, and also under its
    // other name, "coffin".
    thing("sarcophagus").set_description("open sarcophagus");
    player().location = 30;
    EXPECT_EQ(run("close coffin"), -1);
    EXPECT_EQ(reply(), "Not a chance.\n");
    EXPECT_EQ(minutes(), 0);
}

// The two doors and the safe refuse to close and keep their "open" description, yet each attempt
// still costs one minute.
TEST_F(ClosingTest, TheOpenDoorsAndTheSafeStayOpenForAMinute) {
    const struct {
        int room;
        const char* name;
        const char* reply;
    } cases[] = {
        {39, "sliding door",
         "With a lot of pushing and shoving, you manage to move the door about a foot, and there "
         "it stops. It looks as though it's open for good.\n"},
        {7, "small door",
         "As you attempt to close the door a loud cracking noise suggests that all is not well "
         "with the hinges. You decide to leave the door open.\n"},
        {49, "safe",
         "Despite your best efforts, you cannot persuade the safe's heavy door to close and latch, "
         "and it stubbornly swings open again.\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        player().location = test.room;
        Artefact& door = thing(test.name);
        // Replaces the first six characters of the description with "open". For example, "closed
        // safe" becomes "open safe". This relies on each description starting with a six-character
        // word.
        const std::string open = "open" + door.get_description().substr(6);
        door.set_description(open);
        // Time is measured from this case's start, because earlier cases in the loop have already
        // moved the clock.
        const int before = minutes();
        EXPECT_EQ(run(std::string("close ") + test.name), 0);
        EXPECT_EQ(reply(), test.reply);
        EXPECT_EQ(door.get_description(), open);
        EXPECT_EQ(minutes(), before + 1);
    }
}

// Unlike the doors, the medicine cabinet really does close: its description returns to "closed
// medicine cabinet" after one minute.
TEST_F(ClosingTest, TheMedicineCabinetClosesAgain) {
    player().location = 45;
    thing("medicine cabinet").set_description("open medicine cabinet");
    EXPECT_EQ(run("close medicine cabinet"), 0);
    EXPECT_EQ(reply(), "The medicine cabinet closes without fuss, and you can admire your beauty "
                       "in its mirrors once more.\n");
    EXPECT_EQ(thing("medicine cabinet").get_description(), "closed medicine cabinet");
    EXPECT_EQ(minutes(), 1);
}

// When two carried things answer to "thing", the first one, the torch, is closed. With a third,
// the parser asks instead, listing the full descriptions in the order they were carried.
TEST_F(ClosingTest, OneOrTwoCarriedTakeTheFirstAndThreeAsk) {
    carry("torch");
    carry("knife");
    thing("torch").set_description("open torch");
    thing("torch").add_synonym("thing");
    thing("knife").add_synonym("thing");
    EXPECT_EQ(run("close thing"), 0);
    EXPECT_EQ(thing("torch").get_description(), "torch");
    // Throws away the reply to the first close, so that the later reply() holds only the question.
    output();
    carry("prayer book");
    thing("prayer book").add_synonym("thing");
    EXPECT_EQ(run("close thing"), -1);
    EXPECT_EQ(reply(), "Which one do you mean, the torch, the narrow-bladed knife or the "
                       "prayer-book?\n");
}

} // namespace
} // namespace glent::testing
