#pragma once

#include "gamedb/WaveList.h"

#include <QTemporaryDir>
#include <memory>
#include <set>
#include <string>

namespace vesk {

class SoundOutput;

// The main window's wave list: the game's sounds by name. Each WAV file is written into a
// temporary folder of the program's own (readable by its user only, removed with the list) and
// prepared on the sound output under its name; files are numbered, so that no name from the
// game becomes a path.
class GameWaves final : public WaveList {
public:
    explicit GameWaves(SoundOutput& output);
    ~GameWaves() override;

    void clearWaves() override;
    // A sound whose file cannot be written is left out; the others still play.
    void addWave(const std::string& name, const Blob& wavFile) override;

    // Starts the sound of this name without waiting; a name without a sound plays nothing.
    void play(const std::string& name);
    bool contains(const std::string& name) const { return names_.count(name) != 0; }

private:
    SoundOutput& output_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::set<std::string> names_;
    int files_ = 0;
};

} // namespace vesk
