// The Map page at work: the selected room's description and the player's notes on it.
#include "EngineContext.h"
#include "GameWindows.h"
#include "map/MapController.h"
#include "map/MapToolWindows.h"
#include "view/MapRoomText.h"
#include "view/RoomDescription.h"
#include "view/RoomNotes.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

namespace vesk {

namespace {

// The question before an edited note is replaced.
constexpr const char* saveNoteQuestion = "Save changes to Location note?";

} // namespace

// Asks only while the memo holds unsaved edits. Yes writes it through saveNote; any other answer
// reloads the stored note, or an empty text when there is no room or no stored note, and marks the
// memo unchanged.
void MapController::askToSaveEditedNote() {
    if (!notes_->modified())
        return;
    if (windows_.MessageDlg(saveNoteQuestion, DialogType::Confirmation, DialogButtons::YesNo) ==
        DialogResult::Yes) {
        saveNote();
        return;
    }
    // The edit is dropped: the memo shows the stored note again.
    const std::optional<std::string> stored =
        notes_->room > 0 ? ReadRoomNote(engine_.Data, notes_->room) : std::nullopt;
    notes_->setNoteText(stored.value_or(""));
    setNoteState(NoteState::AsStored);
}

void MapController::showSelectedRoom() {
    description_->showDescription({});
    // The question comes before the memo is cleared because saving reads the memo's text; cleared
    // first, an empty note would be written.
    askToSaveEditedNote();
    notes_->setNoteText("");
    if (state_.SelectedRoom.Level >= 0 && gameOpen()) {
        const std::optional<MapRoomText> room = DescribeMapCell(engine_, state_.SelectedRoom);
        // Room 0 marks a cell without a room; with no selection or no open game, the room number
        // keeps its earlier value.
        notes_->room = room ? room->Room : 0;
        if (room) {
            description_->showDescription(QString::fromStdString(room->Description));
            notes_->setNoteText(room->Note);
        }
    }
    setNoteState(NoteState::AsStored);
}

void MapController::setNoteState(NoteState state) {
    MapNotesWindow& notes = *notes_;
    const bool edited = state == NoteState::Edited;
    notes.setModified(edited);
    if (edited) {
        notes.fileMenu()->setEnabled(true);
        for (QAction* item : {notes.saveItem(), notes.resetItem(), notes.clearAllItem()})
            item->setEnabled(true);
        for (QToolButton* button :
             {notes.saveButton(), notes.resetButton(), notes.clearAllButton()})
            button->setEnabled(true);
        return;
    }
    // As stored, Save and Reset are off, and Clear All and the File menu are on only while the
    // memo has text; with an empty memo the menu items keep their state under the disabled menu.
    const bool empty = notes.memo()->toPlainText().isEmpty();
    notes.fileMenu()->setEnabled(!empty);
    notes.clearAllButton()->setEnabled(!empty);
    if (!empty) {
        notes.clearAllItem()->setEnabled(true);
        notes.saveItem()->setEnabled(false);
        notes.resetItem()->setEnabled(false);
    }
    notes.saveButton()->setEnabled(false);
    notes.resetButton()->setEnabled(false);
}

void MapController::saveNote() {
    HourglassCursor hourglass(windows_);
    const int room = notes_->room;
    if (room > 0)
        WriteRoomNote(engine_.Data, room, notes_->noteText());
    setNoteState(NoteState::AsStored);
    // When the note belongs to the player's current room, that room is described again and the
    // narrative reloaded, so the main page's text is rebuilt after the write.
    if (room > 0 && room == state_.CurrentRoom) {
        DescribeRoom(engine_, state_.RoomLit == RoomIsLit);
        windows_.LoadNarrative(state_.NarrativeList);
    }
}

void MapController::resetNote() {
    const int room = notes_->room;
    if (room > 0)
        if (const std::optional<std::string> stored = ReadRoomNote(engine_.Data, room))
            notes_->setNoteText(*stored);
    setNoteState(NoteState::AsStored);
}

void MapController::clearAllNote() {
    notes_->setNoteText("");
    // Marked edited so that Save can store the now empty note.
    setNoteState(NoteState::Edited);
}

} // namespace vesk
