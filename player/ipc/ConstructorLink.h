#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>

namespace vesk {

class ReceivedTexts;
class SimpleIpc;
class StoreWindows;
struct EngineContext;

// The text the player sends to the constructor program once it has started a game for it.
inline constexpr const char* PlayerStartedText = "playerstarted";

// The command line the constructor program starts the player with.
inline constexpr const char* StartCommandLine = "start";

// The main window's status panel that says the link is off, and why (no other text goes there),
// and the words it begins with.
inline constexpr int LinkStatusPanel = 1;
inline constexpr const char* LinkOffText = "Constructor link off: ";

// The command-line parameters joined, each followed by one blank, and trimmed.
QString JoinedCommandLine(const QStringList& arguments);

// The player's link with the constructor program: its peer on the bus, the "start" command
// line, and what the player does with a text it receives. Received texts wait in a queue until
// the player can take a game over: no modal window open, no procedure running, the start
// screen made, nothing of the link's own running; then they are handled one at a time.
class ConstructorLink : public QObject {
    Q_OBJECT

public:
    // `appDir` is the player's folder, whose bus it joins and whose data folder takes the games
    // handed over; `programReady` says whether the program can take a game now (its start
    // screen made and the program not ending); `nameGame` names a game set up here in the main
    // window's caption before it is entered (its set-up has made the application's title the
    // game's).
    ConstructorLink(StoreWindows& windows, EngineContext& engine, std::filesystem::path appDir,
                    std::function<bool()> programReady, std::function<void()> nameGame);
    ~ConstructorLink() override;

    // Joins the bus of the player's folder. When it cannot, the player runs without the link
    // and says so and why on its error output and in the main window's LinkStatusPanel.
    void open();
    SimpleIpc& ipc() { return *ipc_; }

    // The "start" command line: sets the game in the data folder up, sends "playerstarted"
    // whatever the set-up gave, and enters the game when its database opened, named in the
    // main window's caption.
    void StartFromCommandLine();

    // The handler of a received text: a trimmed text that names an acceptable file (see
    // HandedOverDatabase) is taken over as the current game, without asking to save the one
    // running; "playerstarted" is sent, the events waiting run once (no user input) and the
    // game is set up and entered, named in the main window's caption. Any other text is ignored
    // without a word. A file that cannot be copied or is no game database changes nothing but the
    // status bar's message, and nothing is sent.
    void ssSimpleIPCTextMsgRecieved(const QString& text);

    // Whether a received text may be handled now.
    bool mayHandle() const;
    // Texts received and not yet handled.
    std::size_t waiting() const;

private:
    // Enters the game just set up, named in the main window's caption, when its database
    // opened.
    void enterSetUpGame();
    void sayInvalid();

    StoreWindows& windows_;
    EngineContext& engine_;
    std::filesystem::path appDir_;
    std::function<bool()> programReady_;
    std::function<void()> nameGame_;
    std::unique_ptr<SimpleIpc> ipc_;
    std::unique_ptr<ReceivedTexts> texts_;
    bool running_ = false; // the command line or a received text is being handled
};

} // namespace vesk
