// The Map page on the sample game, with the real engine behind it: the player selects the quay
// by a click, writes and saves a note on it, and walks east with the floating compass.
#include "PlayerTest.h"
#include "folder/DataFolder.h"
#include "game/MapSetUp.h"
#include "mainwindow/MainWindow.h"
#include "map/MapActions.h"
#include "map/MapController.h"
#include "map/MapGeometry.h"
#include "map/MapPage.h"
#include "map/MapToolWindows.h"
#include "start/StartScreen.h"
#include "view/RoomNotes.h"
#include "widgets/HtmlPane.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace vesk::test {
namespace {

// The quay, where the game starts: room 3 in column 3, row 7 of level 1; the boathouse, room 4,
// lies east of it.
constexpr int quay = 3;
constexpr int boathouse = 4;
constexpr TSelectedRoom quayCell{7, 3, 1};

class MapPageSampleGameTest : public PlayerTest {
protected:
    // The sample game installed and opened, its map set up as a new game's, the Map page shown.
    void playOnMap() {
        runProgram();
        ASSERT_TRUE(program->installer().InstallGame(VESK_SAMPLE_GAME));
        program->data().DatabaseFile = GameDatabasePath(folder.path());
        program->database().OpenGameDatabase();
        program->startScreen()->hide();
        state().CurrentRoom = quay;
        state().RoomLit = RoomIsLit;
        main().resize(1040, 680);
        main().show();
        SetUpMap(program->engine());
        program->windows().ResetGameViews();
        main().pages()->setCurrentWidget(main().mapPage());
    }

    MainWindow& main() const { return *program->mainWindow(); }
    MapController& map() const { return *program->map(); }
    MapActions& actions() const { return *main().mapActions(); }
    SharedState& state() const { return program->state(); }

    // Clicks the middle of a cell's upper part, on its fill and clear of its text.
    void clickCell(const TSelectedRoom& cell) {
        const TMapView& view = state().MapViews[static_cast<std::size_t>(cell.Level)];
        const int size = MapCellSize(view.Zoom);
        const QPoint pixel{view.OriginX + cell.Col * size + size / 2,
                           view.OriginY + cell.Row * size + 4};
        QTest::mouseClick(main().mapLevels()->levelView(cell.Level), Qt::LeftButton, {}, pixel);
    }

    QString narrative() const { return main().narrative()->toPlainText(); }
};

TEST_F(MapPageSampleGameTest, SelectNoteAndWalkWithTheCompass) {
    playOnMap();

    // The quay selected by a click: its description in the description window.
    clickCell(quayCell);
    EXPECT_EQ(state().SelectedRoom, quayCell);
    actions().description()->trigger();
    actions().notes()->trigger();
    EXPECT_TRUE(map().descriptionWindow().pane()->toPlainText().startsWith(
        "You are standing on the harbour quay at Gull Point"))
        << map().descriptionWindow().pane()->toPlainText().toStdString();

    // A note written and saved: stored under the quay, and the quay, being the current room, is
    // described again with the note under it.
    MapNotesWindow& notes = map().notesWindow();
    QTest::keyClicks(notes.memo(), "Ask Morwenna about the oil.");
    EXPECT_TRUE(notes.saveButton()->isEnabled());
    notes.saveButton()->click();
    EXPECT_EQ(ReadRoomNote(program->data(), quay), "Ask Morwenna about the oil.");
    EXPECT_FALSE(notes.modified());
    EXPECT_TRUE(narrative().contains("You are standing on the harbour quay"));
    EXPECT_TRUE(narrative().trimmed().endsWith("Ask Morwenna about the oil."))
        << narrative().toStdString();

    // East with the floating compass: the player is in the boathouse, the map shows its level
    // with the boathouse drawn, and the narrative describes it.
    actions().compass()->trigger();
    map().compassWindow().button(3)->click();
    EXPECT_EQ(state().CurrentRoom, boathouse);
    EXPECT_EQ(main().mapLevels()->levelTabs()->currentIndex(), 0);
    EXPECT_TRUE(narrative().contains("The boathouse smells of tar and old rope."))
        << narrative().toStdString();
    EXPECT_TRUE(map().descriptionWindow().isVisible());
    EXPECT_TRUE(map().compassWindow().isVisible());
}

} // namespace
} // namespace vesk::test
