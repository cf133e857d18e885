// The windows adapter: the modal windows that a game's procedures open, the conversation, the
// cut scene and the game-over dialog.
#include "PlayerWindows.h"
#include "mainwindow/MainWindow.h"
#include "modals/ConversationWindow.h"
#include "modals/CutSceneWindow.h"
#include "modals/GameOverDialog.h"
#include "settings/InitialPosition.h"
#include "widgets/HtmlPane.h"

namespace vesk {

namespace {

// Shorthand for turning engine strings into the QStrings the windows take.
QString fromStd(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// ----- Conversation window -----

void PlayerWindows::SetConversationCaption(const std::string& caption) {
    // Every conversation call does nothing while the conversation window is null, before it is
    // made or once it is gone.
    if (ConversationWindow* window = windows_.Conversation)
        window->setCaption(fromStd(caption));
}

void PlayerWindows::ShowConversationSpeaker(bool visible) {
    if (ConversationWindow* window = windows_.Conversation)
        window->showSpeaker(visible);
}

void PlayerWindows::SetConversationName(const std::string& name) {
    if (ConversationWindow* window = windows_.Conversation)
        window->setPartnerName(fromStd(name));
}

void PlayerWindows::ShowAttitude(int attitude) {
    if (ConversationWindow* window = windows_.Conversation)
        window->showAttitude(attitude);
}

void PlayerWindows::HideAttitude() {
    if (ConversationWindow* window = windows_.Conversation)
        window->hideAttitude();
}

void PlayerWindows::ClearConversation() {
    if (ConversationWindow* window = windows_.Conversation)
        window->clearConversation();
}

void PlayerWindows::AddConversationLine(const std::string& html, bool highlight) {
    if (ConversationWindow* window = windows_.Conversation)
        window->addConversationLine(fromStd(html), highlight);
}

void PlayerWindows::HideChoices() {
    if (ConversationWindow* window = windows_.Conversation)
        window->hideChoices();
}

// Each line becomes one choice, in the same order; an empty vector still passes an empty list on
// to the window.
void PlayerWindows::ShowChoices(const std::vector<std::string>& lines) {
    ConversationWindow* window = windows_.Conversation;
    if (!window)
        return;
    QStringList choices;
    for (const std::string& line : lines)
        choices.append(fromStd(line));
    window->showChoices(choices);
}

// Answers false without both the conversation window and the main window, and runs nothing then.
bool PlayerWindows::RunConversation() {
    ConversationWindow* window = windows_.Conversation;
    MainWindow* main = windows_.Main;
    if (!window || !main)
        return false;
    // The narrative is loaded first so that the main window shows everything written so far behind
    // the modal window.
    showNarrativeBeforeModal();
    // The window runs at the narrative's point size, and its answer is passed straight back.
    return window->run(main->narrative()->look().PointSize);
}

// Ends a running conversation as if it were closed with OK.
void PlayerWindows::CloseConversation() {
    if (ConversationWindow* window = windows_.Conversation)
        window->closeWithOk();
}

// ----- Cut scene and game over -----

void PlayerWindows::RunCutScene(const std::string& caption, const std::string& html) {
    // Needs both windows; without either the cut scene is skipped.
    CutSceneWindow* window = windows_.CutScene;
    MainWindow* main = windows_.Main;
    if (!window || !main)
        return;
    showNarrativeBeforeModal();
    // The cut scene takes the narrative's whole look and the game's background image.
    window->showCutScene(fromStd(caption), fromStd(html), main->narrative()->look(),
                         state_.BackgroundImage);
    // The main window is repainted once the cut scene call returns.
    RedrawMainWindow();
}

// Without a game-over dialog the answer is Exit.
GameOverChoice PlayerWindows::RunGameOver() {
    GameOverDialog* dialog = windows_.GameOver;
    if (!dialog)
        return GameOverChoice::Exit;
    showNarrativeBeforeModal();
    // A game started without its first position (the constructor's "start") cannot restart.
    return dialog->askRestart(HasInitialPosition(state_.AppDir)) ? GameOverChoice::Restart
                                                                 : GameOverChoice::Exit;
}

} // namespace vesk
