/*
 * Plays the game's windows without a screen: each call goes through the recording base to write
 * its line to the transcript, then modal windows read their answer through the answer reader and
 * either return it or end the run with a RunExit. Queries answer from flags this class keeps, such
 * as start-screen state and visible map level tabs. Set-up, entering, a new game and name lists
 * call into the engine through the context and positions that Attach stores, so Attach must come
 * first. The links of the choices pane are kept as shown, and each conversation answer is checked
 * against them.
 */
#include "HeadlessWindows.h"

#include "EngineContext.h"
#include "GameCallText.h"
#include "PlainText.h"
#include "RunExit.h"
#include "Transcript.h"
#include "conversation/ChoiceLinks.h"
#include "game/EnterGame.h"
#include "game/SetUp.h"
#include "names/NameListFilling.h"
#include "positions/GamePositions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace vesk::run {

namespace {

// The answers a message dialog takes, and the buttons each needs.
struct DialogAnswer {
    // The answer as typed after "!".
    const char* Text;
    // The result it gives, accepted only when the dialog's buttons offer it.
    DialogResult Result;
};
// Plain and "button" forms map to the same results; Cancel has only the "button" form.
constexpr std::array<DialogAnswer, 7> dialogAnswers{{
    {"ok", DialogResult::Ok},
    {"yes", DialogResult::Yes},
    {"no", DialogResult::No},
    {"button Ok", DialogResult::Ok},
    {"button Yes", DialogResult::Yes},
    {"button No", DialogResult::No},
    {"button Cancel", DialogResult::Cancel},
}};

// For YesNoCancel every result except Ok counts as offered; a buttons value the switch does not
// name offers nothing.
bool offers(DialogButtons buttons, DialogResult result) {
    switch (buttons) {
    case DialogButtons::Ok:
        return result == DialogResult::Ok;
    case DialogButtons::YesNo:
        return result == DialogResult::Yes || result == DialogResult::No;
    case DialogButtons::YesNoCancel:
        return result != DialogResult::Ok;
    }
    return false;
}

// The answer that clicks a link: "link " and its address.
constexpr std::string_view linkAnswer = "link ";

// The choice links that the lines of the choices pane show, in order.
std::vector<ChoiceLink> choiceLinksIn(const std::vector<std::string>& lines) {
    // Only addresses that ParseChoiceLink accepts become links; others are skipped, and a link
    // shown twice is kept twice.
    std::vector<ChoiceLink> links;
    for (const std::string& line : lines)
        for (const std::string& address : LinkAddresses(line))
            if (const std::optional<ChoiceLink> link = ParseChoiceLink(address))
                links.push_back(*link);
    return links;
}

// "C:L, C:L, ...": the links the choices pane shows, for a refusal.
std::string linkList(const std::vector<ChoiceLink>& links) {
    // Puts ", " before every link but the first: links 2:1 and 3:0 give "2:1, 3:0".
    std::string list;
    for (const ChoiceLink& link : links)
        list += (list.empty() ? "" : ", ") + std::to_string(link.Choice) + ":" +
                std::to_string(link.Layer);
    return list;
}

} // namespace

void HeadlessWindows::WriteCall(const std::string& line) {
    transcript_.Call(line);
}

void HeadlessWindows::EndProgram() {
    // Ends the run by throwing, which keeps the [[noreturn]] promise; the last dialog text says
    // why the program was closing.
    throw RunExit{ExitFailed, lastDialogText};
}

void HeadlessWindows::refuse(const std::string& window, const std::string& answer,
                             const std::string& reason) {
    // For window "cut scene", answer "x" and no reason, the message is: the cut scene cannot take
    // the answer "!x".
    throw RunExit{ExitNoAnswer, "the " + window + " cannot take the answer \"!" + answer + "\"" +
                                    (reason.empty() ? "" : ": " + reason)};
}

// ----- StoreWindows -----

