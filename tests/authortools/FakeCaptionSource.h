#pragma once

#include "captions/CaptionSource.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vesk::fixture {

// A caption source that answers from maps the test fills. Filling the conversation lists of a
// slot records the call and copies the layers and choices given below into the slot's lists.
class FakeCaptionSource : public CaptionSource {
public:
    std::map<std::pair<int, int>, std::string> listNames;  // (list, number) -> name
    std::map<std::pair<int, int>, std::string> classNames; // (number, class type) -> name
    std::map<std::array<int, 4>, std::string> valueNames;  // (item, kind, type, value) -> name
    std::map<int, std::string> messages;                   // message -> its text on one line
    std::map<std::pair<int, int>, std::string> itemNames;  // (number, kind) -> the engine's name
    std::map<int, std::string> images;
    std::map<int, std::string> sounds;
    std::map<int, std::map<int, std::string>> layers;                  // conversation
    std::map<std::pair<int, int>, std::map<int, std::string>> choices; // (conversation, layer)
    std::vector<std::array<int, 3>> filled; // (conversation, layer, slot) of every fill

    std::optional<std::string> ListName(int list, int number) override {
        return find(listNames, {list, number});
    }
    std::optional<std::string> ClassName(int number, int classType) override {
        return find(classNames, {number, classType});
    }
    std::optional<std::string> ValueName(ItemRef item, int type, int value) override {
        return find(valueNames, {item.number, item.kind, type, value});
    }
    bool MessageExists(int message) override { return messages.contains(message); }
    std::string MessageText(int message) override { return find(messages, message).value_or(""); }
    std::string ItemName(ItemRef item) override {
        return find(itemNames, {item.number, item.kind}).value_or("");
    }
    std::string ImageName(int picture) override { return find(images, picture).value_or(""); }
    std::string SoundName(int sound) override { return find(sounds, sound).value_or("<None>"); }
    void FillConversationLists(int conversation, int layer, int slot) override {
        filled.push_back({conversation, layer, slot});
        int layerList = slot == 1 ? 7 : 9;
        std::erase_if(listNames, [layerList](const auto& entry) {
            return entry.first.first == layerList || entry.first.first == layerList + 1;
        });
        for (const auto& [number, name] : layers[conversation])
            listNames[{layerList, number}] = name;
        for (const auto& [number, name] : choices[{conversation, layer}])
            listNames[{layerList + 1, number}] = name;
    }

private:
    template <typename Map>
    static std::optional<std::string> find(const Map& map, const typename Map::key_type& key) {
        auto found = map.find(key);
        if (found == map.end())
            return std::nullopt;
        return found->second;
    }
};

} // namespace vesk::fixture
