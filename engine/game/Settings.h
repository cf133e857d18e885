#pragma once

#include "positions/PositionFiles.h"
#include "procedures/SystemValues.h"

#include <optional>
#include <string>

namespace vesk {

struct EngineContext;
struct StoreState;
class TSKELDM;

// The comment rows of table c (CNum, CType 99) that hold the game's own texts.
enum TGameText : int {
    GameTitleText = 1,     // the game's title
    SavedPositionText = 2, // the path of the position the game was last saved to
    GameAboutText = 3,     // the about box's text
    HelpFileText = 6,      // the file name of the game's help file in PData
    WebPageText = 7,       // the game's web page
};
inline constexpr int GameTextCommentType = 99;

// The text of a game text row; empty when the row is missing. Database errors propagate.
std::string ReadGameText(TSKELDM& dm, TGameText row);

// The GVDesc of a system row; none when the row is missing or the text is empty. Database
// errors propagate.
std::optional<std::string> ReadSystemText(TSKELDM& dm, TSystemGV row);

// The GVDesc of a system row read as a whole number (a colour or a number); none when the row
// is missing or its text is no number. Database errors propagate.
std::optional<int> ReadSystemNumber(TSKELDM& dm, TSystemGV row);

// Sets CurrentInfo from the path the game records for its last saved position: empty or
// "Untitled" gives file name "Untitled" in AppDir's "Saved Games"; any other path is split at
// its last "/" or "\" (it may have been written under another operating system) into folder
// and file name. The modified flag is cleared.
void SetCurrentPosition(StoreState& state, const std::string& savedPath);

// Reads the game's settings from its system rows into the shared state (a missing row or an
// empty value reads as 0): GameTurn, FirstPerson, DefiniteArticles, TestingMode,
// FlagNewChoices, MapUpdateMode, ScoreMode, Score (0 without a score mode), Strength,
// StartupProcedure; MoveVerdict 4 and GameState 0. Shows the score. Database errors propagate.
void ReadGameSettings(EngineContext& ctx);

} // namespace vesk
