#pragma once

#include "gamedb/ItemKind.h"

#include <optional>
#include <string>

namespace vesk {

// Everything the step captions look up in the running game. The testing views use the one over
// the shared name lists and the game database (DataCaptionSource); tests use a fake. No method
// changes the game or the message builder's results.
class CaptionSource {
public:
    virtual ~CaptionSource() = default;

    // The name of the first entry of shared name list `list` (1 to 10, 15) whose number is
    // `number`; nothing when the list does not exist or has no such entry.
    virtual std::optional<std::string> ListName(int list, int number) = 0;
    // The name of the class with this number and class type (ClType); nothing when missing.
    virtual std::optional<std::string> ClassName(int number, int classType) = 0;
    // The name (ADesc) of the table a row (item, kind, type, value): an appearance
    // (item, kind, 1, value), a state (item, kind, 2, value), a property bit (0, kind, 3, bit)
    // or a knowledge bit (0, 3, 4, bit); nothing when the row is missing.
    virtual std::optional<std::string> ValueName(ItemRef item, int type, int value) = 0;
    // Whether table m has a row for this message.
    virtual bool MessageExists(int message) = 0;
    // The text of a message built with switch 0, on one line; empty below message 1.
    virtual std::string MessageText(int message) = 0;
    // The name the engine gives an item, on one line.
    virtual std::string ItemName(ItemRef item) = 0;
    // The name of a picture; empty when the game has none of that number.
    virtual std::string ImageName(int picture) = 0;
    // The name of a sound; "<None>" when the game has none of that number.
    virtual std::string SoundName(int sound) = 0;
    // Refills the layer and choice lists of a parameter slot (1: lists 7 and 8, else 9 and 10)
    // for a conversation and one of its layers.
    virtual void FillConversationLists(int conversation, int layer, int slot) = 0;
};

} // namespace vesk
