#pragma once

#include "StateTypes.h"

#include <filesystem>
#include <string>

namespace vesk {

// The skins of the windows, numbered as the preferences file stores them.
enum class Skin : int { BlueIce = 0, Leaf = 1, Wood = 2, Clear = 3 };
inline constexpr int SkinCount = 4;

// The user's view preferences, as the preferences file (prefs.dat beside the program, INI
// section ViewPrefs) holds them. A default-made value holds what the program uses when there
// is no such file.
struct ViewPreferences {
    int TextSize = 12; // prefTextSize, 6 to 24
    Skin WindowSkin = Skin::BlueIce;
    bool Hardcore = false;         // prefHardcore: the text-only layout
    bool AutoComplete = true;      // prefAutoComplete: the command box completes from its history
    bool UseAdventureStyle = true; // stored inverted, as prefUseAdventureStylePrefs
    std::string FontName = "Arial";
    TColor InputColour = 0x16FA22;
    TColor BackColour = 0xA00000;
    TColor TextColour = 0x8AF4ED;
    TColor LinkColour = 0xFFFFFF;
    int NumberOfLines = 30; // 30 to 10000
    bool operator==(const ViewPreferences&) const = default;
};

// The preferences file of the program's folder.
std::filesystem::path PreferencesPath(const std::filesystem::path& appDir);

// Reads the preferences file. Without the file, or with one that cannot be read as an INI
// file, the no-file defaults (a default-made value). A key that is missing or whose value does
// not parse takes its default for a file that exists; numbers are brought into their ranges
// (text size 6 to 24, lines 30 to 10000, an unknown skin is Blue Ice).
ViewPreferences ReadPreferences(const std::filesystem::path& file);

// Writes every preference but ShowTutorial, which keeps what the file holds, with the other
// keys and sections of the file; the file is replaced whole or not at all. False when it could
// not be written.
bool WritePreferences(const std::filesystem::path& file, const ViewPreferences& preferences);

// Whether the tutorial is offered when a game is entered: key ShowTutorial of the file, true
// when the file or the key is missing or its value is no whole number, else whether it is not 0.
bool ReadShowTutorial(const std::filesystem::path& file);

// Writes ShowTutorial as 1 or 0, keeping every other key of the file; false when it could not
// be written.
bool WriteShowTutorial(const std::filesystem::path& file, bool show);

} // namespace vesk
