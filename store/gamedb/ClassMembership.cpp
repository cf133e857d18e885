#include "gamedb/ClassMembership.h"

#include "gamedb/Data.h"
#include "gamedb/GameStatements.h"

namespace vesk {

namespace {

constexpr const char* ClassMembershipTable = "i";

// The classes kept at most; a procedure that goes through more of them starts again with none,
// so that the memory held stays in proportion to the classes that loops use at once.
constexpr std::size_t MostKeptClasses = 64;

} // namespace

ClassMembership::ClassMembership(TSKELDM& dm) : dm_(dm) {}

const std::vector<ItemRef>& ClassMembership::Members(int classNumber,
                                                     std::optional<TItemKind> kind) {
    const TableChanges changes = dm_.SkeletonDB.takeChanges(ClassMembershipTable);
    if (changes.Everything || !changes.Rows.empty())
        classes_.clear();
    const Key key{classNumber, kind ? std::optional<int>(*kind) : std::nullopt};
    if (const auto kept = classes_.find(key); kept != classes_.end())
        return kept->second;
    if (classes_.size() >= MostKeptClasses)
        classes_.clear();
    std::vector<ItemRef> members = ClassMembers(dm_, classNumber, kind);
    return classes_.emplace(key, std::move(members)).first->second;
}

} // namespace vesk
