#pragma once

#include "SharedState.h"

#include <string_view>

namespace vesk {

// The narrative page: NarrativeList holds the BODY tag, the text lines (oldest first, each
// ending "<BR>"), the anchor line that the pane scrolls to and "</BODY>".
inline constexpr const char* NarrativeAnchorLine = "<br><a name = '#END'/>";
inline constexpr const char* NarrativeEndLine = "</BODY>";

// The range of the user's preferred number of narrative lines.
inline constexpr int FewestNarrativeLines = 30;
inline constexpr int MostNarrativeLines = 10000;

// The number of lines the narrative keeps: the preference, brought into its range, so that
// trimming never reaches the page's frame lines.
int NarrativeLineLimit(int preferredLines);

// What a line of the narrative is: a game's text, or the echo of a command the player gave.
enum class NarrativeLineKind { Text, Echo };

// Appends one line of HTML before the anchor (with "<BR>" behind it) and drops the oldest text
// lines while the page is longer than the line limit; NarrativeEchoes marks the line as an
// echo or not, and follows the trim, and NarrativeLinesAdded counts the line. Builds the frame of
// an empty page first and always renews the BODY tag for the current background picture, so that an
// empty text only does that. While KeepNarrativeLog is set, a text line is added to NarrativeLog
// too. A line counts toward the running command's bound by its bytes (CommandWork.h): past the
// bound it throws CommandStopped before it goes in.
void AppendNarrative(SharedState& state, std::string_view html,
                     NarrativeLineKind kind = NarrativeLineKind::Text);

// Empties the narrative and rebuilds its frame.
void ClearNarrative(SharedState& state);

} // namespace vesk
