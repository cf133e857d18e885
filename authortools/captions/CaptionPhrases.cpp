/*
 * These are the pieces step captions are assembled from. Names are looked up through a
 * CaptionSource, and a missing name becomes the invalid prefix + "Missing " + a word. Free
 * functions format numbers, global variables, directions, times and path starts. A CaptionPhrases
 * keeps a reference to its source and a string_view of its prefix, so both must outlive it. named,
 * listed and quotedValue all fall back on missing.
 */
#include "captions/CaptionPhrases.h"

#include "SharedState.h"
#include "captions/CaptionWords.h"
#include "names/NameListLookup.h"

namespace vesk::captions {

namespace {

// A word of a shared constant array whose entry 0 is unused.
template <std::size_t N> std::string_view wordOf(const std::array<const char*, N>& words, int n) {
    // Numbers below 1, or at or above N, give an empty word, so entry 0 is never read.
    if (n < 1 || n >= static_cast<int>(N))
        return {};
    return words[static_cast<std::size_t>(n)];
}

constexpr int LastItemKind = 5; // kinds 1 to 5 have name lists of their own

} // namespace

std::string CaptionPhrases::missing(std::string_view what) const {
    return text(invalid_) + "Missing " + text(what);
}

std::string CaptionPhrases::named(ItemRef item) {
    // The kind doubles as the name list number, so only kinds 1 to 5 are looked up. For kind 9,
    // kindWord is empty too, and the result ends at "Missing ".
    if (item.kind >= 1 && item.kind <= LastItemKind) {
        if (std::optional<std::string> name = source_.ListName(item.kind, item.number))
            return *name;
    }
    return missing(kindWord(item.kind));
}

std::string CaptionPhrases::item(ItemRef item, ContextSlotsAllowed allowed) {
    if (item.kind != ContextRefKind)
        return named(item);
    // SubjectOrObject allows slots 1 and 2 only; a higher slot gives an empty text.
    int last = allowed == ContextSlotsAllowed::All ? 4 : 2;
    return std::string(ContextPhrases.upTo(last, item.number));
}

std::string CaptionPhrases::listed(int list, int number, std::string_view what) {
    if (std::optional<std::string> name = source_.ListName(list, number))
        return *name;
    return missing(what);
}

std::string CaptionPhrases::quotedValue(ItemRef item, int type, int value, std::string_view what) {
    if (std::optional<std::string> name = source_.ValueName(item, type, value))
        return "'" + *name + "'";
    return missing(what);
}

std::string CaptionPhrases::choiceInConversation(int conversation, int layer, int choice) {
    // The lists must be filled first. Otherwise the names below would come from whichever
    // conversation was filled before.
    source_.FillConversationLists(conversation, layer, 1);
    return "'" + listed(ChoiceNames1List, choice, "Choice") + "' in " +
           listed(LayerNames1List, layer, "Layer") + " of Conv '" +
           listed(ConversationNamesList, conversation, "Conversation") + "'";
}

std::string CaptionPhrases::itemRoom(int form, ItemRef item) {
    switch (form) {
    case 1:
        return named(item);
    case 2:
    case 3:
    case 4:
        return "room of " + named(item);
    case 5:
        // Form 5 reads item.number as a context slot and ignores the kind.
        return std::string(ContextRoomPhrases(item.number));
    case 6:
        return "Room GV" + decimal(item.number);
    default:
        return {};
    }
}

std::string CaptionPhrases::roomReference(int form, int room) {
    switch (form) {
    case 1:
        return this->room(room);
    case 2:
        return std::string(contextRoom(room));
    case 3:
        return "Room GV" + decimal(room);
    default:
        return {};
    }
}

std::string pathFrom(std::string_view start, int dir) {
    if (dir == ContextDirectionParameter)
        return text(start) + " in Context Direction from ";
    return text(start) + " " + text(direction(dir)) + " from ";
}

std::string numberOrGv(int form, int value) {
    // Only form 2 adds the prefix; every other form shows the bare number.
    return (form == 2 ? "GV" : "") + decimal(value);
}

std::string decimal(std::int64_t value) {
    return std::to_string(value);
}

std::string_view contextRoom(int slot) {
    return slot == 1 ? "Context Action Room" : "Context Person Room";
}

std::string_view compareOp(int op) {
    return CompareOps(op);
}

std::string gv(int variable) {
    return "GV" + decimal(variable);
}

std::string_view direction(int direction) {
    return wordOf(SharedState::DirectionNames, direction);
}

std::string_view kindWord(TItemKind kind) {
    return wordOf(SharedState::KindNames, kind);
}

std::string timeOfDay(int hours, int minutes, int seconds) {
    // Only values 0 to 9 are padded, so (9, 5, 7) gives "09:05:07", while negative values and
    // values of 10 or more are written unpadded.
    auto part = [](int value) { return (value >= 0 && value <= 9 ? "0" : "") + decimal(value); };
    return part(hours) + ":" + part(minutes) + ":" + part(seconds);
}

} // namespace vesk::captions
