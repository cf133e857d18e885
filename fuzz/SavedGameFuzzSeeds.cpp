// Writes the first inputs of saved_game_fuzz into a folder: for stages of the walkthrough
// (read from the file named when the program was built), the saved game as a file to restore
// and, with the commands that come next, as a game to play on; and a few changes to the new
// game's values with commands that use them.
#include "Glent_Fuzz_Game.h"
#include "characters/Character_Manager.h"
#include "parser/Parser.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace glent;

// Commands played on each stage's saved game.
constexpr std::size_t commands_per_stage = 12;

void write_input(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> walkthrough_lines() {
    std::ifstream file(GLENT_WALKTHROUGH);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

void execute(const std::string& line) {
    std::istringstream split(line);
    Word_List words;
    for (std::string word; split >> word;)
        words.push_back(word);
    if (!words.empty())
        Parser::instance().execute(Character_Manager::instance().player(), words);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    const std::string kind_restore("\0\0", 2); // a file to restore, random seed 0
    const std::string kind_play("\1\0", 2);    // a game to play on, random seed 0
    const std::string no_changes(1, '\0');

    const std::vector<std::string> walkthrough = walkthrough_lines();
    fuzzing::start_new_game(0);
    for (std::size_t stage = 0; stage * commands_per_stage <= walkthrough.size(); ++stage) {
        const std::string saved = fuzzing::save_running_game();
        std::string next;
        for (std::size_t i = stage * commands_per_stage;
             i < std::min(walkthrough.size(), (stage + 1) * commands_per_stage); ++i) {
            next += walkthrough[i] + "\n";
            execute(walkthrough[i]);
        }
        const std::string name = "stage_" + std::to_string(stage);
        write_input(folder / (name + "_restore"), kind_restore + saved);
        write_input(folder / (name + "_play"), kind_play + saved + no_changes + next);
    }

    // Three changes to the new game: the torch open and on the floor of the hall, the battery
    // carried. Each change is its kind, then its values.
    const std::string torch_changes("\3"
                                    "\11\5\1"  // open flag 5 (the torch): open
                                    "\2\2\2"   // artefact 2 (the torch): in room 1
                                    "\2\12\0", // artefact 10 (the battery): carried
                                    10);
    write_input(folder / "battery_into_a_torch_on_the_floor",
                kind_play + torch_changes +
                    "put battery in torch\ntake torch\nclose torch\nturn on torch\ni\n");
    return 0;
}
