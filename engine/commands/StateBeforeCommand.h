#pragma once

#include "SharedState.h"

namespace vesk {

// The shared state as a command found it, for undoing the command. What the command showed
// and the long lists are left out of the copy, so that taking it costs no more than the state's
// numbers and short texts: the narrative page with its echo marks, its count of lines added and
// its log, the command history, the testing views' name lists, the item lists and the loaded
// steps of procedures.
class StateBeforeCommand {
public:
    explicit StateBeforeCommand(SharedState& state);

    // Puts the state back as the command found it, but for what the copy left out, which keeps
    // what it holds now: the page and the history show what the command showed, the item lists
    // are rebuilt by the next refresh of the views, and the name lists and loaded steps hold
    // nothing that a command changes for the next one.
    void restore(SharedState& state) const;

private:
    SharedState saved_;
};

} // namespace vesk
