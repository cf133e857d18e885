/*
 * Reads and writes the view preferences and the tutorial flag in an INI file through QSettings,
 * all under the section ViewPrefs. Reading goes through readText, which the integer and colour
 * readers build on; each value takes its own fallback when it is missing or does not parse, and is
 * then brought into range. Both writers set only their own keys, keep the rest of the file as
 * QSettings read it, and ask for an atomic sync so the file is replaced whole.
 */
#include "settings/Preferences.h"

#include "game/ColourText.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <system_error>

namespace vesk {

namespace {

namespace fs = std::filesystem;

constexpr const char* section = "ViewPrefs";

// The text of a key; none when it is missing. A value that the INI reader took for a list
// (it held commas) is joined back.
std::optional<std::string> readText(QSettings& ini, const char* key) {
    // An invalid QVariant means the key is absent, which the callers turn into their fallback.
    const QVariant value = ini.value(key);
    if (!value.isValid())
        return std::nullopt;
    // QSettings splits an unquoted value that holds commas into a string list; joining with ", "
    // gives one text back.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(", ").toStdString();
    return value.toString().toStdString();
}

int readInteger(QSettings& ini, const char* key, int fallback) {
    const std::optional<std::string> text = readText(ini, key);
    if (!text)
        return fallback;
    // A key that is present but whose text does not parse also takes the fallback, just like a
    // missing key.
    return IntegerFromText(*text).value_or(fallback);
}

TColor readColour(QSettings& ini, const char* key, TColor fallback) {
    const std::optional<std::string> text = readText(ini, key);
    if (!text)
        return fallback;
    return ColourFromText(*text).value_or(fallback);
}

QString qtPath(const fs::path& file) {
    return QString::fromStdString(file.string());
}

} // namespace

fs::path PreferencesPath(const fs::path& appDir) {
    return appDir / "prefs.dat";
}

ViewPreferences ReadPreferences(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return {};
    QSettings ini(qtPath(file), QSettings::IniFormat);
    // The reader finds some faults only while it splits the keys: split them all first.
    (void)ini.allKeys();
    // A file that exists but fails to parse gives the no-file defaults, not the per-key fallbacks
    // below.
    if (ini.status() != QSettings::NoError)
        return {};
    ini.beginGroup(section);
    ViewPreferences read;
    // A size of 40 becomes 24, and 3 becomes 6.
    read.TextSize = std::clamp(readInteger(ini, "prefTextSize", 12), 6, 24);
    const int skin = readInteger(ini, "prefSkin", 0);
    // Any number outside 0 to SkinCount - 1, such as 7 or -1, falls back to Blue Ice.
    read.WindowSkin = skin >= 0 && skin < SkinCount ? static_cast<Skin>(skin) : Skin::BlueIce;
    // Only exactly 1 turns it on; 2 reads as off.
    read.Hardcore = readInteger(ini, "prefHardcore", 0) == 1;
    read.AutoComplete = readInteger(ini, "prefAutoComplete", 1) == 1;
    // Stored inverted: 0, or a missing key, means the adventure style is used; any other number
    // means it is not.
    read.UseAdventureStyle = readInteger(ini, "prefUseAdventureStylePrefs", 0) == 0;
    read.FontName = readText(ini, "prefFont").value_or("Arial");
    // These per-key fallbacks differ from the colours of a default-made ViewPreferences, which
    // apply only when there is no file at all.
    read.InputColour = readColour(ini, "prefInputColor", 0x008000); // clGreen
    read.BackColour = readColour(ini, "prefBackColor", 0xFF0000);   // clBlue
    read.TextColour = readColour(ini, "prefTextColor", 0x00FFFF);   // clYellow
    read.LinkColour = readColour(ini, "prefLinkColor", 0xFFFFFF);   // clWhite
    // Values below 30 are raised, so 5 reads as 30.
    read.NumberOfLines = std::clamp(readInteger(ini, "NumberOfLines", 30), 30, 10000);
    return read;
}

bool WritePreferences(const fs::path& file, const ViewPreferences& preferences) {
    QSettings ini(qtPath(file), QSettings::IniFormat);
    // With atomic sync, QSettings writes a temporary file and renames it, so the file is either
    // replaced whole or left as it was.
    ini.setAtomicSyncRequired(true);
    const auto number = [](int value) { return QString::number(value); };
    const auto flag = [](bool value) { return QString(value ? "1" : "0"); };
    const auto colour = [](TColor value) { return QString::fromStdString(ColourToText(value)); };
    ini.beginGroup(section);
    ini.setValue("prefTextSize", number(preferences.TextSize));
    ini.setValue("prefSkin", number(static_cast<int>(preferences.WindowSkin)));
    ini.setValue("prefHardcore", flag(preferences.Hardcore));
    ini.setValue("prefAutoComplete", flag(preferences.AutoComplete));
    // Inverted again on the way out, matching ReadPreferences, so true is stored as 0.
    ini.setValue("prefUseAdventureStylePrefs", flag(!preferences.UseAdventureStyle));
    ini.setValue("prefFont", QString::fromStdString(preferences.FontName));
    ini.setValue("prefInputColor", colour(preferences.InputColour));
    ini.setValue("prefBackColor", colour(preferences.BackColour));
    ini.setValue("prefTextColor", colour(preferences.TextColour));
    ini.setValue("prefLinkColor", colour(preferences.LinkColour));
    ini.setValue("NumberOfLines", number(preferences.NumberOfLines));
    ini.endGroup();
    ini.sync();
    // A format error is the old file's, which has been replaced all the same.
    return ini.status() != QSettings::AccessError;
}

bool ReadShowTutorial(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return true;
    QSettings ini(qtPath(file), QSettings::IniFormat);
    ini.beginGroup(section);
    // A missing key, or text that does not parse, takes the fallback 1 and so offers the tutorial;
    // only 0 turns it off.
    return readInteger(ini, "ShowTutorial", 1) != 0;
}

bool WriteShowTutorial(const fs::path& file, bool show) {
    QSettings ini(qtPath(file), QSettings::IniFormat);
    ini.setAtomicSyncRequired(true);
    ini.beginGroup(section);
    ini.setValue("ShowTutorial", QString(show ? "1" : "0"));
    ini.endGroup();
    ini.sync();
    return ini.status() != QSettings::AccessError;
}

} // namespace vesk
