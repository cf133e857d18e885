#include "checks/InputSearch.h"

#include "EngineContext.h"
#include "dataset/TextCase.h"
#include "narrative/Messages.h"

#include <string>
#include <vector>

namespace vesk {

namespace {

// The line break that the message builder writes into a text.
constexpr std::string_view LineBreak = "<BR>";

// The P1 of check 60 that asks for an exact match.
constexpr int ExactMatch = 1;

bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isWordCharacter(char c) {
    return isLetter(c) || (c >= '0' && c <= '9');
}

// The words of an upper-case text, line breaks counting as separators.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, LineBreak.size(), LineBreak) == 0) {
            at += LineBreak.size();
            continue;
        }
        if (!isWordCharacter(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isWordCharacter(text[end]))
            ++end;
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// Whether the word found at `at` stands alone: no letter just before or after it.
bool standsAlone(std::string_view command, std::size_t at, std::size_t length) {
    const bool letterBefore = at > 0 && isLetter(command[at - 1]);
    const bool letterAfter = at + length < command.size() && isLetter(command[at + length]);
    return !letterBefore && !letterAfter;
}

} // namespace

bool MessageWordsInCommand(std::string_view message, std::string_view command, WordMatch match) {
    const std::vector<std::string_view> words = wordsOf(message);
    if (words.empty())
        return false;
    std::size_t from = 0; // the next word is looked for from here on
    for (std::string_view word : words) {
        std::size_t at = command.find(word, from);
        while (at != std::string_view::npos && match == WordMatch::Exact &&
               !standsAlone(command, at, word.size()))
            at = command.find(word, at + 1);
        if (at == std::string_view::npos)
            return false;
        from = at + 1;
    }
    return true;
}

bool CheckInputHasMessage(EngineContext& ctx, const TEvalObj& step) {
    const auto& p = step.GParam;
    BuildMessage(ctx, true, p[0], 0);
    SharedState& state = ctx.State;
    state.MessageText = toUpperText(state.MessageText);
    state.CurrentCommand = toUpperText(state.CurrentCommand);
    return MessageWordsInCommand(state.MessageText, state.CurrentCommand,
                                 p[1] == ExactMatch ? WordMatch::Exact : WordMatch::Partial);
}

} // namespace vesk
