/*
 * Writes saved games so that a complete earlier file survives any failure, and reads a file back
 * only when it is a regular file. Replacing_File makes a temporary file beside the target in its
 * constructor. commit writes it, syncs it to disk, closes it and renames it over the target. On
 * any failure, and in the destructor, discard closes the descriptor and removes the temporary
 * file.
 */
#include "save/Saved_Game_File.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace glent {

namespace {

// The permissions a new file gets: those of the file it replaces, else the usual ones.
mode_t permissions_for(const struct stat* replaced) {
    if (replaced)
        return replaced->st_mode & 07777;
    // umask cannot be read without being set, so it is set to 0 and put back at once; with a mask
    // of 022 this gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            // A write interrupted by a signal is retried. A short write leaves the rest of the
            // bytes for the next pass of the loop.
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Whether the file may be opened for writing: a file the player made read-only is refused
// rather than replaced. Nothing of it is changed.
bool may_write(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

} // namespace

Replacing_File::Replacing_File(std::string target) : target_(std::move(target)) {
    if (target_.empty())
        return;
    struct stat existing {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists && (!S_ISREG(existing.st_mode) || !may_write(target_)))
        return;
    const std::filesystem::path folder = std::filesystem::path(target_).parent_path();
    // mkostemp replaces the six X characters in place, so temporary_ then holds the real name that
    // discard and commit use.
    temporary_ =
        ((folder.empty() ? std::filesystem::path(".") : folder) / ".glent-save-XXXXXX").string();
    descriptor_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        temporary_.clear();
        return;
    }
    if (::fchmod(descriptor_, permissions_for(exists ? &existing : nullptr)) != 0)
        discard();
}

Replacing_File::~Replacing_File() {
    discard();
}

void Replacing_File::discard() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool Replacing_File::commit(std::string_view bytes) {
    if (!is_open())
        return false;
    const bool written = write_all(descriptor_, bytes) && ::fsync(descriptor_) == 0;
    // The descriptor is marked closed even when writing or closing failed, so discard does not
    // close it a second time. Its cleanup then only has to unlink the temporary file.
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (!written || !closed || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        discard();
        return false;
    }
    temporary_.clear();
    return true;
}

std::optional<std::string> read_regular_file(const std::string& path, std::size_t limit) {
    if (path.empty())
        return std::nullopt;
    // Not blocking, so that opening a pipe cannot hang before it is refused.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<std::string> contents;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        contents.emplace();
        char buffer[4096];
        // Each read asks for no more than what is left below limit, so contents never grows past
        // limit; a longer file is cut off rather than refused.
        while (contents && contents->size() < limit) {
            const ssize_t count =
                ::read(descriptor, buffer, std::min(sizeof buffer, limit - contents->size()));
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                contents.reset();
            else if (count == 0)
                break;
            else
                contents->append(buffer, static_cast<std::size_t>(count));
        }
    }
    ::close(descriptor);
    return contents;
}

} // namespace glent
