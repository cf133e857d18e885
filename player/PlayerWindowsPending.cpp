// The windows adapter: calls whose windows are still to come. Until a window is built its
// calls do nothing, and its questions answer as a window in its starting state would.
#include "PlayerWindows.h"

namespace vesk {

// ----- Conversation window -----

void PlayerWindows::SetConversationCaption(const std::string&) {}
void PlayerWindows::ShowConversationSpeaker(bool) {}
void PlayerWindows::SetConversationName(const std::string&) {}
void PlayerWindows::ShowAttitude(int) {}
void PlayerWindows::HideAttitude() {}
void PlayerWindows::ClearConversation() {}
void PlayerWindows::AddConversationLine(const std::string&, bool) {}
void PlayerWindows::HideChoices() {}
void PlayerWindows::ShowChoices(const std::vector<std::string>&) {}
bool PlayerWindows::RunConversation() {
    return false;
}
void PlayerWindows::CloseConversation() {}

// ----- Cut scene and game over -----

void PlayerWindows::RunCutScene(const std::string&, const std::string&) {}
GameOverChoice PlayerWindows::RunGameOver() {
    return GameOverChoice::Exit;
}

// ----- Testing views: the procedure viewer and step debugger -----

void PlayerWindows::BuildProcedureTree() {}
void PlayerWindows::RunStepDebugger() {}

} // namespace vesk
