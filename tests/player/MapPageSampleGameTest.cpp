// The Map page on the sample game, with the real engine behind it: the player selects the quay
// by a click, writes and saves a note on it, and walks east with the floating compass; and the
// colours of the game's map levels let their lines, letters and selection frame be seen.
#include "PlayerTest.h"
#include "folder/DataFolder.h"
#include "game/MapSetUp.h"
#include "mainwindow/MainWindow.h"
#include "map/MapActions.h"
#include "map/MapController.h"
#include "map/MapGeometry.h"
#include "map/MapPage.h"
#include "map/MapToolWindows.h"
#include "settings/SystemColours.h"
#include "start/StartScreen.h"
#include "view/RoomNotes.h"
#include "widgets/HtmlPane.h"

#include <QImage>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>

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

// The relative luminance of a colour, as contrast between colours is measured for the screen.
double luminance(const QColor& colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

// The contrast ratio of two colours: 1 for the same, 21 for black on white.
double contrast(const QColor& one, const QColor& other) {
    const double lighter = std::max(luminance(one), luminance(other));
    const double darker = std::min(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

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

// On each of the game's map levels the exit lines and the letters of a way up or down once
// travelled (drawn in the level's pen colour), the letters of one not yet travelled (yellow) and
// the selection frame (drawn inverting over the background) stand out from the background by a
// contrast of at least 3 to 1, as lines and large letters must.
TEST_F(MapPageSampleGameTest, TheLevelsLinesLettersAndSelectionFrameStandOutFromTheirBackground) {
    playOnMap();
    const struct {
        const char* what;
        TSelectedRoom cell;
    } levels[] = {{"harbour and headland: the yard", {3, 3, 1}},
                  {"top of the tower: the lamp room", {1, 3, 2}}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.what);
        const TMapColours& colours = state().MapColours[static_cast<std::size_t>(level.cell.Level)];
        const QColor background = ToQColor(colours.Background);
        EXPECT_GE(contrast(ToQColor(colours.Pen), background), 3.0) << "lines, letters travelled";
        EXPECT_GE(contrast(ToQColor(MapYellow), background), 3.0) << "letters not travelled";

        if (program->windows().Map().IsSelectionFramed())
            program->windows().ToggleMapSelection();
        state().SelectedRoom = level.cell;
        program->windows().ToggleMapSelection();
        const TMapView& view = state().MapViews[static_cast<std::size_t>(level.cell.Level)];
        const int size = MapCellSize(view.Zoom);
        const QImage shown = main().mapLevels()->levelView(level.cell.Level)->grab().toImage();
        // The frame runs round the cell, three pixels out from its left edge.
        const QColor frame = shown.pixelColor(view.OriginX + level.cell.Col * size - 3,
                                              view.OriginY + level.cell.Row * size + 4);
        EXPECT_EQ(shown.pixelColor(1, 1), background);
        EXPECT_GE(contrast(frame, background), 3.0) << "the frame " << frame.name().toStdString();
    }
}

} // namespace
} // namespace vesk::test
