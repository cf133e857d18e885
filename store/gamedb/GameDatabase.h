#pragma once

#include "StoreState.h"
#include "StoreWindows.h"
#include "folder/FileIdentity.h"
#include "gamedb/Data.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vesk {

// The fatal-error text when the game database cannot be closed.
inline constexpr const char* CloseFailedText =
    "Unable to close Current DB - verify file attributes.\r"
    "This is a fatal error - please check your setup and re-install if necessary.";

// Opens the data module's database file as a game is opened: connects, checks the file
// (CheckGameDatabase) unless `checkFile` is off, opens every table and query, creates kw when it
// is missing and rebuilds it with the data module's namer in one transaction, and upgrades the
// rows in another. Throws DatabaseError (or what the namer throws) at the first failure; the
// database stays connected then, and a finished transaction stays in the file.
void OpenGameData(TSKELDM& dm, bool checkFile = true);

// Opens a game database file on a data module of its own as a game is opened (OpenGameData),
// lets `whileOpen`, when given, work on it, and closes it: a file from outside is so checked
// before it replaces anything. Its writes are not waited for on the disk, as an unpacked file's
// are not. Throws what those throw (DatabaseError, or what the namer throws); the file keeps what
// was committed before a failure.
void OpenGameFile(const std::filesystem::path& file,
                  const std::function<void(TSKELDM&)>& whileOpen = {});

// Opening, upgrading and closing the current game database (AppDir/PData/vesk.xml, which the
// data module's DatabaseFile names), emptying the data folder, and ending the program on an
// unrecoverable data error.
class GameDatabase {
public:
    GameDatabase(TSKELDM& dm, StoreState& state, StoreWindows& windows)
        : dm_(dm), state_(state), windows_(windows) {}

    // Opens the current game: puts a waiting vesk.abs in its place (closing the database
    // first), then opens it as OpenGameData does. DatabaseOK tells whether all of it worked. Never
    // raises: a missing or damaged file, or one that is no game database, leaves DatabaseOK false
    // and the file as it was. The game-file check is left out only for the very file that
    // FileChecked named (see there).
    void OpenGameDatabase();

    // Records that the game database file passed the game-file check as it is now (checked
    // elsewhere and moved into place): the next opening leaves the check out when the file it
    // opens is still that one, unchanged (FileIdentity); any other file, or the file changed in
    // the meantime, is checked. Every opening forgets the record.
    void FileChecked(const std::filesystem::path& file);

    // Closes every table and the database. When the database refuses to close, the program
    // ends through FatalDataError (while the program is ending already, that is ignored).
    void CloseGameDatabase();

    // Whether a current game exists: always true.
    bool CurrentGameExists() const { return true; }

    // Closes the database (fatal when it cannot be closed, so nothing is deleted under an open
    // database) and clears CurrentInfo.Modified, then deletes every entry of the data folder whose
    // name does not begin with
    // "." (the folder lock stays). Links are removed, never followed. An entry that cannot be
    // deleted, such as a subfolder, is named by its full path in a message box, and the rest
    // are deleted all the same.
    void EmptyDataFolder();

    // Shows the message as an error and ends the program without offering to save; never
    // returns.
    [[noreturn]] void FatalDataError(const std::string& message);

private:
    TSKELDM& dm_;
    StoreState& state_;
    StoreWindows& windows_;
    bool ending_ = false;                     // a fatal error is ending the program
    std::optional<FileIdentity> checkedFile_; // the file that passed the check (FileChecked)
};

} // namespace vesk
