// The words of the sample game, played through the engine from a fresh game: every verb word a
// reply of the game suggests is a verb of the game and does what the reply says, and every thing
// that a room's description or a reply names as there to be seen is examined, typed with the
// description's own words, to a description the game wrote.
#include "SampleGamePlay.h"
#include "gamedb/Data.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {
namespace {

// Whether a text holds a word, as a whole word and in any case.
bool holdsWord(std::string text, const std::string& word) {
    // Only the text is lowered, never the word, so a word given with any capital letter can never
    // match; every Word in the verb table is lower case.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Each search restarts one past the last hit's start, so a rejected hit does not hide a later
    // one: for "x" in "box x" the hit at 2 follows the letter 'o' and is rejected, then the hit at
    // 4 has a space before it and the end after it, so the result is true.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t after = at + word.size();
        // Only letters count as part of a word, so a hit next to a digit, an apostrophe or a comma
        // is still whole: "lever" is found in "lever, then".
        if ((at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]))) &&
            (after == text.size() || !std::isalpha(static_cast<unsigned char>(text[after]))))
            return true;
    }
    // No hit had a non-letter or a text edge on both sides.
    return false;
}

// MsgText is read only when findKey reports the message number present; otherwise the empty string
// comes back, holdsWord then fails, and the expectation names the message.
std::string messageText(TSKELDM& data, int message) {
    return data.tblMsg.findKey({message}) ? data.tblMsg.field("MsgText").asString() : "";
}

// Each case checks two things: the reply text behind Message really names Word, and typing Command
// in the given room, with the given objects carried, raises no fault for that verb and prints
// Reply somewhere in the output.
TEST(SampleGameWords, EveryVerbARepliesSuggestsIsAVerbOfTheGameThatDoesWhatItSays) {
    const struct {
        const char* Word;
        int Message; // a reply that suggests the word; 0 for a word players try in its place
        int Room;    // where the player stands
        // The objects put into the player's possession before the player is moved to Room.
        std::vector<int> Carried;
        const char* Before;  // a line typed first, or none
        const char* Command; // typed with the word as its verb
        const char* Reply;   // a piece of the reply
    } cases[] = {
        {"lever",
         117,
         SampleCellar,
         {SampleLantern, SampleHandle},
         "",
         "lever crate with crank",
         "The old nails come away"},
        {"prise",
         0,
         SampleCellar,
         {SampleLantern, SampleHandle},
         "",
         "prise crate with handle",
         "The old nails come away"},
        {"pry",
         0,
         SampleCellar,
         {SampleLantern, SampleHandle},
         "",
         "pry crate with handle",
         "The old nails come away"},
        {"force",
         0,
         SampleCellar,
         {SampleLantern, SampleHandle},
         "",
         "force crate",
         "The old nails come away"},
        {"break",
         0,
         SampleCellar,
         {SampleLantern},
         "",
         "break crate",
         "You need something to lever it up with."},
        {"kick", 232, SampleCellar, {SampleLantern}, "", "kick crate", "You kick the crate."},
        {"open",
         266,
         SampleCellar,
         {SampleLantern, SampleHandle},
         "",
         "open crate with crank handle",
         "The old nails come away"},
        {"take",
         267,
         SampleCellar,
         {SampleLantern, SampleHandle},
         "open crate",
         "take key",
         "You take the iron key."},
        {"talk", 261, SampleQuay, {}, "", "talk to Morwenna", "Morwenna turns back"},
        {"give",
         264,
         SampleCottage,
         {SampleFish},
         "",
         "give fish to cat",
         "takes it delicately from your fingers"},
        {"unlock", 268, SampleYard, {SampleKey}, "", "unlock door with key", "The key turns"},
        {"wind",
         270,
         SampleLampRoom,
         {SampleHandle},
         "",
         "wind clockwork with handle",
         "the great cage of prisms begins to turn"},
        {"fit",
         128,
         SampleLampRoom,
         {SampleHandle},
         "",
         "fit handle on spindle",
         "the great cage of prisms begins to turn"},
        {"fill",
         272,
         SampleLampRoom,
         {SampleOilCan},
         "",
         "fill lamp with oil",
         "pour in the whole can"},
        {"light",
         273,
         SampleLampRoom,
         {SampleLantern},
         "",
         "light lamp with lantern",
         "The lamp needs oil."},
        {"examine", 114, SampleQuay, {}, "", "examine nets", "Brown nets"},
        {"x", 114, SampleQuay, {}, "", "x nets", "Brown nets"},
        {"search", 0, SampleQuay, {}, "", "search nets", "Brown nets"},
        {"look", 114, SampleQuay, {}, "", "look", "You are standing on the harbour quay"},
        {"drop",
         114,
         SampleQuay,
         {SampleLantern},
         "",
         "drop lantern",
         "You put down the storm lantern."},
        {"i", 141, SampleQuay, {SampleLantern}, "", "i", "You are carrying a"},
        {"help", 113, SampleQuay, {}, "", "help", "Light the great lamp"},
        {"hint", 113, SampleQuay, {}, "", "hint", "Old Morwenna"},
    };
    // The cases do not share state, because each one builds its own game below.
    for (const auto& test : cases) {
        // Any failure inside this case is labelled with its command, so, for example, the "x" and
        // "examine" rows can be told apart.
        SCOPED_TRACE(test.Command);
        // A fresh game for each case keeps one case's actions out of the next: the "take" case
        // opens the crate itself through Before instead of relying on the "open" row.
        SampleGamePlay game;
        // A Message of 0 marks words such as "prise", "pry", "force", "break" and "search", which
        // no reply suggests, so their wording check is skipped and only their behaviour is tested.
        if (test.Message > 0) {
            EXPECT_TRUE(holdsWord(messageText(game.data(), test.Message), test.Word))
                << "message " << test.Message << " does not say " << test.Word;
        }
        // The setup always runs in this order: carried objects first, then the room, then the
        // optional Before line.
        for (int object : test.Carried)
            game.carry(object);
        game.putPlayerIn(test.Room);
        // An empty Before string starts with its terminating zero, so nothing is typed for it;
        // only the "take" row types "open crate" first.
        if (*test.Before)
            game.type(test.Before);
        const std::vector<std::string> lines = game.type(test.Command);
        // FaultOf is given the verb with its first letter raised, as the echo shows it: "lever"
        // becomes "Lever" and "x" becomes "X", the same form the examine test passes. Every Word
        // is non-empty, which front() requires.
        std::string verbWords = test.Word;
        verbWords.front() = static_cast<char>(std::toupper(verbWords.front()));
        // An empty string from FaultOf is the passing result.
        EXPECT_EQ(FaultOf(lines, verbWords), "");
        // Reply is a fragment that is searched for, not compared whole; the full reply is printed
        // on failure.
        EXPECT_NE(ReplyOf(lines).find(test.Reply), std::string::npos) << ReplyOf(lines);
    }
}

