/*
 * Thin wrappers over TZLBArchive that pack a list of files into one archive and unpack one back,
 * sending the member INITIAL.VSK to the base folder and every other member into its subfolder.
 */
#include "zlibUser.h"

#include "ZLIBArchive.h"

namespace vesk {

namespace fs = std::filesystem;

void PackFileList(const std::vector<fs::path>& files, const fs::path& archive,
                  TFileCompressionLevel level) {
    TZLBArchive writer;
    writer.CompressionLevel = level;
    writer.CreateArchive(archive, true);
    writer.AddFiles(files);
    writer.CloseArchive();
}

void PackFiles(const fs::path& first, const fs::path& second, const fs::path& third,
               const fs::path& archive) {
    std::vector<fs::path> files{first};
    // A second or third file that is missing or not a plain file is skipped quietly, whereas
    // `first` is added unchecked.
    for (const fs::path& optional : {second, third}) {
        std::error_code ec;
        if (fs::is_regular_file(optional, ec))
            files.push_back(optional);
    }
    PackFileList(files, archive, TFileCompressionLevel::fcMaximum);
}

void UnpackArchive(const fs::path& archive, const fs::path& base, const fs::path& subfolder) {
    TZLBArchive reader;
    reader.OpenArchive(archive);
    const fs::path dataFolder = base / subfolder;
    for (int index = 0; index < reader.FileCount(); ++index) {
        // The name test is exact and case-sensitive, so a member "initial.vsk" goes into the
        // subfolder.
        const bool besideProgram = reader.GetFileRecord(index).Name == "INITIAL.VSK";
        reader.ExtractFile(besideProgram ? base : dataFolder, index);
    }
    reader.CloseArchive();
}

} // namespace vesk
