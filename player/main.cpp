#include "folder/AppDir.h"
#include "folder/DataFolder.h"
#include "folder/DataFolderLock.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VESK_P");

    const std::filesystem::path dataFolder =
        vesk::DataFolderPath(vesk::resolveAppDir(vesk::programFolder()));
    // One player per data folder: a second one must not replace the first one's open game.
    vesk::DataFolderLock lock;
    if (!lock.acquire(dataFolder)) {
        QMessageBox::critical(nullptr, "VESK",
                              QString("Another VESK player is already using %1.")
                                  .arg(QString::fromStdString(dataFolder.string())));
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle("VESK Player");
    window.show();
    return QApplication::exec();
}
