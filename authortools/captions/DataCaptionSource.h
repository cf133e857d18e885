#pragma once

#include "captions/CaptionSource.h"

namespace vesk {

struct EngineContext;

// The captions' source in the running player: names from the shared name lists (filled only
// in testing mode), value names, messages, pictures and sounds from the game database, item
// names from the engine. It builds texts without changing MessageText, MessageLength or
// MessageTruncate. Reading the database may throw DatabaseError.
class DataCaptionSource : public CaptionSource {
public:
    explicit DataCaptionSource(EngineContext& ctx) : ctx_(ctx) {}

    std::optional<std::string> ListName(int list, int number) override;
    std::optional<std::string> ClassName(int number, int classType) override;
    std::optional<std::string> ValueName(ItemRef item, int type, int value) override;
    bool MessageExists(int message) override;
    std::string MessageText(int message) override;
    std::string ItemName(ItemRef item) override;
    std::string ImageName(int picture) override;
    std::string SoundName(int sound) override;
    void FillConversationLists(int conversation, int layer, int slot) override;

private:
    EngineContext& ctx_;
};

} // namespace vesk
