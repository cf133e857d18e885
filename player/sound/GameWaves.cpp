/*
 * Keeps the game's sounds by writing each WAV blob to a numbered file in a temporary folder, made
 * on first use, and preparing that file on the SoundOutput. names_ records which names were
 * prepared; addWave and play both consult it.
 */
#include "sound/GameWaves.h"

#include "sound/SoundOutput.h"

#include <QFile>

namespace vesk {

GameWaves::GameWaves(SoundOutput& output) : output_(output) {}

GameWaves::~GameWaves() = default;

void GameWaves::clearWaves() {
    output_.clear();
    names_.clear();
    // The output forgets its sounds before the folder and its files are removed. The counter
    // restarts because the next folder is new.
    folder_.reset();
    files_ = 0;
}

void GameWaves::addWave(const std::string& name, const Blob& wavFile) {
    // The first sound of a name is the one played by it.
    if (contains(name))
        return;
    if (!folder_)
        folder_ = std::make_unique<QTemporaryDir>();
    if (!folder_->isValid())
        return;
    const QString path = folder_->filePath(QString("%1.wav").arg(++files_));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const auto size = static_cast<qint64>(wavFile.size());
    if (file.write(reinterpret_cast<const char*>(wavFile.data()), size) != size) {
        file.remove();
        return;
    }
    file.close();
    output_.prepare(name, path);
    names_.insert(name);
}

void GameWaves::play(const std::string& name) {
    if (contains(name))
        output_.play(name);
}

} // namespace vesk
