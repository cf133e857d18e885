#include "PlayerTest.h"

#include "start/StartScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace vesk::test {

namespace fs = std::filesystem;

PlayerProgram& PlayerTest::makeProgram(const fs::path& appDir, const QStringList& arguments) {
    program = std::make_unique<PlayerProgram>(
        appDir, arguments, PlayerServices{files, pause, exit, desktop, sounds, fileTypes});
    return *program;
}

bool PlayerTest::startProgram() {
    if (!program->start())
        return false;
    // The first idle moment: the queued start-up work runs before anything else.
    QCoreApplication::processEvents();
    return true;
}

PlayerProgram& PlayerTest::runProgram(const fs::path& appDir, const QStringList& arguments) {
    makeProgram(appDir, arguments);
    EXPECT_TRUE(startProgram());
    return *program;
}

void PlayerTest::endProgram() {
    program->data().Disconnect();
    program.reset();
}

void TypeCommand(QComboBox* box, const QString& line) {
    box->setFocus();
    box->setEditText(line);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

QString ShownText(const QTextEdit* pane) {
    return pane->toPlainText().simplified();
}

void ForgetApplicationExit() {
    // Ending the application outside its event loop leaves every later modal window to close
    // at once; running the loop for a moment clears that.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void PlayerTest::TearDown() {
    program.reset();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    ForgetApplicationExit();
}

} // namespace vesk::test
