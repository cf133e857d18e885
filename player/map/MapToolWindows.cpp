/*
 * Builds the Map page's three floating tool windows: a description pane, a notes memo with Save,
 * Reset and Clear All, and a compass pad. Each derives from MapToolWindow, which makes it an
 * always-on-top tool window and reports hides done through Qt with hidden(). The windows decide
 * nothing themselves: clicks and edits leave as signals, and the owner fills, enables and reads
 * them through their accessors.
 */
#include "map/MapToolWindows.h"

#include "widgets/CompassPad.h"
#include "widgets/HtmlPane.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

// The compass buttons' names, directions 1 to 10.
constexpr std::array<const char*, 10> compassButtonNames{"SpeedN", "SpeedNE", "SpeedE", "SpeedSE",
                                                         "SpeedS", "SpeedSW", "SpeedW", "SpeedNW",
                                                         "SpeedU", "SpeedD"};

// Buttons start disabled, and nothing in this file enables them, so the window's owner must do so.
QToolButton* noteButton(const char* name, const char* text, const char* hint) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setEnabled(false);
    return button;
}

QAction* noteItem(QMenu* menu, const char* name, const char* caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
}

} // namespace

// The window has no parent, so it is a window of its own; Qt::Tool gives it a tool frame and
// WindowStaysOnTopHint keeps it above other windows.
MapToolWindow::MapToolWindow(const char* name, const QString& caption)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(name);
    setWindowTitle(caption);
}

void MapToolWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Spontaneous hides come from the window system, as on minimising; only hides done through Qt,
    // such as hide() or closing the frame, emit hidden().
    if (!event->spontaneous())
        emit hidden();
}

MapDescriptionWindow::MapDescriptionWindow()
    : MapToolWindow("MapDescForm", "Description of Selected Location") {
    memoMapDesc_ = new HtmlPane;
    memoMapDesc_->setObjectName("memoMapDesc");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memoMapDesc_);
    resize(360, 220);
}

void MapDescriptionWindow::showDescription(const QString& html) {
    memoMapDesc_->loadPage(html);
    // Scrolled back to the top after loading, so each description is shown from its start.
    memoMapDesc_->verticalScrollBar()->setValue(0);
}

MapNotesWindow::MapNotesWindow() : MapToolWindow("MapNoteForm", "Notes on Selected Location") {
    auto* menuBar = new QMenuBar;
    // A non-native bar stays inside this tool window instead of moving to a platform-wide menu
    // bar.
    menuBar->setNativeMenuBar(false);
    fileMenu_ = menuBar->addMenu("File");
    fileMenu_->setObjectName("menuFile");
    fileMenu_->setEnabled(false);
    menuSave_ = noteItem(fileMenu_, "menuSaveNote", "&Save");
    menuReset_ = noteItem(fileMenu_, "menuResetNote", "&Reset");
    menuClearAll_ = noteItem(fileMenu_, "menuClearAll", "&Clear All");

    speedSave_ = noteButton("SpeedSaveNote", "Save", "Save the note");
    speedReset_ = noteButton("SpeedResetNote", "Reset", "Back to the stored note");
    speedClearAll_ = noteButton("SpeedClearAllNote", "Clear All", "Empty the note");
    auto* tools = new QWidget;
    tools->setObjectName("pnlNoteTools");
    auto* row = new QHBoxLayout(tools);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(speedSave_);
    row->addWidget(speedReset_);
    row->addWidget(speedClearAll_);
    row->addStretch(1);

    memoMapNote_ = new QPlainTextEdit;
    memoMapNote_->setObjectName("memoMapNote");
    QPalette colours = memoMapNote_->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    memoMapNote_->setPalette(colours);
    QFont font("Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    memoMapNote_->setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(tools);
    layout->addWidget(memoMapNote_, 1);
    resize(320, 220);

    // This connects a signal to a signal: every change to the memo's text emits edited(), except
    // while setNoteText blocks the memo's signals.
    connect(memoMapNote_, &QPlainTextEdit::textChanged, this, &MapNotesWindow::edited);
    // Each menu item and its matching button forward to the same signal, so listeners need not
    // know which one was used.
    for (const auto& [item, button, signal] :
         {std::tuple{menuSave_, speedSave_, &MapNotesWindow::saveAsked},
          std::tuple{menuReset_, speedReset_, &MapNotesWindow::resetAsked},
          std::tuple{menuClearAll_, speedClearAll_, &MapNotesWindow::clearAllAsked}}) {
        connect(item, &QAction::triggered, this, signal);
        connect(button, &QToolButton::clicked, this, signal);
    }
}

std::string MapNotesWindow::noteText() const {
    // Stored notes use "\r\n" line breaks: a memo holding "a\nb" yields "a\r\nb".
    return memoMapNote_->toPlainText().replace('\n', "\r\n").toStdString();
}

void MapNotesWindow::setNoteText(const std::string& note) {
    // Blocking the memo's signals keeps loading a note from emitting edited(), so only user
    // changes count as edits.
    const QSignalBlocker quiet(memoMapNote_);
    // Incoming "\r\n" pairs become "\n" before loading, the reverse of noteText(); a bare "\n"
    // passes through unchanged.
    memoMapNote_->setPlainText(QString::fromStdString(note).replace("\r\n", "\n"));
}

bool MapNotesWindow::modified() const {
    return memoMapNote_->document()->isModified();
}

void MapNotesWindow::setModified(bool modified) {
    memoMapNote_->document()->setModified(modified);
}

CompassWindow::CompassWindow() : MapToolWindow("CompassForm", "Compass") {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    buttons_ = BuildCompassPad(*grid);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        QToolButton* button = buttons_[i];
        button->setObjectName(compassButtonNames[i]);
        // The verb is read from the button's "tag" property once, here, and captured by value, so
        // later changes to that property do not alter what a click emits.
        const int verb = button->property("tag").toInt();
        connect(button, &QToolButton::clicked, this, [this, verb] { emit directionClicked(verb); });
    }
    // A dialog's border: the pad keeps its size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QToolButton* CompassWindow::button(int direction) const {
    // Directions 1 to 10 map to entry direction - 1: direction 10 gives buttons_[9], while 0 or 11
    // give null.
    if (direction < 1 || direction > static_cast<int>(buttons_.size()))
        return nullptr;
    return buttons_[static_cast<std::size_t>(direction - 1)];
}

void CompassWindow::setButtons(const std::array<bool, 10>& enabled) {
    EnableCompassPad(buttons_, enabled);
}

void CompassWindow::setButtonCursor(const QCursor& cursor) {
    for (QToolButton* pad : buttons_)
        pad->setCursor(cursor);
}

} // namespace vesk
