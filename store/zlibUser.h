#pragma once

#include "ArchiveFormat.h"

#include <filesystem>
#include <vector>

namespace vesk {

// Writes a new archive at `archive` holding the files in order, deflated at `level`. A file
// already at that path is replaced only once the new archive is complete, so a failure leaves
// it untouched. No files: nothing is written. Throws ArchiveError (see TZLBArchive::AddFiles).
void PackFileList(const std::vector<std::filesystem::path>& files,
                  const std::filesystem::path& archive,
                  TFileCompressionLevel level = TFileCompressionLevel::fcMaximum);

// Packs a game position: a new archive at `archive`, at maximum compression, holding `first`
// and, when they are existing plain files, `second` and `third`. Members are stored by file
// name, so the three names must differ. Throws ArchiveError; `first` missing is a failure.
void PackFiles(const std::filesystem::path& first, const std::filesystem::path& second,
               const std::filesystem::path& third, const std::filesystem::path& archive);

// Extracts every member of the archive into base / subfolder, except a member named exactly
// "INITIAL.VSK", which goes into base itself. Each file is replaced only once its member was
// extracted whole. Throws ArchiveError at the first failure; members extracted before it stay.
void UnpackArchive(const std::filesystem::path& archive, const std::filesystem::path& base,
                   const std::filesystem::path& subfolder);

} // namespace vesk
