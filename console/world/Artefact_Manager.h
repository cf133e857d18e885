#pragma once

#include "world/Artefact.h"

#include <memory>
#include <vector>

namespace glent {

class Saved_Game_Writer;
struct Saved_Game;

// An ordered list of artefacts that owns them: appending puts an artefact at the end and
// taking one out keeps the order of the rest. Every artefact is in exactly one list.
class Artefact_Manager {
public:
    Artefact_Manager() = default;
    virtual ~Artefact_Manager();
    Artefact_Manager(const Artefact_Manager&) = delete;
    Artefact_Manager& operator=(const Artefact_Manager&) = delete;

    // Appends the artefact and returns it; the artefact itself is not changed.
    Artefact& add(std::unique_ptr<Artefact> artefact);
    // Unlinks that very artefact and hands it over; empty when it is not in the list.
    std::unique_ptr<Artefact> remove(const Artefact& artefact);
    // Moves that very artefact to the end of another list; false when it is not in this one.
    bool transfer(const Artefact& artefact, Artefact_Manager& destination);
    bool contains(const Artefact& artefact) const;

    // The artefacts a typed phrase names at a location, any location when it is negative (see
    // resolve_phrase): none means absent, two or more a question to the player.
    std::vector<Artefact*> resolve(std::string_view phrase, std::int32_t location) const;
    // The first artefact whose name equals the text exactly, or none.
    Artefact* find_by_name(std::string_view name) const;
    // Every artefact at the location, in list order, whatever its flags.
    std::vector<Artefact*> items_at(std::int32_t location) const;
    // Every artefact in list order.
    std::vector<Artefact*> items() const;
    std::size_t size() const { return artefacts_.size(); }
    // Deletes every artefact and empties the list.
    void delete_all();

    // The list's section of a saved game: the count, then each artefact's name, location, state
    // and worn flag, in list order.
    void save(Saved_Game_Writer& file) const;
    // Gives each artefact the saved game names its location, state and worn flag.
    void load(const Saved_Game& saved);

private:
    std::vector<std::unique_ptr<Artefact>> artefacts_;
};

// What a character carries.
class Inventory : public Artefact_Manager {
public:
    ~Inventory() override;
};

} // namespace glent
