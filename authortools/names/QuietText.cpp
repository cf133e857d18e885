/*
 * Builds texts for the testing views without disturbing the message builder. MessageStateKeeper
 * copies MessageText, MessageLength and MessageTruncate when it is made and writes them back in
 * its destructor, so they are restored even when a build throws. plain drops the leading paragraph
 * and turns each "<BR>" into a blank or a newline. FirstCharacters cuts a UTF-8 text by characters
 * rather than bytes.
 */
#include "names/QuietText.h"

#include "EngineContext.h"
#include "narrative/Messages.h"
#include "world/ItemNames.h"

#include <cstdint>

namespace vesk {

namespace {

// Keeps the message builder's results as they are around a build made only to read its text:
// the testing views build texts while an action that still reads MessageText is running.
class MessageStateKeeper {
public:
    explicit MessageStateKeeper(SharedState& state)
        : state_(state), text_(state.MessageText), length_(state.MessageLength),
          truncate_(state.MessageTruncate) {}
    ~MessageStateKeeper() {
        state_.MessageText = std::move(text_);
        state_.MessageLength = length_;
        state_.MessageTruncate = truncate_;
    }
    MessageStateKeeper(const MessageStateKeeper&) = delete;
    MessageStateKeeper& operator=(const MessageStateKeeper&) = delete;

private:
    SharedState& state_;
    std::string text_;
    int length_;
    int truncate_;
};

std::string plain(std::string_view built, LineBreakForm form) {
    constexpr std::string_view lineBreak = "<BR>";
    const char replacement = form == LineBreakForm::Blank ? ' ' : '\n';
    // The string is kept by name so that rest, a view into it, stays valid; "a<BR>b" with Blank
    // becomes "a b".
    const std::string whole = WithoutLeadingParagraph(built);
    std::string_view rest = whole;
    std::string text;
    for (std::size_t at = rest.find(lineBreak); at != std::string_view::npos;
         at = rest.find(lineBreak)) {
        text += rest.substr(0, at);
        text += replacement;
        rest.remove_prefix(at + lineBreak.size());
    }
    text += rest;
    return text;
}

} // namespace

std::string QuietMessageText(EngineContext& ctx, int msgNum, int switchValue, LineBreakForm form) {
    if (msgNum < 1)
        return {};
    MessageStateKeeper keeper(ctx.State);
    BuildMessage(ctx, true, msgNum, switchValue);
    // The text is made plain before the keeper's destructor restores the old MessageText.
    return plain(ctx.State.MessageText, form);
}

std::string QuietItemName(EngineContext& ctx, ItemRef item, LineBreakForm form) {
    MessageStateKeeper keeper(ctx.State);
    return plain(ItemName(ctx, item), form);
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Bytes of the form 10xxxxxx continue a character. For "aéb" with count 2, the cut falls
        // before "b" at byte 3, giving "aé".
        bool starts = (static_cast<std::uint8_t>(text[at]) & 0xC0) != 0x80;
        if (starts && characters++ == count)
            return std::string(text.substr(0, at));
    }
    return std::string(text);
}

} // namespace vesk
