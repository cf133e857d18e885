// The game's sounds: kept by name in a private folder and played through the sound output.
#include "FixtureGame.h"
#include "PlayerTest.h"
#include "sound/GameWaves.h"
#include "sound/SoundOutput.h"

#include <QFile>
#include <QFileInfo>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

// A WAV file of eight samples, as the fixture game's sound "chime" holds it.
const Blob shortWave = {'R', 'I', 'F', 'F', 44, 0,   0,   0,   'W', 'A', 'V', 'E', 'f',
                        'm', 't', ' ', 16,  0,  0,   0,   1,   0,   1,   0,   64,  31,
                        0,   0,   64,  31,  0,  0,   1,   0,   8,   0,   'd', 'a', 't',
                        'a', 8,   0,   0,   0,  128, 144, 160, 144, 128, 112, 96,  112};

QByteArray waveBytes() {
    return {reinterpret_cast<const char*>(shortWave.data()),
            static_cast<qsizetype>(shortWave.size())};
}

QByteArray bytesOf(const QString& file) {
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return in.readAll();
}

using GameSoundsTest = PlayerTest;

TEST_F(GameSoundsTest, AWaveAddedPlaysByItsNameAndAnUnknownNameDoesNothing) {
    PlayerProgram& player = runProgram();
    WaveList& waves = player.windows().Waves();
    waves.addWave("chime", shortWave);
    waves.addWave("../../etc/gong", {'R', 'I', 'F', 'F'});
    ASSERT_EQ(sounds.prepared.size(), 2u);
    const QString chime = sounds.prepared.at("chime");
    const QString gong = sounds.prepared.at("../../etc/gong");
    EXPECT_EQ(bytesOf(chime), QByteArray(reinterpret_cast<const char*>(shortWave.data()),
                                         static_cast<qsizetype>(shortWave.size())));
    // Both lie in one folder that only the player's user may enter; no game name is a path.
    const QFileInfo waveFolder(QFileInfo(chime).absolutePath());
    EXPECT_EQ(QFileInfo(gong).absolutePath(), waveFolder.absoluteFilePath());
    EXPECT_EQ(waveFolder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup |
                                          QFile::ExeOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    player.windows().PlayWave("chime");
    player.windows().PlayWave("Chime");
    player.windows().PlayWave("<None>");
    EXPECT_EQ(sounds.played, std::vector<std::string>{"chime"});

    // Loading another game's sounds forgets these, files and all.
    waves.clearWaves();
    EXPECT_TRUE(sounds.prepared.empty());
    EXPECT_FALSE(QFileInfo::exists(chime));
    EXPECT_FALSE(QFileInfo::exists(waveFolder.absoluteFilePath()));
    player.windows().PlayWave("chime");
    EXPECT_EQ(sounds.played.size(), 1u);
}

TEST_F(GameSoundsTest, TheGamesSoundsLoadFromItsDatabase) {
    fixture::FixtureGame game;
    makeProgram(game.folder());
    ASSERT_TRUE(startProgram());
    program->data().DatabaseFile = game.databaseFile();
    program->data().OpenDataSets();
    program->data().LoadSounds(program->windows().Waves());
    // The start screen played the game's intro sound as it showed.
    EXPECT_EQ(sounds.played, std::vector<std::string>{"chime"});
    program->windows().PlayWave(program->data().GetSoundName(1));
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"chime", "chime"}));
    EXPECT_EQ(bytesOf(sounds.prepared.at("chime")), waveBytes());
    program->data().Disconnect();
}

TEST(DeviceSoundTest, WithoutAnAudioDeviceNothingPlaysAndNothingFails) {
    DeviceSoundOutput output;
    GameWaves waves(output);
    waves.addWave("chime", shortWave);
    waves.play("chime");
    waves.play("unknown");
    waves.clearWaves();
    SUCCEED();
}

} // namespace
} // namespace vesk::test
