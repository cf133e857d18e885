#pragma once

#include "commands/CommandErrors.h"

#include <QObject>
#include <type_traits>
#include <utility>

namespace vesk {

struct EngineContext;

// Connects a window's signal to a handler that runs as one window event: a database error, or
// a command stopped at its bound, ends it with an error message (RunShowingDatabaseErrors) and
// the program goes on. The handler takes the signal's arguments, or none. The testing views and
// the player's windows connect their menu items, buttons and controls this way.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, const QObject* context,
                                       EngineContext& engine, Handler handler) {
    return QObject::connect(
        sender, signal, context, [&engine, handler = std::move(handler)](auto... arguments) {
            RunShowingDatabaseErrors(engine, [&] {
                if constexpr (std::is_invocable_v<const Handler&, decltype(arguments)...>)
                    handler(arguments...);
                else
                    handler();
            });
        });
}

} // namespace vesk
