#pragma once

#include "gamedb/ItemKind.h"

#include <string>

namespace vesk {

struct EngineContext;

// The name given for item kind 0, an item slot that a procedure context left empty.
inline constexpr const char* NoObjectContextName = "*NO OBJECT CONTEXT*";

// The item's name for echoes and replies. Kind 0 gives "*NO OBJECT CONTEXT*". Otherwise the
// item's kw row (kind, number) gives the name: "the " + name when the row's Article is set and
// wantArticle is true; else, for a person, the name with its first character upper-case and the
// rest lower-case (Latin-1 letters folded too); else the name as kw holds it. An item without a
// kw row (every room) gives its ItemName as it is, which also leaves that name in MessageText.
// Database errors propagate.
std::string ItemDisplayName(EngineContext& ctx, ItemRef item, bool wantArticle);

// Starts the echo of a command: EchoText := the verb's word (empty when the game has no such
// verb).
void EchoVerb(EngineContext& ctx, int verb);

// Starts the echo of a command on an item: EchoText := the verb's word, then " " + prefix when
// the prefix is not empty, then " " + the item's display name, with its article only when there
// is no prefix (a typed "the" stands in for it).
void EchoVerbAndObject(EngineContext& ctx, int verb, ItemRef item, const std::string& prefix);

// Adds the second item of a command to EchoText: " " + conjunction + " " + the item's display
// name, trimmed. With an empty conjunction argument the verb's own conjunction is used (its
// parent verb's when the verb's reads "Null"; none when that reads "Null" too or a row is
// missing) and the name takes its article; a given conjunction was echoed by the caller
// already, so none is added and the name goes without article.
void EchoSecondObject(EngineContext& ctx, int verb, ItemRef item, const std::string& conjunction);

} // namespace vesk
