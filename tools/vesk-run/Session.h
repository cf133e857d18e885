#pragma once

#include "EngineContext.h"
#include "HeadlessWindows.h"
#include "RunExit.h"
#include "SharedState.h"
#include "StoreContext.h"
#include "Transcript.h"
#include "folder/DataFolderLock.h"
#include "gamedb/Data.h"
#include "gamedb/GameDatabase.h"
#include "makegame/TemporaryFolder.h"
#include "positions/GamePositions.h"

#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace vesk::run {

// What the command line asks for.
struct Options {
    std::optional<std::filesystem::path> AppDir; // none: a fresh temporary folder
    bool PlainText = false;                      // --text: narrative without tags
    std::filesystem::path Game;                  // a .VSK game file or a game database
};

// The seed of the random generator, fixed so that a script always plays the same way.
inline constexpr unsigned RandomSeed = 20261213;

// One headless game: installs the game into the program folder, starts it as the start
// screen's New does and plays the input lines (see vesk-run's usage) until the input ends or
// the game is left. Throws RunExit where the run ends otherwise, and DatabaseError or
// std::exception on a data error.
class Session {
public:
    Session(Options options, std::istream& in, std::ostream& out);

    // Plays the game; the exit code when it ends normally.
    ExitCode Run();

private:
    void preparePlayer();
    std::filesystem::path gameFile();
    void install(const std::filesystem::path& file);
    void startNewGame();
    // Reads input lines for a modal window until one answers it ("!"), running "?" lines meanwhile.
    std::string awaitAnswer(const std::string& window);
    std::optional<std::string> nextLine();
    // Runs one read-only statement on the game database and writes its rows.
    void query(const std::string& sql);

    Options options_;
    std::istream& in_;
    std::optional<TemporaryFolder> temporaryAppDir_;
    std::optional<TemporaryFolder> packedGame_;
    std::filesystem::path appDir_;
    DataFolderLock lock_;
    SharedState state_;
    TSKELDM data_;
    Transcript transcript_;
    HeadlessWindows windows_;
    GameDatabase database_{data_, state_, windows_};
    EngineContext ctx_{state_, data_, windows_, database_};
    StoreContext store_{data_, state_, database_, windows_};
    GamePositions positions_{store_};
};

} // namespace vesk::run
