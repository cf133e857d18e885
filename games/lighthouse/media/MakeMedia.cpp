// lighthouse-media: makes the sample game's pictures and sounds and writes them, as rows of the
// game tables im and so, into an SQL script that vesk-makegame runs after the game's own:
//
//   lighthouse-media SCRIPT.sql
//
// Picture 1 is the quay's room picture, picture 2 the one the lit lamp shows; sound 1 rings
// when the church clock strikes, sound 2 when the boat answers the light.
#include "Pictures.h"
#include "Png.h"
#include "Sounds.h"
#include "Wave.h"

#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace lighthouse;

// The bytes as an SQL blob literal.
std::string blob(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "X'";
    text.reserve(bytes.size() * 2 + 3);
    for (std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text + "'";
}

void writeScript(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "-- The pictures and sounds of The Light at Gull Point, made by lighthouse-media.\n"
        << "-- im: ImageID, ImageName, ImagePic (a PNG file), ImageSize\n"
        << "INSERT INTO im VALUES (1, 'Gull Point by night', " << blob(EncodePng(GullPoint(false)))
        << ", NULL);\n"
        << "INSERT INTO im VALUES (2, 'The light of Gull Point', "
        << blob(EncodePng(GullPoint(true))) << ", NULL);\n"
        << "-- so: SoundNum, SoundName, SoundWav (a WAV file)\n"
        << "INSERT INTO so VALUES (1, 'church bell', " << blob(EncodeWave(ChurchBell())) << ");\n"
        << "INSERT INTO so VALUES (2, 'boat horn', " << blob(EncodeWave(BoatHorn())) << ");\n";
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: lighthouse-media SCRIPT.sql\n";
        return 2;
    }
    try {
        writeScript(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "lighthouse-media: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
