#include "app/PlayerApplication.h"
#include "app/PlayerProgram.h"
#include "folder/AppDir.h"

int main(int argc, char* argv[]) {
    vesk::PlayerApplication app(argc, argv);
    vesk::DialogFileChooser files;
    vesk::SleepingPause pause;
    vesk::ImmediateExit exit;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    vesk::PlayerProgram program(vesk::resolveAppDir(vesk::programFolder()), arguments,
                                {files, pause, exit});
    if (!program.start())
        return 1;
    return QApplication::exec();
}
