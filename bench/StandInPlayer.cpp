#include "StandInPlayer.h"

namespace vesk::bench {

StandInPlayer::StandInPlayer(const std::filesystem::path& appDir)
    : program_(appDir, {}, {files_, pause_, exit_, desktop_, sounds_}) {}

bool StandInPlayer::installSampleGame() {
    return program_.installer().InstallGame(VESK_SAMPLE_GAME);
}

} // namespace vesk::bench
