#include "app/PlayerApplication.h"
#include "app/PlayerProgram.h"
#include "folder/AppDir.h"
#include "help/DesktopOpener.h"
#include "sound/SoundOutput.h"
#include "start/FileAssociation.h"

int main(int argc, char* argv[]) {
    vesk::PlayerApplication app(argc, argv);
    vesk::DialogFileChooser files;
    vesk::SleepingPause pause;
    vesk::ImmediateExit exit;
    vesk::SystemDesktopOpener desktop;
    vesk::DeviceSoundOutput sounds;
    vesk::DesktopFileTypeRegistrar fileTypes;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    // VESK_INSTALLED_DATA: the installed data folder relative to the installed programs' folder.
    vesk::PlayerProgram program(vesk::resolveAppDir(vesk::programFolder(), VESK_INSTALLED_DATA),
                                arguments, {files, pause, exit, desktop, sounds, &fileTypes});
    if (!program.start())
        return 1;
    return QApplication::exec();
}
