/*
 * Shows modal Qt message boxes for the game's texts. DialogText turns carriage returns into line
 * breaks, RunMessageDialog looks up the icon and caption by type, sets the buttons and the Esc
 * answer, and maps the clicked button back to a DialogResult. RunPlainMessage shows text without
 * an icon.
 */
#include "dialogs/MessageBoxes.h"

#include <QMessageBox>
#include <array>

namespace vesk {

namespace {

// The icon and caption of one dialog type.
struct TypeLook {
    QMessageBox::Icon Icon;
    const char* Caption;
};

// Indexed by DialogType.
constexpr std::array<TypeLook, 4> typeLooks{{
    {QMessageBox::Warning, "Warning"},
    {QMessageBox::Critical, "Error"},
    {QMessageBox::Information, "Information"},
    {QMessageBox::Question, "Confirm"},
}};

} // namespace

QString DialogText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // "\r\n" must be replaced before a lone '\r', or "a\r\nb" would become two line breaks instead
    // of one.
    shown.replace("\r\n", "\n");
    shown.replace('\r', '\n');
    return shown;
}

DialogResult RunMessageDialog(QWidget* parent, const std::string& text, DialogType type,
                              DialogButtons buttons) {
    // The type is used directly as an index, so typeLooks must list the types in the enum's order.
    const TypeLook& look = typeLooks[static_cast<std::size_t>(type)];
    QMessageBox box(look.Icon, look.Caption, DialogText(text), QMessageBox::NoButton, parent);
    switch (buttons) {
    case DialogButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case DialogButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case DialogButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    box.exec();
    // Esc counts as clicking the escape button set above. Any button other than Yes, No or Cancel
    // answers Ok.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return DialogResult::Yes;
    case QMessageBox::No:
        return DialogResult::No;
    case QMessageBox::Cancel:
        return DialogResult::Cancel;
    default:
        return DialogResult::Ok;
    }
}

void RunPlainMessage(QWidget* parent, const QString& caption, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, DialogText(text), QMessageBox::Ok, parent);
    box.exec();
}

} // namespace vesk
