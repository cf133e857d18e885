#pragma once

#include <filesystem>
#include <string>

namespace vesk {

// Which position file the current game belongs to. Game set-up sets the name and folder from
// the path the game's database records (comment row (2, 99)) and clears Modified; every end of
// turn sets Modified; loading sets the folder; a successful save sets all three.
struct TCurrentInfo {
    std::string FileName;         // file name without folder; "Untitled" for a new game
    std::filesystem::path Folder; // the folder of that file
    bool Modified = false;        // the game changed since it was loaded or saved
};

// The part of the program's shared state that the game store reads and writes. The engine's
// shared game state extends it, so that every layer sees the one instance.
struct StoreState {
    std::filesystem::path AppDir; // the program's folder: PData, Saved Games, INITIAL.VOP live here
    bool DatabaseOK = false;      // the last opening of the game database succeeded
    TCurrentInfo CurrentInfo;
};

} // namespace vesk
