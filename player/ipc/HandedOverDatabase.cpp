#include "ipc/HandedOverDatabase.h"

#include "archive/ArchiveError.h"
#include "archive/TempFile.h"
#include "dataset/Database.h"
#include "dataset/DatabaseError.h"
#include "folder/DataFolder.h"
#include "gamedb/GameFileCheck.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace vesk {

namespace fs = std::filesystem;

namespace {

bool isAcceptableFile(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_size >= 0 &&
           static_cast<std::uint64_t>(info.st_size) <= MaxHandedOverDatabase;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

HandedOverDatabase::HandedOverDatabase(const fs::path& file, const fs::path& appDir)
    : appDir_(appDir) {
    if (!file.is_absolute())
        return;
    // Looked at before it is opened, so that opening has no effect on a device, and again
    // through the open file, which may have been swapped meanwhile.
    struct stat named {};
    if (stat(file.c_str(), &named) != 0 || !isAcceptableFile(named))
        return;
    FileDescriptor opened = FileDescriptor::open(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    if (!opened.valid() || fstat(opened.get(), &info) != 0 || !isAcceptableFile(info))
        return;
    struct stat current {};
    current_ = stat(GameDatabasePath(appDir_).c_str(), &current) == 0 && sameFile(info, current);
    file_ = std::move(opened);
}

HandedOverDatabase::~HandedOverDatabase() = default;

bool HandedOverDatabase::stage() {
    if (current_)
        return true;
    if (!file_.valid())
        return false;
    try {
        // Named as a waiting database until it is put in place.
        auto copy = std::make_unique<TempFile>(WaitingDatabasePath(appDir_));
        // A file that grew past the limit after it was looked at is refused all the same.
        if (!CopyInto(file_, *copy, MaxHandedOverDatabase).copied())
            return false;
        Database db;
        db.open(copy->path());
        CheckGameDatabase(db);
        db.close();
        copy_ = std::move(copy);
        return true;
    } catch (const ArchiveError&) {
        return false;
    } catch (const DatabaseError&) {
        return false;
    }
}

bool HandedOverDatabase::putInPlace() {
    if (current_)
        return true;
    if (!copy_)
        return false;
    try {
        copy_->commit(true);
    } catch (const ArchiveError&) {
        return false;
    }
    copy_.reset();
    if (ApplyWaitingDatabase(appDir_) == WaitingDatabase::PutInPlace)
        return true;
    std::error_code ignored;
    fs::remove(WaitingDatabasePath(appDir_), ignored);
    return false;
}

} // namespace vesk
