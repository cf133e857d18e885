/*
 * Opens an address through QDesktopServices and returns whether the desktop took it.
 */
#include "help/DesktopOpener.h"

#include <QDesktopServices>

namespace vesk {

bool SystemDesktopOpener::open(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

} // namespace vesk
