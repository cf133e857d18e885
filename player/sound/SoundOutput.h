#pragma once

#include <QString>
#include <map>
#include <memory>
#include <string>

class QSoundEffect;

namespace vesk {

// Where the game's sounds are played: the audio device in the program, a recording stand-in
// in tests. Without an audio device nothing plays and nothing is reported.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Forgets every prepared sound.
    virtual void clear() = 0;
    // Prepares the sound of a WAV file to be played under a name.
    virtual void prepare(const std::string& name, const QString& wavFile) = 0;
    // Starts the sound prepared under this name and returns at once.
    virtual void play(const std::string& name) = 0;
};

// Plays sounds on the system's audio device, one sound effect per name.
class DeviceSoundOutput final : public SoundOutput {
public:
    DeviceSoundOutput();
    ~DeviceSoundOutput() override;
    void clear() override;
    void prepare(const std::string& name, const QString& wavFile) override;
    void play(const std::string& name) override;

private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
};

} // namespace vesk
