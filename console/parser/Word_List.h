#pragma once

#include <string>
#include <vector>

namespace glent {

// The words of one command, in order, each without blanks; word 0 is the verb.
using Word_List = std::vector<std::string>;

} // namespace glent
