#pragma once

#include "folder/FileDescriptor.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace vesk {

class TempFile;

// The largest game database the player takes over.
inline constexpr std::uint64_t MaxHandedOverDatabase = std::uint64_t{1} << 30;

// What the status bar says when a database handed over cannot be taken over.
inline constexpr const char* InvalidHandedOverText = "Invalid game database received";

// A game database that the constructor program names for the player to take over in place of
// its current game (AppDir/PData/vesk.xml). Only a file the sender can mean is taken: an
// absolute path of a regular file of at most MaxHandedOverDatabase bytes, opened without
// blocking and checked again once open, so that a pipe, a device or a folder is never read. It
// is copied into the data folder and checked as a game database there before the current game
// is touched; what was checked is what is put in place.
class HandedOverDatabase {
public:
    // Opens the named file when it is acceptable; nothing else happens. Never throws.
    HandedOverDatabase(const std::filesystem::path& file, const std::filesystem::path& appDir);
    ~HandedOverDatabase();
    HandedOverDatabase(const HandedOverDatabase&) = delete;
    HandedOverDatabase& operator=(const HandedOverDatabase&) = delete;

    // Whether the file is one the player takes over.
    bool acceptable() const { return file_.valid(); }
    // Whether the file is the current game database itself, which needs no copy.
    bool isCurrentDatabase() const { return current_; }

    // Copies the file into the data folder and checks the copy as a game database. False when
    // the copy or the check fails; the copy is then gone and nothing else has changed. Does
    // nothing, and answers true, for the current game database itself.
    bool stage();

    // Puts the checked copy in place of the game database, which must be closed: a stale
    // journal or write-ahead log goes first, then the copy takes the name in one rename. False when
    // it cannot; the game database and the data folder are then as they were. Does nothing, and
    // answers true, for the current game database itself.
    bool putInPlace();

private:
    std::filesystem::path appDir_;
    FileDescriptor file_;
    bool current_ = false;
    std::unique_ptr<TempFile> copy_;
};

} // namespace vesk
