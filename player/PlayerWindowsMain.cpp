// The windows adapter: what the engine shows in the main window.
#include "PlayerWindows.h"
#include "gamedb/Data.h"
#include "mainwindow/ListBoxOver.h"
#include "mainwindow/MainWindow.h"
#include "map/MapController.h"
#include "settings/SystemColours.h"
#include "widgets/CompassPad.h"
#include "widgets/HtmlPane.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

namespace vesk {

namespace {

ListBoxOver* listOf(MainWindow& main, ItemListBox box) {
    return box == ItemListBox::Environment ? main.environmentList() : main.inventoryList();
}

// Whether the box's entries, entry `skipped` left out (-1: none), are the commands from `from`
// on, in their order.
bool entriesFollow(const QComboBox& box, int skipped, const std::vector<std::string>& commands,
                   std::size_t from) {
    std::size_t next = from;
    for (int entry = 0; entry < box.count(); ++entry) {
        if (entry == skipped)
            continue;
        if (next == commands.size() || box.itemText(entry).toStdString() != commands[next])
            return false;
        ++next;
    }
    return next == commands.size();
}

// Makes the box's entries the commands, in their order.
void takeHistory(QComboBox& box, const std::vector<std::string>& commands) {
    // A command given goes first, new or moved there from further down: only it changes place.
    const int given = commands.empty()
                          ? -1
                          : box.findText(QString::fromStdString(commands.front()),
                                         Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (!commands.empty() && entriesFollow(box, given, commands, 1)) {
        if (given >= 0)
            box.removeItem(given);
        box.insertItem(0, QString::fromStdString(commands.front()));
        return;
    }
    box.clear();
    for (const std::string& command : commands)
        box.addItem(QString::fromStdString(command));
}

PaneLook lookOf(const PaneStyle& style) {
    return {QString::fromStdString(style.FontName), style.FontSize, ToQColor(style.Background),
            ToQColor(style.Text), ToQColor(style.Link)};
}

} // namespace

void PlayerWindows::SetPrompt(const std::string& text) {
    if (MainWindow* main = windows_.Main)
        main->prompt()->setText(QString::fromStdString(text));
}

void PlayerWindows::SetCommandHistory(const std::vector<std::string>& commands) {
    MainWindow* main = windows_.Main;
    if (!main)
        return;
    QComboBox* box = main->commandBox();
    const QString typed = box->currentText();
    if (!entriesFollow(*box, -1, commands, 0))
        takeHistory(*box, commands);
    // A command was given: the box recalls none of its entries, so that the first Up recalls
    // the newest. What the box holds stays.
    box->setCurrentIndex(-1);
    box->setEditText(typed);
}

void PlayerWindows::SetItemList(ItemListBox box, const std::vector<ItemListEntry>& entries) {
    if (MainWindow* main = windows_.Main)
        listOf(*main, box)->setEntries(entries);
}

std::string PlayerWindows::ItemListHint(ItemListBox box) {
    MainWindow* main = windows_.Main;
    return main ? listOf(*main, box)->toolTip().toStdString() : std::string();
}

void PlayerWindows::SetCompassButtons(const std::array<bool, 10>& enabled) {
    MainWindow* main = windows_.Main;
    if (!main)
        return;
    EnableCompassPad(main->compassButtons(), enabled);
    if (MapController* map = windows_.Map)
        map->setCompassButtons(enabled);
}

void PlayerWindows::LoadNarrative(const NarrativeLines& lines) {
    if (MainWindow* main = windows_.Main)
        main->showNarrative(lines, state_.NarrativeLinesAdded);
}

QImage PlayerWindows::GamePicture(const QString& name) const {
    TSKELDM& data = data_;
    if (!data.Connected() || !data.tblImages.active())
        return {};
    Blob bytes;
    if (!data.LoadImage(name.toStdString(), bytes))
        return {};
    QImage picture;
    picture.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
    return picture;
}

void PlayerWindows::AddStyledPane(HtmlPane* pane) {
    styledPanes_.push_back(pane);
    pane->setLook(lookOf(style_));
}

void PlayerWindows::ApplyNarrativeStyle(int style) {
    const std::string echoColour = state_.InputColourHTML;
    ChooseNarrativeStyle(state_, data_, style, style_, ScreenSystemColour);
    // The kept echoes have taken the new echo colour: the narrative takes them before its new
    // look, which shows them once (the narrative is one of the styled panes).
    if (MainWindow* main = windows_.Main; main && state_.InputColourHTML != echoColour)
        main->narrative()->setLines(state_.NarrativeList, state_.NarrativeLinesAdded);
    dressStyledPanes();
}

void PlayerWindows::dressStyledPanes() {
    const PaneLook look = lookOf(style_);
    for (HtmlPane* pane : styledPanes_)
        pane->setLook(look);
}

void PlayerWindows::SetToolsMenuVisible(bool visible) {
    if (MainWindow* main = windows_.Main)
        main->toolsMenu()->menuAction()->setVisible(visible);
}

} // namespace vesk
