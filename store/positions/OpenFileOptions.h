#pragma once

#include "StoreWindows.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace vesk {

// The open-file dialog's options for one type of file: the caption `title`, the filter
// "description|*.EXT", the folder it opens in, and EXT added to a name typed without one.
FileDialogOptions OpenFileOptions(std::string title, std::string_view description,
                                  std::string_view extension, std::filesystem::path folder);

} // namespace vesk
