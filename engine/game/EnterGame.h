#pragma once

namespace vesk {

struct EngineContext;

// The engine's part of entering a set-up game, which the windows' EnterGame runs before it
// shows the main window: the interpreter starts at the top level (ProcDepth -1) and the
// pending message of a game ended mid-turn is dropped; the narrative is emptied. A resumed game
// (GameTurn not 0) takes its narrative style from variable 31 and shows its turn (ShowTurn). A game
// not yet begun: the context holds only the current room (as person room), the room is marked
// visited, style 0 applied, the start-up procedure run top-level when there is one, and the first
// turn begins (AdvanceTurn); when that replaced or left the game, nothing more happens here.
// Otherwise what the player sees is revealed. Then the whole view is refreshed (description,
// picture, lists, compass) and the prompt shows stock reply 0. Loading the narrative into its pane
// is the windows' work. Procedures may open modal windows; database errors propagate. The work
// is bounded as a command's (CommandWorkScope); a start-up stopped at the bound is not undone:
// CommandStopped propagates, as a database error would.
void EnterGame(EngineContext& ctx);

} // namespace vesk
