#include "sound/SoundOutput.h"

#include <QSoundEffect>
#include <QUrl>

namespace vesk {

DeviceSoundOutput::DeviceSoundOutput() = default;
DeviceSoundOutput::~DeviceSoundOutput() = default;

void DeviceSoundOutput::clear() {
    effects_.clear();
}

void DeviceSoundOutput::prepare(const std::string& name, const QString& wavFile) {
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(wavFile));
    effects_[name] = std::move(effect);
}

void DeviceSoundOutput::play(const std::string& name) {
    // A sound that could not be loaded, or a machine without audio, plays nothing.
    if (auto found = effects_.find(name); found != effects_.end())
        found->second->play();
}

} // namespace vesk
