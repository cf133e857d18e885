#pragma once

#include "dataset/Value.h"

#include <string>

namespace vesk {

// The list of sounds the player can play by name. The windowed player implements it with its
// audio library; the game store only fills it from the game's sound table.
class WaveList {
public:
    virtual ~WaveList() = default;

    // Forgets every sound.
    virtual void clearWaves() = 0;
    // Adds a sound played by this name, from the bytes of a complete WAV file.
    virtual void addWave(const std::string& name, const Blob& wavFile) = 0;
};

} // namespace vesk
