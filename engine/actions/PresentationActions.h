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

// Action 25, Standard response: the stock reply of kind P0 - 1, with the display name of the
// context subject (its article wanted) for "*", goes straight to the narrative, not to the
// pending message. A kind outside 0..17, or one without a wording, adds nothing.
TActionResult StandardResponse(EngineContext& ctx, const TEvalObj& step);

// Action 50, Show Image: adds picture P0 to the turn's pending message.
TActionResult ShowImage(EngineContext& ctx, const TEvalObj& step);

// Action 51, Change Style: applies narrative style P0 to the narrative panes, keeps it in GV 31
// (a missing row stays missing) and has the refresh renew the page's frame at once.
TActionResult ChangeStyle(EngineContext& ctx, const TEvalObj& step);

// Action 53, Clear Narrative: empties the narrative page down to its frame.
TActionResult ClearPage(EngineContext& ctx, const TEvalObj& step);

// Action 59, Play Sound: plays sound P0 by its name without waiting; a sound the game does not
// have plays nothing.
TActionResult PlaySound(EngineContext& ctx, const TEvalObj& step);

// Action 60, List items of room in message: the items in a room, as the lists name them, become
// the text of message P2 when that message exists, as links when P3 is 2, else as plain names.
// The room, by P0: 1 room P1; 6 the room in GV P1; 2, 3, 4 the room of object, scenery item
// (its first row) or person P1, -1 when it has none; 5 from the context by P1: 1 the subject's
// room, 2 the object's room, 3 the action room, any other the person room. Another P0 writes
// nothing.
TActionResult WriteRoomList(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
