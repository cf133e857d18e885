/*
 * Reads the game's own texts and system settings out of its tables and puts them into the shared
 * state. Texts come from comment rows keyed by number and type 99, and settings from gv rows,
 * where a missing row reads as none or 0. ReadGameSettings loads every setting, shows the score
 * and marks the game running, so the database must be open first. SetCurrentPosition splits a
 * recorded save path into the folder and file name of CurrentInfo.
 */
#include "game/Settings.h"

#include "EngineContext.h"
#include "game/ColourText.h"
#include "game/Score.h"
#include "positions/PositionFiles.h"

namespace vesk {

namespace {

// A row that ReadSystemValue answers with nothing for reads as 0, so one missing setting does not
// stop the others.
int valueOrZero(TSKELDM& dm, TSystemGV row) {
    return ReadSystemValue(dm, row).value_or(0);
}

} // namespace

std::string ReadGameText(TSKELDM& dm, TGameText row) {
    // The key is the row's number and the type 99, so game texts never match other comment types
    // with the same number.
    if (!dm.tblComment.findKey({static_cast<int>(row), GameTextCommentType}))
        return {};
    return dm.tblComment.field("CText").asString();
}

std::optional<std::string> ReadSystemText(TSKELDM& dm, TSystemGV row) {
    if (!dm.tblGV.findKey({static_cast<int>(row)}))
        return std::nullopt;
    const Value& value = dm.tblGV.field("GVDesc");
    // A null value and an empty text give the same answer, so callers deal with only one "no text"
    // case.
    if (value.isNull() || value.asString().empty())
        return std::nullopt;
    return value.asString();
}

std::optional<int> ReadSystemNumber(TSKELDM& dm, TSystemGV row) {
    const std::optional<std::string> text = ReadSystemText(dm, row);
    if (!text)
        return std::nullopt;
    return IntegerFromText(*text);
}

void SetCurrentPosition(StoreState& state, const std::string& savedPath) {
    TCurrentInfo& info = state.CurrentInfo;
    // This is cleared before the early returns, so every branch leaves the position unmodified.
    info.Modified = false;
    if (savedPath.empty() || savedPath == UntitledPosition) {
        info.FileName = UntitledPosition;
        info.Folder = SavedGamesFolder(state.AppDir);
        return;
    }
    // Either separator counts, e.g. "C:\Games\save.pos" splits at 8 into folder "C:\Games" and
    // file "save.pos", and "/save.pos" gives folder "/".
    const std::string::size_type slash = savedPath.find_last_of("/\\");
    if (slash == std::string::npos) {
        // A bare name keeps an empty folder.
        info.FileName = savedPath;
        info.Folder.clear();
        return;
    }
    info.FileName = savedPath.substr(slash + 1);
    // The folder as loading a position sets it: without its final separator, unless it is the
    // root.
    info.Folder = savedPath.substr(0, slash == 0 ? 1 : slash);
}

void ReadGameSettings(EngineContext& ctx) {
    SharedState& state = ctx.State;
    TSKELDM& dm = ctx.Data;
    state.GameTurn = valueOrZero(dm, SystemTurn);
    // Only the exact value 1 switches a flag on, while definite articles are on at 0, so a missing
    // row turns them on.
    state.FirstPerson = valueOrZero(dm, SystemFirstPerson) == 1;
    state.DefiniteArticles = valueOrZero(dm, SystemArticles) == 0;
    state.TestingMode = valueOrZero(dm, SystemTestingMode) == 1;
    state.FlagNewChoices = valueOrZero(dm, SystemFlagNewChoices) == 1;
    state.MapUpdateMode = valueOrZero(dm, SystemMapUpdateMode) == 1;
    state.ScoreMode = static_cast<TScoreMode>(valueOrZero(dm, SystemScoreMode));
    // ScoreMode and Score must both be set before ShowScore reads them. Below ScoreOutOf a stored
    // score is ignored.
    state.Score = state.ScoreMode >= ScoreOutOf ? valueOrZero(dm, SystemScore) : 0;
    ShowScore(ctx);
    state.Strength = valueOrZero(dm, SystemStrength);
    // These two start values are fixed rather than read from the rows.
    state.MoveVerdict = MovePreventSilent;
    state.GameState = GameRunning;
    state.StartupProcedure = valueOrZero(dm, SystemStartupProcedure);
}

} // namespace vesk
