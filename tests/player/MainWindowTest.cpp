/*
 * Builds a main window that runs with no game loaded. The recording engine gets a fixed verb
 * table, and the window is attached to the shared state, the engine and the cursors. Both item
 * lists are filled before the window is shown. The engine's showNarrative hook passes the state's
 * narrative lines back into the window, so text the engine writes reaches the view. Helpers find a
 * list entry by its exact name, click the centre of its rectangle and compare the lists' cursors
 * as images.
 */
#include "MainWindowTest.h"

#include <QMenu>
#include <QTest>

namespace vesk::test {

MainWindowTest::MainWindowTest() {
    engine.verbs = {{1, {"Examine", ""}}, {2, {"Take", ""}},     {3, {"Drop", ""}},
                    {4, {"Talk", "to"}},  {5, {"Ask", "about"}}, {50, {"Throw", "at"}},
                    {51, {"Give", "to"}}, {58, {"Hit", "with"}}, {99, {"Wave", "at"}}};
    state.FirstItemKind = -1;
    state.FirstItemNumber = -1;
    window.attachEngine(state, engine, cursors);
    // The hook reads the state only when it is called, so it passes the lines and line count the
    // engine has just added.
    engine.showNarrative = [this] {
        window.showNarrative(state.NarrativeList, state.NarrativeLinesAdded);
    };
    window.environmentList()->setEntries(
        {{"apple", {4, 1}}, {"gardener", {2, 3}}, {"stone well", {1, 2}}});
    window.inventoryList()->setEntries(
        {{"brass lamp", {1, 1}}, {"rope", {6, 1}}, {"yourself", {1, 3}}, {"Garden", {3, 4}}});
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
}

MainWindowTest::~MainWindowTest() {
    window.verbPopup()->hide();
}

ListBoxOver* MainWindowTest::list(ItemListBox which) const {
    return which == ItemListBox::Environment ? window.environmentList() : window.inventoryList();
}

QListWidgetItem* MainWindowTest::entry(ItemListBox which, const QString& name) const {
    const QList<QListWidgetItem*> found = list(which)->findItems(name, Qt::MatchExactly);
    // A missing or repeated name fails the test; value(0) then gives null instead of reading past
    // the end of an empty list.
    EXPECT_EQ(found.size(), 1) << name.toStdString();
    return found.value(0);
}

void MainWindowTest::clickEntry(ItemListBox which, const QString& name, Qt::MouseButton button) {
    ListBoxOver* box = list(which);
    const QPoint centre = box->visualItemRect(entry(which, name)).center();
    QTest::mouseClick(box->viewport(), button, {}, centre);
}

bool MainWindowTest::listsShow(const QCursor& cursor) const {
    // Cursors are compared as images of their pixmaps, so two cursors built separately from the
    // same picture still match.
    const QImage wanted = cursor.pixmap().toImage();
    for (ListBoxOver* box : {window.environmentList(), window.inventoryList()})
        if (box->viewport()->cursor().pixmap().toImage() != wanted)
            return false;
    return true;
}

} // namespace vesk::test
