#pragma once

#include <QUrl>

namespace vesk {

// Hands an address to the desktop, which opens it with the program it chooses (a browser, a
// document viewer). Whatever is handed over can start a program, so callers check it first.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // True when the desktop took the address.
    virtual bool open(const QUrl& address) = 0;
};

// The desktop's own opener.
class SystemDesktopOpener final : public DesktopOpener {
public:
    bool open(const QUrl& address) override;
};

} // namespace vesk
