// The windows adapter: what a game sets up in the main window (the page controls' fonts, the
// game's menus, the pages of a freshly set-up game), leaving the game, and the game's sounds.
#include "PlayerWindows.h"
#include "mainwindow/MainWindow.h"
#include "map/MapController.h"
#include "map/MapToolWindows.h"
#include "modals/ConversationWindow.h"
#include "settings/SystemColours.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

namespace vesk {

namespace {

// The property that keeps a control's own font, as it was before a game first changed it.
constexpr const char* ownFontProperty = "veskOwnFont";

// A control's font as a group of the game's settings makes it: the group's family and size
// (its character set is not applied: Qt's fonts carry none), and its styles, which only add to
// the control's own font. Each game starts from that font, so nothing of a game before stays.
QFont gameFont(QWidget* control, const GameFontGroup& group) {
    QVariant own = control->property(ownFontProperty);
    if (!own.isValid()) {
        own = control->font();
        control->setProperty(ownFontProperty, own);
    }
    QFont font = own.value<QFont>();
    font.setFamily(QString::fromStdString(group.FontName));
    if (group.Size > 0)
        font.setPointSize(group.Size);
    const FontStyleSet& styles = group.Styles;
    if (styles.Bold)
        font.setBold(true);
    if (styles.Italic)
        font.setItalic(true);
    if (styles.Underline)
        font.setUnderline(true);
    if (styles.StrikeOut)
        font.setStrikeOut(true);
    return font;
}

void paintPanel(QWidget* panel, TColor colour) {
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, ToQColor(colour));
    panel->setPalette(colours);
    panel->setAutoFillBackground(true);
}

// Shows a game's menu item with its text (the item keeps it as its data), or hides it.
void setGameMenuItem(QAction* item, const std::string& text) {
    item->setData(QString::fromStdString(text));
    item->setVisible(!text.empty());
}

} // namespace

// The conversation window takes the first group's panel colour and the second group's text for
// its choices. The map notes' memo takes the second group's font, text colour and panel colour;
// the main window takes the third: the font of the page tabs and the colour of the compass
// panel and the splitters.
void PlayerWindows::ApplyGameFonts(const GameFontGroup& conversation,
                                   const GameFontGroup& notesAndChoices,
                                   const GameFontGroup& pages) {
    if (ConversationWindow* window = windows_.Conversation)
        window->applyGameFonts(conversation, notesAndChoices);
    if (MapController* map = windows_.Map) {
        QPlainTextEdit* memo = map->notesWindow().memo();
        memo->setFont(gameFont(memo, notesAndChoices));
        QPalette colours = memo->palette();
        colours.setColor(QPalette::Text, ToQColor(notesAndChoices.TextColour));
        colours.setColor(QPalette::Base, ToQColor(notesAndChoices.PanelColour));
        memo->setPalette(colours);
    }
    MainWindow* main = windows_.Main;
    if (!main)
        return;
    QTabBar* tabs = main->pages()->tabBar();
    tabs->setFont(gameFont(tabs, pages));
    QPalette colours = tabs->palette();
    colours.setColor(QPalette::WindowText, ToQColor(pages.TextColour));
    colours.setColor(QPalette::ButtonText, ToQColor(pages.TextColour));
    tabs->setPalette(colours);
    for (QWidget* panel : {main->compassPanel(), static_cast<QWidget*>(main->mainSplitter()),
                           static_cast<QWidget*>(main->listSplitter())})
        paintPanel(panel, pages.PanelColour);
}

void PlayerWindows::SetGameHelpMenu(const std::string& helpFile) {
    if (MainWindow* main = windows_.Main)
        setGameMenuItem(main->gameHelpAction(), helpFile);
}

void PlayerWindows::SetGameWebsiteMenu(const std::string& address) {
    if (MainWindow* main = windows_.Main)
        setGameMenuItem(main->gameWebsiteAction(), address);
}

void PlayerWindows::HideGameWindows() {
    if (MapController* map = windows_.Map)
        map->hideWindowsForInstall();
    HideItemList();
}

// The map's half first: it switches to the Main Game page without the page handlers, which
// must not deal with the note of the game that went. The item list shows nothing of that game
// either: hidden, its tree made from the lists the set-up has emptied.
void PlayerWindows::ResetGameViews() {
    HideGameWindows();
    if (MapController* map = windows_.Map)
        map->resetForNewGame();
    BuildItemTree();
    MainWindow* main = windows_.Main;
    if (!main)
        return;
    main->pages()->setCurrentWidget(main->mainGamePage());
    if (main->isVisible())
        main->repaint();
    main->showPageControls(true);
}

void PlayerWindows::StartNewGame() {
    program_.startNewGame();
}

void PlayerWindows::ShowStartScreen() {
    program_.showStartScreen();
}

bool PlayerWindows::IsViewProceduresChecked() {
    MainWindow* main = windows_.Main;
    return main && main->viewProceduresAction()->isChecked();
}

bool PlayerWindows::IsDebugAutoProcsChecked() {
    MainWindow* main = windows_.Main;
    return main && main->debugAutoProcsAction()->isChecked();
}

// ----- Sounds -----

WaveList& PlayerWindows::Waves() {
    return waves_;
}

void PlayerWindows::PlayWave(const std::string& name) {
    waves_.play(name);
}

} // namespace vesk
