#pragma once

#include "archive/ArchiveError.h"

#include <string>

namespace vesk::test {

// The text of the ArchiveError that `action` throws; empty when it throws none.
template <class Action> std::string archiveErrorOf(Action&& action) {
    try {
        action();
    } catch (const ArchiveError& error) {
        return error.what();
    }
    return {};
}

} // namespace vesk::test