DialogResult HeadlessWindows::MessageDlg(const std::string& text, DialogType type,
                                         DialogButtons buttons) {
    // The base writes the line and gives the safe answer, which is returned without reading while
    // autoAnswer is set.
    const DialogResult safeAnswer = GameCallTextWindows::MessageDlg(text, type, buttons);
    lastDialogText = text;
    if (autoAnswer)
        return safeAnswer;
    const std::string window = "message dialog";
    const std::string answer = awaitAnswer_(window);
    // The first table entry that both matches the typed text and is offered by these buttons wins;
    // "yes" to an Ok dialog matches none and is refused.
    for (const DialogAnswer& known : dialogAnswers)
        if (answer == known.Text && offers(buttons, known.Result))
            return known.Result;
    refuse(window, answer);
}

void HeadlessWindows::ShowMessage(const std::string& text) {
    GameCallTextWindows::ShowMessage(text);
    lastDialogText = text;
    if (autoAnswer)
        return;
    const std::string window = "message box";
    const std::string answer = awaitAnswer_(window);
    // A message box has only OK, so only its two spellings pass.
    if (answer != "ok" && answer != "button Ok")
        refuse(window, answer);
}

void HeadlessWindows::SetScreenCursor(ScreenCursor) {}

std::string HeadlessWindows::ApplicationTitle() {
    return "VESK";
}

bool HeadlessWindows::IsStartScreenVisible() {
    return startScreenVisible_;
}

bool HeadlessWindows::IsStartScreenCalledBack() {
    return startScreenCalledBack_;
}

void HeadlessWindows::SetStartScreenCalledBack(bool calledBack) {
    GameCallTextWindows::SetStartScreenCalledBack(calledBack);
    startScreenCalledBack_ = calledBack;
}

void HeadlessWindows::SetUpGame(StatusBar bar, int step) {
    GameCallTextWindows::SetUpGame(bar, step);
    // A false result from the engine's set-up ends the run as failed.
    if (!vesk::SetUpGame(*ctx_, bar, step))
        throw RunExit{ExitFailed, "The game database does not open."};
}

void HeadlessWindows::EnterGame() {
    GameCallTextWindows::EnterGame();
    // Hidden before the engine enters, so queries made while entering already see the start screen
    // as gone.
    startScreenVisible_ = false;
    vesk::EnterGame(*ctx_);
}

// ----- Main window -----

void HeadlessWindows::SetCommandHistory(const std::vector<std::string>&) {}

std::string HeadlessWindows::ItemListHint(ItemListBox box) {
    return calltext::Text(box);
}

void HeadlessWindows::LoadNarrative(const NarrativeLines&) {}

void HeadlessWindows::ApplyNarrativeStyle(int style) {
    GameCallTextWindows::ApplyNarrativeStyle(style);
    // Records the style in the engine state and fixes the input colour to black.
    ctx_->State.StyleRecord = style;
    ctx_->State.InputColourHTML = "#000000";
}

void HeadlessWindows::AddTranscriptLine(const std::string&) {}

void HeadlessWindows::StartNewGame() {
    GameCallTextWindows::StartNewGame();
    // StartProgress and SetStatusText are virtual calls on this object, so their lines are written
    // to the transcript too, around the restore.
    StartProgress(StatusBar::Main, "Start New Game");
    positions_->RestoreInitialPosition();
    SetStatusText(MessagePanel, "New Game Started");
}

void HeadlessWindows::ShowStartScreen() {
    GameCallTextWindows::ShowStartScreen();
    startScreenVisible_ = true;
    // Nothing shown here resets gameLeft_, so GameLeft stays true once the start screen has been
    // shown.
    gameLeft_ = true;
}

WaveList& HeadlessWindows::Waves() {
    return waves_;
}

// ----- Map -----

bool HeadlessWindows::IsMapLevelTabVisible(int level) {
    return visibleLevelTabs_.contains(level);
}

