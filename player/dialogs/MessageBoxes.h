#pragma once

#include "StoreWindows.h"

#include <QString>
#include <string>

class QWidget;

namespace vesk {

// A text of the game store or the engine as a dialog shows it: "\r" (and "\r\n") break the
// line.
QString DialogText(const std::string& text);

// The message dialog: an icon and a caption by its type ("Warning", "Error", "Information",
// "Confirm") and the buttons asked for; Esc answers Cancel where it is offered, else No, else
// OK. Blocks until it is answered.
DialogResult RunMessageDialog(QWidget* parent, const std::string& text, DialogType type,
                              DialogButtons buttons);

// A plain message under a caption, with an OK button.
void RunPlainMessage(QWidget* parent, const QString& caption, const std::string& text);

} // namespace vesk
