#include "commands/StateBeforeCommand.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace vesk {

namespace {

// Holds the parts of the shared state that the copy leaves out for the length of a scope: they
// are taken out as it begins (the state holds empty ones meanwhile) and swapped back as it ends.
// They are what the command showed (the narrative page, beside it which of its lines are echoes
// and how many lines were added to it, the log of its lines and the command history) and the
// long lists that no undo needs (the item lists, the name lists and the loaded steps).
class KeptAside {
public:
    explicit KeptAside(SharedState& state) : state_(state) { swapWithState(); }
    ~KeptAside() { swapWithState(); }
    KeptAside(const KeptAside&) = delete;
    KeptAside& operator=(const KeptAside&) = delete;

private:
    void swapWithState() {
        std::swap(narrative_, state_.NarrativeList);
        std::swap(echoes_, state_.NarrativeEchoes);
        std::swap(linesAdded_, state_.NarrativeLinesAdded);
        std::swap(narrativeLog_, state_.NarrativeLog);
        std::swap(history_, state_.CommandHistory);
        std::swap(environment_, state_.EnvironmentItems);
        std::swap(inventory_, state_.InventoryItems);
        std::swap(steps_, state_.ProcStepLists);
        for (std::size_t list = 0; list < names_.size(); ++list)
            std::swap(names_[list], state_.*NameListPlaces[list].List);
    }

    SharedState& state_;
    NarrativeLines narrative_;
    std::deque<bool> echoes_;
    std::uint64_t linesAdded_ = 0;
    std::vector<std::string> narrativeLog_;
    std::vector<std::string> history_;
    std::vector<ItemListEntry> environment_;
    std::vector<ItemListEntry> inventory_;
    std::array<std::vector<TEvalObj>, 5> steps_;
    std::array<NameList, std::size(NameListPlaces)> names_;
};

SharedState copyOfTheRest(SharedState& state) {
    const KeptAside aside(state);
    return state;
}

} // namespace

StateBeforeCommand::StateBeforeCommand(SharedState& state) : saved_(copyOfTheRest(state)) {}

void StateBeforeCommand::restore(SharedState& state) const {
    // What the state keeps goes aside, and comes back once the rest holds the saved values.
    const KeptAside aside(state);
    state = saved_;
}

} // namespace vesk
