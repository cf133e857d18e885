#pragma once

#include "SharedState.h"
#include "mainwindow/CommandEngine.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vesk::test {

// The engine of the main window's commands as the click tests see it: every call is noted as
// a line ("EchoVerb 8", "RunClickedCommand 51 6 1 1 4"), the verb words and the items' default
// verbs come from the test's own tables, and a typed line runs what the test wants and shows the
// narrative.
class RecordingCommandEngine final : public CommandEngine {
public:
    explicit RecordingCommandEngine(SharedState& state) : state_(state) {}

    std::vector<std::string> calls;
    std::map<int, VerbWords> verbs;                  // ve rows by verb
    std::map<std::pair<int, int>, int> defaultVerbs; // by (kind, number)
    // Runs for each typed line, after it was noted.
    std::function<void()> onCommandLine;
    // Runs for each clicked command, after it was noted.
    std::function<void()> onClickedCommand;
    // Shows the narrative after a typed line has run, as the engine's windows do.
    std::function<void()> showNarrative;

    // The calls noted since the last look, which are forgotten.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    void RunCommandLine(const std::string& line) override {
        state_.TypedCommand = line; // as the engine keeps it
        note("RunCommandLine " + line);
        if (onCommandLine)
            onCommandLine();
        if (showNarrative)
            showNarrative();
    }
    void EchoVerb(int verb) override { note("EchoVerb", {verb}); }
    void EchoVerbAndObject(int verb, ItemRef item) override {
        note("EchoVerbAndObject", {verb, item.number, item.kind});
    }
    void EchoSecondObject(int verb, ItemRef item) override {
        note("EchoSecondObject", {verb, item.number, item.kind});
    }
    void ClearEcho() override { note("ClearEcho"); }
    // Noted as verb, first number, first kind, second kind, second number.
    void RunClickedCommand(int verb, ItemRef first, ItemRef second) override {
        note("RunClickedCommand", {verb, first.number, first.kind, second.kind, second.number});
        if (onClickedCommand)
            onClickedCommand();
    }
    void RestoreDefaultCursor() override { note("RestoreDefaultCursor"); }
    std::optional<VerbWords> FindVerb(int verb) override {
        auto found = verbs.find(verb);
        return found == verbs.end() ? std::nullopt : std::optional<VerbWords>(found->second);
    }
    int ItemDefaultVerb(ItemRef item) override {
        auto found = defaultVerbs.find({item.kind, item.number});
        return found == defaultVerbs.end() ? 0 : found->second;
    }

private:
    void note(const std::string& call, std::initializer_list<int> values = {}) {
        std::string line = call;
        for (int value : values)
            line += " " + std::to_string(value);
        calls.push_back(line);
    }

    SharedState& state_;
};

} // namespace vesk::test
