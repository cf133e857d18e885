#include "dialogs/FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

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

// The most of the screen's width the dialog takes to show its columns whole.
constexpr double widestShare = 0.9;

// Gives each column of the dialog's detail view (name, size, type, date) the width of its
// widest entry and widens the dialog, as far as the screen allows, until all of them show. The
// dialog shares a width it gains between the view and its side bar, so it grows in steps.
void fitColumns(QFileDialog& dialog, QTreeView& view) {
    QHeaderView* header = view.header();
    for (int column = 0; column < header->count(); ++column)
        if (!header->isSectionHidden(column))
            view.resizeColumnToContents(column);
    const QScreen* screen = dialog.screen();
    const int widest = screen ? static_cast<int>(screen->availableGeometry().width() * widestShare)
                              : dialog.width();
    for (int step = 0; step < 4; ++step) {
        const int missing = header->length() - view.viewport()->width();
        const int width = std::min(dialog.width() + missing, widest);
        if (missing <= 0 || width <= dialog.width())
            break;
        dialog.resize(width, dialog.height());
        // The layouts place the view at once, so that the next step sees what it got.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    // A screen too narrow for all: the size, type and date stay whole, and the names give way,
    // down to a third of the view.
    const int missing = header->length() - view.viewport()->width();
    if (missing > 0)
        view.setColumnWidth(0,
                            std::max(view.columnWidth(0) - missing, view.viewport()->width() / 3));
}

// Qt's own dialog (where the desktop offers none of its own) opens with columns too narrow for
// a file's size and date; once a folder is read its columns are fitted to what it shows.
void showColumnsWhole(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>("treeView");
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!view || !model)
        return;
    dialog.setViewMode(QFileDialog::Detail);
    // The model reads sizes and types after the folder: the columns are fitted once it has.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, [&dialog, view] {
        QTimer::singleShot(0, &dialog, [&dialog, view] { fitColumns(dialog, *view); });
    });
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
    showColumnsWhole(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return std::filesystem::path(dialog.selectedFiles().front().toStdString());
}

} // namespace vesk
