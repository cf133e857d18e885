/*
 * Fills one FileDialogOptions from its four arguments; nothing in them is checked or trimmed.
 */
#include "positions/OpenFileOptions.h"

#include <utility>

namespace vesk {

FileDialogOptions OpenFileOptions(std::string title, std::string_view description,
                                  std::string_view extension, std::filesystem::path folder) {
    FileDialogOptions options;
    options.Title = std::move(title);
    // For "Saved VESK Games" and "VSG" the filter is "Saved VESK Games|*.VSG", so the extension is
    // passed without its dot.
    options.Filter = std::string(description) + "|*." + std::string(extension);
    options.InitialFolder = std::move(folder);
    options.DefaultExtension = extension;
    return options;
}

} // namespace vesk
