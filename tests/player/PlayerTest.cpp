#include "PlayerTest.h"

#include "start/StartScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

namespace vesk::test {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> takeFront(std::deque<std::optional<fs::path>>& queue) {
    if (queue.empty())
        return std::nullopt;
    std::optional<fs::path> front = queue.front();
    queue.pop_front();
    return front;
}

} // namespace

std::optional<fs::path> QueuedFileChooser::chooseOpen(QWidget*, const FileDialogOptions& options) {
    asked.push_back(options);
    return takeFront(opens);
}

std::optional<fs::path> QueuedFileChooser::chooseSave(QWidget*, const FileDialogOptions& options) {
    asked.push_back(options);
    return takeFront(saves);
}

void NotedPause::pause(int milliseconds) {
    pauses.push_back(milliseconds);
    if (duringPause)
        duringPause();
}

void ThrowingExit::exitNow(int status) {
    statuses.push_back(status);
    throw ProcessEnded{status};
}

bool RecordingDesktop::open(const QUrl& address) {
    opened.push_back(address);
    return true;
}

void RecordingSounds::clear() {
    ++clears;
    prepared.clear();
}

void RecordingSounds::prepare(const std::string& name, const QString& wavFile) {
    prepared[name] = wavFile;
}

void RecordingSounds::play(const std::string& name) {
    played.push_back(name);
}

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

void TypeCommand(QComboBox* box, const QString& line) {
    box->setFocus();
    box->setEditText(line);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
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
