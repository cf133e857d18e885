#include "commands/Parser.h"

#include "EngineContext.h"
#include "commands/EchoText.h"
#include "commands/ItemWords.h"

#include <optional>

namespace vesk {

namespace {

// Where the scan of a command's words stands.
enum class ScanState {
    Prefix,       // before the first item
    FirstObject,  // the first item's words grow
    Conjunction,  // between the items
    SecondObject, // the second item's words grow
    Trailing,     // after the second item
};

// Appends a word to a text of words joined by single blanks.
void addWord(std::string& text, const std::string& word) {
    if (!text.empty())
        text += ' ';
    text += word;
}

// Matches the words into an item slot. A failed match leaves the slot as the last successful
// match left it, so an item keeps what its longest matching word list found.
bool matchInto(EngineContext& ctx, const std::vector<std::string>& words, ItemRef& item) {
    const std::optional<ItemMatch> match = MatchItemWords(ctx, words);
    if (!match)
        return false;
    item = match->Item;
    return true;
}

// Sorts the words after the verb into prefix, items, conjunction and trailing text.
void scanWords(EngineContext& ctx, const std::vector<std::string>& words, ParsedCommand& command) {
    ScanState state = ScanState::Prefix;
    std::vector<std::string> objectWords;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        switch (state) {
        case ScanState::Prefix:
            objectWords = {word};
            if (matchInto(ctx, objectWords, command.Item1))
                state = ScanState::FirstObject;
            else
                addWord(command.Prefix, word);
            break;
        case ScanState::FirstObject:
            objectWords.push_back(word);
            if (matchInto(ctx, objectWords, command.Item1))
                break;
            objectWords = {word};
            if (matchInto(ctx, objectWords, command.Item2)) {
                state = ScanState::SecondObject;
            } else {
                state = ScanState::Conjunction;
                command.Conjunction = word;
            }
            break;
        case ScanState::Conjunction:
            objectWords = {word};
            if (matchInto(ctx, objectWords, command.Item2))
                state = ScanState::SecondObject;
            else
                addWord(command.Conjunction, word);
            break;
        case ScanState::SecondObject:
            objectWords.push_back(word);
            if (!matchInto(ctx, objectWords, command.Item2)) {
                state = ScanState::Trailing;
                command.Trailing = word;
            }
            break;
        case ScanState::Trailing:
            addWord(command.Trailing, word);
            break;
        }
    }
}

// Builds the echo of a command on items into EchoText.
void echoOnItems(EngineContext& ctx, const ParsedCommand& command) {
    EchoVerbAndObject(ctx, command.EchoVerb, command.Item1, command.Prefix);
    if (!command.Conjunction.empty())
        ctx.State.EchoText += " " + command.Conjunction;
    if (command.Item2 != NoItemRef)
        EchoSecondObject(ctx, command.EchoVerb, command.Item2, command.Conjunction);
    if (!command.Trailing.empty())
        ctx.State.EchoText += " " + command.Trailing;
}

} // namespace

std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

ParsedCommand ParseCommand(EngineContext& ctx, std::string_view text) {
    ParsedCommand command;
    const std::vector<std::string> words = SplitText(text, ' ');
    if (words.empty())
        return command;

    std::string& verbWord = ctx.State.VerbWord;
    verbWord = words.front();
    ctx.Data.CompleteVerb(verbWord, command.Verb, command.EchoVerb);
    if (command.Verb >= 0 && words.size() > 1)
        scanWords(ctx, words, command);

    std::string& echo = ctx.State.EchoText;
    if (command.Verb == NoVerb) {
        command.Result = TParseResult::UnknownVerb;
        echo = verbWord;
    } else if (command.Item1 == NoItemRef) {
        command.Result = TParseResult::NoObject;
        echo = verbWord + " " + command.Prefix;
    } else {
        command.Result = TParseResult::OnItems;
        echoOnItems(ctx, command);
    }
    command.Echo = echo;
    return command;
}

} // namespace vesk
