#pragma once

#include "StoreWindows.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>

class QWidget;

namespace vesk {

enum class FileDialogMode { Open, Save };

// A filter written "description|pattern" (pairs may follow, "|"-separated; several patterns
// of one pair ";"-separated) as Qt's filter: "description (pattern pattern)" per pair, each
// extension pattern in both upper and lower case, pairs joined by ";;".
// "VESK Game Files|*.VSK" gives "VESK Game Files (*.VSK *.vsk)".
QString FileDialogFilter(std::string_view filter);

// Shows Qt's file dialog modally; the chosen file, or none when cancelled.
std::optional<std::filesystem::path>
RunFileDialog(QWidget* parent, const FileDialogOptions& options, FileDialogMode mode);

} // namespace vesk
