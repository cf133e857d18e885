/*
 * Turns two strings from the game's database into addresses the desktop may open. A web address is
 * kept only when it parses strictly as an absolute http or https address with a host. A help-file
 * name is kept only when it is a bare name with a document extension and resolves, after links are
 * followed, to a regular file directly inside the data folder.
 */
#include "help/GameLinks.h"

#include "dataset/TextCase.h"

#include <array>
#include <system_error>

namespace vesk {

namespace fs = std::filesystem;

namespace {

// Documents a help file may be; nothing that runs.
constexpr std::array<const char*, 6> helpFileExtensions{".chm", ".htm", ".html",
                                                        ".pdf", ".txt", ".rtf"};

// Any ".." is refused, even inside a name such as "a..pdf", and so is an empty name.
bool isBareName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}

bool hasHelpExtension(const std::string& name) {
    // Only the last extension counts: "Guide.PDF" passes as ".PDF", while "guide.pdf.exe" fails as
    // ".exe".
    const std::string extension = fs::path(name).extension().string();
    for (const char* allowed : helpFileExtensions)
        if (sameTextIgnoringLatin1Case(extension, allowed))
            return true;
    return false;
}

// The entry of the folder named `name`, compared ignoring case; the exact name first.
std::optional<fs::path> findIgnoringCase(const fs::path& folder, const std::string& name) {
    std::error_code error;
    if (fs::exists(folder / name, error))
        return folder / name;
    // When names differ only in case, the first entry the directory yields wins. A read error ends
    // the search with no match.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (sameTextIgnoringLatin1Case(entry->path().filename().string(), name))
            return entry->path();
    return std::nullopt;
}

} // namespace

std::optional<QUrl> GameWebsiteAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    // A scheme without a host, such as mailto, fails here before the scheme is checked.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != "http" && scheme != "https")
        return std::nullopt;
    return url;
}

std::optional<QUrl> GameHelpFileAddress(const fs::path& dataFolder, const std::string& name) {
    if (!isBareName(name) || !hasHelpExtension(name))
        return std::nullopt;
    const std::optional<fs::path> found = findIgnoringCase(dataFolder, name);
    if (!found)
        return std::nullopt;
    std::error_code error;
    const fs::path folder = fs::canonical(dataFolder, error);
    if (error)
        return std::nullopt;
    // A link in the data folder may point anywhere: what counts is where it leads.
    const fs::path file = fs::canonical(*found, error);
    // Comparing the file's real parent with the folder's real path refuses both a link leading out
    // of the folder and a file in a subfolder.
    if (error || file.parent_path() != folder || !fs::is_regular_file(file, error))
        return std::nullopt;
    return QUrl::fromLocalFile(QString::fromStdString(file.string()));
}

} // namespace vesk
