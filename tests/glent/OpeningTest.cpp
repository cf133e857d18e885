/*
 * Drives the open command through the Command_Test fixture. run returns the handler's result: 0
 * when something opened and -1 when the command was refused. reply gives the printed text and
 * minutes gives the game time spent. The cases cover the torch and its battery, refusals,
 * ambiguous names, two doors whose exits change, and a cabinet and a safe that each reveal an
 * artefact.
 */
#include "Command_Fixture.h"

namespace glent::testing {
namespace {

using OpeningTest = Command_Test;

// The sentence every successful torch opening starts with. It ends in a space so a further
// sentence can follow.
const std::string compartment = "The battery compartment resists your attempt to open it, but "
                                "eventually you manage to get it open. ";

// Opening the lit torch moves the battery to the player's room (9) and appends it to the loose
// list. It takes one unit of weight off both the torch (3 to 2) and the load, turns the torch off
// and spends one minute. A second attempt is refused without spending time.
TEST_F(OpeningTest, OpeningTheLitTorchDropsItsBatteryAndPutsItOut) {
    place("battery", 0); // fitted: its weight is the torch's
    thing("torch").weight = 3;
    carry("torch");
    thing("torch").state = 1;
    player().location = 9;
    EXPECT_EQ(player().load, 3);

    EXPECT_EQ(run("open torch"), 0);
    EXPECT_EQ(reply(), compartment +
                           "With a quiet slithering sound, the battery slides out of the torch and "
                           "onto the ground. The torch, naturally enough, goes out.\n");
    Artefact& torch = thing("torch");
    EXPECT_EQ(torch.get_description(), "open torch");
    EXPECT_EQ(torch.state, 0);
    EXPECT_EQ(torch.weight, 2);
    EXPECT_EQ(thing("battery").location, 9);
    EXPECT_EQ(world_artefacts().items().back(), &thing("battery"));
    EXPECT_FALSE(carries("battery"));
    EXPECT_EQ(player().load, 2);
    EXPECT_EQ(player().load, carried_weight());
    EXPECT_EQ(minutes(), 1);

    EXPECT_EQ(run("open torch"), -1);
    EXPECT_EQ(reply(), "The torch is already open.\n");
    EXPECT_EQ(minutes(), 1);
}

// The battery lies in room 13 rather than being fitted, so only the compartment sentence is
// printed and the battery stays where it was.
TEST_F(OpeningTest, AnEmptyTorchJustOpens) {
    carry("torch");
    EXPECT_EQ(run("open torch"), 0);
    EXPECT_EQ(reply(), compartment);
    EXPECT_EQ(thing("torch").get_description(), "open torch");
    EXPECT_EQ(thing("battery").location, 13);
}

// Every refusal returns -1 and spends no time, so the clock is still 0 after all six cases.
TEST_F(OpeningTest, WhatCannotBeOpened) {
    const struct {
        int room;
        const char* command;
        const char* reply;
    } cases[] = {
        {3, "open torch", "It would help if you were holding it first.\n"},
        {1, "open letter", "That's not something you can open.\n"},
        {1, "open clock", "That's not something you can open.\n"},
        {1, "open lamp", "Can't see it here.\n"},
        {1, "open", "Can't see it here.\n"},
        {30, "open sarcophagus",
         "There is no possible way that you are going to open that bare-handed.\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.command);
        player().location = test.room;
        EXPECT_EQ(run(test.command), -1);
        EXPECT_EQ(reply(), test.reply);
    }
    EXPECT_EQ(minutes(), 0);
}

// Two carried books give "Can't see it here." rather than a question. Three matches for "thing"
// bring a question naming each by its description, so the prayer book shows as "prayer-book".
TEST_F(OpeningTest, TwoCarriedLookInTheRoomAndThreeAsk) {
    carry("prayer book");
    carry("encyclopaedia");
    EXPECT_EQ(run("open book"), -1);
    EXPECT_EQ(reply(), "Can't see it here.\n");
    carry("torch");
    for (const char* name : {"letter", "torch", "prayer book"})
        thing(name).add_synonym("thing");
    EXPECT_EQ(run("open thing"), -1);
    EXPECT_EQ(reply(), "Which one do you mean, the letter, the prayer-book or the torch?\n");
}

// A closed door's exit is stored negated: north from room 39 is -46 until the door opens, then 46.
// A failed attempt costs a minute, the greased opening takes the clock from 1 to 7, and "already
// open" costs nothing.
TEST_F(OpeningTest, TheSlidingDoorOpensOnlyOnceGreased) {
    player().location = 39;
    Artefact& door = thing("sliding door");
    EXPECT_EQ(run("open sliding door"), -1);
    EXPECT_EQ(reply(), "Try as you might, you cannot force the door to move along its runners.\n");
    EXPECT_EQ(door.get_description(), "closed sliding door");
    EXPECT_EQ(room(39).exits[0], -46);
    EXPECT_EQ(minutes(), 1);

    door.state = 1;
    draw({3});
    EXPECT_EQ(run("open door"), 0);
    EXPECT_EQ(reply(), "It takes a considerable amount of effort, but at last the grease begins to "
                       "work and the door slides open, protesting every inch of the way.\n");
    EXPECT_EQ(room(39).exits[0], 46);
    EXPECT_EQ(door.get_description(), "open sliding door");
    EXPECT_EQ(minutes(), 7);

    EXPECT_EQ(run("open door"), -1);
    EXPECT_EQ(reply(), "It's already open.\n");
    EXPECT_EQ(minutes(), 7);
}

// The unlocked opening turns exit 5 from -19 to 19 and also sets exit 9 (down, by direction_name)
// to 19. The failed attempt and the opening each cost one minute.
TEST_F(OpeningTest, TheSmallDoorOpensOnlyOnceUnlocked) {
    player().location = 7;
    Artefact& door = thing("small door");
    EXPECT_EQ(run("open small door"), -1);
    EXPECT_EQ(reply(), "The solid wooden door is solidly locked, and won't be opened.\n");
    EXPECT_EQ(room(7).exits[5], -19);
    EXPECT_EQ(minutes(), 1);

    door.state = 1;
    EXPECT_EQ(run("open door"), 0);
    EXPECT_NE(reply().find("the door swings slowly back on its hinges"), std::string::npos);
    EXPECT_EQ(room(7).exits[5], 19);
    EXPECT_EQ(room(7).exits[9], 19);
    EXPECT_EQ(door.get_description(), "open small door");
    EXPECT_EQ(minutes(), 2);
}

// state 1 marks the Slickum as found. After the cabinet is closed again through its description
// alone, opening it prints only the first sentence and the clock stays at 1.
TEST_F(OpeningTest, TheMedicineCabinetHoldsTheSlickum) {
    player().location = 45;
    Artefact& cabinet = thing("medicine cabinet");
    const std::string minutiae =
        "As usual with such cabinets, it contains only the various minutiae of daily existence. ";
    EXPECT_EQ(run("open cabinet"), 0);
    EXPECT_EQ(reply(), minutiae + "Those, and a small jar of Slickum.\n");
    EXPECT_EQ(thing("slickum").location, 45);
    EXPECT_EQ(cabinet.state, 1);
    EXPECT_EQ(cabinet.get_description(), "open medicine cabinet");
    EXPECT_EQ(minutes(), 1);

    cabinet.set_description("closed medicine cabinet");
    EXPECT_EQ(run("open cabinet"), 0);
    EXPECT_EQ(reply(), minutiae);
    EXPECT_EQ(cabinet.get_description(), "open medicine cabinet");
    EXPECT_EQ(minutes(), 1);
}

// Opening places the encyclopaedia in the room and sets state 1. The second, differently worded
// attempt is refused as already open.
TEST_F(OpeningTest, TheSafeHoldsTheEncyclopaedia) {
    player().location = 49;
    Artefact& safe = thing("safe");
    EXPECT_EQ(run("open safe"), 0);
    EXPECT_EQ(reply(), "The safe door opens slowly, with the patience of old iron. There is just "
                       "the quietest of squeaks from its hinges.\n\nAs you open the safe, you "
                       "can't help but think you can hear a faint twanging, pulling noise from "
                       "below and behind. It stops when the door is open, and you could be "
                       "forgiven for thinking you were hearing things.\n\nInside the safe is a "
                       "book.\n");
    EXPECT_EQ(safe.state, 1);
    EXPECT_EQ(safe.get_description(), "open large safe");
    EXPECT_EQ(thing("encyclopaedia").location, 49);
    EXPECT_EQ(minutes(), 1);

    EXPECT_EQ(run("open large safe"), -1);
    EXPECT_EQ(reply(), "It's already open.\n");
}

} // namespace
} // namespace glent::testing
