#pragma once

#include <string>

namespace vesk {

struct EngineContext;
struct SharedState;

// Records a command the player gave: at the top of the command box's history (an earlier equal
// entry goes), in bold italics in the input colour in the narrative (escaped, so that it shows
// as typed) and as a line of the transcript.
void EchoCommand(EngineContext& ctx, const std::string& command);

// Gives every echo the narrative keeps the echo colour of the style chosen now
// (InputColourHTML); the other lines stay as they are.
void RestyleEchoes(SharedState& state);

} // namespace vesk
