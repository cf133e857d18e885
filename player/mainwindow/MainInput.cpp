#include "mainwindow/MainInput.h"

#include "SharedState.h"
#include "mainwindow/CommandEngine.h"
#include "mainwindow/ListBoxOver.h"
#include "mainwindow/MainWindow.h"
#include "widgets/HtmlPane.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>

namespace vesk {

namespace {

// The tool bar's buttons that run their verb at once, and those that choose the verb of the
// list clicks.
constexpr std::array<int, 3> commandButtonVerbs{8, 9, 42};
constexpr std::array<int, 13> verbButtonVerbs{1, 2, 4, 50, 58, 54, 68, 56, 51, 63, 64, 67, 66};

// Where the hint label lies from the mouse over a list.
constexpr QPoint hintOffset{40, 10};

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// A key that a modifier turns into a command of its own (Ctrl+L, Alt+F) is not typing.
bool hasCommandModifier(const QKeyEvent* key) {
    return (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// The text a key types, or none for a key that types no character (arrows, F1, Tab).
QString typedText(const QKeyEvent* key) {
    const QString text = key->text();
    if (text.isEmpty())
        return {};
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return {};
    return text;
}

} // namespace

MainInput::MainInput(MainWindow& window, SharedState& state, CommandEngine& engine,
                     const PlayerCursors& cursors)
    : window_(window), state_(state), engine_(engine), cursors_(cursors), tools_(state, engine) {
    tools_.changed = [this] { showVerbTools(); };
    connectButtons();
    connectList(window_.environmentList(), ItemListBox::Environment);
    connectList(window_.inventoryList(), ItemListBox::Inventory);
    for (QAction* entry : window_.verbPopup()->actions())
        connect(entry, &QAction::triggered, this,
                [this, entry] { tools_.choosePopupEntry(entry->data().toInt()); });
    connect(&window_, &MainWindow::itemLinkClicked, this, [this](int where, int kind, int number) {
        openVerbPopup(where == 2, ItemRef(number, kind));
    });
    window_.narrative()->viewport()->installEventFilter(this);
    qApp->installEventFilter(this);
    showVerbTools();
}

void MainInput::connectButtons() {
    for (int verb : commandButtonVerbs)
        connect(window_.toolAction(verb), &QAction::triggered, this,
                [this, verb] { tools_.runCommandButton(verb); });
    for (int verb : verbButtonVerbs)
        connect(window_.toolAction(verb), &QAction::triggered, this,
                [this, verb] { tools_.chooseVerb(verb); });
    for (int direction = 1; direction <= 10; ++direction) {
        QToolButton* button = window_.compassButton(direction);
        const int verb = button->property("tag").toInt();
        connect(button, &QToolButton::clicked, this,
                [this, verb] { tools_.runCommandButton(verb); });
    }
}

void MainInput::connectList(ListBoxOver* list, ItemListBox side) {
    QLabel* hint = window_.hintLabel();
    connect(list, &ListBoxOver::mouseEntered, this, [this, side] {
        overList_ = true;
        tools_.enterList(side);
    });
    connect(list, &ListBoxOver::mouseLeft, this, [this, hint] {
        overList_ = false;
        hint->hide();
    });
    connect(list, &ListBoxOver::mouseMoved, this, [this, list, hint](const QPoint& position) {
        list->selectEntryAt(position);
        mouse_ = list->viewport()->mapToGlobal(position);
        hint->move(list->viewport()->mapTo(hint->parentWidget(), position) + hintOffset);
        hint->raise();
    });
    connect(list, &ListBoxOver::mousePressed, this,
            [this, list, side](Qt::MouseButton button, const QPoint& position) {
                QListWidgetItem* entry = list->selectedEntry();
                if (!entry)
                    return;
                mouse_ = list->viewport()->mapToGlobal(position);
                const ItemRef item = ListBoxOver::itemOf(entry);
                if (button == Qt::RightButton)
                    openVerbPopup(side == ItemListBox::Environment, item);
                else if (button == Qt::LeftButton)
                    tools_.clickEntry(side, item);
            });
}

void MainInput::showVerbTools() {
    QLabel* hint = window_.hintLabel();
    hint->setText(QString::fromStdString(tools_.hint()));
    hint->adjustSize();
    hint->setVisible(overList_ && tools_.hintWanted() && !hint->text().isEmpty());
    const QCursor& cursor =
        tools_.cursor() == ListCursor::UseWith ? cursors_.UseWith : cursors_.Hand;
    for (ListBoxOver* list : {window_.environmentList(), window_.inventoryList()})
        list->viewport()->setCursor(cursor);
}

void MainInput::openVerbPopup(bool inEnvironment, ItemRef item) {
    const VerbPopup popup = tools_.buildVerbPopup(inEnvironment, item);
    const QList<QAction*> entries = window_.verbPopup()->actions();
    for (int i = 0; i < PopupEntryCount && i < entries.size(); ++i) {
        const PopupEntry& entry = popup[static_cast<std::size_t>(i)];
        // A verb word is shown as the game writes it, "&" and all.
        entries[i]->setText(QString::fromStdString(entry.Caption).replace('&', "&&"));
        entries[i]->setData(entry.Tag);
        entries[i]->setVisible(entry.Visible);
    }
    window_.verbPopup()->popup(mouse_);
}

void MainInput::submitCommand() {
    QComboBox* box = window_.commandBox();
    const std::string line = box->currentText().toStdString();
    state_.TypedCommand = line;
    if (box->currentText().trimmed().isEmpty())
        return;
    tools_.setVerbCursor(true);
    engine_.RunCommandLine(line);
    if (state_.GameState == GameRunning)
        box->clearEditText();
}

bool MainInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_.narrative()->viewport()) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)
            mouse_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        return false;
    }
    if (watched == &window_ && event->type() == QEvent::WindowBlocked) {
        // A modal window opened: the hint shows neither over it nor behind it, until the mouse
        // enters a list again.
        overList_ = false;
        window_.hintLabel()->hide();
        return false;
    }
    if (event->type() == QEvent::KeyPress)
        return previewKey(watched, static_cast<QKeyEvent*>(event));
    return false;
}

