/*
 * A new game is possible only when the initial position is a regular file and not refused; a
 * filesystem error counts as absent.
 */
#include "settings/InitialPosition.h"

#include "positions/PositionFiles.h"

#include <system_error>

namespace vesk {

bool HasInitialPosition(const std::filesystem::path& appDir) {
    std::error_code error;
    return std::filesystem::is_regular_file(InitialPositionPath(appDir), error) &&
           !IsInitialPositionRefused(appDir);
}

} // namespace vesk
