#pragma once

#include "StoreContext.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace vesk {

class StagingFolder;

// The fatal-error texts of loading when the installed game's first position is unusable.
inline constexpr const char* InitialPositionMissingText =
    "Load aborted - unable to locate Initial Database.\r"
    "This is a fatal error - please check your setup and re-install if necessary.";
inline constexpr const char* InitialPositionInvalidText =
    "Load aborted - invalid content of Initial Database.\r"
    "This is a fatal error - please check your setup and re-install if necessary.";
// The fatal-error text when the game database does not open again after a save.
inline constexpr const char* ReopenFailedText =
    "Unable to reopen Current DB after saving - verify file attributes.\r"
    "This is a fatal error - please check your setup and re-install if necessary.";

// Writes the path of the game's position into comment row (2, 99), when the row exists and
// reads otherwise (an empty text reads as "Untitled"). Database errors propagate.
void WriteSavedPositionPath(TSKELDM& dm, const Value& path);

// Game positions: loading a saved position (.VSG) or the installed game's first position
// (INITIAL.VOP) into the data folder, saving the current game to a position file, asking for
// file names, and asking whether to save a changed game. A position file is an archive of the
// database (member "vesk.XML"), the game's help file and a copy of INITIAL.VOP.
class GamePositions {
public:
    explicit GamePositions(StoreContext context) : c_(context) {}

    // Loads a position file and sets the game up, with progress on `bar`, which the caller
    // started and this ends; true when loaded. The position is unpacked into a staging folder
    // beside the game in progress and its game database (and a waiting one) opened there as the
    // game will be opened; only a position that passed replaces the data folder. A position that
    // is missing, or is no position, or whose database does not open, is reported ("Load
    // aborted", the status "Load aborted") and changes nothing: the game in progress, or none,
    // stays as it was. When the first position itself is missing or does not open, the program
    // ends with the data folder as it was; a first position refused for its own content is
    // recorded as such (MarkInitialPositionRefused). Should the system fail to put a position
    // that passed in place, it is reported and the first position is loaded instead. The loaded
    // file becomes the current position, whatever file its game names as its own: its name and
    // folder, or "Untitled" in Saved Games for the first position; comment row (2, 99) is
    // written from it.
    bool LoadPosition(const std::filesystem::path& path, StatusBar bar);

    // Loads the first position as a new, untitled game and enters it.
    void RestoreInitialPosition();

    // Saves the current game to `path`, continuing the main window's progress display when
    // `showProgress` is set; true when saved. A folder that does not exist, or one inside the
    // data folder (emptied by every load), is refused as an invalid path, and nothing is
    // written. The temporary files that saves killed there left behind are removed
    // (RemoveStaleTempFiles). The database is closed around the packing and opened again. A save
    // that fails is reported ("Unable to save file", the path and the system's error) and
    // changes nothing: the game stays modified under its name, and a file already at the path
    // stays as it was. When the database does not open again, the program ends through
    // FatalDataError after the save was reported.
    bool SavePosition(const std::filesystem::path& path, bool showProgress);

    // File > Save: saves the game to its current position file when it has one (neither
    // untitled nor without a folder) and that file is a position file (IsPositionFile) that the
    // user may write, or is gone; otherwise, so that no other file and no write-protected one
    // is ever replaced, asks for a name as Save As does. True when saved.
    bool Save();

    // Asks for a position file to open and loads it, with progress on the status bar of the
    // window it is opened from; true when a position was chosen and loaded.
    bool OpenPositionDialog(StatusBar where);

    // Asks for a file name to save the game under, until a usable one is given, and saves;
    // true when saved. A file of that name that the user may not write is named as
    // write-protected ("'PATH' is write-protected") and kept, and the name is asked again.
    bool SavePositionAs();

    // Offers to save a modified game; true when the caller may go on (saved, or not wanted).
    // Without a game database in the data folder nothing is asked.
    bool ConfirmSave();

private:
    // A position unpacked into a staging folder and checked there; no folder when it did not
    // pass, and then whether the system failed rather than the position.
    struct Staged {
        std::unique_ptr<StagingFolder> folder;
        bool systemFailure = false;
    };
    Staged stagePosition(const std::filesystem::path& path, const Value& recordedPath,
                         StatusBar bar);
    bool packPosition(const std::filesystem::path& path, const std::string& helpFile,
                      std::error_code& failure);
    void restoreSavedPositionPath(const Value& path);

    StoreContext c_;
};

} // namespace vesk
