/*
 * Answers the caption code's questions from the running engine. List and class names come from
 * finding an entry's index in a name list and reading its name. Value names come from a
 * four-column lookup in the attribute table. Message and item texts come through the quiet text
 * builders, and picture and sound names from the game data. A lookup that finds nothing gives an
 * empty optional, which the caption phrases turn into their "Missing" texts.
 */
#include "captions/DataCaptionSource.h"

#include "EngineContext.h"
#include "names/NameListFilling.h"
#include "names/NameListLookup.h"
#include "names/QuietText.h"

namespace vesk {

namespace {

// With no list or a negative index there is no name, so callers can tell a missing entry apart
// from an empty name.
std::optional<std::string> nameAt(const NameList* names, int index) {
    if (!names || index < 0)
        return std::nullopt;
    return (*names)[static_cast<std::size_t>(index)].Name;
}

} // namespace

std::optional<std::string> DataCaptionSource::ListName(int list, int number) {
    return nameAt(nameList(ctx_.State, list), FindInNameList(ctx_.State, list, number));
}

std::optional<std::string> DataCaptionSource::ClassName(int number, int classType) {
    return nameAt(&ctx_.State.ClassNames, FindClassEntry(ctx_.State, number, classType));
}

std::optional<std::string> DataCaptionSource::ValueName(ItemRef item, int type, int value) {
    Table& names = ctx_.Data.tblAtts;
    // The row must match the item's number and kind, the value type and the value. Only then is
    // its ADesc description read.
    if (!names.locate("ANum;AClass;AType;AValue", {item.number, item.kind, type, value}))
        return std::nullopt;
    return names.field("ADesc").asString();
}

bool DataCaptionSource::MessageExists(int message) {
    return ctx_.Data.tblMsg.findKey({message});
}

std::string DataCaptionSource::MessageText(int message) {
    return QuietMessageText(ctx_, message, 0, LineBreakForm::Blank);
}

std::string DataCaptionSource::ItemName(ItemRef item) {
    return QuietItemName(ctx_, item, LineBreakForm::Blank);
}

std::string DataCaptionSource::ImageName(int picture) {
    return ctx_.Data.GetImageName(picture);
}

std::string DataCaptionSource::SoundName(int sound) {
    return ctx_.Data.GetSoundName(sound);
}

void DataCaptionSource::FillConversationLists(int conversation, int layer, int slot) {
    vesk::FillConversationLists(ctx_, conversation, layer, slot);
}

} // namespace vesk
