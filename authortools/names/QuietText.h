#pragma once

#include "gamedb/ItemKind.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vesk {

struct EngineContext;

// What a line break of a built text becomes in a text of the testing views.
enum class LineBreakForm {
    Blank,   // one-line texts: captions, names
    NewLine, // texts of several lines: reports
};

// The text of message msgNum as the message builder builds it with this switch value (its
// chain of followers), without the "<BR><BR>" with which a message that starts a paragraph
// begins, and with every other "<BR>" made a blank or a "\n". The builder's MessageText,
// MessageLength and MessageTruncate are left as they were, also when reading the database
// throws (DatabaseError goes on to the caller). A number below 1 builds nothing and gives an
// empty text.
std::string QuietMessageText(EngineContext& ctx, int msgNum, int switchValue, LineBreakForm form);

// The name the engine gives an item, made plain as QuietMessageText makes a
// message; the builder's state is left as it was.
std::string QuietItemName(EngineContext& ctx, ItemRef item, LineBreakForm form);

// The first `count` characters of a UTF-8 text; a character's bytes are never split.
std::string FirstCharacters(std::string_view text, std::size_t count);

} // namespace vesk