// What "x WORDS" examines: the thing the echo names ("X the sea", "X Morwenna").
struct Named {
    // What is typed after "x "; several Words can lead to one Name, as "boat" and "boats" both do.
    const char* Words;
    // The text the echo must show after "X ", such as "the harbour mouth" for both "harbour mouth"
    // and "mouth".
    const char* Name;
};

// Each room gets a fresh game, and every listed thing is examined there by its own words. The echo
// must name the expected thing, no fault may be raised for X, and the reply must not be either of
// two stock phrases.
TEST(SampleGameWords, EveryThingARoomNamesIsExaminedToADescription) {
    const struct {
        int Room;
        std::vector<int> Carried; // a light for the cellar, the key for its label
        const char* Before;       // a line typed first, or none
        // These are examined in order within one game, so any change an examine makes is seen by
        // the later ones in the same room.
        std::vector<Named> Things;
    } rooms[] = {
        {SampleQuay,
         {},
         "",
         {{"quay", "the quay"},
          {"rain", "the rain"},
          {"sea", "the sea"},
          {"harbour", "the harbour"},
          {"black water", "black water"},
          {"water", "the water"},
          {"headland", "the headland"},
          {"lighthouse", "the lighthouse"},
          {"path", "the cliff path"},
          {"cliff", "the cliff"},
          {"boathouse", "the old tarred boathouse"},
          {"door", "the door of the boathouse"},
          {"box", "the upturned fish box"},
          {"nets", "the heap of nets"},
          {"fish", "the silver fish"},
          {"Morwenna", "Morwenna"},
          {"boats", "the boats"},
          {"boat", "the boats"},
          {"wind", "the wind"},
          {"coat", "the coat"},
          {"moorings", "the moorings"},
          {"needle", "Morwenna's needle"},
          {"oilskin", "Morwenna's oilskin"},
          {"harbour mouth", "the harbour mouth"},
          {"mouth", "the harbour mouth"},
          {"shed", "the long shed"},
          {"stones", "the stones"},
          {"walls", "the walls"}}},
        {SampleBoathouse,
         {},
         "",
         {{"boathouse", "the old tarred boathouse"},
          {"rope", "the old rope"},
          {"oars", "the oars and floats"},
          {"floats", "the oars and floats"},
          {"rafters", "the rafters"},
          {"water", "the water"},
          {"slipway", "the slipway"},
          {"door", "the door of the boathouse"},
          {"sea", "the sea"},
          {"lantern", "the storm lantern"},
          {"boat", "the upturned boat"},
          {"stern", "the stern"},
          {"trestles", "the trestles"},
          {"shed", "the long shed"}}},
        {SampleCliffPath,
         {},
         "",
         {{"path", "the cliff path"},
          {"cliff", "the cliff"},
          {"edge", "the edge"},
          {"waves", "the waves"},
          {"rocks", "the rocks"},
          {"lighthouse", "the lighthouse"},
          {"harbour", "the harbour"},
          {"rain", "the rain"},
          {"wind", "the wind"},
          {"moorings", "the moorings"},
          {"harbour mouth", "the harbour mouth"},
          {"stones", "the stones"}}},
        {SampleYard,
         {},
         "",
         {{"yard", "the yard"},
          {"lighthouse", "the lighthouse"},
          {"tower", "the tower"},
          {"rain", "the rain"},
          {"tower door", "the tower door"},
          {"door", "the tower door"},
          {"cottage", "the keeper's cottage"},
          {"cliff path", "the cliff path"},
          {"walls", "the walls"}}},
        {SampleCottage,
         {},
         "",
         {{"cottage", "the keeper's cottage"},
          {"table", "the table"},
          {"chair", "the chair"},
          {"hearth", "the hearth"},
          {"trapdoor", "the trapdoor"},
          {"steps", "the stone steps"},
          {"cellar", "the cellar"},
          {"cat", "Tom's grey cat"},
          {"handle", "the crank handle"},
          {"ring", "the iron ring"}}},
        {SampleCellar,
         {SampleLantern, SampleHandle},
         "open crate",
         {{"cellar", "the cellar"},
          {"barrels", "the barrels"},
          {"rope", "the tangled rope"},
          {"steps", "the stone steps"},
          {"crate", "the wooden crate"},
          {"rags", "greasy rags"},
          {"key", "the iron key"},
          {"lid", "the lid"}}},
        {SampleTowerFoot,
         {SampleKey},
         "",
         {{"tower", "the tower"},
          {"stair", "the iron stairs"},
          {"stairs", "the iron stairs"},
          {"tower door", "the tower door"},
          {"label", "the paper label"}}},
        {SampleLampRoom,
         {},
         "",
         {{"lamp", "the great lamp"},
          {"windows", "the great windows"},
          {"rain", "the rain"},
          {"prisms", "the cage of glass prisms"},
          {"cage", "the cage of glass prisms"},
          {"clockwork", "the clockwork drum"},
          {"stair", "the iron stairs"},
          {"door", "the narrow door"},
          {"gallery", "the iron gallery"},
          {"tower", "the tower"},
          {"wick", "the wick"},
          {"spindle", "the spindle"},
          {"wind", "the wind"},
          {"weight", "the weight"},
          {"reservoir", "the reservoir"}}},
        {SampleGallery,
         {},
         "",
         {{"gallery", "the iron gallery"},
          {"tower", "the tower"},
          {"wind", "the wind"},
          {"coat", "the coat"},
          {"water", "the water"},
          {"light", "the light"},
          {"boat", "the boats"},
          {"door", "the narrow door"},
          {"rail", "the rail"},
          {"rocks", "the rocks"},
          {"harbour mouth", "the harbour mouth"}}},
    };
    // One room at a time, each built from scratch.
    for (const auto& room : rooms) {
        SampleGamePlay game;
        for (int object : room.Carried)
            game.carry(object);
        game.putPlayerIn(room.Room);
        // Only the cellar uses this: "open crate" runs before its things, the key and the lid
        // among them, are examined.
        if (*room.Before)
            game.type(room.Before);
        for (const Named& thing : room.Things) {
            // For example, {"black water", "black water"} is typed as "x black water".
            const std::string command = std::string("x ") + thing.Words;
            // Failures carry the room number and the command, for example "room N: x sea", with N
            // the room's number.
            SCOPED_TRACE("room " + std::to_string(room.Room) + ": " + command);
            const std::vector<std::string> lines = game.type(command);
            // This is an ASSERT so that lines.front() is never read from an empty result; a
            // failure here ends the whole test.
            ASSERT_FALSE(lines.empty());
            // The first line must echo the resolved name: "x mouth" must come back as "X the
            // harbour mouth", not merely as the typed words.
            EXPECT_EQ(EchoOf(lines.front()), std::string("X ") + thing.Name);
            // "X" is the raised form of the typed verb, as in the verb table.
            EXPECT_EQ(FaultOf(lines, "X"), "");
            // A description of the game's, not a stock reply about the thing.
            const std::string reply = ReplyOf(lines);
            // Each stock phrase fails the thing wherever it appears in the reply, and the reply is
            // printed beside the failure.
            EXPECT_EQ(reply.find("You do not see"), std::string::npos) << reply;
            EXPECT_EQ(reply.find("nothing special"), std::string::npos) << reply;
        }
    }
}

} // namespace
} // namespace vesk
