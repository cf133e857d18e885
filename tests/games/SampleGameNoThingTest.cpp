// The words that name no thing at hand, played through the engine from a fresh game: "all" in
// every room takes or drops what can be, or says to name one thing, and never names a thing whose
// name holds its letters (the iron gallery, the walls); and a verb whose words find no thing says
// why: a word the game does not know, a thing that is not here, the dark.
#include "SampleGamePlay.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {
namespace {

// The replies to "x all" and "drop all" with nothing carried, and the reply in the dark cellar.
constexpr const char* examineAll =
    "Look (l) tells you all that is here; examine one thing at a time (x nets).";
constexpr const char* nothingCarried = "You are carrying nothing.";
constexpr const char* tooDark = "It is too dark down here to see anything.";
constexpr const char* nothingToTake =
    "There is nothing here that you can carry off. To take a thing, name it (take lantern).";

TEST(SampleGameNoThing, AllInEveryRoomTakesOrDropsWhatCanBeOrSaysToNameOneThing) {
    const struct {
        int room;
        const char* takeAll; // the reply to take all, the first time
    } rooms[] = {
        {SampleQuay, "You pick up the silver fish."},
        {SampleBoathouse, "You pick up the storm lantern."},
        {SampleCliffPath, nothingToTake},
        {SampleYard, nothingToTake},
        {SampleCottage, "You pick up the crank handle."},
        {SampleCellar, tooDark},
        {SampleTowerFoot, nothingToTake},
        {SampleLampRoom, nothingToTake},
        {SampleGallery, nothingToTake},
    };
    for (const auto& room : rooms) {
        SCOPED_TRACE("room " + std::to_string(room.room));
        SampleGamePlay game;
        game.putPlayerIn(room.room);
        const bool dark = room.room == SampleCellar;
        const struct {
            const char* typed;
            const char* echo;
            const char* reply;
        } commands[] = {
            {"x all", "X all", dark ? tooDark : examineAll},
            {"drop all", "Drop all", nothingCarried},
            {"take all", "Take all", room.takeAll},
            {"get all", "Get all", dark ? tooDark : nothingToTake},
        };
        for (const auto& command : commands) {
            SCOPED_TRACE(command.typed);
            ExpectEchoAndReply(game.type(command.typed), command.echo, command.reply);
        }
    }
}

TEST(SampleGameNoThing, AllNamesNoThingWhoseNameHoldsItsLetters) {
    const struct {
        const char* what;
        int room;
        std::vector<int> carried;
        const char* typed;
        const char* echo;
        const char* reply;
    } cases[] = {
        {"the gallery", SampleGallery, {}, "x all", "X all", examineAll},
        {"the gallery from the lamp room",
         SampleLampRoom,
         {},
         "take all",
         "Take all",
         nothingToTake},
        {"the walls of the yard", SampleYard, {}, "drop all", "Drop all", nothingCarried},
        {"things carried",
         SampleGallery,
         {SampleLantern},
         "drop all",
         "Drop all",
         "Drop what? Name one thing you carry (i lists them)."},
        {"all of a verb of the game",
         SampleGallery,
         {},
         "push all",
         "Push all",
         "One at a time: name the one thing you mean."},
        {"everything", SampleCliffPath, {}, "take everything", "Take everything", nothingToTake},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.what) + ": " + test.typed);
        SampleGamePlay game;
        ExpectEchoAndReply(game.typeIn(test.room, test.carried, test.typed), test.echo, test.reply);
    }
}

TEST(SampleGameNoThing, AVerbThatFindsNoThingSaysWhy) {
    const struct {
        const char* what;
        int room;
        const char* typed;
        const char* reply;
    } cases[] = {
        {"a word the game does not know", SampleQuay, "x dragon",
         "Examine what? Name a thing you can see here or carry, by a word the story uses for it "
         "(x nets); look (l) tells you about the place."},
        {"a thing of the game that is elsewhere", SampleBoathouse, "x cat",
         "You look about you, but that is not here."},
        {"the oil, hidden yet, not Morwenna's oilskin left on the quay", SampleBoathouse, "x oil",
         "You look about you, but that is not here."},
        {"in the dark", SampleCellar, "x crate", tooDark},
        {"talk alone", SampleQuay, "talk",
         "Talk to whom? Name somebody who is here (talk to "
         "Morwenna)."},
        {"talk to somebody who is elsewhere", SampleBoathouse, "talk to cat",
         "You look about you, but that is not here."},
        {"a verb of the game alone", SampleQuay, "open",
         "Open what? Name a thing you can see "
         "here (open crate)."},
        {"a verb of the game on a thing elsewhere", SampleQuay, "light lamp",
         "You look about you, but that is not here."},
        {"use alone", SampleQuay, "use",
         "Use what? Name a thing you carry, and what to use it on (use key on door)."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.what) + ": " + test.typed);
        SampleGamePlay game;
        game.putPlayerIn(test.room);
        EXPECT_EQ(ReplyOf(game.type(test.typed)), test.reply);
    }
}

// The dark hides what was seen there before: the crate, seen by the lantern's light, is too dark
// to see once the lantern is left upstairs, and the words of things elsewhere name nothing.
TEST(SampleGameNoThing, InTheDarkAThingSeenBeforeIsTooDarkToSee) {
    SampleGamePlay game;
    game.carry(SampleLantern);
    game.putPlayerIn(SampleCellar);
    EXPECT_EQ(EchoOf(game.type("x crate").front()), "X the wooden crate");
    game.putPlayerIn(SampleCottage);
    game.type("drop lantern");
    game.putPlayerIn(SampleCellar);
    for (const char* typed : {"x crate", "x boat", "take all"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(ReplyOf(game.type(typed)), tooDark);
    }
}

} // namespace
} // namespace vesk
