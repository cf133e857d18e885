#pragma once

#include <QUrl>
#include <filesystem>
#include <optional>
#include <string>

namespace vesk {

// The game's web page and help file come from the game's database, so they are outside input:
// only what can be shown safely is handed to the desktop.

// The game's web page as an address to open: only an absolute http or https address with a
// host, read strictly; none for anything else (another scheme, a local path, a bare name).
std::optional<QUrl> GameWebsiteAddress(const std::string& address);

// The game's help file as the address of a document in the data folder: the name must be a
// bare file name (no "/", "\", ".."), with the extension .chm, .htm, .html, .pdf, .txt or .rtf
// (any case), naming a regular file of the data folder, found ignoring case, whose real path
// lies inside the data folder. None otherwise.
std::optional<QUrl> GameHelpFileAddress(const std::filesystem::path& dataFolder,
                                        const std::string& name);

} // namespace vesk
