// vesk-ipc: a peer of the player's bus on the command line. "send TEXT" sends one text to every
// other peer; "listen" prints each message received, one line each. "--appdir DIR" first puts it
// on the bus of the player whose folder is DIR.
#include "ipc/BusFolder.h"
#include "ipc/SimpleIpc.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// Writes the usage to standard error and returns 2, which main passes on as the exit status for
// bad arguments.
int usage() {
    std::fputs("usage: vesk-ipc [--appdir DIR] send TEXT\n"
               "       vesk-ipc [--appdir DIR] listen [--count N]\n"
               "--appdir puts it on the bus of the player whose folder is DIR; without it, it is\n"
               "a peer of the bus of the IPC name alone, where no player listens.\n"
               "Prints, for each message received: dwData, cbData and the text, with \\n, \\r\n"
               "and \\\\ written as such.\n",
               stderr);
    return 2;
}

// The text on one line: line breaks and backslashes escaped.
std::string oneLine(const QString& text) {
    // Works on the UTF-8 bytes; multi-byte characters pass through unchanged, since none of their
    // bytes is a line break or a backslash.
    std::string line;
    for (char c : text.toStdString()) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else if (c == '\\')
            line += "\\\\";
        else
            line += c;
    }
    return line;
}

int listen(vesk::SimpleIpc& ipc, long count) {
    long received = 0;
    // The lambda captures received and count by reference; both outlive it because exec below runs
    // the event loop inside this function.
    QObject::connect(&ipc, &vesk::SimpleIpc::messageReceived, [&](const vesk::IpcMessage& m) {
        std::string text =
            m.dwData == vesk::IpcDataBinary ? std::string() : oneLine(vesk::MessageText(m.lpData));
        std::printf("%u %u %s\n", m.dwData, m.cbData(), text.c_str());
        std::fflush(stdout);
        // A count of 0 means no limit; with --count 3 the loop quits after the third message.
        if (count > 0 && ++received >= count)
            QCoreApplication::quit();
    });
    std::fprintf(stderr, "vesk-ipc: listening on %s\n", ipc.socketPath().toLocal8Bit().constData());
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString ipcName = vesk::DefaultIPCName;
    // --appdir is recognised only as the first argument, and only with a value after it.
    if (arguments.size() >= 2 && arguments[0] == "--appdir") {
        const std::filesystem::path folder(QFile::encodeName(arguments[1]).toStdString());
        ipcName = vesk::PlayerBusName(ipcName, folder);
        arguments = arguments.mid(2);
    }
    long count = 0;
    // The empty branches only accept the argument shapes; the action itself is chosen once the bus
    // is open.
    if (arguments.size() == 2 && arguments[0] == "send") {
    } else if (arguments.size() == 1 && arguments[0] == "listen") {
    } else if (arguments.size() == 3 && arguments[0] == "listen" && arguments[1] == "--count") {
        bool ok = false;
        count = arguments[2].toLong(&ok);
        // Rejects a count that is not a number or is below 1, so 0 keeps meaning listening without
        // a limit.
        if (!ok || count < 1)
            return usage();
    } else {
        return usage();
    }

    vesk::SimpleIpc ipc;
    ipc.setIPCName(ipcName);
    if (!ipc.open()) {
        std::fprintf(stderr, "vesk-ipc: the bus is off: %s\n",
                     ipc.offReason().toLocal8Bit().constData());
        return 1;
    }
    // arguments[0] can only be "send" or "listen" here, because every other shape has already
    // returned through usage.
    if (arguments[0] == "send") {
        ipc.SendTextMsg(arguments[1]);
        return 0;
    }
    return listen(ipc, count);
}
