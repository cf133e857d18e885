#pragma once

#include "StateTypes.h"

#include <string>
#include <string_view>

namespace vesk {

struct EngineContext;

// One wording of a kind of stock reply, drawn at random from its wordings, with every "*"
// replaced by text and every "@" by the narrator: "I" in first-person narration, otherwise
// "You" when the reply begins with "@" and "you" when it does not. Empty when the kind has no
// wording.
std::string GetStockResponse(EngineContext& ctx, TResponseType kind, std::string_view text = {});

// Appends a stock reply (GetStockResponse) to the narrative as a line of its own.
void AppendStockReply(EngineContext& ctx, TResponseType kind, std::string_view text = {});

} // namespace vesk
