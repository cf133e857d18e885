#pragma once

#include "RecordingCommandEngine.h"
#include "SharedState.h"
#include "mainwindow/ListBoxOver.h"
#include "mainwindow/MainInput.h"
#include "mainwindow/MainWindow.h"
#include "resources/Resources.h"

#include <QListWidgetItem>
#include <QString>
#include <gtest/gtest.h>

namespace vesk::test {

// A main window on its own, its input connected to the recording engine, shown, with entries
// in its lists:
//   environment: apple (object 4), gardener (person 2), stone well (scenery 1);
//   inventory: brass lamp (object 1), rope (object 6), yourself (person 1), Garden (room 3).
// Verb words: 1 Examine, 2 Take, 3 Drop, 4 Talk to, 5 Ask about, 50 Throw at, 51 Give to,
// 58 Hit with, 99 Wave at; verb 63 has no row.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    ListBoxOver* list(ItemListBox which) const;
    // The entry of this name in a list; fails the test without one.
    QListWidgetItem* entry(ItemListBox which, const QString& name) const;
    // Presses a mouse button on an entry, as a click does.
    void clickEntry(ItemListBox which, const QString& name, Qt::MouseButton button);
    VerbTools& tools() { return window.input()->verbTools(); }
    // Whether both lists show this cursor.
    bool listsShow(const QCursor& cursor) const;

    SharedState state;
    RecordingCommandEngine engine{state};
    PlayerCursors cursors = LoadPlayerCursors();
    MainWindow window;
};

} // namespace vesk::test
