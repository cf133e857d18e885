// The windows adapter: the transcript, the about boxes and the view preferences.
#include "PlayerWindows.h"
#include "dialogs/AboutBoxes.h"
#include "dialogs/TranscriptWindow.h"
#include "dialogs/ViewPrefsDialog.h"
#include "mainwindow/MainWindow.h"
#include "widgets/HtmlPane.h"

#include <QSpinBox>

namespace vesk {

// Transcript and about-text calls do nothing while their window is null.
void PlayerWindows::AddTranscriptLine(const std::string& text) {
    if (TranscriptWindow* transcript = windows_.Transcript)
        transcript->addLine(QString::fromStdString(text));
}

void PlayerWindows::SetAboutText(const std::string& text) {
    if (AboutGameDialog* about = windows_.AboutGame)
        about->setAboutText(QString::fromStdString(text));
}

void PlayerWindows::ShowTranscript() {
    if (TranscriptWindow* transcript = windows_.Transcript) {
        // Raising after showing brings a transcript that is already open to the front.
        transcript->show();
        transcript->raise();
    }
}

void PlayerWindows::ShowAboutGame() {
    if (AboutGameDialog* about = windows_.AboutGame) {
        // The name is set again before each showing, so it follows the latest SetApplicationTitle.
        about->setGameName(QString::fromStdString(applicationTitle_));
        about->exec();
    }
}

void PlayerWindows::ShowAboutVesk() {
    if (AboutVeskDialog* about = windows_.AboutVesk)
        about->exec();
}

void PlayerWindows::ShowViewPreferences() {
    MainWindow* main = windows_.Main;
    SharedState& state = state_;
    // The dialog lives only inside the braces: its line count is read before it is destroyed, and
    // the style is applied after.
    int lines = state.MaxNarrativeLines;
    {
        ViewPrefsDialog dialog(state, main->narrative()->look(), main);
        dialog.linesBox()->setValue(state.MaxNarrativeLines);
        dialog.exec();
        lines = dialog.linesBox()->value();
    }
    // The style is applied from the state's StyleRecord, and only afterwards does the chosen line
    // count go into the state.
    ApplyNarrativeStyle(state.StyleRecord);
    state.MaxNarrativeLines = lines;
}

} // namespace vesk