void HeadlessWindows::SetMapLevelTabVisible(int level, bool visible) {
    GameCallTextWindows::SetMapLevelTabVisible(level, visible);
    // The set keeps each level once, so showing a tab twice and then hiding it once hides it.
    if (visible)
        visibleLevelTabs_.insert(level);
    else
        visibleLevelTabs_.erase(level);
}

bool HeadlessWindows::IsMapPageActive() {
    return false;
}

bool HeadlessWindows::IsMapLocked() {
    return false;
}

// ----- Conversation -----

void HeadlessWindows::AddConversationLine(const std::string& html, bool highlight) {
    // Only the written line goes through the transcript's Shown form.
    GameCallTextWindows::AddConversationLine(transcript_.Shown(html), highlight);
}

void HeadlessWindows::HideChoices() {
    GameCallTextWindows::HideChoices();
    shownLinks_.clear();
}

void HeadlessWindows::ShowChoices(const std::vector<std::string>& lines) {
    GameCallTextWindows::ShowChoices(transcript_.Shown(lines));
    // Links are taken from the original HTML lines, not from the form written, so the check in
    // RunConversation does not depend on --text.
    shownLinks_ = choiceLinksIn(lines);
}

bool HeadlessWindows::RunConversation() {
    GameCallTextWindows::RunConversation();
    const std::string window = "conversation window";
    // Cleared before reading, so only a CloseConversation caused by a click in this loop counts.
    conversationClosedWithOk_ = false;
    // Each click runs the engine, which may show new choices or close the conversation; answers
    // are read until "close" or a close with OK.
    for (;;) {
        const std::string answer = awaitAnswer_(window);
        if (answer == "close")
            return false;
        if (!answer.starts_with(linkAnswer))
            refuse(window, answer);
        // Only a link the choices pane shows can be clicked: an address that is not two whole
        // numbers names none of them.
        const std::string address = answer.substr(linkAnswer.size());
        const std::optional<ChoiceLink> link = ParseChoiceLink(address);
        if (!link || std::find(shownLinks_.begin(), shownLinks_.end(), *link) == shownLinks_.end())
            refuse(window, answer,
                   shownLinks_.empty() ? "it shows no link"
                                       : "the links shown are " + linkList(shownLinks_));
        ClickChoiceLink(*ctx_, address);
        // exchange returns the flag and clears it in one step, so the loop ends with true and
        // leaves the flag false.
        if (std::exchange(conversationClosedWithOk_, false))
            return true;
    }
}

void HeadlessWindows::CloseConversation() {
    GameCallTextWindows::CloseConversation();
    // Only sets the flag; RunConversation's loop sees it after the click that caused this call.
    conversationClosedWithOk_ = true;
}

// ----- Cut scene and game over -----

void HeadlessWindows::RunCutScene(const std::string& caption, const std::string& html) {
    GameCallTextWindows::RunCutScene(caption, transcript_.Shown(html));
    const std::string window = "cut scene";
    const std::string answer = awaitAnswer_(window);
    // The cut scene takes only "button Continue"; anything else ends the run.
    if (answer != "button Continue")
        refuse(window, answer);
}

GameOverChoice HeadlessWindows::RunGameOver() {
    GameCallTextWindows::RunGameOver();
    const std::string window = "game-over dialog";
    const std::string answer = awaitAnswer_(window);
    if (answer == "button Restart")
        return GameOverChoice::Restart;
    // "close" is taken as Exit, like the Exit button.
    if (answer == "button Exit" || answer == "close")
        return GameOverChoice::Exit;
    refuse(window, answer);
}

// ----- Testing views -----

void HeadlessWindows::FillNameList(TNameListNumber list) {
    GameCallTextWindows::FillNameList(list);
    // Writes the line first, then lets the engine fill the list.
    vesk::FillNameList(*ctx_, list);
}

bool HeadlessWindows::IsViewProceduresChecked() {
    return false;
}

bool HeadlessWindows::IsDebugAutoProcsChecked() {
    return false;
}

} // namespace vesk::run
