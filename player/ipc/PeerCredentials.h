#pragma once

#include <optional>
#include <sys/types.h>

namespace vesk {

// The user id of the process at the other end of a connected local socket, as the system
// recorded it when the connection was made (SO_PEERCRED); none when the system cannot say.
std::optional<uid_t> PeerUid(int socketDescriptor);

} // namespace vesk
