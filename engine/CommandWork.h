#pragma once

#include "SharedState.h"
#include "dataset/DatabaseError.h"

#include <cstdint>

namespace vesk {

// A game's procedures come from outside: as the game database bounds the work of one statement,
// the engine bounds the work of one command, counted in steps of game procedures (the command's
// own procedures, those of its end of turn and of the conversations it opens). A [Loop] stops
// after 1000 passes and a turn after 1000 procedure starts, but loops nested in each other
// multiply their passes: three of them make a thousand million. A step takes from about 0.15
// microseconds (a [Loop] that adds to one global variable and compares another) to 0.7 (one
// that goes through the members of a class), so that the bound ends a command within a second.
// The sample game's commands run fewer than 70 steps each; a command reaches the bound only
// when its turn runs a hundred [Loop]s of a thousand passes each to their ends.
inline constexpr std::uint64_t CommandStepLimit = 1'000'000;

// The text of a command stopped at that bound.
inline constexpr const char* CommandStoppedText =
    "A procedure of the game ran too long and was stopped.";

// Raised at the step that passes the bound, and again at every later step, procedure start or
// end of turn of the stopped command, so that nothing more of it runs. It is a DatabaseError, so
// that a window event of a window that the command opened (a conversation, the step debugger)
// ends with it as with any error of the game's data; the command itself is undone where it
// began (RunBoundedCommand).
class CommandStopped : public DatabaseError {
public:
    CommandStopped() : DatabaseError(CommandStoppedText) {}
};

// Adding to the pending message copies and reads all of it, so that a loop that adds to it
// costs more at each pass: each addition counts as one step for every this many bytes of the
// pending message (about what a step costs).
inline constexpr std::uint64_t PendingMessageBytesPerStep = 256;

// Throws CommandStopped when the running command was stopped.
inline void RequireCommandGoesOn(const SharedState& state) {
    const TCommandWork& work = state.CommandWork;
    if (work.Running && work.Steps > CommandStepLimit)
        throw CommandStopped();
}

// Counts steps of the running command's work; throws CommandStopped past the bound.
inline void CountCommandSteps(SharedState& state, std::uint64_t steps) {
    state.CommandWork.Steps += steps;
    RequireCommandGoesOn(state);
}

// Bounds the work of a command for the length of a scope: the outermost scope counts from 0
// with the bound CommandStepLimit and lifts the bound as it ends; a scope inside it (a window
// that the command opened runs the engine again) changes nothing.
class CommandWorkScope {
public:
    explicit CommandWorkScope(SharedState& state)
        : work_(state.CommandWork), outermost_(!work_.Running) {
        if (outermost_)
            work_ = {true, 0};
    }
    ~CommandWorkScope() {
        if (outermost_)
            work_ = {};
    }
    CommandWorkScope(const CommandWorkScope&) = delete;
    CommandWorkScope& operator=(const CommandWorkScope&) = delete;

private:
    TCommandWork& work_;
    bool outermost_;
};

} // namespace vesk
