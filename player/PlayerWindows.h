#pragma once

#include "GameWindows.h"
#include "PlayerWindowsTies.h"
#include "game/NarrativeStyle.h"
#include "sound/GameWaves.h"

#include <QImage>
#include <QString>
#include <vector>

namespace vesk {

class HtmlPane;
class MapRenderer;
class PanelStatusBar;
struct EngineContext;
struct PlayerServices;

// The application's title for a game's title: the title itself, or "Another great VESK
// adventure!" for a game without one.
std::string ApplicationTitleOf(const std::string& gameTitle);

// The one adapter between the engine and game store on one side and the player's windows on
// the other: it shows what they decide and decides no game logic itself. It alone knows every
// window; windows that are not built yet are left alone, so their calls do nothing.
//
// Its methods are spread over several files by the windows they reach: dialogs and the status
// bars (PlayerWindowsStore.cpp), the main window (PlayerWindowsMain.cpp), the View and Help
// menus' windows (PlayerWindowsViews.cpp), the map's level pictures (PlayerWindowsMap.cpp), the
// item list and the testing views (PlayerWindowsTesting.cpp), the conversation, cut-scene and
// game-over windows (PlayerWindowsModal.cpp), and what a game sets up in the main window and its
// sounds (PlayerWindowsGame.cpp).
class PlayerWindows final : public GameWindows {
public:
    // `windows` are the windows as the program makes them; `engine` is only used once the
    // program is made, so it may still be in the making. `map` paints the map's level pictures,
    // which the adapter shows on the Map page; its warnings become the adapter's messages.
    PlayerWindows(SharedState& state, TSKELDM& data, EngineContext& engine,
                  PlayerServices& services, const PlayerWindowSet& windows,
                  ProgramRoutines& program, MapRenderer& map);

    // ----- Beyond the interface: what the menus open -----

    // View > View Prefs: the preferences dialog, made for this opening; afterwards the
    // narrative style is applied again and the number of lines taken.
    void ShowViewPreferences();
    // View > Show Transcript.
    void ShowTranscript();
    // Help > About the Game... with the application's title as the game's name.
    void ShowAboutGame();
    // Help > About VESK...
    void ShowAboutVesk();

    // Puts away the windows that show a game beside the main window, as every way out of a
    // game does (Quick Install, Install, Welcome and the engine's return to the start screen,
    // the set-up of another game by Open or a hand-over): the item list with its report, and,
    // where the Map page shows them, the map's floating windows with their switches off and
    // the note being written dropped.
    void HideGameWindows();
    // Sets the application's title ("VESK" until a game's title is read). Each game set up
    // sets it to its own title, read from its own database, whichever way it came in.
    void SetApplicationTitle(const std::string& title);
    // The status bar of the main window or the start screen; null before the start screen is
    // made.
    PanelStatusBar* statusBarOf(StatusBar bar) const;
    // The picture of a game's picture number; an empty image without an open game or picture.
    QImage GamePicture(const QString& name) const;
    // Registers a pane that the narrative style dresses beside the narrative.
    void AddStyledPane(HtmlPane* pane);
    // How the narrative panes look now.
    const PaneStyle& NarrativeStyle() const { return style_; }
    // The painter of the map's level pictures, which the Map page shows.
    MapRenderer& Map() { return map_; }

    // ----- StoreWindows -----