// The window sees every key first, once: as it reaches the widget with the focus, or the
// window itself when no widget has it.
bool MainInput::previewKey(QObject* receiver, QKeyEvent* key) {
    QComboBox* box = window_.commandBox();
    // Enter in the completion's drop-down runs the box's line at once: the typed one, or the
    // offered command the arrow keys have put in its place.
    if (const QCompleter* completer = box->completer();
        completer && receiver == completer->popup()) {
        if (!isEnter(key))
            return false;
        completer->popup()->hide();
        submitCommand();
        return true;
    }
    QWidget* focus = QApplication::focusWidget();
    if (receiver != (focus ? static_cast<QObject*>(focus) : &window_))
        return false;
    if (focus && focus->window() != &window_)
        return false;
    // On the Map page the box is not shown: keys there are the map's.
    if (!box->isVisible())
        return false;
    const bool inBox = focus && (focus == box || box->isAncestorOf(focus));
    if (inBox) {
        if (recallCommand(key))
            return true;
        if (!isEnter(key))
            return false;
        submitCommand();
        return true;
    }
    if (hasCommandModifier(key))
        return false;
    if (isEnter(key)) {
        submitCommand();
        return true;
    }
    const QString text = typedText(key);
    if (text.isEmpty())
        return false;
    box->setEditText(box->currentText() + text);
    box->setFocus();
    box->lineEdit()->setCursorPosition(static_cast<int>(box->currentText().size()));
    return true;
}

// The history holds the newest command first: Up recalls the next older entry, from none to the
// newest, and stays at the oldest; Down walks back to newer ones and, past the newest, to an
// empty box. A key with a modifier (Alt+Down opens the list) is left to the box.
bool MainInput::recallCommand(const QKeyEvent* key) {
    const bool up = key->key() == Qt::Key_Up;
    if ((!up && key->key() != Qt::Key_Down) || (key->modifiers() & ~Qt::KeypadModifier) != 0)
        return false;
    QComboBox* box = window_.commandBox();
    const int recalled = std::clamp(box->currentIndex() + (up ? 1 : -1), -1, box->count() - 1);
    if (recalled != box->currentIndex()) {
        box->setCurrentIndex(recalled);
        if (recalled < 0)
            box->clearEditText();
    }
    return true;
}

} // namespace vesk
