// The windows adapter: what a game sets up in the main window (the page controls' fonts, the
// game's menus, the pages of a freshly set-up game), leaving the game, and the game's sounds.
#include "PlayerWindows.h"
#include "app/PlayerProgram.h"
#include "app/SystemColours.h"
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>

namespace vesk {

namespace {

// Styles of the game only add to a font's own.
void addStyles(QFont& font, const FontStyleSet& styles) {
    if (styles.Bold)
        font.setBold(true);
    if (styles.Italic)
        font.setItalic(true);
    if (styles.Underline)
        font.setUnderline(true);
    if (styles.StrikeOut)
        font.setStrikeOut(true);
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

// The conversation's and the map notes' groups belong to their windows; the main window takes
// the third: the font of the page tabs (its character set is not applied: Qt's fonts carry
// none) and the colour of the compass panel and the splitters.
void PlayerWindows::ApplyGameFonts(const GameFontGroup&, const GameFontGroup&,
                                   const GameFontGroup& pages) {
    MainWindow* main = program_.mainWindow();
    if (!main)
        return;
    QTabBar* tabs = main->pages()->tabBar();
    QFont font = tabs->font();
    font.setFamily(QString::fromStdString(pages.FontName));
    if (pages.Size > 0)
        font.setPointSize(pages.Size);
    addStyles(font, pages.Styles);
    tabs->setFont(font);
    QPalette colours = tabs->palette();
    colours.setColor(QPalette::WindowText, ToQColor(pages.TextColour));
    colours.setColor(QPalette::ButtonText, ToQColor(pages.TextColour));
    tabs->setPalette(colours);
    for (QWidget* panel : {main->compassPanel(), static_cast<QWidget*>(main->mainSplitter()),
                           static_cast<QWidget*>(main->listSplitter())})
        paintPanel(panel, pages.PanelColour);
}

void PlayerWindows::SetGameHelpMenu(const std::string& helpFile) {
    if (MainWindow* main = program_.mainWindow())
        setGameMenuItem(main->gameHelpAction(), helpFile);
}

void PlayerWindows::SetGameWebsiteMenu(const std::string& address) {
    if (MainWindow* main = program_.mainWindow())
        setGameMenuItem(main->gameWebsiteAction(), address);
}

// The Main Game page's half; the map page's views join with the map page.
void PlayerWindows::ResetGameViews() {
    MainWindow* main = program_.mainWindow();
    if (!main)
        return;
    main->pages()->setCurrentWidget(main->mainGamePage());
    if (main->isVisible())
        main->repaint();
    main->showPageControls(true);
}

void PlayerWindows::StartNewGame() {
    program_.menus().startNewGame();
}

void PlayerWindows::ShowStartScreen() {
    program_.menus().welcome();
}

bool PlayerWindows::IsViewProceduresChecked() {
    MainWindow* main = program_.mainWindow();
    return main && main->viewProceduresAction()->isChecked();
}

bool PlayerWindows::IsDebugAutoProcsChecked() {
    MainWindow* main = program_.mainWindow();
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
