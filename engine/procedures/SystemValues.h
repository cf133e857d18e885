#pragma once

#include <optional>

namespace vesk {

class TSKELDM;

// The rows of table gv that hold the game's settings and counters instead of a variable of the
// game's own (which are rows 1 and above, read through GetGlobalValue). A missing row or an
// empty GVVal reads as the default that each user of a row gives; a row that serves a font
// group keeps that group's colour, style letters or font name in its GVDesc.
enum TSystemGV : int {
    SystemTurn = -1,             // the turn counter (GameTurn); 0 before the game begins
    SystemStartupProcedure = -3, // run when a new game is entered; 0 none
    SystemPreProcess = -4,       // procedure run before each turn; 0 none
    SystemPostProcess = -5,      // procedure run after each turn's tasks; 0 none
    SystemTestingMode = -6,      // 1: testing mode on
    SystemFlagNewChoices = -7,   // 1: new choices flagged; GVDesc first group's styles
    SystemSecondFontStyles = -8, // GVDesc: the second font group's style letters
    SystemScoreMode = -9,        // 0 none, 1 "out of", 2 percent; GVDesc third group styles
    SystemMaximumScore = -10,    // the score's maximum in mode 1
    SystemScore = -11,           // the score
    SystemMapUpdateMode = -12,   // 1: procedures redraw map levels at once
    SystemTurnDisplay = -14,     // 1 the clock, else the turn; GVDesc first group's panel
    SystemSecondsPerTurn = -15,  // clock seconds per turn (1 when missing); GVDesc a panel
    SystemClockHours = -16,      // the game clock; GVDesc the third group's panel colour
    SystemClockMinutes = -17,
    SystemClockSeconds = -18,
    SystemClockDays = -19,         // days since the game began, 0 to 32766
    SystemIntroSound = -21,        // sound the start screen plays; 0 none
    SystemFirstFontCharset = -23,  // first font group's charset; GVDesc its text colour
    SystemSecondFontCharset = -24, // second group's charset; GVDesc its text colour
    SystemFirstFontSize = -27,     // first group's font size; GVDesc its font name
    SystemSecondFontSize = -28,    // second group's font size; GVDesc its font name
    SystemThirdFontCharset = -29,  // third group's charset; GVDesc its text colour
    SystemThirdFontSize = -30,     // third group's font size; GVDesc its font name
    SystemStrength = -31,          // the weight the player can carry
    // The current narrative style. A positive row: read and written as a game's own variable
    // (GetGlobalValue, SetGlobalValue).
    SystemNarrativeStyle = 31,
    SystemMapBackground1 = -51, // GVDesc: map level 1's background; -52 to -55 levels 2 to 5
    SystemFirstPerson = -98,    // 1: first-person narration
    SystemArticles = -99,       // 0 definite articles, else indefinite
};

// The GVVal of a system row; empty when the row is missing or its value is empty. Database
// errors propagate.
std::optional<int> ReadSystemValue(TSKELDM& dm, TSystemGV row);

// Writes GVVal of a system row when the row exists and answers whether it did; a missing row
// is not created. The caller keeps the value within what the row may hold. Database errors
// propagate; a failed post leaves the row as it was.
bool WriteSystemValue(TSKELDM& dm, TSystemGV row, int value);

} // namespace vesk