    DialogResult MessageDlg(const std::string& text, DialogType type,
                            DialogButtons buttons) override;
    void ShowMessage(const std::string& text) override;
    std::optional<std::filesystem::path> OpenFileDialog(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> SaveFileDialog(const FileDialogOptions& options) override;
    void StartProgress(StatusBar bar, const std::string& caption) override;
    void StepProgress(StatusBar bar, const std::string& caption, int percent) override;
    void EndProgress(StatusBar bar) override;
    void SetScreenCursor(ScreenCursor cursor) override;
    void SetStatusText(int panel, const std::string& text) override;
    std::string ApplicationTitle() override;
    void SetMainCaption(const std::string& caption) override;
    void RedrawMainWindow() override;
    void SetStartScreenStatusText(int panel, const std::string& text) override;
    bool IsStartScreenVisible() override;
    bool IsStartScreenCalledBack() override;
    void SetStartScreenCalledBack(bool calledBack) override;
    void ReloadWelcomePane() override;
    void ShowGameInfo() override;
    void SetUpGame(StatusBar bar, int step) override;
    void EnterGame() override;
    [[noreturn]] void CloseProgramAfterFatalError() override;

    // ----- GameWindows: the main window -----

    void SetPrompt(const std::string& text) override;
    void SetCommandHistory(const std::vector<std::string>& commands) override;
    void SetItemList(ItemListBox box, const std::vector<ItemListEntry>& entries) override;
    std::string ItemListHint(ItemListBox box) override;
    void SetCompassButtons(const std::array<bool, 10>& enabled) override;
    void LoadNarrative(const NarrativeLines& lines) override;
    void ApplyNarrativeStyle(int style) override;
    void ApplyGameFonts(const GameFontGroup& conversation, const GameFontGroup& notesAndChoices,
                        const GameFontGroup& pages) override;
    void SetToolsMenuVisible(bool visible) override;
    void SetGameHelpMenu(const std::string& helpFile) override;
    void SetGameWebsiteMenu(const std::string& address) override;
    void SetAboutText(const std::string& text) override;
    void ResetGameViews() override;
    void AddTranscriptLine(const std::string& text) override;
    void StartNewGame() override;
    void ShowStartScreen() override;
    WaveList& Waves() override;
    void PlayWave(const std::string& name) override;

    // ----- GameWindows: the map's level pictures -----

    void SetupAllMapLevels() override;
    TMapColours MeasureMapColours(const TMapColours& colours) override;
    bool IsMapLevelTabVisible(int level) override;
    void SetMapLevelTabVisible(int level, bool visible) override;
    void DrawRoom(int room) override;
    void RedrawMapLevel(int level) override;
    void ToggleMapSelection() override;
    void SelectCurrentRoom() override;
    bool IsMapPageActive() override;
    bool IsMapLocked() override;

    // ----- GameWindows: the conversation, cut-scene and game-over windows -----

    void SetConversationCaption(const std::string& caption) override;
    void ShowConversationSpeaker(bool visible) override;
    void SetConversationName(const std::string& name) override;
    void ShowAttitude(int attitude) override;
    void HideAttitude() override;
    void ClearConversation() override;
    void AddConversationLine(const std::string& html, bool highlight) override;
    void HideChoices() override;
    void ShowChoices(const std::vector<std::string>& lines) override;
    bool RunConversation() override;
    void CloseConversation() override;
    void RunCutScene(const std::string& caption, const std::string& html) override;
    GameOverChoice RunGameOver() override;

    // ----- GameWindows: the testing views -----

    void FillNameList(TNameListNumber list) override;
    void BuildItemTree() override;
    void HideItemList() override;
    bool IsViewProceduresChecked() override;
    bool IsDebugAutoProcsChecked() override;
    void BuildProcedureTree() override;
    void RunStepDebugger() override;

private:
    // The window in front, which dialogs belong to.
    QWidget* frontWindow() const;
    // Shows the narrative as it stands in the main window's pane. Every modal window (message,
    // conversation, cut scene, game over) opens only after it, so that what the game has said
    // up to there shows behind the window.
    void showNarrativeBeforeModal();
    void dressStyledPanes();
    // Shows a level's picture as it is now on the Map page.
    void showMapLevel(int level);
    // Sizes the picture of map level 1 to 10 for its scroll area and shows it.
    void setupMapLevel(int level);

    SharedState& state_;
    TSKELDM& data_;
    EngineContext& engine_;
    PlayerServices& services_;
    const PlayerWindowSet& windows_;
    ProgramRoutines& program_;
    std::string applicationTitle_ = "VESK";
    bool startScreenCalledBack_ = false; // File > Welcome's Tag
    PaneStyle style_;
    std::vector<HtmlPane*> styledPanes_;
    GameWaves waves_;
    MapRenderer& map_;
};

} // namespace vesk
