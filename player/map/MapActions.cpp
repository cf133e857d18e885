/*
 * Builds the Map page's commands so that each menu item and its tool button are one shared action.
 * The constructor makes the actions, disables the three that need a selection, groups the zooms so
 * only one is checked, with x4 checked first, and fills the menu. placeIn must then be called
 * once: it puts the menu in the menu bar, adds the same actions to the tool bar and records them
 * in buttons_. setShown and showZoom work from that state, and zoom codes find their actions
 * through the parallel ZoomCodes and zooms_ arrays.
 */
#include "map/MapActions.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace vesk {

namespace {

// A command of the page: its menu caption, the text on its tool button and its hint.
struct MapCommand {
    const char* Name;
    const char* MenuCaption;
    const char* ButtonText;
    const char* Hint;
};

// The caption is the menu text, ButtonText the text a tool button shows, Hint the tooltip, and
// Name the object name.
QAction* makeAction(QObject* parent, const MapCommand& command, bool checkable) {
    auto* action = new QAction(command.MenuCaption, parent);
    action->setObjectName(command.Name);
    action->setIconText(command.ButtonText);
    action->setToolTip(command.Hint);
    action->setCheckable(checkable);
    return action;
}

constexpr MapCommand centreCurCommand{"menuCentreCur", "View Current Room", "Current",
                                      "View Current Room"};
constexpr MapCommand centreSelCommand{"menuCentreSel", "View Selected Room", "Selected",
                                      "View Selected Room"};
constexpr MapCommand lockCommand{"menuLock", "Lock Selected to Current", "Lock",
                                 "Lock Selected to Current"};
constexpr MapCommand descriptionCommand{"menuMapDesc", "&Description", "Description",
                                        "View Room Description"};
constexpr MapCommand notesCommand{"menuMapNote", "&Notes", "Notes", "View & Edit Room Notes"};
constexpr MapCommand compassCommand{"menuMapCompass", "C&ompass", "Compass", "Compass"};
// Paired with ZoomCodes by index: code 1 gets "x4", code 2 "x2" and code 4 "x1".
constexpr std::array<MapCommand, 3> zoomCommands{{
    {"menuZoom1", "x &4", "x4", "Zoom x4"},
    {"menuZoom2", "x &2", "x2", "Zoom x2"},
    {"menuZoom4", "x &1", "x1", "Zoom x1"},
}};

} // namespace

MapActions::MapActions(QObject* parent) : QObject(parent) {
    // Made without a parent; placeIn later gives it the menu bar as its parent.
    menuView_ = new QMenu("&View");
    menuView_->setObjectName("menuView");
    centreCur_ = makeAction(this, centreCurCommand, false);
    centreSel_ = makeAction(this, centreSelCommand, false);
    lock_ = makeAction(this, lockCommand, true);
    description_ = makeAction(this, descriptionCommand, true);
    notes_ = makeAction(this, notesCommand, true);
    compass_ = makeAction(this, compassCommand, true);
    // Selected rooms, their description and their notes wait for a selection.
    for (QAction* action : {centreSel_, description_, notes_})
        action->setEnabled(false);

    zoomGroup_ = new QActionGroup(this);
    zoomGroup_->setExclusive(true);
    for (std::size_t i = 0; i < ZoomCodes.size(); ++i) {
        QAction* zoom = makeAction(this, zoomCommands[i], true);
        zoomGroup_->addAction(zoom);
        const int code = ZoomCodes[i];
        // The code is captured by value, so each action emits its own code. triggered comes only
        // from a click, so showZoom's setChecked emits nothing.
        connect(zoom, &QAction::triggered, this, [this, code] { emit zoomChosen(code); });
        zooms_[i] = zoom;
    }
    // Zoom code 1 (x4) starts checked; the exclusive group unchecks it when another zoom is
    // checked.
    zooms_[0]->setChecked(true);

    menuView_->addActions({centreCur_, centreSel_, lock_});
    menuView_->addSeparator();
    menuView_->addActions({description_, notes_, compass_});
    menuView_->addSeparator();
    for (QAction* zoom : zooms_)
        menuView_->addAction(zoom);
}

QAction* MapActions::zoom(int code) const {
    // Index i of ZoomCodes is index i of zooms_, so code 4 gives zooms_[2].
    for (std::size_t i = 0; i < ZoomCodes.size(); ++i)
        if (ZoomCodes[i] == code)
            return zooms_[i];
    return nullptr;
}

void MapActions::placeIn(QMenuBar* menuBar, QMenu* after, QToolBar* toolBar) {
    const QList<QAction*> menus = menuBar->actions();
    const qsizetype at = menus.indexOf(after->menuAction());
    // With menus [File, Game, Help] and after = Game, before is Help. If after is last or absent,
    // before is null and the menu goes at the end.
    QAction* before = at >= 0 && at + 1 < menus.size() ? menus[at + 1] : nullptr;
    menuBar->insertMenu(before, menuView_);
    // The menu's own window flags are passed because setParent with only a parent would reset
    // them.
    menuView_->setParent(menuBar, menuView_->windowFlags());

    // The separators are recorded with the buttons so that setShown hides them too.
    sepMap_ = toolBar->addSeparator();
    buttons_ = {sepMap_, centreCur_, centreSel_, lock_};
    toolBar->addActions({centreCur_, centreSel_, lock_});
    buttons_.push_back(toolBar->addSeparator());
    toolBar->addActions({description_, notes_, compass_});
    buttons_ << description_ << notes_ << compass_;
    buttons_.push_back(toolBar->addSeparator());
    for (QAction* zoom : zooms_) {
        toolBar->addAction(zoom);
        buttons_.push_back(zoom);
    }
}

void MapActions::setShown(bool shown) {
    menuView_->menuAction()->setVisible(shown);
    // The menu's items go with the buttons: they show only in the menu, which shows with them.
    for (QAction* button : buttons_)
        button->setVisible(shown);
}

// A code other than 1, 2 or 4 changes nothing.
void MapActions::showZoom(int code) {
    if (QAction* action = zoom(code))
        action->setChecked(true);
}

} // namespace vesk
