#pragma once

#include "gamedb/Data.h"

#include <string>

namespace vesk {

struct EngineContext;

// The name of an item as lists and replies show it, built from its list message: an object's
// OListMsg, a scenery item's SListMsg (its first row), a person's PListMsg, a room's RDescMsg,
// built with the item's appearance as switch. A message that builds to an empty text, or no
// message at all, gives "[" + kind name + " " + number + "]" ("[Object 5]"); a person without
// a message is "<Yourself>"; a missing row reads as no message. Another kind gives an empty
// name. The name is not trimmed. It is also left in MessageText (MessageLength and
// MessageTruncate are those of the build). Database errors propagate.
std::string ItemName(EngineContext& ctx, ItemRef item);

// The namer that builds item names with ItemName in this context. The context's references
// must outlive the namer.
ItemNamer EngineItemNamer(EngineContext& ctx);

// Makes ItemName the data module's namer, so that the item-name table kw is built and rebuilt
// with the names the player shows. Install it before the game database is opened; the
// context's references must outlive the data module's use of it.
void InstallItemNamer(EngineContext& ctx);

} // namespace vesk
