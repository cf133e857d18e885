#pragma once

#include <QWidget>
#include <array>

class QAction;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace vesk {

class HtmlPane;

// A floating window of the Map page: a tool window that stays on top of the others. Its guard
// (the window's Tag) tells a hide that the program asked for from one by the window's frame.
class MapToolWindow : public QWidget {
    Q_OBJECT
public:
    MapToolWindow(const char* name, const QString& caption);

    // Raised while the program itself shows or hides the windows the guard stands for.
    bool guard = false;

signals:
    // The window was hidden, by the program or by its frame; not when the desktop hides it
    // (minimising).
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;
};

// "Description of Selected Location": the selected room's description as HTML.
class MapDescriptionWindow : public MapToolWindow {
    Q_OBJECT
public:
    MapDescriptionWindow();
    HtmlPane* pane() const { return memoMapDesc_; }
    // Shows a description, from its top; an empty text empties the pane.
    void showDescription(const QString& html);

private:
    HtmlPane* memoMapDesc_ = nullptr;
};

// "Notes on Selected Location": the player's note on the selected room, in a plain-text memo,
// with Save, Reset and Clear All in the File menu and as buttons.
class MapNotesWindow : public MapToolWindow {
    Q_OBJECT
public:
    MapNotesWindow();

    // The room whose note the memo holds (the window's Tag); 0 none.
    int room = 0;

    QPlainTextEdit* memo() const { return memoMapNote_; }
    QMenu* fileMenu() const { return fileMenu_; }
    QAction* saveItem() const { return menuSave_; }
    QAction* resetItem() const { return menuReset_; }
    QAction* clearAllItem() const { return menuClearAll_; }
    QToolButton* saveButton() const { return speedSave_; }
    QToolButton* resetButton() const { return speedReset_; }
    QToolButton* clearAllButton() const { return speedClearAll_; }

    // The memo's text as a note is stored: lines joined by "\r\n".
    std::string noteText() const;
    // Replaces the memo's text with a stored note's ("\r\n" or "\n" between lines); not an
    // edit: nothing is told of it.
    void setNoteText(const std::string& note);
    bool modified() const;
    void setModified(bool modified);

signals:
    // The user changed the memo's text.
    void edited();
    // Save, Reset or Clear All, from the menu or a button.
    void saveAsked();
    void resetAsked();
    void clearAllAsked();

private:
    QMenu* fileMenu_ = nullptr;
    QAction* menuSave_ = nullptr;
    QAction* menuReset_ = nullptr;
    QAction* menuClearAll_ = nullptr;
    QToolButton* speedSave_ = nullptr;
    QToolButton* speedReset_ = nullptr;
    QToolButton* speedClearAll_ = nullptr;
    QPlainTextEdit* memoMapNote_ = nullptr;
};

// "Compass": ten buttons that move the player, each carrying its direction's verb.
class CompassWindow : public MapToolWindow {
    Q_OBJECT
public:
    CompassWindow();

    // The button of direction 1 (north) to 10 (down); null for other numbers.
    QToolButton* button(int direction) const;
    // Enables the buttons of directions 1 to 10 (entries 0 to 9); a button shows its hint only
    // while it is enabled.
    void setButtons(const std::array<bool, 10>& enabled);
    // The cursor over the buttons.
    void setButtonCursor(const QCursor& cursor);

signals:
    // A button was clicked: its verb (20 north ... 38 down).
    void directionClicked(int verb);

private:
    std::array<QToolButton*, 10> buttons_{};
};

} // namespace vesk
