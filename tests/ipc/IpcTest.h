#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vesk::test {

// Runs the event loop until the condition holds or the time is up; answers the condition.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Each test gets a bus of its own: XDG_RUNTIME_DIR names a new temporary folder for the test
// (peer processes started by it inherit it) and is restored afterwards.
class BusTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString runtimeDir() const { return runtime_.path(); }

private:
    QTemporaryDir runtime_;
    QByteArray savedRuntime_;
    bool hadRuntime_ = false;
};

// The options of vesk-ipc that put it on the bus of a player's folder; none without a folder.
QStringList PlayerFolderOptions(const QString& playerFolder);

// A `vesk-ipc listen` process: a peer of the test's bus, or of the bus of a player's folder,
// that prints what it receives.
class Listener {
public:
    // Starts the process and waits until it listens; fails the test when it does not.
    explicit Listener(const QString& playerFolder = {});
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // The lines printed so far, after waiting (the event loop running) until there are at
    // least `count` of them or five seconds have passed.
    QStringList lines(int count = 0);

private:
    QProcess process_;
    QByteArray output_;
};

// What a run of vesk-ipc to its end gave: its exit status and its error output.
struct ToolRun {
    int ExitCode = -1;
    QString Errors;
};
ToolRun RunTool(const QStringList& arguments);

// Runs `vesk-ipc send TEXT` to its end, on the bus of a player's folder when one is named.
void SendWithTool(const QString& text, const QString& playerFolder = {});

// The line `vesk-ipc listen` prints for a text it receives.
QString ListenedLine(const QString& text);

} // namespace vesk::test
