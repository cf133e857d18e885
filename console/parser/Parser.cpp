/*
 * Keeps the one parser behind a function-local static pointer and maps each command to a handler
 * by its verb plus the first registered particle found after the verb. execute lower-cases the
 * words and removes articles before find_handler looks them up, and register_verb lower-cases its
 * keys, so the table is matched only in lower case.
 */
#include "parser/Parser.h"

#include "parser/Word_Tools.h"
#include "screen/Console.h"
#include "text/Text.h"

#include <algorithm>
#include <array>
#include <memory>

namespace glent {

namespace {

std::unique_ptr<Parser>& the_parser() {
    static std::unique_ptr<Parser> parser;
    return parser;
}

bool is_article(const std::string& word) {
    return word == "a" || word == "an" || word == "the";
}

// Particles that may stand right after the verb or at the end of a command.
bool may_stand_alone(const std::string& particle) {
    constexpr std::array<std::string_view, 5> exempt{"down", "up", "at", "inventory", "game"};
    return std::find(exempt.begin(), exempt.end(), particle) != exempt.end();
}

} // namespace

Parser& Parser::instance() {
    auto& parser = the_parser();
    if (!parser)
        parser = std::make_unique<Parser>();
    return *parser;
}

void Parser::destroy_instance() {
    the_parser().reset();
}

bool Parser::register_verb(std::string_view verb, std::string_view particle, Verb_Handler handler) {
    Verb_Key key{to_lower(verb), to_lower(particle)};
    if (verb_table_.contains(key))
        return false;
    if (!key.particle.empty() &&
        std::find(particles_.begin(), particles_.end(), key.particle) == particles_.end())
        particles_.push_back(key.particle);
    verb_table_.emplace(std::move(key), handler);
    return true;
}

const Verb_Handler* Parser::find_handler(const Word_List& words) const {
    if (words.empty())
        return nullptr;
    std::string particle;
    if (!particles_.empty() && words.size() >= 2) {
        // Scans from word 1 on and takes the first word that is any registered particle. In "put
        // key in box on table" this picks "in", the earlier word, whatever order the particles
        // were registered in.
        const auto found = std::find_if(words.begin() + 1, words.end(), [&](const auto& word) {
            return std::find(particles_.begin(), particles_.end(), word) != particles_.end();
        });
        if (found != words.end())
            particle = *found;
    }
    // "go" always looks up its particle-free entry, so "go up" is not read as the "up" particle.
    if (words[0] == "go")
        particle.clear();
    if (!particle.empty() && !may_stand_alone(particle) && words[0] != "turn") {
        const int at = index_of_word(words, particle);
        if (at == 1 || at == static_cast<int>(words.size()) - 1) {
            out() << "That doesn't make sense. ";
            return nullptr;
        }
    }
    const auto entry = verb_table_.find(Verb_Key{words[0], particle});
    return entry == verb_table_.end() ? nullptr : &entry->second;
}

int Parser::execute(Character& actor, Word_List& words) const {
    for (std::string& word : words)
        word = to_lower(word);
    std::erase_if(words, is_article);
    const Verb_Handler* handler = find_handler(words);
    // An entry registered with a null handler falls through to the same reply as an unknown
    // command.
    if (handler && *handler)
        return (*handler)(actor, words);
    out() << "I don't know how to do that.\n";
    return 0;
}

} // namespace glent
