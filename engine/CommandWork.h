#pragma once

#include "SharedState.h"
#include "dataset/Database.h"
#include "dataset/DatabaseError.h"

#include <cstdint>

namespace vesk {

// A game's procedures come from outside: as the game database bounds the work of one statement,
// the engine bounds the work of one command, counted in steps of game procedures (the command's
// own procedures, those of its end of turn and of the conversations it opens). A [Loop] stops
// after 1000 passes and a turn after 1000 procedure starts, but loops nested in each other
// multiply their passes: three of them make a thousand million. A step takes up to about 0.15
// microseconds (a [Loop] that adds to one global variable and compares another; a class loop's
// steps take a tenth of that), so that the bound ends a command within a second.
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
// pending message (about what a step costs). A line added to the narrative counts the same for
// its own bytes, so that the narrative a command adds stays within about 256 MB.
inline constexpr std::uint64_t PendingMessageBytesPerStep = 256;

// The statements of the game database that a command runs count toward the bound too: each
// WorkCheckInstructions (a thousand) instructions of the database's virtual machine, 7 to 12
// microseconds of work (counting a room's items reads some 200 of them), count as this many
// steps. A command's statements alone are thus stopped after 100 million instructions, as many
// as one statement may run, about a second of work; the heaviest command of the sample game
// runs 8 thousand, that of a world a hundred times as large 700 thousand (README, Limits).
inline constexpr std::uint64_t StepsPerSqlWorkCheck = 10;

// The work of a command in steps: its steps, narrative and messages, and its statements.
inline std::uint64_t CommandWorkDone(const TCommandWork& work) {
    return work.Steps + work.SqlWork * StepsPerSqlWorkCheck;
}

// Throws CommandStopped when the running command was stopped.
inline void RequireCommandGoesOn(const SharedState& state) {
    const TCommandWork& work = state.CommandWork;
    if (work.Running && CommandWorkDone(work) > CommandStepLimit)
        throw CommandStopped();
}

// Counts steps of the running command's work; throws CommandStopped past the bound.
inline void CountCommandSteps(SharedState& state, std::uint64_t steps) {
    state.CommandWork.Steps += steps;
    RequireCommandGoesOn(state);
}

// Bounds the work of a command for the length of a scope: the outermost scope counts from 0
// with the bound CommandStepLimit, has the statements of the game database charged to the
// command (when it is given the database), and lifts the bound as it ends, leaving what the
// command did in the counts; a scope inside it (a window that the command opened runs the
// engine again) changes nothing.
class CommandWorkScope {
public:
    explicit CommandWorkScope(SharedState& state, Database* database = nullptr)
        : work_(state.CommandWork), database_(database), outermost_(!work_.Running) {
        if (!outermost_)
            return;
        work_ = {true, 0, 0};
        if (database_)
            database_->chargeWorkTo(&work_.SqlWork);
    }
    ~CommandWorkScope() {
        if (!outermost_)
            return;
        if (database_)
            database_->chargeWorkTo(nullptr);
        work_.Running = false;
    }
    CommandWorkScope(const CommandWorkScope&) = delete;
    CommandWorkScope& operator=(const CommandWorkScope&) = delete;

private:
    TCommandWork& work_;
    Database* database_;
    bool outermost_;
};

} // namespace vesk
