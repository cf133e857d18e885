/*
 * Builds a command's echo in EchoText from the verb words and conjunctions of ReadVerbWord rows
 * and the item names of kw rows. EchoVerb or EchoVerbAndObject starts the echo and
 * EchoSecondObject appends the second item. ItemDisplayName also serves replies, and it falls back
 * to ItemName for an item without a kw row.
 */
#include "commands/EchoText.h"

#include "EngineContext.h"
#include "commands/VerbWords.h"
#include "dataset/TextCase.h"
#include "gamedb/ItemKind.h"
#include "world/ItemNames.h"

#include <string_view>

namespace vesk {

namespace {

// The bytes of the first UTF-8 character of a non-empty text (a stray byte counts as one).
std::size_t firstCharacterBytes(std::string_view text) {
    std::size_t bytes = 1;
    // UTF-8 continuation bytes have the form 10xxxxxx. For "é" (0xC3 0xA9) the second byte masks
    // to 0x80 and is counted, giving 2.
    while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        ++bytes;
    return bytes;
}

// A person's name as echoes show it: first character upper-case, the rest lower-case.
std::string personName(std::string_view name) {
    if (name.empty())
        return {};
    const std::size_t first = firstCharacterBytes(name);
    // Only the first character is raised, so "aNNa" gives "Anna".
    return toUpperText(name.substr(0, first)) + toLowerText(name.substr(first));
}

std::string trimmedBlanks(const std::string& text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return {};
    // find_last_not_of always finds something here, since a non-blank exists.
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

std::string verbWord(EngineContext& ctx, int verb) {
    const std::optional<VerbWordRow> row = ReadVerbWord(ctx.Data, verb);
    return row ? row->Word : std::string();
}

// The verb's own conjunction, or its parent verb's when the verb's reads "Null"; empty when
// neither has one.
std::string verbConjunction(EngineContext& ctx, int verb) {
    const std::optional<VerbWordRow> row = ReadVerbWord(ctx.Data, verb);
    if (!row)
        return {};
    if (row->Conjunction != NoConjunction)
        return row->Conjunction;
    const std::optional<VerbWordRow> parent = ReadVerbWord(ctx.Data, row->ParentVerb);
    if (!parent || parent->Conjunction == NoConjunction)
        return {};
    return parent->Conjunction;
}

} // namespace

std::string ItemDisplayName(EngineContext& ctx, ItemRef item, bool wantArticle) {
    if (item.kind == 0)
        return NoObjectContextName;
    Table& names = ctx.Data.tblItemNames;
    if (!names.locate("ItemType;ItemNumber", {item.kind, item.number}))
        return ItemName(ctx, item);
    const std::string name = names.field("ItemName").asString();
    // The article wins over person capitalisation: a person whose row sets Article, with
    // wantArticle true, gets "the " + the name as kw holds it.
    if (wantArticle && names.field("Article").asBool())
        return "the " + name;
    if (item.kind == KindPerson)
        return personName(name);
    return name;
}

void EchoVerb(EngineContext& ctx, int verb) {
    ctx.State.EchoText = verbWord(ctx, verb);
}

void EchoVerbAndObject(EngineContext& ctx, int verb, ItemRef item, const std::string& prefix) {
    std::string echo = verbWord(ctx, verb);
    if (!prefix.empty())
        echo += " " + prefix;
    // A typed prefix such as "the" already stands before the name, so the article is asked for
    // only without a prefix. For example "take the lamp" echoes "the" and then the bare name.
    echo += " " + ItemDisplayName(ctx, item, prefix.empty());
    ctx.State.EchoText = std::move(echo);
}

void EchoSecondObject(EngineContext& ctx, int verb, ItemRef item, const std::string& conjunction) {
    const bool ownConjunction = conjunction.empty();
    const std::string words = ownConjunction ? verbConjunction(ctx, verb) : std::string();
    // Trimming drops the blank left by an empty conjunction. A verb without a conjunction and the
    // item "key" give " " + trim(" key") = " key", not "  key".
    ctx.State.EchoText +=
        " " + trimmedBlanks(words + " " + ItemDisplayName(ctx, item, ownConjunction));
}

} // namespace vesk
