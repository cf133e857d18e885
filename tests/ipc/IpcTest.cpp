/*
 * Helpers shared by the bus tests. WaitUntil polls a condition while running the Qt event loop, so
 * that peers in this process can accept and answer. BusTest points XDG_RUNTIME_DIR at a fresh
 * temporary folder for each test and restores it afterwards. Listener, RunTool and SendWithTool
 * start the VESK_IPC_TOOL program as child processes, which inherit that variable and so join the
 * test's bus. ListenedLine builds the line a listener is expected to print.
 */
#include "IpcTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace vesk::test {

// The condition is checked before the deadline, so a condition that already holds wins even with a
// timeout of 0. Each round runs events for up to 10 ms, then sleeps 1 ms.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void BusTest::SetUp() {
    ASSERT_TRUE(runtime_.isValid());
    // qgetenv gives an empty array both when the variable is unset and when it is empty, so
    // whether it is set is kept separately for TearDown.
    hadRuntime_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    savedRuntime_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
}

void BusTest::TearDown() {
    if (hadRuntime_)
        qputenv("XDG_RUNTIME_DIR", savedRuntime_);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

QStringList PlayerFolderOptions(const QString& playerFolder) {
    return playerFolder.isEmpty() ? QStringList{} : QStringList{"--appdir", playerFolder};
}

Listener::Listener(const QString& playerFolder) {
    process_.start(VESK_IPC_TOOL, PlayerFolderOptions(playerFolder) << "listen");
    EXPECT_TRUE(process_.waitForStarted(5000));
    QByteArray errors;
    // Standard error is gathered across reads, because "listening on" may arrive split over
    // several pieces. A process that ends also stops the wait, so a failed start does not use up
    // the whole timeout.
    const bool listening = WaitUntil([&] {
        process_.waitForReadyRead(10);
        errors += process_.readAllStandardError();
        return errors.contains("listening on") || process_.state() == QProcess::NotRunning;
    });
    EXPECT_TRUE(listening && errors.contains("listening on")) << errors.constData();
}

Listener::~Listener() {
    // The listen process does not end by itself, so it is killed.
    process_.kill();
    process_.waitForFinished(5000);
}

// Output is gathered across calls. SkipEmptyParts drops the empty part after the final newline;
// with a count of 0 the lines so far come back at once.
QStringList Listener::lines(int count) {
    auto read = [&] {
        output_ += process_.readAllStandardOutput();
        return QString::fromUtf8(output_).split('\n', Qt::SkipEmptyParts);
    };
    WaitUntil([&] { return read().size() >= count; });
    return read();
}

ToolRun RunTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(VESK_IPC_TOOL, arguments);
    EXPECT_TRUE(tool.waitForFinished(10000));
    // A crashed tool reports -1 instead of an exit code.
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromLocal8Bit(tool.readAllStandardError())};
}

void SendWithTool(const QString& text, const QString& playerFolder) {
    QProcess tool;
    tool.start(VESK_IPC_TOOL, PlayerFolderOptions(playerFolder) << "send" << text);
    // The event loop runs meanwhile, so that peers of this process answer the tool.
    ASSERT_TRUE(WaitUntil([&] {
        tool.waitForFinished(10);
        return tool.state() == QProcess::NotRunning;
    }));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().constData();
}

QString ListenedLine(const QString& text) {
    QString escaped = text;
    // Backslashes are escaped first, so the ones added for line breaks are not doubled. The count
    // is of the unescaped text's UTF-8 bytes plus a NUL: "a\nb" gives "1 4 a\\nb".
    escaped.replace("\\", "\\\\").replace("\n", "\\n").replace("\r", "\\r");
    return QString("1 %1 %2").arg(text.toUtf8().size() + 1).arg(escaped);
}

} // namespace vesk::test
