#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

struct sqlite3;

namespace vesk {

// Raised by the dataset layer for every failure of the database engine or of a dataset
// operation (a missing table or column, an edit without a current row, a locked file).
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& text, std::error_code systemError = {})
        : std::runtime_error(text), systemError_(systemError) {}

    // The system's error when the system failed the engine (a disk that cannot be read or
    // written, a full disk, no memory, a file that cannot be opened or is held by another
    // process); empty when the fault lies in the file's content or in the request.
    const std::error_code& systemError() const { return systemError_; }

private:
    std::error_code systemError_;
};

// The message of a statement that the database engine stopped after more work than any
// statement of a game needs (Database); the statement's text follows in brackets.
inline constexpr const char* StatementStoppedText =
    "A statement of the game database did too much work and was stopped";

// The system's error behind the engine's result code `resultCode` on the connection `db`
// (which may be null): the error number the engine saw, or one that matches the code when it
// saw none; empty for a result that is no failure of the system. A file that ends before its
// pages do is the file's fault, not the system's.
std::error_code SystemErrorOf(sqlite3* db, int resultCode);

} // namespace vesk
