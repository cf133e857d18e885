/*
 * Builds the Qt application and the desktop-backed services, hands them to a PlayerProgram with
 * the command line's parameters, installs the optional event filter, then starts the program and
 * runs the event loop.
 */
#include "app/RunPlayer.h"

#include "app/PlayerApplication.h"
#include "app/PlayerProgram.h"
#include "folder/AppDir.h"
#include "help/DesktopOpener.h"
#include "sound/SoundOutput.h"
#include "start/FileAssociation.h"

namespace vesk {

int RunPlayer(
    int& argc, char** argv, const std::filesystem::path& installedData,
    const std::function<std::unique_ptr<QObject>(const PlayerProgram&)>& makeEventFilter) {
    PlayerApplication app(argc, argv);
    DialogFileChooser files;
    SleepingPause pause;
    ImmediateExit exit;
    SystemDesktopOpener desktop;
    DeviceSoundOutput sounds;
    DesktopFileTypeRegistrar fileTypes;
    QStringList arguments = QApplication::arguments();
    // The first argument is the program's own path, so only the parameters reach the program.
    arguments.removeFirst();
    // The services are locals declared before the program, so they are destroyed after it and
    // outlive every use the program makes of them.
    PlayerProgram program(resolveAppDir(programFolder(), installedData), arguments,
                          {files, pause, exit, desktop, sounds, &fileTypes});
    // The filter is made after the program exists so that it can refer to it. It is destroyed
    // before the application it is installed on.
    std::unique_ptr<QObject> filter = makeEventFilter ? makeEventFilter(program) : nullptr;
    if (filter)
        app.installEventFilter(filter.get());
    // A program that fails to start gives exit code 1 without entering the event loop.
    if (!program.start())
        return 1;
    return QApplication::exec();
}

} // namespace vesk
