#pragma once

#include <stdexcept>
#include <string>

namespace vesk {

// Raised by the dataset layer for every failure of the database engine or of a dataset
// operation (a missing table or column, an edit without a current row, a locked file).
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vesk
