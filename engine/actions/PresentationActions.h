#pragma once

#include "actions/ExecuteAction.h"

namespace vesk {

// The actions on what the player reads, sees and hears: the cut scene, messages, stock
// replies, pictures, the narrative and sounds. Each returns FlowDone; database errors
// propagate.

// Action 13, Cut Scene: shows message P0, built with the switch value of Show Msg (P2, P4,
// item (P4, P5)) and without the "<BR><BR>" of a leading paragraph, modally in the cut-scene
// window. Its caption is message P1 built the same way, or "[Cut Scene]" when P1 is below 1 or
// the message builds to nothing.
TActionResult CutScene(EngineContext& ctx, const TEvalObj& step);

// Action 24, Overwrite / Append Message: message P0's text becomes its own text (P1 1,
// Append; empty without the row) or nothing (Overwrite), followed by, as P2 chooses, 1 the text
// of message P4, 2 the text of the message GV P4 names, 3 the value of GV P4 in decimal or 4
// the name of item (P4, P5); another P2 adds nothing. A missing message P0 is not created.
// Then every item whose name in kw is built from message P0 is named again.
TActionResult WriteMessage(EngineContext& ctx, const TEvalObj& step);

// Action 50, Show Image: adds picture P0 to the turn's pending message.
TActionResult ShowImage(EngineContext& ctx, const TEvalObj& step);

// Action 53, Clear Narrative: empties the narrative page down to its frame.
TActionResult ClearPage(EngineContext& ctx, const TEvalObj& step);

// Action 59, Play Sound: plays sound P0 by its name without waiting; a sound the game does not
// have plays nothing.
TActionResult PlaySound(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
