#pragma once

namespace vesk {

struct EngineContext;

// The text of a dark room that has no dark message of its own.
inline constexpr const char* PitchDarkText = "It is pitch dark.";

// Appends the current room's description to the narrative, as one line, then the player's
// note on the room (the CText of the c row (map cell, 4)) as a further line when it is not
// empty; the note is the user's own text, so it is HTML-escaped and its line breaks become
// "<BR>". The map cell is the room's own row, or its MParent's when it is drawn in its
// parent's cell (MDrawType 2).
// - lit: the room's RDescMsg built with the room's appearance as switch (or "Error retrieving
//   description for room [n]" without one); after a paragraph break the active messages of
//   the objects and then the people in the room, the player included, each with its item's
//   appearance as switch; in front the room's picture when refresh flag 1 is set; behind a
//   blank and EnvironmentText. Clears refresh flag 1, picture or not.
// - dark: the room's RDarkMsg (or "It is pitch dark."); nothing else. Flag 1 stays.
// A room without a row gives "Error locating details for room [n]" and has no map cell.
// The message and switch used are written into the map cell's MRptMsg and MRptApp. Clears
// refresh flag 0. The description is built in MessageText. Database errors propagate.
void DescribeRoom(EngineContext& ctx, bool lit);

} // namespace vesk
