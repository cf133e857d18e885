/*
 * Turns a clicked choices-pane address such as "3:2" into a choice and a layer, then hands them to
 * SelectChoice after resetting the procedure counters; a malformed address does nothing.
 */
#include "conversation/ChoiceLinks.h"

#include "EngineContext.h"
#include "conversation/Conversation.h"

#include <charconv>

namespace vesk {

namespace {

// A whole decimal integer with an optional minus sign, within the range of int.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars rejects blanks and a leading plus sign, and it reports an error past the range of
    // int; stop != end rejects trailing text such as "3x".
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ChoiceLink> ParseChoiceLink(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> choice = wholeNumber(address.substr(0, colon));
    const std::optional<int> layer = wholeNumber(address.substr(colon + 1));
    if (!choice || !layer)
        return std::nullopt;
    return ChoiceLink{*choice, *layer};
}

void ClickChoiceLink(EngineContext& ctx, std::string_view address) {
    const std::optional<ChoiceLink> link = ParseChoiceLink(address);
    if (!link)
        return;
    ctx.State.ProcCallCount = 0;
    ctx.State.ProcDepth = -1;
    SelectChoice(ctx, link->Choice, link->Layer);
}

} // namespace vesk
