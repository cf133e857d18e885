#pragma once

#include <string>

namespace vesk {

class MainWindow;
class PlayerProgram;

// What the main window's File, Tools and Help menus (and the tool bar's file buttons) do:
// the file commands over the game store's positions and installer, leaving the game for the
// start screen, and opening the player's help, the game's help file and the game's web site.
class GameMenus {
public:
    explicit GameMenus(PlayerProgram& program) : program_(program) {}

    // Connects the main window's menu items to the commands below.
    void connectTo(MainWindow& window);

    // File > New: offers to save, asks whether to start a new game, and starts it. Without the
    // installed game's first position it does nothing: New is greyed then (see enableNew).
    void newGame();
    // Enables New in the File menu and on the tool bar exactly while the installed game's first
    // position exists; run as a game is entered and as the File menu opens.
    void enableNew();
    // Loads the installed game's first position and enters it as a new game.
    void startNewGame();
    // File > Open: offers to save, asks for a position, and sets it up and enters it.
    void open();
    // File > Save: saves under the game's file name, or asks for one for an untitled game and
    // where that file is no position file (GamePositions::Save).
    void save();
    // File > Save As.
    void saveAs();
    // File > Welcome: hides the game and calls the start screen back, Continue enabled.
    void welcome();
    // File > Quick Install: puts away the windows beside the main window that show the game,
    // and installs a game file; once one is installed, the main window goes, as Welcome
    // leaves it.
    void quickInstall();

    // Help > Game Help File: opens the game's help file of the data folder as a document.
    void openGameHelpFile();
    // Help > Game Web Site: opens the game's web page in the browser.
    void openGameWebsite();

private:
    // A game text that cannot be opened is not; in testing mode the author is told.
    void refuse(const char* what, const std::string& text);

    PlayerProgram& program_;
};

} // namespace vesk
