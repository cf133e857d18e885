// Pictures and sounds of the game, stored as blobs in tables im and so.
#include "gamedb/Data.h"

#include <charconv>

namespace vesk {

std::string TSKELDM::GetSoundName(int number) {
    if (!tblSound.findKey({number}))
        return NoSoundName;
    return tblSound.field("SoundName").asString();
}

void TSKELDM::LoadSounds(WaveList& waves) {
    waves.clearWaves();
    if (tblSound.isEmpty())
        return;
    for (tblSound.first(); !tblSound.eof(); tblSound.next())
        waves.addWave(tblSound.field("SoundName").asString(), tblSound.field("SoundWav").asBlob());
}

std::string TSKELDM::GetImageName(int id) {
    if (!tblImages.findKey({id}))
        return {};
    return tblImages.field("ImageName").asString();
}

bool TSKELDM::LoadImage(std::string_view idText, Blob& stream) {
    // Picture names come from the game's HTML: a name that is not a number names no picture.
    int id = 0;
    const char* end = idText.data() + idText.size();
    auto [last, error] = std::from_chars(idText.data(), end, id);
    if (idText.empty() || error != std::errc() || last != end)
        return false;
    if (!tblImages.findKey({id}))
        return false;
    stream = tblImages.field("ImagePic").asBlob();
    return true;
}

} // namespace vesk
