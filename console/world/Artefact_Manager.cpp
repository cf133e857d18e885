/*
 * Owns artefacts through unique pointers in one vector and hands out raw pointers and references
 * to them. Lookups compare addresses, not names, so two artefacts with equal names stay distinct.
 * Moving an artefact between lists moves only its owning pointer, so a pointer held elsewhere
 * keeps naming the same object until delete_all or the list's destruction frees it.
 */
#include "world/Artefact_Manager.h"

#include <algorithm>

namespace glent {

Artefact_Manager::~Artefact_Manager() = default;

Inventory::~Inventory() = default;

Artefact& Artefact_Manager::add(std::unique_ptr<Artefact> artefact) {
    artefacts_.push_back(std::move(artefact));
    return *artefacts_.back();
}

std::unique_ptr<Artefact> Artefact_Manager::remove(const Artefact& artefact) {
    const auto found = std::find_if(artefacts_.begin(), artefacts_.end(),
                                    [&](const auto& held) { return held.get() == &artefact; });
    if (found == artefacts_.end())
        return nullptr;
    std::unique_ptr<Artefact> removed = std::move(*found);
    // Erasing from the vector keeps the remaining artefacts in their order; the emptied slot is
    // removed, not left behind.
    artefacts_.erase(found);
    return removed;
}

bool Artefact_Manager::transfer(const Artefact& artefact, Artefact_Manager& destination) {
    std::unique_ptr<Artefact> moved = remove(artefact);
    // When the artefact is not here, destination is left unchanged.
    if (!moved)
        return false;
    destination.add(std::move(moved));
    return true;
}

bool Artefact_Manager::contains(const Artefact& artefact) const {
    return std::any_of(artefacts_.begin(), artefacts_.end(),
                       [&](const auto& held) { return held.get() == &artefact; });
}

std::vector<Artefact*> Artefact_Manager::resolve(std::string_view phrase,
                                                 std::int32_t location) const {
    return resolve_phrase<Artefact>(items(), phrase, location);
}

Artefact* Artefact_Manager::find_by_name(std::string_view name) const {
    for (const auto& artefact : artefacts_)
        if (artefact->get_name() == name)
            return artefact.get();
    return nullptr;
}

std::vector<Artefact*> Artefact_Manager::items_at(std::int32_t location) const {
    std::vector<Artefact*> found;
    for (const auto& artefact : artefacts_)
        if (artefact->location == location)
            found.push_back(artefact.get());
    return found;
}

std::vector<Artefact*> Artefact_Manager::items() const {
    std::vector<Artefact*> all;
    all.reserve(artefacts_.size());
    for (const auto& artefact : artefacts_)
        all.push_back(artefact.get());
    return all;
}

void Artefact_Manager::delete_all() {
    // Every raw pointer previously handed out by items, items_at, resolve or find_by_name dangles
    // after this.
    artefacts_.clear();
}

} // namespace glent
