#include "commands/CommandErrors.h"

#include "CommandWork.h"
#include "EngineContext.h"
#include "GameWindows.h"
#include "dataset/DatabaseError.h"

#include <string>

namespace vesk {

bool RunShowingDatabaseErrors(EngineContext& ctx, const std::function<void()>& command) {
    std::string message;
    try {
        command();
        return true;
    } catch (const DatabaseError& error) {
        // A stop in a window that a command opened: the command itself stops, is undone and
        // says so.
        if (ctx.State.CommandWork.Running && dynamic_cast<const CommandStopped*>(&error))
            return false;
        message = error.what();
    }
    // Shown outside the handler: the dialog runs the event loop, which may start other
    // commands.
    ctx.Windows.MessageDlg(message, DialogType::Error, DialogButtons::Ok);
    return false;
}

} // namespace vesk
