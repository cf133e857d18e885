/*
 * Drives one headless play-through. Run prepares the program folder (the one given, or a temporary
 * one) and locks its data folder, turns the game argument into a .VSK file, installs it and loads
 * the initial position, then hands each input line to the command runner. The transcript and
 * windows_ share state_, and windows_ calls back into awaitAnswer whenever a modal window needs a
 * "!" line, so input is read both by Run's loop and from inside running commands. "?" lines are
 * answered from the open game database at either point, and any failure ends the run by throwing
 * RunExit.
 */
#include "Session.h"

#include "RunExit.h"
#include "Utf8Text.h"
#include "archive/zlibUser.h"
#include "commands/CommandLine.h"
#include "folder/DataFolder.h"
#include "narrative/Narrative.h"
#include "positions/GameInstall.h"
#include "positions/PositionFiles.h"
#include "world/ItemNames.h"

#include <memory>
#include <sqlite3.h>
#include <system_error>
#include <utility>

namespace vesk::run {

namespace fs = std::filesystem;

namespace {

bool isBlank(const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

// A statement's rest after the first statement: only blanks and semicolons may follow.
bool onlyBlanksAndSemicolons(const char* text) {
    for (; *text; ++text)
        if (*text != ';' && *text != ' ' && *text != '\t' && *text != '\r' && *text != '\n')
            return false;
    return true;
}

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

} // namespace

// The answer callback captures this, so awaitAnswer can read from in_ while a command is still
// running; ctx_ and positions_ are declared after windows_, so they are attached here rather than
// passed to its constructor.
Session::Session(Options options, std::istream& in, std::ostream& out)
    : options_(std::move(options)), in_(in), transcript_(out, state_, options_.PlainText),
      windows_(transcript_, [this](const std::string& window) { return awaitAnswer(window); }) {
    windows_.Attach(ctx_, positions_);
}

ExitCode Session::Run() {
    preparePlayer();
    install(gameFile());
    startNewGame();
    transcript_.Narrative();
    if (windows_.GameLeft())
        return ExitDone;

    // Each line is echoed before it runs and its narrative is written after it, so output keeps
    // input order; the end of input and a game that was left both give ExitDone.
    while (const std::optional<std::string> line = nextLine()) {
        transcript_.Input(*line);
        if (isBlank(*line)) {
            // nothing to do
        } else if (line->front() == '?') {
            query(line->substr(1));
        } else if (line->front() == '!') {
            throw RunExit{ExitNoAnswer, "no window waits for an answer: " + *line};
        } else {
            RunCommandLine(ctx_, *line);
        }
        transcript_.Narrative();
        if (windows_.GameLeft())
            break;
    }
    return ExitDone;
}

void Session::preparePlayer() {
    if (options_.AppDir) {
        appDir_ = *options_.AppDir;
    } else {
        // The temporary folder is kept in temporaryAppDir_, so appDir_ names a folder held for the
        // Session's whole life.
        temporaryAppDir_.emplace("vesk-run-");
        appDir_ = temporaryAppDir_->path();
    }
    const fs::path dataFolder = DataFolderPath(appDir_);
    // The lock is taken before anything is written into the folder, and the lock's own failure
    // text becomes the exit message.
    if (!lock_.acquire(dataFolder))
        throw RunExit{ExitFailed, lock_.failureText()};
    for (const fs::path& folder : {SavedGamesFolder(appDir_), MasterFilesFolder(appDir_)}) {
        // A folder that cannot be created does not end the run here; the error is discarded.
        std::error_code ignored;
        fs::create_directories(folder, ignored);
    }
    state_.AppDir = appDir_;
    data_.DatabaseFile = GameDatabasePath(appDir_);
    state_.MaxNarrativeLines = MostNarrativeLines;
    state_.ProgressPause = 0;
    state_.Random.seed(RandomSeed);
    InstallItemNamer(ctx_);
}

fs::path Session::gameFile() {
    const fs::path& game = options_.Game;
    std::error_code error;
    if (!fs::is_regular_file(game, error))
        throw RunExit{ExitFailed, "Unable to read game file '" + game.string() + "'"};
    // A .VSK file is installed as it is; any other file is taken as a bare game database and
    // packed as the database member of a new archive, with the other two sources empty.
    if (hasFileType(game, ".VSK"))
        return game;
    // A game database is packed as the member a game file holds it in.
    packedGame_.emplace("vesk-run-game-");
    const fs::path packed = packedGame_->path() / "game.VSK";
    PackFiles(ArchiveSource(game, DatabaseMemberName), ArchiveSource({}), ArchiveSource({}),
              packed);
    return packed;
}

void Session::install(const fs::path& file) {
    // autoAnswer is on only while installing, so dialogs raised during installation need no "!"
    // lines; on failure the last dialog's text is the message.
    windows_.autoAnswer = true;
    if (!GameInstaller(store_).InstallGame(file))
        throw RunExit{ExitFailed, windows_.lastDialogText};
    windows_.autoAnswer = false;
}

void Session::startNewGame() {
    windows_.StartProgress(StatusBar::StartScreen, "Loading data...");
    positions_.LoadPosition(InitialPositionPath(appDir_), StatusBar::StartScreen);
    windows_.EnterGame();
}

std::optional<std::string> Session::nextLine() {
    std::string line;
    if (!std::getline(in_, line))
        return std::nullopt;
    // Dropping a trailing carriage return lets CRLF scripts work, e.g. "look\r" becomes "look";
    // ValidUtf8 then turns malformed bytes and NULs into U+FFFD.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return ValidUtf8(line);
}

std::string Session::awaitAnswer(const std::string& window) {
    // The loop exists because "?" queries may come between a window appearing and its answer. Any
    // other line, blank ones included, ends the run. The text after "!" is returned, e.g. "!button
    // OK" gives "button OK".
    for (;;) {
        const std::optional<std::string> next = nextLine();
        if (!next)
            throw RunExit{ExitNoAnswer, "the " + window + " waits for an answer; the input ended"};
        const std::string& line = *next;
        transcript_.Input(line);
        if (!line.empty() && line.front() == '?') {
            query(line.substr(1));
            continue;
        }
        if (line.empty() || line.front() != '!')
            throw RunExit{ExitNoAnswer,
                          "the " + window + " waits for an answer (\"!...\"), not: " + line};
        return line.substr(1);
    }
}

void Session::query(const std::string& sql) {
    sqlite3* db = data_.SkeletonDB.handle();
    if (db == nullptr)
        throw RunExit{ExitFailed, "No game database is open."};
    sqlite3_stmt* raw = nullptr;
    const char* rest = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, &rest);
    // The statement is owned right after prepare, so it is finalized on every throw below.
    const std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement(raw);
    if (prepared != SQLITE_OK)
        throw RunExit{ExitFailed, std::string("Bad statement: ") + sqlite3_errmsg(db)};
    // Prepare succeeds with no statement when the text holds only blanks or comments, e.g. "?" or
    // "? ;".
    if (!statement)
        throw RunExit{ExitFailed, "Bad statement: it is empty"};
    if (!onlyBlanksAndSemicolons(rest))
        throw RunExit{ExitFailed, "Bad statement: only one statement may follow \"?\""};
    // This check keeps a query from changing the game database.
    if (!sqlite3_stmt_readonly(statement.get()))
        throw RunExit{ExitFailed, "Bad statement: it would change the game database"};

    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::string row;
        const int columns = sqlite3_column_count(statement.get());
        // Columns are joined by '|' and a NULL column stays empty, e.g. the row (1, NULL, 'x') is
        // written "1||x".
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                row += '|';
            const unsigned char* text = sqlite3_column_text(statement.get(), column);
            if (text != nullptr)
                row.append(reinterpret_cast<const char*>(text),
                           static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column)));
        }
        transcript_.Row(row);
    }
    // An error partway through still ends the run, even after some rows have been written.
    if (stepped != SQLITE_DONE)
        throw RunExit{ExitFailed, std::string("Bad statement: ") + sqlite3_errmsg(db)};
}

} // namespace vesk::run
