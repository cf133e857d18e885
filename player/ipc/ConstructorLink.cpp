#include "ipc/ConstructorLink.h"

#include "FlagScope.h"
#include "PlayerWindows.h"
#include "app/PlayerProgram.h"
#include "ipc/BusFolder.h"
#include "ipc/HandedOverDatabase.h"
#include "ipc/ReceivedTexts.h"
#include "ipc/SimpleIpc.h"
#include "procedures/StepFlow.h"

#include <QApplication>
#include <QFile>
#include <cstdio>

namespace vesk {

QString JoinedCommandLine(const QStringList& arguments) {
    QString line;
    for (const QString& argument : arguments)
        line += argument + ' ';
    return line.trimmed();
}

ConstructorLink::ConstructorLink(PlayerProgram& program)
    : program_(program), ipc_(std::make_unique<SimpleIpc>()),
      texts_(std::make_unique<ReceivedTexts>(
          [this] { return mayHandle(); },
          [this](const QString& text) { ssSimpleIPCTextMsgRecieved(text); })) {
    connect(ipc_.get(), &SimpleIpc::OnTextMsgRecieved, texts_.get(), &ReceivedTexts::push);
}

ConstructorLink::~ConstructorLink() = default;

void ConstructorLink::open() {
    ipc_->setIPCName(PlayerBusName(DefaultIPCName, program_.appDir()));
    if (!ipc_->open())
        std::fprintf(stderr, "VESK: no link with the constructor program: %s\n",
                     ipc_->offReason().toLocal8Bit().constData());
}

// No procedure runs when ProcDepth names no level: -1 when idle, lower once a run ended
// because an action ended every procedure (it stays so until the next top-level run).
bool ConstructorLink::mayHandle() const {
    return !running_ && !program_.ended() && program_.startScreen() &&
           !IsProcedureLevel(program_.state().ProcDepth) && !QApplication::activeModalWidget();
}

std::size_t ConstructorLink::waiting() const {
    return texts_->waiting();
}

void ConstructorLink::StartFromCommandLine() {
    FlagScope running(running_); // the link is busy while it runs, however it ends
    PlayerWindows& windows = program_.windows();
    windows.StartProgress(StatusBar::Main, "");
    program_.database().CloseGameDatabase();
    windows.SetUpGame(StatusBar::Main, 10);
    windows.EndProgress(StatusBar::Main);
    // Sent whatever the set-up gave: it tells the constructor that the player runs.
    ipc_->SendTextMsg(PlayerStartedText);
    enterSetUpGame();
}

void ConstructorLink::ssSimpleIPCTextMsgRecieved(const QString& text) {
    FlagScope running(running_); // the link is busy while it runs, however it ends
    HandedOverDatabase handed(QFile::encodeName(text.trimmed()).toStdString(), program_.appDir());
    if (!handed.acceptable())
        return;
    PlayerWindows& windows = program_.windows();
    windows.StartProgress(StatusBar::Main, "");
    if (!handed.stage()) {
        windows.EndProgress(StatusBar::Main);
        sayInvalid();
        return;
    }
    program_.database().CloseGameDatabase();
    if (!handed.putInPlace()) {
        // The game goes on from its own database.
        program_.database().OpenGameDatabase();
        windows.EndProgress(StatusBar::Main);
        sayInvalid();
        return;
    }
    ipc_->SendTextMsg(PlayerStartedText);
    // What waits (a repaint, a message from the bus) runs; what the user does waits, since it
    // would reach a game that is not set up.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    windows.SetUpGame(StatusBar::Main, 10);
    windows.EndProgress(StatusBar::Main);
    enterSetUpGame();
}

void ConstructorLink::enterSetUpGame() {
    if (!program_.state().DatabaseOK)
        return;
    program_.welcome().nameGameInCaption();
    program_.windows().EnterGame();
}

void ConstructorLink::sayInvalid() {
    PlayerWindows& windows = program_.windows();
    windows.SetStatusText(0, InvalidHandedOverText);
    if (windows.IsStartScreenVisible())
        windows.SetStartScreenStatusText(0, InvalidHandedOverText);
}

} // namespace vesk
