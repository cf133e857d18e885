// The windows adapter: the transcript, the about boxes and the view preferences.
#include "PlayerWindows.h"
#include "app/PlayerProgram.h"
#include "dialogs/AboutBoxes.h"
#include "dialogs/TranscriptWindow.h"
#include "dialogs/ViewPrefsDialog.h"
#include "mainwindow/MainWindow.h"
#include "widgets/HtmlPane.h"

#include <QSpinBox>

namespace vesk {

void PlayerWindows::AddTranscriptLine(const std::string& text) {
    if (TranscriptWindow* transcript = program_.transcript())
        transcript->addLine(QString::fromStdString(text));
}

void PlayerWindows::SetAboutText(const std::string& text) {
    if (AboutGameDialog* about = program_.aboutGame())
        about->setAboutText(QString::fromStdString(text));
}

void PlayerWindows::ShowTranscript() {
    if (TranscriptWindow* transcript = program_.transcript()) {
        transcript->show();
        transcript->raise();
    }
}

void PlayerWindows::ShowAboutGame() {
    if (AboutGameDialog* about = program_.aboutGame()) {
        about->setGameName(QString::fromStdString(applicationTitle_));
        about->exec();
    }
}

void PlayerWindows::ShowAboutVesk() {
    if (AboutVeskDialog* about = program_.aboutVesk())
        about->exec();
}

void PlayerWindows::ShowViewPreferences() {
    MainWindow* main = program_.mainWindow();
    SharedState& state = program_.state();
    int lines = state.MaxNarrativeLines;
    {
        ViewPrefsDialog dialog(state, main->narrative()->look(), main);
        dialog.linesBox()->setValue(state.MaxNarrativeLines);
        dialog.exec();
        lines = dialog.linesBox()->value();
    }
    ApplyNarrativeStyle(state.StyleRecord);
    state.MaxNarrativeLines = lines;
}

} // namespace vesk
