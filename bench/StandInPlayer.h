#pragma once

#include "PlayerServices.h"
#include "PlayerStandIns.h"
#include "app/PlayerProgram.h"

#include <filesystem>

namespace vesk::bench {

// A player program on a data folder, handed stand-ins for its services: the file dialogs are
// cancelled, the progress pause does not sleep, the desktop and the sound output only note what
// they are handed; only the process's end is the real one. Not started.
class StandInPlayer {
public:
    explicit StandInPlayer(const std::filesystem::path& appDir);

    PlayerProgram& program() { return program_; }

    // Installs the sample game into the folder, as the start screen's Install does; true when
    // it was installed.
    bool installSampleGame();

private:
    test::QueuedFileChooser files_;
    test::NotedPause pause_;
    ImmediateExit exit_;
    test::RecordingDesktop desktop_;
    test::RecordingSounds sounds_;
    PlayerProgram program_;
};

} // namespace vesk::bench
