#pragma once

#include "gamedb/ItemKind.h"

#include <optional>
#include <string>

namespace vesk {

// The word and conjunction of a verb, as table ve holds them.
struct VerbWords {
    std::string Verb;
    std::string Conjunct;
    bool operator==(const VerbWords&) const = default;
};

// What the main window asks of the engine: running a typed line, the echo routines and the
// clicked command of the click commands, and the few lookups the verb tools and the object
// popup need. The program gives the window the engine itself; the click tests give it a fake
// that records the calls.
class CommandEngine {
public:
    virtual ~CommandEngine() = default;

    // Parses and runs a typed line, each comma-separated part as a command with its own end of
    // turn, then shows the narrative.
    virtual void RunCommandLine(const std::string& line) = 0;
    // The echo of a clicked command, built in one or two calls before it runs: the verb word
    // alone; the verb word and an item's name; the verb's conjunction and a second item's name
    // added to the echo built so far.
    virtual void EchoVerb(int verb) = 0;
    virtual void EchoVerbAndObject(int verb, ItemRef item) = 0;
    virtual void EchoSecondObject(int verb, ItemRef item) = 0;
    // Empties the echo, for a clicked command that runs without one.
    virtual void ClearEcho() = 0;
    // Echoes and runs a clicked command (NoItemRef for a missing item), then shows the
    // narrative.
    virtual void RunClickedCommand(int verb, ItemRef first, ItemRef second) = 0;
    // Sets the screen's mouse cursor back to the default.
    virtual void RestoreDefaultCursor() = 0;
    // The verb word and conjunction of a verb; none without its row in ve.
    virtual std::optional<VerbWords> FindVerb(int verb) = 0;
    // The default verb of an object, scenery item or person; 0 without one and for any other
    // kind.
    virtual int ItemDefaultVerb(ItemRef item) = 0;
};

} // namespace vesk
