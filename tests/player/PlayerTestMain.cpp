// The GUI tests run in one application object, the player's own, without a screen.
#include "app/PlayerApplication.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The players of the tests meet on a bus of their own, never on the user's.
    QTemporaryDir bus;
    if (bus.isValid())
        qputenv("XDG_RUNTIME_DIR", bus.path().toLocal8Bit());
    // What Qt's own dialogs remember goes to a folder of the tests, never to the user's.
    QTemporaryDir settings;
    if (settings.isValid())
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    vesk::PlayerApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
