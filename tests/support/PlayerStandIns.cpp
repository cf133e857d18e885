#include "PlayerStandIns.h"

namespace vesk::test {

namespace fs = std::filesystem;

namespace {

// An empty queue answers as a cancelled dialog, so every ask after the queue runs out is a
// cancellation.
std::optional<fs::path> takeFront(std::deque<std::optional<fs::path>>& queue) {
    if (queue.empty())
        return std::nullopt;
    std::optional<fs::path> front = queue.front();
    queue.pop_front();
    return front;
}

} // namespace

std::optional<fs::path> QueuedFileChooser::chooseOpen(QWidget*, const FileDialogOptions& options) {
    // The options are noted before the answer is taken, so even a cancelled dialog is noted.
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
    // The status is noted before the throw, so it is kept even though control leaves here.
    throw ProcessEnded{status};
}

bool RecordingDesktop::open(const QUrl& address) {
    opened.push_back(address);
    return true;
}

void RecordingSounds::clear() {
    ++clears;
    // The prepared sounds are dropped and the clear is counted. The list of played names is kept.
    prepared.clear();
}

void RecordingSounds::prepare(const std::string& name, const QString& wavFile) {
    prepared[name] = wavFile;
}

void RecordingSounds::play(const std::string& name) {
    played.push_back(name);
}

} // namespace vesk::test
