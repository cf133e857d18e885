#include "commands/StateBeforeCommand.h"

#include <utility>

namespace vesk {

namespace {

// Holds the long lists of the shared state for the length of a scope: they are taken out as it
// begins (the state's lists are empty meanwhile) and swapped back as it ends.
class LongListsAside {
public:
    explicit LongListsAside(SharedState& state) : state_(state) { swapWithState(); }
    ~LongListsAside() { swapWithState(); }
    LongListsAside(const LongListsAside&) = delete;
    LongListsAside& operator=(const LongListsAside&) = delete;

private:
    void swapWithState() {
        std::swap(narrative_, state_.NarrativeList);
        std::swap(narrativeLog_, state_.NarrativeLog);
        std::swap(history_, state_.CommandHistory);
        std::swap(environment_, state_.EnvironmentItems);
        std::swap(inventory_, state_.InventoryItems);
        std::swap(steps_, state_.ProcStepLists);
        const std::array<NameList*, 11> lists = state_.NameLists();
        for (std::size_t list = 0; list < lists.size(); ++list)
            std::swap(names_[list], *lists[list]);
    }

    SharedState& state_;
    std::vector<std::string> narrative_;
    std::vector<std::string> narrativeLog_;
    std::vector<std::string> history_;
    std::vector<ItemListEntry> environment_;
    std::vector<ItemListEntry> inventory_;
    std::array<std::vector<TEvalObj>, 5> steps_;
    std::array<NameList, 11> names_;
};

SharedState copyWithoutLongLists(SharedState& state) {
    const LongListsAside aside(state);
    return state;
}

} // namespace

StateBeforeCommand::StateBeforeCommand(SharedState& state) : saved_(copyWithoutLongLists(state)) {}

void StateBeforeCommand::restore(SharedState& state) const {
    // The state's own lists go aside, and come back once the rest holds the saved values.
    const LongListsAside aside(state);
    state = saved_;
}

} // namespace vesk
