#pragma once

#include <string>
#include <string_view>

namespace vesk {

struct EngineContext;
struct SharedState;

// Builds into MessageText the extra text followed by the message chain that starts at message
// msgNum: after each row the chain follows the row's follower column switch0 .. switch9 chosen
// by the switch value (a value outside 0 to 9 counts as 0) until a follower of 0, a missing row
// or a message already used. Pieces are joined by two blanks after a full stop, else one; a row
// with ForcePara starts a new paragraph. Line breaks become "<BR>". A reset starts a new text,
// otherwise the build continues MessageText. MessageLength follows the paragraph's length and
// MessageTruncate takes the first non-zero Truncate of the build.
void BuildMessage(EngineContext& ctx, bool reset, int msgNum, int switchValue,
                  std::string_view text = {});

// Adds a message (and extra text) to the pending message of the turn. The addition counts
// toward the running command's bound by the pending message's length (CommandWork.h), and
// throws CommandStopped past it.
void AppendMessage(EngineContext& ctx, int msgNum, int switchValue, std::string_view text = {});

// Appends the pending message to the narrative and empties it; the pending flag stays.
void FlushPendingMessage(SharedState& state);

// Adds a picture of table im to the pending message of the turn.
void AppendImage(EngineContext& ctx, int picture);

// The text without the "<BR><BR>" with which a message that begins a new paragraph starts.
std::string WithoutLeadingParagraph(std::string_view text);

} // namespace vesk
