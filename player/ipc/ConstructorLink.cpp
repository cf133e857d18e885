#include "ipc/ConstructorLink.h"

#include "EngineContext.h"
#include "FlagScope.h"
#include "StoreWindows.h"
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

ConstructorLink::ConstructorLink(StoreWindows& windows, EngineContext& engine,
                                 std::filesystem::path appDir, std::function<bool()> programReady,
                                 std::function<void()> nameGame)
    : windows_(windows), engine_(engine), appDir_(std::move(appDir)),
      programReady_(std::move(programReady)), nameGame_(std::move(nameGame)),
      ipc_(std::make_unique<SimpleIpc>()),
      texts_(std::make_unique<ReceivedTexts>(
          [this] { return mayHandle(); },
          [this](const QString& text) { ssSimpleIPCTextMsgRecieved(text); })) {
    connect(ipc_.get(), &SimpleIpc::OnTextMsgRecieved, texts_.get(), &ReceivedTexts::push);
}

ConstructorLink::~ConstructorLink() = default;

void ConstructorLink::open() {
    ipc_->setIPCName(PlayerBusName(DefaultIPCName, appDir_));
    if (ipc_->open())
        return;
    const QString why = ipc_->offReason();
    std::fprintf(stderr, "VESK: no link with the constructor program: %s\n",
                 why.toLocal8Bit().constData());
    windows_.SetStatusText(LinkStatusPanel, LinkOffText + why.toStdString());
}

// No procedure runs when ProcDepth names no level: -1 when idle, lower once a run ended
// because an action ended every procedure (it stays so until the next top-level run).
bool ConstructorLink::mayHandle() const {
    return !running_ && programReady_() && !IsProcedureLevel(engine_.State.ProcDepth) &&
           !QApplication::activeModalWidget();
}

std::size_t ConstructorLink::waiting() const {
    return texts_->waiting();
}

void ConstructorLink::StartFromCommandLine() {
    FlagScope running(running_); // the link is busy while it runs, however it ends
    windows_.StartProgress(StatusBar::Main, "");
    engine_.Database.CloseGameDatabase();
    windows_.SetUpGame(StatusBar::Main, 10);
    windows_.EndProgress(StatusBar::Main);
    // Sent whatever the set-up gave: it tells the constructor that the player runs.
    ipc_->SendTextMsg(PlayerStartedText);
    enterSetUpGame();
}

void ConstructorLink::ssSimpleIPCTextMsgRecieved(const QString& text) {
    FlagScope running(running_); // the link is busy while it runs, however it ends
    HandedOverDatabase handed(QFile::encodeName(text.trimmed()).toStdString(), appDir_);
    if (!handed.acceptable())
        return;
    windows_.StartProgress(StatusBar::Main, "");
    if (!handed.stage()) {
        windows_.EndProgress(StatusBar::Main);
        sayInvalid();
        return;
    }
    engine_.Database.CloseGameDatabase();
    if (!handed.putInPlace()) {
        // The game goes on from its own database.
        engine_.Database.OpenGameDatabase();
        windows_.EndProgress(StatusBar::Main);
        sayInvalid();
        return;
    }
    ipc_->SendTextMsg(PlayerStartedText);
    // What waits (a repaint, a message from the bus) runs; what the user does waits, since it
    // would reach a game that is not set up.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    windows_.SetUpGame(StatusBar::Main, 10);
    windows_.EndProgress(StatusBar::Main);
    enterSetUpGame();
}

void ConstructorLink::enterSetUpGame() {
    if (!engine_.State.DatabaseOK)
        return;
    nameGame_();
    windows_.EnterGame();
}

void ConstructorLink::sayInvalid() {
    windows_.SetStatusText(0, InvalidHandedOverText);
    if (windows_.IsStartScreenVisible())
        windows_.SetStartScreenStatusText(0, InvalidHandedOverText);
}

} // namespace vesk
