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
    vesk::PlayerProgram program(vesk::resolveAppDir(vesk::programFolder()), arguments,
                                {files, pause, exit, desktop, sounds, &fileTypes});
    if (!program.start())
        return 1;
    return QApplication::exec();
}
