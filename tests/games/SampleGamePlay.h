#pragma once

#include "EnteredGame.h"
#include "SharedState.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vesk {

// The rooms of the sample game's map: the quay to the gallery.
constexpr int SampleQuay = 3;
constexpr int SampleBoathouse = 4;
constexpr int SampleCliffPath = 5;
constexpr int SampleYard = 6;
constexpr int SampleCottage = 7;
constexpr int SampleCellar = 8;
constexpr int SampleTowerFoot = 9;
constexpr int SampleLampRoom = 10;
constexpr int SampleGallery = 11;

// Its objects.
constexpr int SampleLantern = 1;
constexpr int SampleKey = 2;
constexpr int SampleOilCan = 4;
constexpr int SampleFish = 5;
constexpr int SampleHandle = 6;

// The sample game installed into a program folder of its own, set up and entered as the player
// enters a new game, with the recording windows in place of the player's; commands typed or
// clicked on it answer with the narrative lines they add. Morwenna's conversation, should a
// command open it, is ended with good night.
class SampleGamePlay {
public:
    SampleGamePlay();

    // Sets the player down in a room, as the testing views move them, with the views redrawn.
    void putPlayerIn(int room);
    // Puts an object into the player's hands, as the testing views take it.
    void carry(int object);

    // The narrative lines a typed line adds.
    std::vector<std::string> type(const std::string& line);
    // The narrative lines a typed line adds once the objects are in the player's hands and the
    // player in the room.
    std::vector<std::string> typeIn(int room, const std::vector<int>& carried,
                                    const std::string& line);
    // The narrative lines a click command on one item adds: the verb button, then the item's
    // list entry (for a verb of two items, twice: the item alone).
    std::vector<std::string> click(int verb, ItemRef item);

    TSKELDM& data() { return game_.data(); }
    // The room the player stands in.
    int room() const { return state_.CurrentRoom; }

    // What is in view: the entries of the environment and inventory lists.
    std::vector<ItemListEntry> thingsInView() const;
    bool isCarried(const ItemListEntry& thing);

protected:
    fixture::EnteredGame game_{VESK_SAMPLE_GAME};
    SharedState& state_ = game_.state();
    EngineContext& ctx_ = game_.engine();

private:
    void beforeCommand();
    std::vector<std::string> textLines() const;
};

// A test on a fresh sample game.
class FreshSampleGame : public ::testing::Test, protected SampleGamePlay {};

// The text of the echo line ("<BR><I><B><font ...>ECHO</font></B></I>"); empty for another line.
std::string EchoOf(const std::string& line);

// What is wrong with the lines a command on a thing added, echoed with the verb's words first;
// empty when they are the echo and a reply the game wrote (never "Nothing happens.", the reply
// to a verb the game does not handle, nor "... what?" or an unknown word).
std::string FaultOf(const std::vector<std::string>& lines, const std::string& verbWords);

// The reply of the lines a command added: every line after the echo, joined by blanks.
std::string ReplyOf(const std::vector<std::string>& lines);

// Expects the lines a command added to open with the echo and to hold the reply in what follows.
void ExpectEchoAndReply(const std::vector<std::string>& lines, const std::string& echo,
                        const std::string& reply);

} // namespace vesk
