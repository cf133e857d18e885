/*
 * Asks the kernel for the socket peer's credentials and returns only the uid, or none when the
 * call fails or gives a short structure.
 */
#include "ipc/PeerCredentials.h"

#include <sys/socket.h>

namespace vesk {

std::optional<uid_t> PeerUid(int socketDescriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

} // namespace vesk
