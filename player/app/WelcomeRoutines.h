#pragma once

#include <QImage>
#include <QStringList>
#include <filesystem>
#include <string>

namespace vesk {

class PlayerProgram;
class StartScreen;

// The start screen's routines: what it shows of the installed game, the one-time set-up of a
// session, its buttons and Help, entering a game (the windows' half around the engine's), and
// the program's command line. They use the windows adapter and the game store like any other
// part of the player; the screen itself only shows.
class WelcomeRoutines {
public:
    explicit WelcomeRoutines(PlayerProgram& program) : program_(program) {}
    WelcomeRoutines(const WelcomeRoutines&) = delete;
    WelcomeRoutines& operator=(const WelcomeRoutines&) = delete;

    // Connects the start screen's buttons, Help popup, F1 and showing.
    void connectTo(StartScreen& screen);

    // The start screen's creation: with an installed game Continue is enabled and the game
    // shown (only the session set up when the program has command-line parameters); without
    // one the no-game look.
    void formCreate();
    // Reads the installed game's title, help file and web page and its front picture, and shows
    // them on the start screen, which it shows; sets the session up unless the screen was
    // called back from a running game. The database is connected for the reading when it was
    // not and left as it was found; a database that does not open shows the no-game look.
    void showGameInfo();
    // The one-time set-up of a session: the Main Game page with map level 1's tab only, empty
    // procedure step lists and frames, no procedure running, and the start screen's hint (to
    // install the game again when its first position was refused as damaged).
    void setupSession();
    // Each time the start screen shows, with a game installed: plays the intro sound.
    void playIntroSound();
    // The picture every request of the start screen's pane is answered with.
    QImage frontPicture() const;

    // ----- The buttons -----

    void install();
    // Loads the installed game's first position and enters it; called back from a modified
    // game, offers to save first (Cancel stops).
    void newGame();
    // Asks for a position and enters it; called back from a modified game, offers to save first.
    void load();
    // Sets the installed game up (unless called back from it) and enters it.
    void continueGame();
    // Help: the popup when the game has both a help file and a web page, else the one it has.
    void help();
    void openGameHelp();
    void openGameWebPage();

    // ----- Entering a game (EnteringGame.cpp) -----

    // The windows' half of entering a game around the engine's: the narrative emptied and
    // shown, the start screen hidden, the engine's entry, the narrative shown again, the main
    // window shown and the tutorial offered. Nothing happens without an open game database; a
    // game that its start left or restarted shows nothing more.
    void enterGame();
    // Offers the tutorial unless the preferences say not to ask.
    void offerTutorial();
    // Names the game set up in the main window's caption: the application's title, which its
    // set-up made the game's, and its position ("Untitled" for none). For Continue, and for a
    // game set up without the start screen (handed over by the constructor, or started for it).
    void nameGameInCaption();
    // The command line: its parameters joined, each followed by a blank, and trimmed. An
    // existing regular file whose upper-cased name ends ".VSG" is loaded and entered; ".VSK" is
    // installed and shown on the start screen; "start" is the constructor program's. Anything
    // else, and any of these that shows no game, leaves the start screen as a start without
    // parameters shows it.
    void processCommandLine(const QStringList& arguments);

private:
    // Takes the command line's text; true when it showed a game (entered, or installed and
    // shown on the start screen).
    bool takeCommandLine(const QString& text);
    // Whether the main window shows a game.
    bool gameShown() const;
    // The start screen as it shows at a start without parameters: the installed game, or the
    // look without one.
    void showStartScreen();
    // The look without a game; the hint to install the game again when its first position was
    // refused as damaged.
    void showNoGame();
    bool offerToSave();
    bool readGameInfo();

    PlayerProgram& program_;
    QImage front_;             // the installed game's first picture; null: the built-in one
    bool gameReadable_ = true; // false: the installed database did not open for reading
};

} // namespace vesk
