// The selected room's description and the player's notes on it: what the two windows show,
// the note's states and commands, and the question before an edited note is replaced.
#include "MapWindowsTest.h"
#include "mainwindow/MainWindow.h"
#include "map/MapPage.h"
#include "map/MapToolWindows.h"
#include "view/RoomNotes.h"
#include "widgets/HtmlPane.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vesk::test {
namespace {

class MapNotesTest : public MapWindowsTest {
protected:
    MapNotesWindow& notes() const { return map().notesWindow(); }
    QString description() const { return map().descriptionWindow().pane()->toPlainText(); }
    QString memoText() const { return notes().memo()->toPlainText(); }
    // Types into the memo, replacing its text, as the user would.
    void typeNote(const QString& text) {
        notes().memo()->selectAll();
        QTest::keyClicks(notes().memo(), text);
    }
    // nullopt means the room has no stored row, while an empty string is a stored empty note; the
    // saving test relies on telling the two apart.
    std::optional<std::string> storedNote(int room) { return ReadRoomNote(program->data(), room); }
    // Counts the note rows of type 4 in table c. The prepared statement comes back by reference
    // and is reused on every call, so it is reset before the step and again after the read; the
    // next call then starts from the first row.
    int storedNoteCount() {
        Statement& count =
            program->data().SkeletonDB.statement("SELECT count(*) FROM c WHERE CType = 4");
        count.reset();
        count.step();
        const int rows = static_cast<int>(count.columnInt64(0));
        count.reset();
        return rows;
    }
    void select(int col, int row, int level = 1) {
        // SelectedRoom takes row, column, level, the reverse of this helper's col, row order.
        state().SelectedRoom = {row, col, level};
        map().showSelectedRoom();
    }
};

// Each case selects the hub first, so the cell without a room is seen to clear text that was on
// show.
TEST_F(MapNotesTest, TheSelectedCellFillsBothWindows) {
    runOnMap();
    const struct {
        const char* what;
        int col, row;
        int room;
        const char* description;
        const char* note;
    } cases[] = {
        {"the hub: its description and its note", 4, 3, 3, "A great hall with doors all round.",
         "Doors everywhere."},
        {"the vault: its last description, less its first 4 characters", 6, 3, 6, "Vault was cold.",
         ""},
        {"a cell without a room empties both", 1, 1, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        select(4, 3); // something shown before
        select(c.col, c.row);
        EXPECT_EQ(notes().room, c.room);
        EXPECT_EQ(description(), c.description);
        EXPECT_EQ(memoText(), c.note);
        EXPECT_FALSE(notes().modified());
    }
}

TEST_F(MapNotesTest, TheNoteStateEnablesItsCommands) {
    runOnMap();
    struct Enabled {
        bool File, SaveItem, ResetItem, ClearAllItem, SaveButton, ResetButton, ClearAllButton;
    };
    const struct {
        const char* what;
        NoteState state;
        const char* memo;
        Enabled enabled;
        bool itemsSet; // an empty stored note leaves the items of its closed menu as they were
    } cases[] = {
        {"as stored, empty", NoteState::AsStored, "", {false, 0, 0, 0, false, false, false}, false},
        {"as stored, a note",
         NoteState::AsStored,
         "x",
         {true, false, false, true, false, false, true},
         true},
        {"edited, empty", NoteState::Edited, "", {true, true, true, true, true, true, true}, true},
        {"edited, a note",
         NoteState::Edited,
         "x",
         {true, true, true, true, true, true, true},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The memo is filled before the state is set, because the commands enabled for the
        // as-stored state depend on whether the memo is empty.
        notes().setNoteText(c.memo);
        map().setNoteState(c.state);
        EXPECT_EQ(notes().modified(), c.state == NoteState::Edited);
        EXPECT_EQ(notes().fileMenu()->isEnabled(), c.enabled.File);
        if (c.itemsSet) {
            EXPECT_EQ(notes().saveItem()->isEnabled(), c.enabled.SaveItem);
            EXPECT_EQ(notes().resetItem()->isEnabled(), c.enabled.ResetItem);
            EXPECT_EQ(notes().clearAllItem()->isEnabled(), c.enabled.ClearAllItem);
        }
        EXPECT_EQ(notes().saveButton()->isEnabled(), c.enabled.SaveButton);
        EXPECT_EQ(notes().resetButton()->isEnabled(), c.enabled.ResetButton);
        EXPECT_EQ(notes().clearAllButton()->isEnabled(), c.enabled.ClearAllButton);
    }
}

// Selecting a room fills the memo without marking it edited, but a keystroke does. The cursor
// starts at the front, so the typed words land before the stored note.
TEST_F(MapNotesTest, TypingIsAnEditAndFillingIsNot) {
    runOnMap();
    select(4, 3);
    EXPECT_FALSE(notes().modified());
    EXPECT_FALSE(notes().saveButton()->isEnabled());
    QTest::keyClicks(notes().memo(), "Mind the drafts. ");
    EXPECT_TRUE(notes().modified());
    EXPECT_TRUE(notes().saveButton()->isEnabled());
    EXPECT_EQ(memoText(), "Mind the drafts. Doors everywhere.");
}

TEST_F(MapNotesTest, SavingEditsOrAddsTheRoomsNote) {
    runOnMap();
    state().RoomLit = RoomIsLit;
    const auto narrativeLines = [&] { return state().NarrativeList.size(); };

    // The hub, the current room, has a note: it is edited, and the room described again with
    // it, in the narrative pane at once.
    select(4, 3);
    typeNote("Doors to every side.");
    // After the save, at least two lines must be added: the room's description and, straight after
    // it, the new note.
    const std::size_t before = narrativeLines();
    notes().saveItem()->trigger();
    EXPECT_EQ(storedNote(3), "Doors to every side.");
    EXPECT_FALSE(notes().modified());
    EXPECT_GE(narrativeLines(), before + 2);
    const NarrativeLines& narrative = state().NarrativeList;
    const auto line = [&](const char* text) {
        return std::find_if(narrative.begin(), narrative.end(), [text](const std::string& l) {
            return l.find(text) != std::string::npos;
        });
    };
    ASSERT_NE(line("A great hall with doors all round."), narrative.end());
    // The note line follows directly after the description line.
    EXPECT_EQ(line("Doors to every side."), line("A great hall with doors all round.") + 1);
    EXPECT_TRUE(main().narrative()->toPlainText().contains("Doors to every side."));
    const std::size_t afterHub = narrativeLines();

    // The tower has none: one is added, lines joined as stored notes join them.
    select(4, 1);
    typeNote("Climb it.");
    // Return puts a line break in the memo. It is stored as "\r\n" and shown again as "\n" once
    // the room is reloaded.
    QTest::keyClick(notes().memo(), Qt::Key_Return);
    QTest::keyClicks(notes().memo(), "Later.");
    notes().saveButton()->click();
    EXPECT_EQ(storedNote(4), "Climb it.\r\nLater.");
    // There are two notes now, the hub's and the tower's; the tower's was added, not written over
    // another row.
    EXPECT_EQ(storedNoteCount(), 2);
    EXPECT_EQ(narrativeLines(), afterHub) << "the tower is not the current room";
    // Selecting away and back reloads the memo from the store, so the check reads the saved note
    // rather than the typed text.
    select(4, 3);
    select(4, 1);
    EXPECT_EQ(memoText(), "Climb it.\nLater.");

    // An empty memo stores an empty note, which shows as no note.
    notes().clearAllButton()->click();
    // Saving an empty memo stores an empty string instead of removing the row.
    notes().saveItem()->trigger();
    EXPECT_EQ(storedNote(4), "");
    select(4, 3);
    select(4, 1);
    EXPECT_EQ(memoText(), "");
    // An empty stored note leaves the File menu disabled, as in the empty as-stored case of the
    // state test.
    EXPECT_FALSE(notes().fileMenu()->isEnabled());

    // A cell without a room keeps no note.
    select(1, 1);
    // A cell without a room stores nothing: the count stays at 2 and room 0 has no row.
    typeNote("Nothing here.");
    notes().saveItem()->trigger();
    EXPECT_EQ(storedNoteCount(), 2);
    EXPECT_EQ(storedNote(0), std::nullopt);
}

TEST_F(MapNotesTest, ResetGoesBackToTheStoredNote) {
    runOnMap();
    select(4, 3);
    typeNote("Scribble");
    // Reset brings back the hub's stored note and clears the edited state.
    notes().resetItem()->trigger();
    EXPECT_EQ(memoText(), "Doors everywhere.");
    EXPECT_FALSE(notes().modified());

    // Without a stored note the memo keeps its text and is as stored.
    select(4, 1);
    typeNote("Draft");
    // With no stored note, Reset keeps the typed text but still counts the memo as stored, so Save
    // is disabled.
    notes().resetButton()->click();
    EXPECT_EQ(memoText(), "Draft");
    EXPECT_FALSE(notes().modified());
    EXPECT_FALSE(notes().saveButton()->isEnabled());

    // Clear All empties the memo and counts as an edit, so Save is enabled again.
    notes().clearAllItem()->trigger();
    EXPECT_EQ(memoText(), "");
    EXPECT_TRUE(notes().modified());
    EXPECT_TRUE(notes().saveButton()->isEnabled());
}

// Each way of leaving an edited note asks the question once. Yes stores the tower's note, No
// leaves it unstored, and either answer leaves the memo unmodified.
TEST_F(MapNotesTest, AnEditedNoteIsOfferedForSavingBeforeItGoes) {
    enum class Path { AnotherRoom, AnotherLevel, LeavingThePage };
    const struct {
        const char* what;
        Path path;
        const char* answer;
        std::optional<std::string> towerNote;
    } cases[] = {
        {"another room, Yes", Path::AnotherRoom, "Yes", "Climb it."},
        {"another room, No", Path::AnotherRoom, "No", std::nullopt},
        {"another level, Yes", Path::AnotherLevel, "Yes", "Climb it."},
        {"another level, No", Path::AnotherLevel, "No", std::nullopt},
        {"leaving the page, Yes", Path::LeavingThePage, "Yes", "Climb it."},
        {"leaving the page, No", Path::LeavingThePage, "No", std::nullopt},
    };
    runOnMap();
    showMapPage();
    // modals.seen() builds up over all cases, so the running count checks that each case asked
    // exactly one more question.
    std::size_t asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        showMapPage();
        levels().levelTabs()->setCurrentIndex(0);
        // The tower's note is deleted each round, so a No answer finds no row and a Yes answer
        // finds the newly saved one.
        program->data().SkeletonDB.run("DELETE FROM c WHERE CNum = 4");
        click(1, cellPixel(1, 4, 3, 3, 3)); // the hub, so that the tower is another room
        click(1, cellPixel(1, 4, 1, 3, 3)); // the tower
        typeNote("Climb it.");

        // The answer is queued before the move, because the question is modal and comes up during
        // the move.
        modals.clickNext(c.answer);
        switch (c.path) {
        case Path::AnotherRoom:
            click(1, cellPixel(1, 4, 3, 3, 3));
            break;
        case Path::AnotherLevel: {
            QTabBar* tabs = levels().levelTabs()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            // Whichever answer is given, the second level ends up current.
            EXPECT_EQ(levels().levelTabs()->currentIndex(), 1);
            break;
        }
        case Path::LeavingThePage:
            showMainGamePage();
            break;
        }
        ASSERT_EQ(modals.seen().size(), ++asked);
        EXPECT_EQ(modals.seen().back().Text, "Save changes to Location note?");
        EXPECT_EQ(modals.seen().back().Buttons, QStringList({"Yes", "No"}));
        EXPECT_EQ(storedNote(4), c.towerNote);
        EXPECT_FALSE(notes().modified());
    }
}

// With table c dropped, every handler that reads or writes a note fails. Each case must show
// exactly one Error message and leave the map page active and the database connected.
TEST_F(MapNotesTest, ADatabaseErrorInAPageHandlerIsShownAndTheMapGoesOn) {
    runOnMap();
    showMapPage();
    click(1, cellPixel(1, 4, 3, 3, 3)); // the hub
    // The notes are gone: each handler fails where it reads or writes a note.
    program->data().SkeletonDB.run("DROP TABLE c");
    const struct {
        const char* what;
        std::function<void()> event;
    } cases[] = {
        {"a room pressed",
         [&] { emit levels().levelView(1)->pressed(1, cellPixel(1, 4, 1, 3, 3)); }},
        {"View Current Room", [&] { actions().centreCurrent()->trigger(); }},
        {"another level's tab clicked",
         [&] { emit levels().levelTabs()->tabBar()->tabBarClicked(1); }},
        {"the Map page entered",
         [&] {
             // Leaving the page and coming back runs the handler for entering the map page.
             showMainGamePage();
             showMapPage();
         }},
        {"Save",
         [&] {
             // The note typed here cannot be stored; the checks at the end find it still in the
             // memo and still marked edited.
             typeNote("Climb it.");
             notes().saveItem()->trigger();
         }},
        {"Reset", [&] { notes().resetItem()->trigger(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = modals.seen().size();
        // OK is queued before the event, because the error message is modal and appears while the
        // event runs.
        modals.clickNext("OK");
        c.event();
        EXPECT_TRUE(modals.allAnswered());
        ASSERT_EQ(modals.seen().size(), before + 1);
        EXPECT_EQ(modals.seen().back().Title, "Error");
        EXPECT_FALSE(modals.seen().back().Text.isEmpty());
        EXPECT_TRUE(map().isMapPageActive());
        EXPECT_TRUE(program->data().Connected());
    }
    // The edit that could not be stored is still there to be saved.
    EXPECT_EQ(memoText(), "Climb it.");
    EXPECT_TRUE(notes().modified());
}

} // namespace
} // namespace vesk::test
