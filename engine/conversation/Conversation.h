#pragma once

#include "gamedb/ItemKind.h"

namespace vesk {

struct EngineContext;

// The conversation engine. A conversation (table vh) is a set of numbered layers; each layer
// is a menu of choices (vc); taking a choice echoes it, counts it and plays a response (t),
// which shows a message, runs a procedure and moves the conversation to another layer or ends
// it. The running conversation is SharedState::Conversation; the conversation window only
// shows what these routines hand it. Procedures of the conversation (a choice's condition, a
// response's procedure, the procedure that picks a response) run top-level with the player as
// the context subject and the partner as its object (a room partner as its action room).
//
// When a procedure of the conversation ends the game (GameState no longer GameRunning), the
// conversation stops where it is: nothing more is shown and a showing window is closed as by
// the exit link. Database errors propagate from every routine; what was written before stays.

// The automatic choices in a row after which a conversation is stopped.
inline constexpr int MostAutomaticChoices = 10;

// The error shown when a conversation takes too many automatic choices in a row.
inline constexpr const char* AutomaticChoicesError =
    "Risk of infinite loop due to recursion :\rterminating conversation.";

// The layer of the exit link, and the link's line in the choices pane.
inline constexpr int ExitLayer = -1;
inline constexpr const char* ExitLinkLine = "<a href=\"0:-1\">[Exit]</a>";

// The picture name that marks a choice never taken while new choices are flagged.
inline constexpr const char* NewChoiceImage = "<img src = \"newimage\"/>";

// Prepares the conversation window for conversation `conversation` with `partner` (a person or
// a room) and runs its opening: the caption ("Conversation", or the
// title of comment row (VParm of the header, 6)), the speaker panel (shown only for a person
// with showAttitude: the partner's name, and the attitude picture when the person has an
// attitude row, else the picture hidden), an empty conversation pane, then the automatic
// choice of layer 0 (without one, layer 1 is offered). ChoiceCount starts again at 0. The
// caller then shows the window.
void StartConversation(EngineContext& ctx, int conversation, ItemRef partner, bool showAttitude);

// Takes the first valid active choice of `layer` without asking the user. More than
// MostAutomaticChoices in a row since a layer was offered: the error dialog and only the exit
// link. Without a valid choice, layer 1 is offered when `layer` is 0, else the layer offered
// before.
void RunAutoChoice(EngineContext& ctx, int layer);

// Offers the valid active choices of `layer` in VSeq order as links in the choices pane (the
// layer ExitLayer: only the exit link) and makes it the current layer. A choice's text is its
// message VCMsg built afresh, without a leading paragraph break; one that builds to nothing
// reads "[Layer l, Choice c]".
void ShowChoiceLayer(EngineContext& ctx, int layer);

// Handles a taken choice: the exit link (layer ExitLayer) closes a showing window; otherwise
// the choice (a missing one: nothing) is echoed highlighted, its VCFreq counted up to 3 and
// written at once, and the response its VCType picks is played.
void SelectChoice(EngineContext& ctx, int choice, int layer);

// Plays response `response` (a missing row: nothing): its message in the conversation pane,
// its procedure, then the layer it leads to (TFollow -1 the exit link, 0 the current layer, n
// layer n), taken automatically when TAuto is set, else offered.
void RunResponse(EngineContext& ctx, int response);

} // namespace vesk
