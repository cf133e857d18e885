#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <memory>

namespace vesk {

class PlayerProgram;

// Runs the player as VESK_P runs: the application, the real services, the program on its data
// folder (see resolveAppDir for `installedData`) with the command line's arguments; returns the
// exit code. `makeEventFilter`, when given, makes a filter of every event of the application: it
// is installed before the program starts and goes before the program does.
int RunPlayer(
    int& argc, char** argv, const std::filesystem::path& installedData,
    const std::function<std::unique_ptr<QObject>(const PlayerProgram&)>& makeEventFilter = {});

} // namespace vesk
