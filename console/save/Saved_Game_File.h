#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The files that games are saved to, named by the player as typed.
namespace glent {

// A new file that replaces the target only once it has been written in full: the bytes go to a
// temporary file in the target's folder, which is renamed over the target when everything has
// been written and closed without error. Until then, and after any failure, a file already
// under the target's name is untouched, and no temporary file is left behind.
class Replacing_File {
public:
    // Creates the temporary file. It fails for an empty name, for a target that exists but is
    // not a regular file or may not be opened for writing (a read-only saved game stays as it
    // is), and when the folder cannot take a new file.
    explicit Replacing_File(std::string target);
    ~Replacing_File();
    Replacing_File(const Replacing_File&) = delete;
    Replacing_File& operator=(const Replacing_File&) = delete;

    bool is_open() const { return descriptor_ >= 0; }
    // Writes the bytes, closes the file and puts it in the target's place. False, with the
    // temporary file removed, when any step fails or the file is not open.
    bool commit(std::string_view bytes);

private:
    void discard();

    std::string target_;
    std::string temporary_;
    int descriptor_ = -1;
};

// The contents of a regular file, at most limit bytes of them; nothing when the file cannot be
// opened or read or is not a regular file (a folder, a device, a pipe).
std::optional<std::string> read_regular_file(const std::string& path, std::size_t limit);

} // namespace glent
