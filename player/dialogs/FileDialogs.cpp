#include "dialogs/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace vesk {

namespace {

// The pattern and, when it differs, the same pattern in the other case.
QStringList bothCases(const QString& pattern) {
    QStringList patterns{pattern};
    for (const QString& other : {pattern.toUpper(), pattern.toLower()})
        if (!patterns.contains(other))
            patterns << other;
    return patterns;
}

} // namespace

QString FileDialogFilter(std::string_view filter) {
    const QStringList parts =
        QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << bothCases(pattern.trimmed());
        filters << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return filters.join(";;");
}

std::optional<std::filesystem::path>
RunFileDialog(QWidget* parent, const FileDialogOptions& options, FileDialogMode mode) {
    QFileDialog dialog(parent, QString::fromStdString(options.Title),
                       QString::fromStdString(options.InitialFolder.string()),
                       FileDialogFilter(options.Filter));
    dialog.setAcceptMode(mode == FileDialogMode::Open ? QFileDialog::AcceptOpen
                                                      : QFileDialog::AcceptSave);
    dialog.setFileMode(mode == FileDialogMode::Open ? QFileDialog::ExistingFile
                                                    : QFileDialog::AnyFile);
    if (!options.DefaultExtension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(options.DefaultExtension));
    if (!options.FileName.empty())
        dialog.selectFile(QString::fromStdString(options.FileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

} // namespace vesk
