// The player's own Open and Save dialogs: wide enough that each file's name, size, type and
// date show whole.
#include "dialogs/FileDialogs.h"

#include "PlayerTest.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeView>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

class FileDialogsTest : public PlayerTest {};

// Each column holds its widest entry: the sizes (128 KiB), the types and the dates as the
// system writes them, and the names. Where the screen is too narrow for a name, only the names
// give way.
TEST_F(FileDialogsTest, TheDialogsShowEachColumnWhole) {
    struct Case {
        const char* what;
        std::string name;
        bool namesWhole;
    };
    const Case cases[] = {
        {"names of every day", "Gull Point, before the storm.VSG", true},
        {"a name wider than the screen allows", std::string(150, 'W') + ".VSG", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder saved;
        writeFile(saved.path() / c.name, std::string(128 * 1024, 'x'));
        writeFile(saved.path() / "quay.VSG", std::string(3000, 'x'));
        fs::create_directory(saved.path() / "Old Games");
        for (FileDialogMode mode : {FileDialogMode::Open, FileDialogMode::Save}) {
            SCOPED_TRACE(mode == FileDialogMode::Open ? "Open" : "Save");
            bool looked = false;
            modals.answerNext([&](QWidget* window) {
                auto* dialog = qobject_cast<QFileDialog*>(window);
                ASSERT_NE(dialog, nullptr);
                auto* view = dialog->findChild<QTreeView*>("treeView");
                auto* entries = dialog->findChild<QFileSystemModel*>();
                ASSERT_NE(view, nullptr);
                ASSERT_NE(entries, nullptr);
                const QModelIndex shown = view->rootIndex();
                ASSERT_TRUE(QTest::qWaitFor([&] { return entries->rowCount(shown) == 3; }, 5000));
                // The sizes, types and dates are read after the folder.
                QTest::qWait(300);
                QHeaderView* header = view->header();
                QStyleOptionViewItem option;
                option.initFrom(view->viewport());
                option.decorationSize = view->iconSize();
                for (int column = c.namesWhole ? 0 : 1; column < header->count(); ++column) {
                    if (header->isSectionHidden(column))
                        continue;
                    for (int row = 0; row < entries->rowCount(shown); ++row) {
                        const QModelIndex entry = entries->index(row, column, shown);
                        SCOPED_TRACE(entry.data().toString().toStdString());
                        EXPECT_GE(
                            view->columnWidth(column),
                            view->itemDelegateForIndex(entry)->sizeHint(option, entry).width());
                    }
                }
                EXPECT_LE(header->length(), view->viewport()->width()) << "cut by the edge";
                looked = true;
                dialog->reject();
            });
            const FileDialogOptions options{"Open Saved Game", "VESK Saved Game Files|*.VSG",
                                            saved.path(), "VSG", ""};
            EXPECT_EQ(RunFileDialog(nullptr, options, mode), std::nullopt);
            EXPECT_TRUE(looked);
        }
    }
}

} // namespace
} // namespace vesk::test
