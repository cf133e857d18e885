#pragma once

namespace vesk {

class AboutGameDialog;
class AboutVeskDialog;
class ConversationWindow;
class CutSceneWindow;
class GameOverDialog;
class MainWindow;
class MapController;
class StartScreen;
class TestingViews;
class TranscriptWindow;

// What the windows adapter is handed by the program above it: the windows it reaches, and the
// routines it leaves to the program.

// The player's windows as the adapter reaches them. The program makes and owns them and fills
// these in as it does; each is null before its window is made and once it is gone.
struct PlayerWindowSet {
    MainWindow* Main = nullptr;
    StartScreen* Start = nullptr;
    MapController* Map = nullptr; // the Map page at work with its floating windows
    TranscriptWindow* Transcript = nullptr;
    AboutGameDialog* AboutGame = nullptr;
    AboutVeskDialog* AboutVesk = nullptr;
    TestingViews* Testing = nullptr; // the item list and report windows
    ConversationWindow* Conversation = nullptr;
    CutSceneWindow* CutScene = nullptr;
    GameOverDialog* GameOver = nullptr;
};

// The program's routines behind some of the engine's window calls.
class ProgramRoutines {
public:
    virtual ~ProgramRoutines() = default;
    // Shows the installed game on the start screen.
    virtual void showGameInfo() = 0;
    // The windows' half of entering a game around the engine's.
    virtual void enterGame() = 0;
    // Loads the installed game's first position and enters it as a new game.
    virtual void startNewGame() = 0;
    // File > Welcome: hides the game and calls the start screen back.
    virtual void showStartScreen() = 0;
    // Ends the program after an unrecoverable data error.
    [[noreturn]] virtual void closeAfterFatalError() = 0;
};

} // namespace vesk
