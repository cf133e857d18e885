#pragma once

#include "gamedb/ItemKind.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace vesk {

class TSKELDM;

// The members of classes (table i) as class loops take them, held in memory: each class (and
// kind) is read once with ClassMembers and kept until table i changes (Database::takeChanges),
// so that each pass of a loop takes its next member without reading the class again. Its
// answers are always those of ClassMembers on the table as it stands, except after a DELETE of
// the whole table, which the database does without listing the rows (the program never runs
// one on i).
class ClassMembership {
public:
    explicit ClassMembership(TSKELDM& dm);
    ClassMembership(const ClassMembership&) = delete;
    ClassMembership& operator=(const ClassMembership&) = delete;

    // The members of the class, of one kind only when a kind is given, ordered as ClassMembers
    // orders them. The list stays valid until the next call. Throws DatabaseError when i cannot
    // be read; the class is read again at the next call then.
    const std::vector<ItemRef>& Members(int classNumber, std::optional<TItemKind> kind);

private:
    using Key = std::pair<int, std::optional<int>>;

    TSKELDM& dm_;
    std::map<Key, std::vector<ItemRef>> classes_;
};

} // namespace vesk
