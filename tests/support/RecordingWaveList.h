#pragma once

#include "gamedb/WaveList.h"

#include <string>
#include <utility>
#include <vector>

namespace vesk::fixture {

// A wave list that records what it is given.
class RecordingWaveList : public WaveList {
public:
    void clearWaves() override {
        ++clears;
        waves.clear();
    }
    void addWave(const std::string& name, const Blob& wavFile) override {
        waves.emplace_back(name, wavFile);
    }

    int clears = 0;
    std::vector<std::pair<std::string, Blob>> waves;
};

} // namespace vesk::fixture
