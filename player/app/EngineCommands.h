#pragma once

#include "mainwindow/CommandEngine.h"

#include <functional>

namespace vesk {

struct EngineContext;

// The engine behind the main window's commands: the parser, the echo and the clicked command
// on the program's engine context, and the lookups in the open game's tables. Without an open
// game the lookups find nothing; a conjunction written "Null" is none. Each call comes from a
// window event: a DatabaseError ends it with an error message dialog and goes no further (a
// lookup then finds nothing, a failed command still shows the narrative).
class EngineCommands final : public CommandEngine {
public:
    explicit EngineCommands(EngineContext& engine) : engine_(engine) {}

    void RunCommandLine(const std::string& line) override;
    void EchoVerb(int verb) override;
    void EchoVerbAndObject(int verb, ItemRef item) override;
    void EchoSecondObject(int verb, ItemRef item) override;
    void ClearEcho() override;
    void RunClickedCommand(int verb, ItemRef first, ItemRef second) override;
    void RestoreDefaultCursor() override;
    std::optional<VerbWords> FindVerb(int verb) override;
    int ItemDefaultVerb(ItemRef item) override;

private:
    // Runs a typed line or a clicked command, which the engine ends by loading the narrative.
    void runCommand(const std::function<void()>& command);

    EngineContext& engine_;
};

} // namespace vesk
