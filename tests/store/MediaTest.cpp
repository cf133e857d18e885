// Pictures and sounds of the game.
#include "OpenGameTest.h"
#include "RecordingWaveList.h"

#include <string>

namespace vesk {
namespace {

using MediaTest = OpenGameTest;

// The eight bytes that begin every PNG file; the loaded picture stream must start with them.
const Blob pngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

TEST_F(MediaTest, SoundNames) {
    // Any number without a sound, including 0, gives the text "<None>" rather than an empty name.
    EXPECT_EQ(dm.GetSoundName(1), "chime");
    EXPECT_EQ(dm.GetSoundName(2), "<None>");
    EXPECT_EQ(dm.GetSoundName(0), "<None>");
}

TEST_F(MediaTest, LoadSoundsReplacesTheWaveListWithTheGamesSounds) {
    fixture::RecordingWaveList waves;
    waves.addWave("left over", Blob{1, 2, 3});
    dm.LoadSounds(waves);
    // The list is cleared exactly once before the game's sounds go in, so the left-over wave is
    // gone.
    EXPECT_EQ(waves.clears, 1);
    ASSERT_EQ(waves.waves.size(), 1u);
    EXPECT_EQ(waves.waves[0].first, "chime");
    const Blob& wav = waves.waves[0].second;
    // A 52-byte sound whose RIFF and WAVE tags and last byte all match shows that the whole stored
    // sound arrived.
    ASSERT_EQ(wav.size(), 52u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    EXPECT_EQ(wav.back(), 0x70);
}

TEST_F(MediaTest, LoadSoundsOfAGameWithoutSoundsOnlyClears) {
    dm.RunSQL("DELETE FROM so");
    fixture::RecordingWaveList waves;
    waves.addWave("left over", Blob{1});
    dm.LoadSounds(waves);
    EXPECT_EQ(waves.clears, 1);
    EXPECT_TRUE(waves.waves.empty());
}

TEST_F(MediaTest, ImageNames) {
    EXPECT_EQ(dm.GetImageName(1), "roses.png");
    // A number without a picture gives an empty name, unlike sounds.
    EXPECT_EQ(dm.GetImageName(2), "");
}

TEST_F(MediaTest, LoadImageCopiesThePicture) {
    Blob stream = {9, 9, 9};
    ASSERT_TRUE(dm.LoadImage("1", stream));
    // The three filler bytes are replaced, not appended to: 75 bytes remain.
    ASSERT_EQ(stream.size(), 75u);
    EXPECT_TRUE(std::equal(pngSignature.begin(), pngSignature.end(), stream.begin()));
}

TEST_F(MediaTest, LoadImageOfAMissingOrUnnamedPictureLeavesTheStream) {
    // Picture names come from the game's HTML: anything but a picture number names nothing.
    for (const char* name : {"2", "0", "-1", "", "roses.png", "1.png", " 1", "1 ", "99999999999"}) {
        // Each text, including padded numbers and one too large, must leave these filler bytes as
        // they are.
        Blob stream = {9, 9, 9};
        EXPECT_FALSE(dm.LoadImage(name, stream)) << name;
        EXPECT_EQ(stream, (Blob{9, 9, 9})) << name;
    }
}

} // namespace
} // namespace vesk
