#pragma once

#include "commands/CommandErrors.h"

#include <QObject>
#include <type_traits>
#include <utility>

namespace vesk {

struct EngineContext;

// The slot that ConnectGuarded connects: it runs the handler with as many of the signal's
// arguments as the handler takes. The constraint lets the toolkit find that number without
// instantiating the call.
template <typename Handler> class GuardedSlot {
public:
    GuardedSlot(EngineContext& engine, Handler handler)
        : engine_(&engine), handler_(std::move(handler)) {}

    template <typename... Arguments>
    requires std::is_invocable_v<const Handler&, const Arguments&...>
    void operator()(const Arguments&... arguments) const {
        RunShowingDatabaseErrors(*engine_, [&] { handler_(arguments...); });
    }

private:
    EngineContext* engine_;
    Handler handler_;
};

// Connects a window's signal to a handler that runs as one window event: a database error, or
// a command stopped at its bound, ends it with an error message (RunShowingDatabaseErrors) and
// the program goes on. The handler takes the signal's first arguments, or none. The testing
// views and the player's windows connect their menu items, buttons and controls this way.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, const QObject* context,
                                       EngineContext& engine, Handler handler) {
    return QObject::connect(sender, signal, context,
                            GuardedSlot<Handler>(engine, std::move(handler)));
}

} // namespace vesk
